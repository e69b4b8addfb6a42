// The part of the picture plane that anything drawn may reach: the picture with a margin.
// Points, lines and outlines are cut to it before they reach a painter, so that no input,
// however far out, makes the painter rasterise or stroke beyond the picture.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

namespace tarolin {

// Converts a picture coordinate computed in long double to qreal, clamped to +-kWeitAussen
// (a NaN becomes 0), so that later arithmetic on it stays finite and exact enough.
inline constexpr qreal kWeitAussen = 1e7;
qreal Bildkoordinate(long double wert);

class Ausschnitt {
 public:
  // `bild` widened by `rand` on every side.
  explicit Ausschnitt(const QRectF& bild, qreal rand = 40);

  const QRectF& Grenze() const { return grenze_; }
  bool Enthaelt(QPointF p) const;

  // The part of the segment a-b inside; none when it lies wholly outside.
  std::optional<QLineF> Strecke(QPointF a, QPointF b) const;

  // The parts of a polyline inside, each a polyline of its own, in order. Consecutive points
  // closer than `mindestAbstand` px to the last kept one are left out (the last point of each
  // part is kept), so that a dense line costs no more than its length in pixels.
  std::vector<QPolygonF> Linie(const QPolygonF& punkte, qreal mindestAbstand = 0.5) const;

  // A closed outline cut to the rectangle (the part of its area inside stays, bounded by the
  // rectangle's edges where it was cut); empty when nothing of it lies inside.
  QPolygonF Flaeche(const QPolygonF& umriss) const;

 private:
  QRectF grenze_;
};

}  // namespace tarolin
