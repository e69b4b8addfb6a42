// The geometry of one surface from its stations: area, aspect ratio, mean chord and its own
// neutral point. This mean chord (MittlTiefeF, MittlTiefeHLW) is the one every figure refers to:
// the margins, the trim table, the top view and the printed page take it from the run's results;
// the lattice solver computes the same value on its own, pinned to this one by its tests.
#pragma once

#include "core/zahlen.h"
#include "core/zustand.h"

namespace tarolin {

// One geometry pass over the stations; Durchgang 1 fills the wing's results, else the tail's.
void Geometrie(Zustand& z);

}  // namespace tarolin
