// The geometry of one surface from its stations: area, aspect ratio, mean chord and its own
// neutral point.
#pragma once

#include "core/zahlen.h"
#include "core/zustand.h"

namespace tarolin {

// One geometry pass over the stations; Durchgang 1 fills the wing's results, else the tail's.
void Geometrie(Zustand& z);

}  // namespace tarolin
