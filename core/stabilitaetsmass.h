// The static margin: how far the centre of gravity lies in front of a neutral point, in percent
// of the wing's mean chord. The one rule behind the recommended CG range of the window, the
// printed page and the top view, the trim table, the single-value calculator and the weighing.
#pragma once

#include "core/zahlen.h"

namespace tarolin {

// The margins of the recommended range in percent: the front end of the range lies at the larger
// margin (`vorn`), the rear end at the smaller (`hinten`).
struct Stabilitaetsmasse {
  int vorn = 0;
  int hinten = 0;
};
// A model with a tail, behind the wing or ahead of it (a canard).
inline constexpr Stabilitaetsmasse kMasseMitLeitwerk{16, 8};
// A flying wing.
inline constexpr Stabilitaetsmasse kMasseNurfluegel{8, 4};

// The centre of gravity (mm) at a margin of `prozent` in front of the neutral point np, for the
// mean chord `mittlTiefe` (mm); shown or printed, never stored. prozent / 100 rounds to the same
// extended value as the literal fraction (8 / 100 is 0.08L).
inline Real SchwerpunktBeiMass(Real neutralpunkt, Real prozent, Real mittlTiefe) {
  return neutralpunkt - prozent / 100 * mittlTiefe;
}

// The margin in percent of a centre of gravity sp (mm) in front of the neutral point:
// (np - sp) / mittlTiefe × 100. A mean chord of 0 is a floating-point fault (Fehler).
inline Real Stabilitaetsmass(Real neutralpunkt, Real schwerpunkt, Real mittlTiefe) {
  return Div(neutralpunkt - schwerpunkt, mittlTiefe) * 100;
}

}  // namespace tarolin
