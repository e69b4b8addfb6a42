// The data sheet as data: one A4 page in portrait with the model's name and the date, the top
// view of the last run, the neutral points and CG ranges of the three methods and the vortex
// lattice, the lattice's lift slope and downwash, the weighing, and the flying wing's twist.
// A part without values is left out, not printed empty.
#pragma once

#include <string>

#include "sheets/blatt_seite.h"
#include "sheets/datenblatt_daten.h"

namespace tarolin {

// The page for `daten` within the printable area `mass` (portrait), in the language of
// `sprache`. Needs a run (daten.stand.letzter); without one the page holds the title only.
BlattSeite Datenblatt(const DatenblattDaten& daten, const Seitenmass& mass,
                      const Uebersetzer& sprache = {});

// The scale a drawing is printed at, as the N of 1:N: the smallest round value not below
// `genau` (1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 8 times a power of ten), so that the drawing
// never grows beyond the room it was fitted to. 0 for no positive finite input.
double RunderMassstab(double genau);

// "Maßstab 1:12.5": the N with as few decimals as it needs (a German text of the program).
std::string MassstabText(double n);

}  // namespace tarolin
