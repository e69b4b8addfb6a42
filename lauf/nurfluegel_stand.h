// The flying-wing design of the published run: the input made of the last good planform, the
// model extras and the root airfoil, the lattice's answer and Panknin's.
#pragma once

#include "aero/nurfluegel.h"
#include "aero/panknin.h"
#include "core/grundriss.h"
#include "core/modell_zusatz.h"

namespace tarolin {

struct NurfluegelStand {
  NurfluegelEingabe eingabe;
  NurfluegelErgebnis ergebnis;
  PankninErgebnis panknin;
};

// The wing's stations as the lattice takes them, the root airfoil as given (Edit5, Edit6), the
// tip airfoil, design point and the stations' twists from the extras (the root's twist is 0).
NurfluegelEingabe NurfluegelModell(const Grundriss& g, const ModellZusatz& z,
                                   const Profilwerte& wurzel);

NurfluegelStand NurfluegelRechnen(const Grundriss& g, const ModellZusatz& z,
                                  const Profilwerte& wurzel);

}  // namespace tarolin
