// Trimmed flights of a model whose elevator trim follows linear theory with a known stick-fixed
// neutral point: trim = k (x_np - x_cg) / c CL + trim0, plus normal noise of a given standard
// deviation (Box-Muller on std::mt19937, the same numbers on every platform).
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "core/flugerprobung.h"

namespace tarolin::testing {

struct TrimmModell {
  // The worked model: neutral point by the lattice, mean chord and wing area of the run.
  double neutralpunkt = 134.8;   // mm
  double mittlTiefe = 219.22;    // mm
  double fluegelflaeche = 51.6;  // dm^2
  // Trim per unit CL at a static margin of one mean chord, and the trim at CL 0 (degrees).
  double k = 10;
  double trimm0 = -1.5;
  double masse = 1800;  // g
  // Sea level, 15 °C: the ISA density, an oracle independent of the code under test.
  double luftdichte = 1.225;
};

inline FlugerprobungEingabe Eingabe(const TrimmModell& m) {
  FlugerprobungEingabe e;
  e.temperatur = 15;
  e.platzhoehe = 0;
  e.fluegelflaeche = m.fluegelflaeche;
  e.mittlTiefe = m.mittlTiefe;
  return e;
}

// Every speed (km/h) at every CG (mm), the trim with noise of standard deviation `rauschen`.
inline std::vector<ErprobungsFlug> Fluege(const TrimmModell& m,
                                          const std::vector<double>& schwerpunkte,
                                          const std::vector<double>& geschwindigkeiten,
                                          double rauschen = 0, std::uint32_t saat = 1) {
  std::mt19937 zufall(saat);
  auto gleich = [&] { return (zufall() + 0.5) / 4294967296.0; };  // (0, 1)
  std::vector<ErprobungsFlug> f;
  for (double x : schwerpunkte) {
    for (double kmh : geschwindigkeiten) {
      const double v = kmh / 3.6;
      const double ca =
          2 * m.masse / 1000 * 9.80665 / (m.luftdichte * v * v * m.fluegelflaeche / 100);
      const double normal =
          std::sqrt(-2 * std::log(gleich())) * std::cos(2 * std::numbers::pi * gleich());
      const double trimm =
          m.k * (m.neutralpunkt - x) / m.mittlTiefe * ca + m.trimm0 + rauschen * normal;
      f.push_back({x, m.masse, kmh, trimm});
    }
  }
  return f;
}

}  // namespace tarolin::testing
