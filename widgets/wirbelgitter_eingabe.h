// The planform of the last good calculation run as the vortex-lattice solver's model.
#pragma once

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"
#include "core/modell_zusatz.h"

namespace tarolin {

// The run's stations of wing and tail (station 0 at span 0 with its leading edge on the
// surface's axis) with the extras' tail height and angles: the wing's dihedral for as many
// trapezoids as it has, the tail's V angle. The tail lies `abstand` behind the wing; a run with a
// negative `Abstand` keeps its tail stations, and the tail then flies ahead of the wing as a
// canard (the main window still shows such a run as a flying wing). A model without tail
// becomes a flying wing; height and V angle are then unused.
WirbelgitterModell WirbelgitterEingabe(const Grundriss& g, const ModellZusatz& zusatz);

// The run has a tail surface in the lattice: behind the wing, or ahead of it as a canard.
bool MitLeitwerkImGitter(const Grundriss& g);

// The run's tail flies ahead of the wing (a negative `Abstand` with tail stations).
bool IstEnte(const Grundriss& g);

}  // namespace tarolin
