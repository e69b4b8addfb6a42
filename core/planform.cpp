#include "core/planform.h"

#include <cmath>

namespace tarolin {

std::optional<MittlereTiefeLage> LageMittlereTiefe(const Flaeche& f) {
  // Chord and leading edge are linear in y within a panel, so chord × y and chord × leading
  // edge are quadratics and Simpson's rule integrates them exactly.
  Real flaeche = 0, moment = 0, vorderkante = 0;
  for (int i = 0; i < f.anzahl && i < 4; ++i) {
    const Real y0 = f.spannweite[i] / 2.0L, y1 = f.spannweite[i + 1] / 2.0L;
    const Real c0 = f.tiefe[i], c1 = f.tiefe[i + 1];
    const Real p0 = f.pfeilung[i], p1 = f.pfeilung[i + 1];
    const Real h = y1 - y0;
    const Real ym = (y0 + y1) / 2, cm = (c0 + c1) / 2, pm = (p0 + p1) / 2;
    flaeche += h * cm;
    moment += h / 6 * (c0 * y0 + 4 * cm * ym + c1 * y1);
    vorderkante += h / 6 * (c0 * p0 + 4 * cm * pm + c1 * p1);
  }
  if (flaeche == 0 || flaeche != flaeche) return std::nullopt;
  const MittlereTiefeLage lage{moment / flaeche, vorderkante / flaeche};
  if (!std::isfinite(static_cast<double>(lage.y)) ||
      !std::isfinite(static_cast<double>(lage.vorderkante)))
    return std::nullopt;
  return lage;
}

}  // namespace tarolin
