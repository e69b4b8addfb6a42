#include "view/beschriftung.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarolin {

std::vector<double> Verteilen(const std::vector<double>& ziele, double abstand, double oben,
                              double unten) {
  const std::size_t n = ziele.size();
  std::vector<double> lage(n);
  if (n == 0) return lage;
  // A target that is no number would break the ordering; such a label goes to the top.
  std::vector<double> z(ziele);
  for (double& t : z)
    if (!std::isfinite(t)) t = oben;
  std::vector<std::size_t> folge(n);
  std::iota(folge.begin(), folge.end(), std::size_t{0});
  std::stable_sort(folge.begin(), folge.end(),
                   [&](std::size_t a, std::size_t b) { return z[a] < z[b]; });

  const double hoehe = std::max(unten - oben, 0.0);
  double luecke = std::max(abstand, 0.0);
  if (n > 1) luecke = std::min(luecke, hoehe / static_cast<double>(n - 1));

  // With p_k = q_k + k × luecke for the k-th label by target, the spacing holds exactly when
  // q never falls. The best q is the monotone (isotonic) fit to t_k - k × luecke: pool
  // adjacent blocks while a block's mean lies above its successor's.
  struct Block {
    double summe;
    std::size_t anzahl;
    double Mittel() const { return summe / static_cast<double>(anzahl); }
  };
  std::vector<Block> bloecke;
  for (std::size_t k = 0; k < n; ++k) {
    bloecke.push_back({z[folge[k]] - static_cast<double>(k) * luecke, 1});
    while (bloecke.size() > 1 && bloecke[bloecke.size() - 2].Mittel() >= bloecke.back().Mittel()) {
      const Block letzter = bloecke.back();
      bloecke.pop_back();
      bloecke.back().summe += letzter.summe;
      bloecke.back().anzahl += letzter.anzahl;
    }
  }
  // Clamping a monotone q to one interval keeps it monotone, and so keeps the spacing.
  const double qMax = std::max(oben, unten - static_cast<double>(n - 1) * luecke);
  std::size_t k = 0;
  for (const Block& b : bloecke) {
    const double q = std::clamp(b.Mittel(), oben, qMax);
    for (std::size_t j = 0; j < b.anzahl; ++j, ++k)
      lage[folge[k]] = q + static_cast<double>(k) * luecke;
  }
  return lage;
}

}  // namespace tarolin
