// Fitting text on a printed page, the one routine for the report and the workshop sheets: a
// font for a cell height (Qt sizes fonts in whole units, so the rest of the way is a scale
// factor), and a text drawn with its cell's top-left corner at a point, narrowed as a whole to
// a width where it would be wider.
#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QPaintDevice;

namespace tarolin {

struct ZellenSchrift {
  QFont font;
  qreal oberlaenge = 0;  // ascent at the font's own size: the baseline below the cell's top
  qreal faktor = 1;      // wanted cell height / the font's ascent plus descent
};

// `grund` (bold and underline as it has them) sized for cells of `hoehe` page units on `geraet`.
ZellenSchrift SchriftFuerHoehe(QFont grund, qreal hoehe, QPaintDevice* geraet);

// Draws `text` in `s` with its cell's top-left corner at (x, y); with `breite` > 0 a wider text
// is drawn whole in a smaller font, and a narrower one stands `vorn` of the spare width from x
// (0 left-aligned, 0.5 centred, 1 right-aligned).
void TextEinpassen(QPainter& p, const ZellenSchrift& s, qreal x, qreal y, qreal breite,
                   const QString& text, qreal vorn = 0);

}  // namespace tarolin
