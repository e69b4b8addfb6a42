// What the planform view draws: the stations of wing and tail as the last calculation run that
// reached its results read them, with that run's results, and where each surface's mean
// aerodynamic chord lies.
#pragma once

#include <array>
#include <optional>

#include "core/numbers.h"

namespace tarolin {

// One surface: stations 0 (root) .. anzahl (tip), full spans, chords and leading-edge
// positions on the surface's own axis, all in mm.
struct Flaeche {
  int anzahl = 0;
  std::array<float, 5> spannweite{};
  std::array<float, 5> tiefe{};
  std::array<float, 5> pfeilung{};
};

struct Grundriss {
  Flaeche fluegel;
  Flaeche leitwerk;
  bool mitLeitwerk = false;  // Abstand > 0
  float abstand = 0;
  float mittlTiefeF = 0, npF = 0, mittlTiefeHLW = 0, npHLW = 0;
  float npSchenk = 0, npAltenkirch = 0, npRussow = 0;
};

// The last good run, and whether a run has failed since (its inputs differ from the drawing).
struct GrundrissStand {
  std::optional<Grundriss> letzter;
  bool spaeterFehler = false;
};

// Spanwise position y (half-span coordinate, mm from the axis) and leading edge x (mm on the
// surface's axis) of the mean aerodynamic chord, as chord-weighted means over the half span;
// none for a surface without area. Consistent with the neutral point: x + chord / 4 = NP.
struct MittlereTiefeLage {
  Real y = 0;
  Real vorderkante = 0;
};
std::optional<MittlereTiefeLage> LageMittlereTiefe(const Flaeche& f);

}  // namespace tarolin
