// The vortex lattice's layer over the top view: its neutral point on the axis and the CG range
// that would follow from it, drawn as an outline beside the recommended (filled) band.
#pragma once

#include <QLineF>
#include <QRectF>
#include <optional>

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"
#include "core/zahlen.h"
#include "view/grundriss_szene.h"

class QPainter;

namespace tarolin {

// In model coordinates (mm behind the wing's root leading edge): the lattice's neutral point
// and the CG range with the same margins as the recommended one (a canard: those of a model with
// a tail), but in front of that point.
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

// Its label ("Wirbelgitter: … mm") in the left column, pointing at the neutral point; the
// neutral point and both ends of its range lie within the picture.
AchsenBeitrag WirbelgitterBeitrag(const WirbelgitterMarke& m);

// The marks in picture coordinates, cut to the picture's surroundings.
struct WirbelgitterSzene {
  std::optional<QLineF> marke;    // across the axis at the neutral point
  std::optional<QRectF> bereich;  // the CG range's outline, a little wider than the band
};
WirbelgitterSzene WirbelgitterSzeneVon(const WirbelgitterMarke& m, const GrundrissSzene& s);

// The CG outline dashed, the neutral point solid, both in the lattice's own colour.
void ZeichneWirbelgitter(QPainter& p, const WirbelgitterSzene& w);

}  // namespace tarolin
