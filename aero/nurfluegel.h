// Twist and trim of a flying wing from the vortex lattice.
//
// The model: the lattice of the wing as the solver builds it; each strip sees the angle of attack
// plus its twist minus its zero-lift angle, and adds its section moment cm0 x chord^2 x width;
// zero-lift angle and cm0 run linearly along the half span from the root's to the tip's values,
// twist is linear within each trapezoid. Everything is linear in the angle of attack and the
// twist, so one factorisation of the lattice serves every right-hand side: the unit angle of
// attack (lift slope and neutral point), the zero-lift angles, the twist as typed and a linear
// twist of one degree at the tip. The moment about the neutral point is then independent of the
// angle of attack, and the wing trims at a CG where it equals the lift coefficient times the
// static margin (the margin as a fraction of the mean aerodynamic chord, CG in front of the
// neutral point positive).
//
// Units: mm behind the leading edge of the root rib, degrees, margins in % of the mean chord.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "aero/nurfluegel_eingabe.h"

namespace tarolin {

// One column of the trim table: the CG at which the wing with the twist as typed trims at the
// lift coefficient, and the static margin there.
struct TrimmPunkt {
  double auftriebsbeiwert = 0;
  double schwerpunkt = 0;
  double stabilitaetsmass = 0;
};

// The trim table's lift coefficients: 0.1, 0.2, ... 1.2.
inline constexpr int kTrimmSpalten = 12;

struct NurfluegelErgebnis {
  // Why there are no figures at all (bad input, a planform the lattice cannot solve); empty
  // otherwise.
  std::string fehler;

  // The wing from the lattice: neutral point, mean aerodynamic chord and its leading edge (mm),
  // lift slope of the wing per degree.
  double neutralpunkt = 0;
  double mittlTiefe = 0;
  double mittlTiefeVorderkante = 0;
  double auftriebsanstieg = 0;

  // The design point (the input's lift coefficient and margin): the tip twist that trims it, the
  // twist growing linearly from 0 at the root; none when twist cannot trim this wing, and then
  // the sentence why.
  std::optional<double> schraenkung;
  std::string schraenkungHinweis;
  // Angle of attack of the root chord at the design point with that twist, degrees.
  std::optional<double> anstellwinkel;
  // CG for the chosen margin, mm behind the root's leading edge.
  double schwerpunkt = 0;

  // The wing with the twist as typed: its moment coefficient about the neutral point (referred
  // to area and mean chord) and its trim table.
  double momentNeutralpunkt = 0;
  std::vector<TrimmPunkt> trimmTabelle;

  bool Ok() const { return fehler.empty(); }
};

NurfluegelErgebnis Nurfluegel(const NurfluegelEingabe& e);

// Where the wing as typed trims with a CG the user found (mm behind the root's leading edge): the
// static margin there and the lift coefficient at which it trims, or a sentence why it does not
// trim at a positive lift coefficient below the largest one the input accepts.
struct TrimmBeiSchwerpunkt {
  double stabilitaetsmass = 0;
  std::optional<double> auftriebsbeiwert;
  std::string hinweis;
};
TrimmBeiSchwerpunkt TrimmBei(const NurfluegelErgebnis& r, double schwerpunkt);

}  // namespace tarolin
