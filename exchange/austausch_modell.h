// The model as the exchange files see it: one plain value that the writers take and the reader
// gives, so that neither touches the window. Lengths in mm, angles in degrees.
//
// Axes as in the vortex lattice (aero/wirbelgitter.h): x backwards from the leading edge of the
// wing's root rib, y to the right, z up. Spans are full spans measured along the surface, as the
// parts are cut (the main window's stations); AVL wants them projected, XFLR5 takes them as
// they are.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/form.h"
#include "core/grundriss.h"
#include "core/modell_zusatz.h"
#include "core/steuerelemente.h"

namespace tarolin {

// Stations 0 (root, span 0) .. anzahl (tip) of one surface, in spanwise order.
struct AustauschFlaeche {
  int anzahl = 0;                     // trapezoids
  std::array<float, 5> spannweite{};  // full span at the station, along the surface
  std::array<float, 5> tiefe{};       // chord
  std::array<float, 5> pfeilung{};    // leading edge behind the surface's root leading edge
  bool operator==(const AustauschFlaeche&) const = default;
};

struct AustauschModell {
  std::string name;  // the model's name (Edit7)
  AustauschFlaeche fluegel;
  // None: a flying wing. Behind the wing (abstand > 0) or ahead of it as a canard (abstand < 0).
  std::optional<AustauschFlaeche> leitwerk;
  float abstand = 0;  // tail root leading edge behind the wing root leading edge
  // The extras: tail root above the wing root, each tail half's angle above the horizontal
  // (0 flat .. 90), the wing's dihedral per trapezoid from the root outwards, and a flying
  // wing's twist per station against the root's chord, nose up positive (unused with a tail).
  float leitwerksHoehe = 0;
  float vWinkelLeitwerk = 0;
  std::array<float, 4> vForm{};
  std::array<float, 5> schraenkung{};
  // The wing airfoil as the main window holds it (Edit4 to Edit6).
  std::string profilname;
  float cm0 = 0;
  float a0 = 0;

  // Reference values of the files: the wing's area (mm², both halves), mean aerodynamic chord
  // and span, Tarolin's own figures (core/geometrie.h), and the moment reference: the CG the
  // caller recommends, mm behind the wing root's leading edge.
  double flaeche = 0;
  double mittlTiefe = 0;
  double spannweite = 0;
  double schwerpunkt = 0;
};

// The model typed in the window, read as "Rechnen" reads it (ParseCount, ParseReal), with the
// extras' angles and the reference values computed from the wing. Throws Fehler with a German
// message when the inputs make no planform a file can hold: counts outside 1..4 (wing) or 1..2
// (tail), spans that do not grow from root to tip, a chord that is not positive. `schwerpunkt`
// stays 0: the caller sets it.
AustauschModell AustauschModellAusFormular(const Form& form, const ModellZusatz& zusatz);

// The run drew the same planform: the same counts, stations and distance.
bool GleicherGrundriss(const AustauschModell& modell, const Grundriss& g);

// Puts a model into the window as "Öffnen" puts a file's texts there: counts, stations and
// distance, with the kink rows following the counts; the extras take the angles, the tail's
// height and a flying wing's twist. The airfoil fields and the name stay as they are.
void ModellInsFormular(const AustauschModell& modell, Form& form, ModellZusatz& zusatz);

}  // namespace tarolin
