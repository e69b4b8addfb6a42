// The contour around an airfoil's leading edge as a curve, so that the nose is found on the curve
// itself and not only among the sampled points: a file whose nose lies between two points (an
// even number of points, or points spaced along the arc) has no point at the nose.
//
// The curve is a natural cubic spline through the points around the nose, x and y each a
// function of the chord-length parameter (the summed distances from point to point). That
// parameter depends on the points' distances only, so a turned, shifted or scaled file gives the
// turned, shifted or scaled curve, and the nose found on it turns with the file. Units are those
// of the points; nothing here throws for finite input.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "core/zahlen.h"

namespace tarolin {

struct NasenOrt {
  Real x = 0;
  Real y = 0;
};

// The point of the contour farthest from `bezug`, where the curve's tangent is perpendicular to
// the line to `bezug`. `k` is the point farthest from `bezug` among the points; the nose lies
// between its neighbours. Point k itself when the curve's nose lies within kAmPunkt of the
// distance to its nearer neighbour (the nose is on that point, and only the spline's error
// says otherwise) or when k has no neighbour on either side.
NasenOrt KurvenNase(std::span<const float> x, std::span<const float> y, std::size_t k,
                    NasenOrt bezug);
inline constexpr Real kAmPunkt = 0.25;

// Where the contour's points cross the x axis nearest to point `k` (by index, among the points
// von..bis): a point on the axis, or the two neighbours on either side of it. `x` is where
// their straight line meets the axis; a round nose between them can reach up to `vorwoelbung`
// (half their distance) further forward. `neigung` is dx/dy of that line, for a point on the
// axis the steepest of the lines to and between its neighbours (a flat nose runs straight
// across): 0 where the contour crosses at right angles.
struct Achsdurchgang {
  Real x = 0;
  Real vorwoelbung = 0;
  Real neigung = 0;
};
std::optional<Achsdurchgang> AchseQueren(std::span<const float> x, std::span<const float> y,
                                         std::size_t k, std::size_t von, std::size_t bis);

}  // namespace tarolin
