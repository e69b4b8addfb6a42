// What the airfoil view draws: the points of a profile file as the reader took them, the
// leading-edge point it chose, the camber at the weighting stations and the two coefficients.
// Plain data, filled by whoever ran the profile command.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarolin {

// A contour point in percent of the chord: x from the leading edge backwards, y upwards.
struct ProfilPunkt {
  float x = 0;
  float y = 0;
};

// One weighting station: upper and lower contour there and the mean camber (oben + unten) / 2,
// all in percent of the chord.
struct Woelbungsstelle {
  float x = 0;
  float oben = 0;
  float unten = 0;
  float woelbung = 0;
};

struct ProfilBild {
  std::string name;                      // the file name, as shown in Edit4
  std::vector<ProfilPunkt> punkte;       // points 0 .. N in file order, after scaling
  int nasenIndex = 0;                    // the point the reader took as the leading edge
  std::vector<Woelbungsstelle> stellen;  // the stations the coefficients were summed over
  std::optional<float> cm0;              // none when its computation failed
  std::optional<float> a0;               // degrees
  bool warnung = false;                  // the plausibility warning was shown
  std::string warnungstext;              // its text, lines separated by CR and/or LF
};

}  // namespace tarolin
