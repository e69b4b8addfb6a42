// The planform figures of the worked models as a run publishes them, for tests of what is
// decided from them (the recommendation, its sentences) without a run.
#pragma once

#include <optional>

#include "core/grundriss.h"

namespace tarolin::testing {

// The worked model with tail (Schenk 140.1, Altenkirch 136.0, Russow 132.6 mm; mean chord
// 219.22 mm) at a distance of the tail (negative: a canard), with the lattice's figures.
inline Grundriss ArbeitsmodellGrundriss(float abstand, std::optional<double> gitter,
                                        bool winkel = false,
                                        std::optional<double> beiEta = std::nullopt) {
  Grundriss g;
  g.abstand = abstand;
  g.mitLeitwerk = abstand > 0;
  g.mittlTiefeF = 219.22f;
  g.npF = 72.25f;
  g.npSchenk = 140.1f;
  g.npAltenkirch = 136.0f;
  g.npRussow = 132.6f;
  g.npWirbelgitter = gitter;
  g.npWirbelgitterBeiEta = beiEta;
  g.mitWinkeln = winkel;
  return g;
}

// The flying wing of 3048 mm span: its own neutral point 309.0 mm, mean chord 305.6 mm.
inline Grundriss NurfluegelGrundriss(std::optional<double> gitter) {
  Grundriss g;
  g.mittlTiefeF = 305.6f;
  g.npF = 309.03f;
  g.npWirbelgitter = gitter;
  return g;
}

}  // namespace tarolin::testing
