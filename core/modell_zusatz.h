// The inputs of a model that the .dam file cannot hold: what the windows beyond the main window
// let the user type. They are saved beside the model file (never inside it) and come back when
// the model is opened; "Neu" resets them to these defaults.
#pragma once

#include <array>
#include <string>

namespace tarolin {

// The ranges of the lattice's angles, degrees.
inline constexpr float kGroessterVWinkel = 90;
inline constexpr float kGroessteVForm = 90;

struct ModellZusatz {
  // The vortex lattice: the tail's height above the wing plane, in mm (positive above).
  float leitwerksHoehe = 0;
  // The tail's V angle, each half's angle above the horizontal in degrees (0 flat .. 90), and
  // the wing's dihedral per trapezoid from the root outwards, degrees above the horizontal
  // (-90 .. 90); entries past the wing's last trapezoid are kept but not used.
  float vWinkelLeitwerk = 0;
  std::array<float, 4> vForm{};

  // The flying-wing design ("Nurflügel auslegen"): the tip airfoil's cm0 and zero-lift angle
  // (degrees) and the name of the file they were read from (empty when typed), the design lift
  // coefficient, the static margin in % of the mean chord, and the twist of each wing station
  // as built, in degrees against the root's chord, nose up positive (station 0 is the root).
  float cm0Aussen = 0;
  float a0Aussen = 0;
  std::string profilAussen;
  float auftriebsbeiwert = 0.4f;
  float stabilitaetsmass = 6;
  std::array<float, 5> schraenkung{};

  bool operator==(const ModellZusatz&) const = default;
};

}  // namespace tarolin
