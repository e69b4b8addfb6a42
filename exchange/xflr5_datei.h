// The model as an XFLR5 plane file ("explane" version 1.0, UTF-8): lengths in metres (XFLR5's
// default unit, length_unit_to_meter 1), angles in degrees. The main wing, and the tail as the
// elevator (a V-tail as the elevator with the V angle as its dihedral, a canard as an elevator
// ahead of the wing); none for a flying wing, whose twist goes into the sections' Twist.
//
// XFLR5 measures y_position along the surface, as the main window does, so spans go across
// unchanged (halved). Panel counts are always written (XFLR5 takes a missing count as none),
// with spacings it reads back by these names (COSINE, UNIFORM; never "INVERSE SINE", which its
// reader takes as UNIFORM). Airfoils go by name only: XFLR5 needs foils of those names loaded.
// The file holds no reference values and no CG without a mass: the CG Tarolin recommends is said
// in the file's comment and in the plane's description.
#pragma once

#include <string>

#include "exchange/austausch_modell.h"

namespace tarolin {

std::string Xflr5Text(const AustauschModell& modell);

// The foil names written for the wing (the main window's airfoil without its file extension,
// or a placeholder) and the tail.
std::string FluegelProfilName(const AustauschModell& modell);
inline constexpr char kLeitwerkProfilName[] = "Leitwerksprofil";

}  // namespace tarolin
