/*
 * Turns a surface's stations into leading-edge points in space with spanwise panel counts, and
 * gives each writer the angles per trapezoid.
 */
#include "exchange/austausch_geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarolin {

std::vector<Stationspunkt> Stationspunkte(const AustauschFlaeche& f,
                                          const std::vector<double>& vForm) {
  std::vector<Stationspunkt> punkte;
  // Declared outside the loop so that y and z add up from station to station.
  Stationspunkt p;
  for (int i = 0; i <= f.anzahl; ++i) {
    if (i > 0) {
      // Half the difference of full spans is the developed length. For example, spans 1000 and
      // 1600 give 300, which at 10° adds about 295 across and 52 up.
      const double laenge = (double(f.spannweite[i]) - f.spannweite[i - 1]) / 2;
      const double winkel = vForm[i - 1] * std::numbers::pi / 180;
      p.y += laenge * std::cos(winkel);
      p.z += laenge * std::sin(winkel);
    }
    p.x = f.pfeilung[i];
    p.tiefe = f.tiefe[i];
    p.entwickelt = double(f.spannweite[i]) / 2;
    p.streifen = 0;
    if (i < f.anzahl) {
      const double laenge = (double(f.spannweite[i + 1]) - f.spannweite[i]) / 2;
      // For example, 300 mm over 50 rounds to 6 strips. The tip station keeps 0.
      p.streifen = static_cast<int>(std::clamp(std::round(laenge / kStreifenBreite), 4.0, 40.0));
    }
    punkte.push_back(p);
  }
  return punkte;
}

std::vector<double> FluegelVForm(const AustauschModell& m) {
  std::vector<double> v;
  for (int k = 0; k < m.fluegel.anzahl; ++k) v.push_back(m.vForm[k]);
  return v;
}

std::vector<double> LeitwerkVForm(const AustauschModell& m) {
  return std::vector<double>(m.leitwerk ? m.leitwerk->anzahl : 0, m.vWinkelLeitwerk);
}

}  // namespace tarolin
