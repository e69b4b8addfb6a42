// A large airfoil file for the airfoil benchmarks: NACA 2412 in percent of chord.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace tarolin::bench {

// NACA 2412 with cosine spacing: 2 × `jeSeite` points from the trailing edge over the upper side
// and the nose to the last lower point before the trailing edge, after a name line; CR LF.
inline std::string Naca2412(int jeSeite) {
  auto dicke = [](double x) {
    return 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                  0.1015 * x * x * x * x);
  };
  auto woelbung = [](double x) {
    return x < 0.4 ? 0.02 / 0.16 * (0.8 * x - x * x) : 0.02 / 0.36 * (0.2 + 0.8 * x - x * x);
  };
  std::string text = "NACA 2412\r\n";
  char zeile[64];
  auto punkt = [&](double x, double y) {
    std::snprintf(zeile, sizeof zeile, "%.6f %.6f\r\n", 100 * x, 100 * y);
    text += zeile;
  };
  const double pi = std::acos(-1.0);
  for (int k = jeSeite; k >= 0; --k) {
    const double x = 0.5 * (1 - std::cos(pi * k / jeSeite));
    punkt(x, woelbung(x) + dicke(x));
  }
  for (int k = 1; k < jeSeite; ++k) {
    const double x = 0.5 * (1 - std::cos(pi * k / jeSeite));
    punkt(x, woelbung(x) - dicke(x));
  }
  return text;
}

}  // namespace tarolin::bench
