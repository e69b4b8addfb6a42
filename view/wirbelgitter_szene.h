// The vortex lattice's marks in the top view: its neutral point on the axis and the CG range
// that would follow from it, drawn as an outline beside the recommended (filled) band.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"
#include "core/zahlen.h"

namespace tarolin {

class Ausschnitt;

// In model coordinates (mm behind the wing's root leading edge): the lattice's neutral point
// and the CG range with the same margins as the recommended one, but in front of that point.
struct WirbelgitterMarke {
  Real neutralpunkt = 0;
  Real vorn = 0;
  Real hinten = 0;
  int vornProzent = 0;
  int hintenProzent = 0;
};

// None when the lattice gave a message instead of figures.
std::optional<WirbelgitterMarke> WirbelgitterMarkeVon(const Grundriss& g,
                                                      const WirbelgitterErgebnis& e);

// The marks in picture coordinates, cut to the picture's surroundings.
struct WirbelgitterSzene {
  std::optional<QLineF> marke;    // across the axis at the neutral point
  std::optional<QRectF> bereich;  // the CG range's outline, as wide as the recommended band
};

// `aufAchse` maps an x on the axis to the picture; the outline reaches `halbeBreite` px to
// either side of the axis's picture column `mitte`.
WirbelgitterSzene WirbelgitterSzeneVon(const WirbelgitterMarke& m,
                                       const std::function<QPointF(Real)>& aufAchse,
                                       const Ausschnitt& ausschnitt, qreal mitte,
                                       qreal halbeBreite);

}  // namespace tarolin
