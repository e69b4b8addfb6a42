// The model as an AVL geometry file (.avl): lengths in mm, angles in degrees, x backwards, y to
// the right, z up (AVL's own axes), only the right half with YDUPLICATE 0.0 and iYsym 0.
//
// AVL's reader: only a line with '#' or '!' in its first column is a comment, and '!' cuts a
// data line ('#' there is a read error), so every comment written here stands alone in column
// 1. Sections give the leading edge projected: a trapezoid of developed length s at dihedral d
// adds s cos d across and s sin d up. A surface of one trapezoid carries its spanwise panels on
// its own line, one of more on each section (the last section's are unused).
#pragma once

#include <string>

#include "exchange/austausch_modell.h"

namespace tarolin {

// The whole file, lines ending in a line feed.
std::string AvlText(const AustauschModell& modell);

}  // namespace tarolin
