// The CG template as data: the root rib at full scale on A4 landscape, from the root chord of
// the last run and the contour of the last airfoil file (or the chord line alone), with the
// leading and trailing edge, the neutral point of the recommended range (Russow's with a tail,
// the wing's own for a flying wing), the vortex lattice's, the recommended CG range as a band,
// a 10 mm division along the chord and a 100 mm bar to check the printer's scale.
//
// A rib longer than a page is split into pieces that overlap by kUeberlappung: each piece but
// the last carries a dashed line where the next one is laid on, the next one a cut line at its
// own left edge, and both the same pass marks in the middle of the overlap.
#pragma once

#include <vector>

#include "sheets/blatt_seite.h"
#include "sheets/datenblatt_daten.h"

namespace tarolin {

inline constexpr double kUeberlappung = 200;  // 0.1 mm
inline constexpr int kHoechsteSchablonenSeiten = 12;

// The pages for `daten` within the printable area `mass` (landscape), in order from the leading
// edge, in the language of `sprache`. Throws Fehler (German, for the dialogs) without a run, for
// a root chord that is not a positive finite length, and for a rib that would need more than
// kHoechsteSchablonenSeiten pages.
std::vector<BlattSeite> Schwerpunktschablone(const DatenblattDaten& daten, const Seitenmass& mass,
                                             const Uebersetzer& sprache = {});

}  // namespace tarolin
