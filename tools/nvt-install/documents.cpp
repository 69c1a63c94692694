/*
 * Turns Markdown into PDF bytes held in memory. A QPdfWriter writes A4 portrait pages at 300 dpi
 * into a QBuffer over a byte array. A QTextDocument parses the Markdown with a 10.5 pt body font,
 * every block gets spacing and each heading a blue foreground, and then the document is printed
 * onto the writer.
 */
#include "documents.h"

#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace install {

QByteArray pdfFromMarkdown(const QString& markdown, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("nvt-install"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
    QTextDocument doc;
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(10.5);
    doc.setDefaultFont(body);
    doc.setMarkdown(markdown);
    // Headings in the deep blue of the program's badge; paragraphs with a little air between them.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
      QTextCursor cursor(block);
      QTextBlockFormat spacing = block.blockFormat();
      // Headings get a bottom margin of 4, every other block 6.
      spacing.setBottomMargin(spacing.headingLevel() ? 4 : 6);
      // The line height is 118 % of the font's normal line height.
      spacing.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
      cursor.setBlockFormat(spacing);
      // The format is read again after setBlockFormat, and only headings go on to be coloured.
      if (block.blockFormat().headingLevel() == 0) continue;
      // mergeCharFormat only adds the colour, so the bold and size that the Markdown gave the
      // heading stay as they were.
      cursor.select(QTextCursor::BlockUnderCursor);
      QTextCharFormat heading;
      heading.setForeground(QColor(14, 58, 110));
      cursor.mergeCharFormat(heading);
    }
    doc.print(&writer);
  }
  return bytes;
}

}  // namespace install
