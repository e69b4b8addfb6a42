// What both writers need of a surface beyond its stations: the leading edges in space and the
// panels. Lengths in mm, relative to the surface's root leading edge; axes of austausch_modell.h.
#pragma once

#include <vector>

#include "exchange/austausch_modell.h"

namespace tarolin {

// Chordwise panels written for every section: not part of a planform, a sound default for
// either program.
inline constexpr int kProfilPanelsFluegel = 10;
inline constexpr int kProfilPanelsLeitwerk = 8;
// Spanwise panels of a trapezoid: one per this length along the surface, 4 .. 40.
inline constexpr double kStreifenBreite = 50;

struct Punkt3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

// One station of the right half: its leading edge projected (y across, z up), the chord, the
// developed half-span position, and the spanwise panels of the trapezoid that follows it.
struct Stationspunkt {
  double x = 0;
  double y = 0;
  double z = 0;
  double tiefe = 0;
  double entwickelt = 0;
  int streifen = 0;
};

// The stations root to tip; `vForm` gives each trapezoid's angle above the horizontal.
std::vector<Stationspunkt> Stationspunkte(const AustauschFlaeche& f,
                                          const std::vector<double>& vForm);

// The wing's dihedral per trapezoid, and the tail's V angle for each of its trapezoids.
std::vector<double> FluegelVForm(const AustauschModell& m);
std::vector<double> LeitwerkVForm(const AustauschModell& m);

}  // namespace tarolin
