// Placement of labels in a column beside a drawing, without any toolkit: each label as near to
// the point it names as the others allow.
#pragma once

#include <vector>

namespace tarolin {

// Vertical positions (label centres) for labels that name points at the heights `ziele`:
// returned in the order of `ziele`, kept in the order of their targets, at least `abstand`
// apart and all within [oben, unten]. Where the column is too short for that spacing, the
// labels share it evenly. Among the placements that keep the spacing, the one with the least
// squared distance to the targets is taken, so a lone label sits exactly at its target.
std::vector<double> Verteilen(const std::vector<double>& ziele, double abstand, double oben,
                              double unten);

}  // namespace tarolin
