/*
 * Sizes a font to a wanted cell height and draws text with it: SchriftFuerHoehe keeps the scale
 * left over after rounding to whole pixels, and TextEinpassen applies it, shrinking further when
 * the text is wider than its box.
 */
#include "report/text_einpassen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace tarolin {

ZellenSchrift SchriftFuerHoehe(QFont grund, qreal hoehe, QPaintDevice* geraet) {
  ZellenSchrift s{std::move(grund), 0, 1};
  // Cell height per pixel of size, taken at a large size where rounding does not matter.
  constexpr int kBezug = 1000;
  s.font.setPixelSize(kBezug);
  const qreal bezug = QFontMetricsF(s.font, geraet).height();
  // Size from the ratio measured at 1000 px; with no measurable height, the cell height taken as
  // pixels, at least 1.
  s.font.setPixelSize(bezug > 0 ? std::max(1, qRound(hoehe * kBezug / bezug))
                                : std::max(1, qRound(hoehe)));
  const QFontMetricsF m(s.font, geraet);
  s.oberlaenge = m.ascent();
  if (m.height() > 0) s.faktor = hoehe / m.height();
  return s;
}

void TextEinpassen(QPainter& p, const ZellenSchrift& s, qreal x, qreal y, qreal breite,
                   const QString& text, qreal vorn) {
  qreal faktor = s.faktor;
  const qreal natuerlich = QFontMetricsF(s.font, p.device()).horizontalAdvance(text) * faktor;
  // Shrinks so the drawn width equals breite.
  if (breite > 0 && natuerlich > breite) faktor *= breite / natuerlich;
  if (breite > 0) x += (breite - std::min(natuerlich, breite)) * vorn;
  p.save();
  p.setFont(s.font);
  p.translate(x, y);
  p.scale(faktor, faktor);
  p.drawText(QPointF(0, s.oberlaenge), text);
  p.restore();
}

}  // namespace tarolin
