// The installation's pictures, drawn with Qt in one calm style: a light card, a thin frame, dark
// slate ink and one accent colour per meaning. Each picture is drawn for the size of the control
// that shows it, so that it reads at a glance there.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <vector>

namespace install {

// Chakra colours 1..7 (red .. purple); 0 and any other number: the calm grey of "no chakra".
QColor chakraColour(int chakra);

// A small chakra badge (0uNULA .. 7uPURPLE): a disc in the chakra's colour with its number.
QImage chakraBadge(int chakra, QSize size);
// The body with its seven chakras, the one most burdened (1..7) lit (1RED .. 7PURPLE).
QImage chakraBody(int chakra, QSize size);
// A six-step column; `filled` steps of 6 lit (0 = none). Burden level (warm) or number of
// programs (teal, with a wave above).
QImage levelColumn(int filled, bool programs, QSize size);
// A dial whose needle stands at step `step` of 7 (pict00 .. pict07); 0 shows no needle.
QImage stateDial(int step, QSize size);
// Ten cells, the lowest `lit` of them lit (barvyp09 lights one, barvyp00 all ten).
QImage levelCells(int lit, QSize size);
// A spectrum bar of rank 1..10 (1 the tallest); 0 is the empty band.
QImage spectrumBar(int rank, QSize size);
// A relevance row: rank 1..35 as a number and a bar that is the longer the better the rank; 0 is
// the empty row.
QImage relevanceRow(int rank, QSize size);
// Frame `frame` of the therapy player's side bars: 0 idle, 1..28 a light rising along the bar.
QImage therapyBar(int frame, QSize size);
// The information sheet of the seven Q Informatika colours: a title, a line of text, and one row
// per colour with its name and meaning.
QImage colourSheet(const QString& title, const QString& intro, const std::vector<QString>& names,
                   const std::vector<QString>& meanings, QSize size);
// The program's badge in an edition's colours; `letter` marks the edition in the corner.
QImage editionBadge(QColor top, QColor bottom, QChar letter, int size);

// Encodings the program's pictures come in.
QByteArray encodeJpeg(const QImage& image);
QByteArray encodePng(const QImage& image);
// A Windows icon holding each image (square, at most 256 pixels) as a 32-bit bitmap.
QByteArray encodeIco(const std::vector<QImage>& sizes);

}  // namespace install
