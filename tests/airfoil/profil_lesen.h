// The first reading of airfoil files, which knew one layout only: a name line (.dat) or a count
// line (.koo, .pro), then one point per line from the trailing edge over the upper side to the
// nose and back, split at the first comma or blank, scaled by 100 when the first x is exactly 1.
// The program now reads files through the contour reader; this one stays beside the tests as
// the reference that every file it read right must still give the very same point table.
#pragma once

#include <string_view>

#include "airfoil/profile.h"

namespace tarolin {

// Reads the points of a file named `dateiName` (its last three characters, in any case, give
// the format) with content `bytes` into `daten`. Throws Fehler for an unknown ending, an
// unreadable point count, a number beyond the float range or a file that is too large.
void ProfilLesen(std::string_view dateiName, std::string_view bytes, ProfilDaten& daten);

}  // namespace tarolin
