// The neutral-point band of the published run (core/neutralpunkt_band.h) from its figures: the
// three methods and the wing's own neutral point of the last good run, the vortex lattice's, and
// the lattice's at the lower bound of the tail's efficiency. The one place that gathers them, so
// every window that shows the band shows the same.
#pragma once

#include <optional>

#include "core/neutralpunkt_band.h"

namespace tarolin {

class LaufStand;

// None before the first good run.
std::optional<NeutralpunktBand> LaufBand(const LaufStand& lauf);

}  // namespace tarolin
