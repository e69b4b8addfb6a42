// The calculation's stages on the core state, without any text: surface geometry, lever arm
// and the model's neutral point by three methods.
#pragma once

#include "core/numbers.h"
#include "core/state.h"

namespace tarolin {

// One geometry pass over the stations; Durchgang 1 fills the wing's results, else the tail's.
void Geometrie(Zustand& z);

void HebelarmBerechnen(Zustand& z);
void Schenk(Zustand& z);
void Altenkirch(Zustand& z);
void Russow(Zustand& z);

// Downwash factor of Schenk's method as a function of lever arm / half span.
Real AbwindBeiwert(float hebelVerh);

// Centre of gravity for static margin m (fraction of the mean chord) in front of the neutral
// point np; shown or printed, never stored.
inline Real Schwerpunkt(float np, Real m, float mittlTiefe) {
  return np - m * mittlTiefe;
}

}  // namespace tarolin
