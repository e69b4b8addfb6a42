/*
 * Shared drawing helpers: pixel-sized fonts, a notice strip whose height is measured before it is
 * painted, a centred grey hint, label columns with leader lines, and a round scale-bar length.
 * Each painting function saves and restores the painter, so the caller's font and pen are
 * unchanged afterwards. HinweisHoehe and Hinweisstreifen use the same inset and the same bold
 * font, so the measured height matches the painted strip.
 */
#include "view/zeichen_werkzeug.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "view/beschriftung.h"
#include "view/farben.h"

namespace tarolin {

QFont Schrift(const QFont& grund, qreal pixel, bool fett) {
  QFont f = grund;
  // setPixelSize takes an int, so a fractional size is truncated, e.g. 12.7 px becomes 12 px.
  f.setPixelSize(static_cast<int>(pixel));
  f.setBold(fett);
  return f;
}

namespace {

// Text area inside a notice strip: 8 px in from each side and 5 px down from the top; the bottom
// is left alone because the strip's height comes from the text.
QRectF HinweisInnen(const QRectF& rahmen) {
  return rahmen.adjusted(8, 5, -8, 0);
}

}  // namespace

qreal HinweisHoehe(const QFont& grund, const QRectF& rahmen, const QString& text) {
  const QFontMetricsF fm(Schrift(grund, kSchrift, true));
  const QRectF innen = HinweisInnen(rahmen);
  // The 1e4 px tall box lets word wrap run unclipped, so the bounding rectangle gives the full
  // wrapped height; the 10 px added covers the 5 px top inset and an equal margin below.
  const QRectF noetig = fm.boundingRect(QRectF(innen.left(), innen.top(), innen.width(), 1e4),
                                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  return noetig.height() + 10;
}

void Hinweisstreifen(QPainter& p, const QRectF& rahmen, const QString& text) {
  // Measured with the painter's current font before it is switched, since HinweisHoehe derives the
  // bold font from this base itself.
  const qreal hoehe = HinweisHoehe(p.font(), rahmen, text);
  p.save();
  p.setFont(Schrift(p.font(), kSchrift, true));
  const QRectF innen = HinweisInnen(rahmen);
  p.fillRect(QRectF(rahmen.left(), rahmen.top(), rahmen.width(), hoehe), QColor(farben::kHinweis));
  p.setPen(QColor(90, 60, 0));
  p.drawText(QRectF(innen.left(), innen.top(), innen.width(), hoehe),
             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  p.restore();
}

void Mittig(QPainter& p, const QRectF& rahmen, const QString& text) {
  p.save();
  p.setFont(Schrift(p.font(), kSchrift));
  p.setPen(QColor(90, 90, 90));
  p.drawText(rahmen.adjusted(kRand, kRand, -kRand, -kRand), Qt::AlignCenter | Qt::TextWordWrap,
             text);
  p.restore();
}

void Spalte(QPainter& p, const std::vector<Beschriftung>& liste, qreal kante, bool links,
            qreal oben, qreal unten) {
  if (liste.empty()) return;
  p.save();
  p.setFont(Schrift(p.font(), kSchrift));
  const QFontMetricsF fm(p.font());
  // Row pitch: font height plus a 3 px gap.
  const qreal zeile = fm.height() + 3;
  std::vector<double> ziele;
  for (const auto& b : liste) ziele.push_back(b.ziel.y());
  // The bounds are inset by half a row because each returned position is used as the vertical
  // centre of a label box one row tall.
  const auto lage = Verteilen(ziele, zeile, oben + zeile / 2, unten - zeile / 2);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const auto& b = liste[i];
    const QPointF anfang(kante, lage[i]);
    p.setPen(QPen(QColor(farben::kFuehrung), 1));
    p.drawLine(b.ziel, anfang);
    const qreal breite = fm.horizontalAdvance(b.text) + 2;
    // A left column's text box ends 4 px before the edge and is right-aligned; a right column's
    // starts 4 px after it.
    const QRectF feld(links ? kante - 4 - breite : kante + 4, lage[i] - zeile / 2, breite, zeile);
    p.setPen(b.farbe);
    p.drawText(feld, Qt::AlignVCenter | (links ? Qt::AlignRight : Qt::AlignLeft), b.text);
  }
  p.restore();
}

qreal Spaltenbreite(const QFont& grund, const std::vector<Beschriftung>& liste) {
  const QFontMetricsF fm(Schrift(grund, kSchrift));
  qreal breite = 0;
  // The 6 px added matches Spalte's 2 px slack on the text plus its 4 px gap from the edge.
  for (const auto& b : liste) breite = std::max(breite, fm.horizontalAdvance(b.text) + 6);
  return breite;
}

Real Masslaenge(Real hoechstens) {
  // The negated comparison also rejects NaN. Example: 37 gives zehner 10; 50 exceeds 37, 20 does
  // not, so 20. For 0.8, zehner is 0.1 and 0.5 fits.
  if (!(hoechstens > 0) || !std::isfinite(static_cast<double>(hoechstens))) return 0;
  const Real zehner = std::pow(10.0L, std::floor(std::log10(hoechstens)));
  for (Real faktor : {5.0L, 2.0L, 1.0L})
    if (faktor * zehner <= hoechstens) return faktor * zehner;
  return zehner;
}

}  // namespace tarolin
