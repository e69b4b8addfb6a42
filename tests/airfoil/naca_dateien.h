// NACA four-digit sections written as airfoil files, for tests that need many of them: the
// sections of tools/naca_dateien.py (closed-form thickness added vertically to the camber line,
// so that the mean of the two sides is the camber line and the nose lies at 0/0), in any number
// of points, in a frame of their own and in the layouts the reader knows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarolin::testing {

struct NacaPunkt {
  double x;  // fractions of the chord
  double y;
};

// n points from the trailing edge over the upper side to the nose and back, evenly spaced in
// the angle t of x = (1 - cos t) / 2: an odd n has a point at the nose, an even n has none.
std::vector<NacaPunkt> NacaSchleife(std::string_view ziffern, int n);

// The loop turned by `grad` (counter-clockwise) about the nose and moved by (dx, dy).
std::vector<NacaPunkt> ImRahmen(std::vector<NacaPunkt> schleife, double grad, double dx, double dy);

enum class NacaLayout {
  Dat,       // name line, one point per line as fractions ("%.6f %.6f"), CR LF
  Koo,       // "name, N", then percent ("%.4f, %.4f")
  Pro,       // "N", then percent ("%.4f,%.4f")
  Lednicer,  // name, "a.  b.", both sides from the nose to the trailing edge, fractions written
             // like ".123456" and "-.006849", CR LF and no line end after the last point
};

// The file text of the loop in a layout. The Lednicer sides both begin with the nose point when
// the loop has one, else with the points beside the nose; its numbers are those of the Dat
// layout, so the two files hold the same points.
std::string NacaDatei(NacaLayout layout, std::string_view name,
                      const std::vector<NacaPunkt>& schleife);

// The name a file of that layout needs for the reader to know it (its ending).
std::string NacaDateiname(NacaLayout layout);

}  // namespace tarolin::testing
