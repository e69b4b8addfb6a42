// What the design of a flying wing starts from: the wing's planform, the airfoils at root and tip,
// the design point and the twist as built. Shared by the lattice computation and Panknin's
// formula, so that both refuse the same inputs with the same words.
//
// Units: lengths in mm as in the lattice's stations, angles in degrees, the static margin in % of
// the wing's mean aerodynamic chord. Twist is the incidence of a station's chord relative to the
// root's chord, nose up positive (negative: washout).
#pragma once

#include <string>
#include <vector>

#include "aero/wirbelgitter.h"
#include "core/modell_zusatz.h"

namespace tarolin {

// The two figures of an airfoil that the design needs: zero-lift moment coefficient (nose up
// positive, so a cambered airfoil has a negative one) and zero-lift angle in degrees.
struct Profilwerte {
  double cm0 = 0;
  double a0 = 0;
};

struct NurfluegelEingabe {
  WirbelFlaeche fluegel;
  Profilwerte innen;
  Profilwerte aussen;
  double auftriebsbeiwert = 0.4;
  double stabilitaetsmass = 6;
  // Twist at each station, root first (the root's is 0 by definition and is not read); empty
  // means an untwisted wing.
  std::vector<double> schraenkung;
};

// The limits of these inputs are those of the model's extras (core/modell_zusatz.h); the root's
// airfoil gets the tip's.

// Empty when the input can be designed; otherwise a German sentence naming the input at fault.
// The planform itself is checked by the lattice (and by Panknin's equivalent wing).
std::string NurfluegelEingabePruefen(const NurfluegelEingabe& e);

// The same for the values alone (airfoils, design point, the stations' twists), as a window
// checks them before it keeps them; the twists need not match a planform here.
std::string NurfluegelWertePruefen(const NurfluegelEingabe& e);

// Zero-lift angle, cm0 and twist at half-span position y (mm from the axis): airfoil values
// linear from root to tip along the half span, twist linear within each trapezoid.
Profilwerte ProfilBei(const NurfluegelEingabe& e, double y);
double SchraenkungBei(const NurfluegelEingabe& e, double y);

// The largest washout either design gives, with its unit, as the sentences that refuse more
// quote it.
std::string SchraenkungGrenzeText();

}  // namespace tarolin
