// The planform of the last good calculation run as the vortex-lattice solver's model.
#pragma once

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"

namespace tarolin {

// The run's stations of wing and tail (station 0 at span 0 with its leading edge on the
// surface's axis), the tail at `abstand` behind the wing and `leitwerksHoehe` mm above the wing
// plane. A model without tail becomes a flying wing; the height is then unused.
WirbelgitterModell WirbelgitterEingabe(const Grundriss& g, double leitwerksHoehe);

}  // namespace tarolin
