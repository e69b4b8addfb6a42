// Pieces both drawings share: fonts in pixels, the notice strip, a centred hint, a column of
// labels with leader lines and the round length of a scale bar.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "core/zahlen.h"

class QPainter;

namespace tarolin {

inline constexpr qreal kRand = 10;          // px around everything
inline constexpr qreal kSchrift = 13;       // px, labels
inline constexpr qreal kSchriftKlein = 12;  // px, captions and the scale bar

inline QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

QFont Schrift(const QFont& grund, qreal pixel, bool fett = false);

// Height of the notice strip that Hinweisstreifen draws across the top of `rahmen`.
qreal HinweisHoehe(const QFont& grund, const QRectF& rahmen, const QString& text);
// A word-wrapped notice on a coloured strip across the top of `rahmen`.
void Hinweisstreifen(QPainter& p, const QRectF& rahmen, const QString& text);

// A grey hint in the middle of `rahmen`.
void Mittig(QPainter& p, const QRectF& rahmen, const QString& text);

// A label in a column beside the drawing, with a leader line to the point it names.
struct Beschriftung {
  QString text;
  QPointF ziel;
  QColor farbe;
};
// Places the labels of one column between `oben` and `unten`; `kante` is the column's edge
// towards the drawing, `links` whether the column lies left of it.
void Spalte(QPainter& p, const std::vector<Beschriftung>& liste, qreal kante, bool links,
            qreal oben, qreal unten);
qreal Spaltenbreite(const QFont& grund, const std::vector<Beschriftung>& liste);

// A round length for the scale bar: 1, 2 or 5 times a power of ten, at most `hoechstens`;
// 0 for no positive finite bound.
Real Masslaenge(Real hoechstens);

}  // namespace tarolin
