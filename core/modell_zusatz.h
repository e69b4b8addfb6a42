// The inputs of a model that the .dam file cannot hold: what the windows beyond the main window
// let the user type. They are saved beside the model file (never inside it) and come back when
// the model is opened; "Neu" resets them to these defaults.
#pragma once

namespace tarolin {

struct ModellZusatz {
  // The vortex lattice: the tail's height above the wing plane, in mm (positive above).
  float leitwerksHoehe = 0;

  bool operator==(const ModellZusatz&) const = default;
};

}  // namespace tarolin
