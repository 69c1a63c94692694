// The installation's documents: short texts kept in the repository as Markdown, set as PDF with
// Qt in the same calm style as the pictures.
#pragma once

#include <QByteArray>
#include <QString>

namespace install {

// A PDF of the Markdown text `markdown` on A4 pages; `title` goes into the document's properties.
QByteArray pdfFromMarkdown(const QString& markdown, const QString& title);

}  // namespace install
