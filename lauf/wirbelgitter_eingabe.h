// The planform of the last good calculation run as the vortex-lattice solver's model.
#pragma once

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"
#include "core/modell_zusatz.h"

namespace tarolin {

// The run's stations of wing and tail (station 0 at span 0 with its leading edge on the
// surface's axis) with the extras' tail height and angles: the wing's dihedral for as many
// trapezoids as it has, the tail's V angle. The tail lies `abstand` behind the wing; a canard's
// (core/modellart.h) flies ahead of it. A flying wing has no tail in the lattice; height and V
// angle are then unused.
WirbelgitterModell WirbelgitterEingabe(const Grundriss& g, const ModellZusatz& zusatz);

}  // namespace tarolin
