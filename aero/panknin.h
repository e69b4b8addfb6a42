// Panknin's twist formula for a swept flying wing: the twist that trims a straight tapered wing at
// a lift coefficient with a static margin, from its aspect ratio, taper, quarter-chord sweep and
// the airfoils at root and tip. An empirical fit to measured and computed wings, kept beside the
// lattice as the builders' reference figure.
//
// The formula, angles in degrees, cm0 nose up positive, margin as a fraction of the mean chord:
//   K1 = (3 + 2 lambda + lambda^2) / (4 (1 + lambda + lambda^2)),  K2 = 1 - K1,
//   aerodynamic twist = (K1 cm0_root + K2 cm0_tip - CL margin) / (1.4e-5 A^1.43 sweep),
//   geometric twist   = aerodynamic twist + a0_tip - a0_root,
// lambda = tip chord / root chord, A = aspect ratio, sweep of the quarter-chord line. K1 is the
// root airfoil's share of the wing's moment (its area-weighted chord-squared share). The
// aerodynamic twist is the tip's zero-lift line against the root's; the geometric twist the tip's
// chord against the root's chord, as the builder sets it.
#pragma once

#include <string>

#include "aero/nurfluegel_eingabe.h"

namespace tarolin {

// The straight tapered wing that stands for the planform: root and tip chord of the real wing,
// the sweep of the straight line from the root's quarter-chord point to the tip's (degrees,
// backwards positive), and the real wing's aspect ratio (span squared over area, i.e. span over
// its mean geometric chord).
struct ErsatzFluegel {
  double wurzeltiefe = 0;
  double endtiefe = 0;
  double pfeilung = 0;
  double streckung = 0;
};

struct PankninErgebnis {
  // Why there is no value (an unswept wing, bad input); empty when the figures hold.
  std::string fehler;
  ErsatzFluegel ersatz;
  double k1 = 0;
  double aerodynamischeSchraenkung = 0;
  double geometrischeSchraenkung = 0;
  // The wing has more than one trapezoid: the figures are those of the equivalent wing.
  bool mehrereTrapeze = false;
  bool Ok() const { return fehler.empty(); }
};

// Sweep below which the formula gives no value (it divides by the sweep), degrees.
inline constexpr double kKleinstePankninPfeilung = 1;

ErsatzFluegel ErsatzFluegelVon(const WirbelFlaeche& f);

// The stations' twists of the input are not read: the formula gives the twist the wing needs.
PankninErgebnis Panknin(const NurfluegelEingabe& e);

}  // namespace tarolin
