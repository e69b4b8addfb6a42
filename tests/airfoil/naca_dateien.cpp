/*
 * Builds NACA four-digit sections from the closed-form thickness and camber formulas, places them
 * in a frame, and writes them as file text. NacaSchleife gives the points in loop order, ImRahmen
 * turns and moves a copy, and NacaDatei renders a loop with CR LF line ends, while NacaDateiname
 * gives the file name whose ending matches the layout. The Lednicer layout splits the loop at its
 * middle index, so it relies on the order NacaSchleife produces.
 */
#include "naca_dateien.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace tarolin::testing {

namespace {

// Half-thickness at x for a thickness t in fractions of the chord. At x = 1 the bracket sums to
// 0.0021, so the trailing edge stays slightly open: 0.00126 per side for t = 0.12.
double Dicke(double t, double x) {
  return 5 * t *
         (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
          0.1015 * x * x * x * x);
}

// The m == 0 test also keeps p * p out of the divisor for symmetric sections such as "0012", where
// p is 0 as well.
double Woelbung(double m, double p, double x) {
  if (m == 0) return 0;
  if (x < p) return m / (p * p) * (2 * p * x - x * x);
  return m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
}

// snprintf cuts any longer text to what fits into the 40 characters.
std::string Zahl(const char* format, double v) {
  char puffer[40];
  std::snprintf(puffer, sizeof puffer, format, v);
  return puffer;
}

// "%.6f" without the zero before the point: ".123456", "-.006849".
std::string OhneNull(double v) {
  std::string text = Zahl("%.6f", v);
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  // Only the zero after the sign is dropped, so "-0.006849" becomes "-.006849".
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

}  // namespace

std::vector<NacaPunkt> NacaSchleife(std::string_view ziffern, int n) {
  // "2412" gives m = 0.02, p = 0.4 and, from every digit after the second, t = 0.12.
  const double m = (ziffern[0] - '0') / 100.0, p = (ziffern[1] - '0') / 10.0;
  const double t = std::stod(std::string(ziffern.substr(2))) / 100;
  std::vector<NacaPunkt> schleife;
  for (int j = 0; j < n; ++j) {
    // The angle runs from -pi at j = 0 to pi at j = n - 1. For n = 5 it is -pi, -pi/2, 0, pi/2 and
    // pi, which gives x = 1, 0.5, 0, 0.5 and 1.
    const double winkel = std::numbers::pi * (2.0 * j / (n - 1) - 1);
    // Only an odd n has a middle index, and that point is written as the exact nose instead of
    // going through the cosine.
    if (2 * j == n - 1) {
      schleife.push_back({0, 0});
      continue;
    }
    const double x = (1 - std::cos(winkel)) / 2;
    // Negative angles belong to the first half of the loop, so thickness is added there and
    // subtracted on the second half.
    const double seite = winkel < 0 ? 1 : -1;  // upper side first
    schleife.push_back({x, Woelbung(m, p, x) + seite * Dicke(t, x)});
  }
  return schleife;
}

// The loop arrives by value and each point is turned about the origin before the shift, so grad =
// 90 takes (1, 0) to (dx, dy + 1).
std::vector<NacaPunkt> ImRahmen(std::vector<NacaPunkt> schleife, double grad, double dx,
                                double dy) {
  const double c = std::cos(grad * std::numbers::pi / 180);
  const double s = std::sin(grad * std::numbers::pi / 180);
  for (NacaPunkt& q : schleife) q = {dx + q.x * c - q.y * s, dy + q.x * s + q.y * c};
  return schleife;
}

std::string NacaDatei(NacaLayout layout, std::string_view name,
                      const std::vector<NacaPunkt>& schleife) {
  const std::size_t n = schleife.size();
  std::string text;
  const auto zeile = [&](const std::string& z) { text += z + "\r\n"; };
  switch (layout) {
    case NacaLayout::Dat:
      zeile(std::string(name));
      for (const NacaPunkt& q : schleife) zeile(Zahl("%.6f", q.x) + " " + Zahl("%.6f", q.y));
      break;
    case NacaLayout::Koo:
    case NacaLayout::Pro:
      // The header holds n - 1, the last index, and not the count: a loop of 5 points writes "4".
      zeile(layout == NacaLayout::Koo ? std::string(name) + ", " + std::to_string(n - 1)
                                      : std::to_string(n - 1));
      for (const NacaPunkt& q : schleife) {
        // Both layouts write percent of the chord with four decimals and differ only in the blank
        // after the comma.
        zeile(Zahl("%.4f", 100 * q.x) + (layout == NacaLayout::Koo ? ", " : ",") +
              Zahl("%.4f", 100 * q.y));
      }
      break;
    case NacaLayout::Lednicer: {
      // Upper side: points 0..nase read backwards; lower side: points from the nose on.
      const std::size_t mitte = n / 2;
      // For n = 5, mitte = 2 and both sides hold indices 2..0 and 2..4 with the nose shared. For n
      // = 6 the upper side is 2..0 and the lower side is 3..5, with header "3.  3.".
      const std::size_t obenBis = n % 2 ? mitte : mitte - 1;
      const std::size_t untenAb = mitte;
      const auto punkt = [&](const NacaPunkt& q) {
        return "  " + OhneNull(q.x) + "  " + OhneNull(q.y);
      };
      zeile(std::string(name));
      zeile(std::to_string(obenBis + 1) + ".  " + std::to_string(n - untenAb) + ".");
      zeile("");
      // Counting down with i-- > 0 lets the unsigned index reach 0 without wrapping.
      for (std::size_t i = obenBis + 1; i-- > 0;) zeile(punkt(schleife[i]));
      zeile("");
      for (std::size_t i = untenAb; i < n; ++i) zeile(punkt(schleife[i]));
      // This removes the final "\r\n" that the last zeile call appended.
      text.resize(text.size() - 2);  // no line end after the last point
      break;
    }
  }
  return text;
}

std::string NacaDateiname(NacaLayout layout) {
  switch (layout) {
    case NacaLayout::Koo:
      return "naca.koo";
    case NacaLayout::Pro:
      return "naca.pro";
    // Dat and Lednicer both end in ".dat", because the reader tells them apart by the ending
    // alone.
    default:
      return "naca.dat";
  }
}

}  // namespace tarolin::testing
