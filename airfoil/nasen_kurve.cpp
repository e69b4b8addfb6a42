#include "airfoil/nasen_kurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tarolin {

namespace {

constexpr std::size_t kStuetzpunkte = 4;  // points on either side of the nose for the spline
constexpr int kTeilschritte = 64;         // samples per segment before the search is refined
constexpr int kVerfeinerungen = 200;      // golden-section steps: far below any rounding

// Second derivatives of the natural cubic spline through (s, v).
std::vector<Real> ZweiteAbleitungen(const std::vector<Real>& s, const std::vector<Real>& v) {
  const std::size_t n = s.size();
  std::vector<Real> m(n, 0);
  if (n < 3) return m;
  // The tridiagonal system for the inner points, solved forward and back.
  std::vector<Real> diag(n, 0), rechts(n, 0);
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Real h0 = s[i] - s[i - 1], h1 = s[i + 1] - s[i];
    diag[i] = 2 * (h0 + h1);
    rechts[i] = 6 * ((v[i + 1] - v[i]) / h1 - (v[i] - v[i - 1]) / h0);
    if (i > 1) {
      const Real faktor = h0 / diag[i - 1];
      diag[i] -= faktor * h0;
      rechts[i] -= faktor * rechts[i - 1];
    }
  }
  for (std::size_t i = n - 2; i >= 1; --i)
    m[i] = (rechts[i] - (s[i + 1] - s[i]) * m[i + 1]) / diag[i];
  return m;
}

// The spline through points von..bis, x and y over the chord-length parameter.
class Spline {
 public:
  Spline(std::span<const float> x, std::span<const float> y, std::size_t von, std::size_t bis) {
    for (std::size_t i = von; i <= bis; ++i) {
      s_.push_back(s_.empty() ? 0
                              : s_.back() + std::hypot(static_cast<Real>(x[i]) - x_.back(),
                                                       static_cast<Real>(y[i]) - y_.back()));
      x_.push_back(x[i]);
      y_.push_back(y[i]);
    }
    mx_ = ZweiteAbleitungen(s_, x_);
    my_ = ZweiteAbleitungen(s_, y_);
  }
  Real Parameter(std::size_t j) const { return s_[j]; }
  NasenOrt Punkt(Real s) const {
    const auto oben = std::upper_bound(s_.begin(), s_.end(), s);
    std::size_t i = oben == s_.begin() ? 0 : static_cast<std::size_t>(oben - s_.begin()) - 1;
    i = std::min(i, s_.size() - 2);
    const Real h = s_[i + 1] - s_[i], a = (s_[i + 1] - s) / h, b = (s - s_[i]) / h;
    const auto wert = [&](const std::vector<Real>& v, const std::vector<Real>& m) {
      return a * v[i] + b * v[i + 1] +
             ((a * a * a - a) * m[i] + (b * b * b - b) * m[i + 1]) * h * h / 6;
    };
    return {wert(x_, mx_), wert(y_, my_)};
  }

 private:
  std::vector<Real> s_, x_, y_, mx_, my_;
};

Real Abstand(NasenOrt a, NasenOrt b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

NasenOrt KurvenNase(std::span<const float> x, std::span<const float> y, std::size_t k,
                    NasenOrt bezug) {
  const std::size_t n = std::min(x.size(), y.size());
  const NasenOrt probe{x[k], y[k]};
  if (k == 0 || k + 1 >= n) return probe;
  const std::size_t von = k >= kStuetzpunkte ? k - kStuetzpunkte : 0;
  const std::size_t bis = std::min(n - 1, k + kStuetzpunkte);
  const Spline spline(x, y, von, bis);
  const auto abstand = [&](Real s) { return Abstand(spline.Punkt(s), bezug); };
  // Coarse search between k's neighbours, then a golden-section search between the samples on
  // either side of the best one.
  const Real anfang = spline.Parameter(k - 1 - von), ende = spline.Parameter(k + 1 - von);
  const Real schritt = (ende - anfang) / (2 * kTeilschritte);
  Real bestes = spline.Parameter(k - von), weiteste = abstand(bestes);
  for (int j = 0; j <= 2 * kTeilschritte; ++j) {
    const Real s = anfang + j * schritt;
    if (abstand(s) > weiteste) {
      weiteste = abstand(s);
      bestes = s;
    }
  }
  Real a = std::max(anfang, bestes - schritt), b = std::min(ende, bestes + schritt);
  constexpr Real kGold = 0.618033988749894848204586834365638118L;
  Real c = b - kGold * (b - a), d = a + kGold * (b - a);
  Real fc = abstand(c), fd = abstand(d);
  for (int i = 0; i < kVerfeinerungen && c < d; ++i) {
    if (fc >= fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - kGold * (b - a);
      fc = abstand(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + kGold * (b - a);
      fd = abstand(d);
    }
  }
  if (abstand((a + b) / 2) > weiteste) bestes = (a + b) / 2;
  const NasenOrt nase = spline.Punkt(bestes);
  const Real naechster =
      std::min(Abstand(probe, {x[k - 1], y[k - 1]}), Abstand(probe, {x[k + 1], y[k + 1]}));
  return Abstand(nase, probe) <= kAmPunkt * naechster ? probe : nase;
}

std::optional<Achsdurchgang> AchseQueren(std::span<const float> x, std::span<const float> y,
                                         std::size_t k, std::size_t von, std::size_t bis) {
  const std::size_t n = std::min(x.size(), y.size());
  if (bis >= n || von > k || k > bis) return std::nullopt;
  // A point on the axis, or a point whose successor lies on the other side of it.
  const auto quert = [&](std::size_t i) {
    return y[i] == 0 || (i < bis && ((y[i] < 0 && y[i + 1] > 0) || (y[i] > 0 && y[i + 1] < 0)));
  };
  std::optional<std::size_t> treffer;
  for (std::size_t d = 0; !treffer && (k >= von + d || k + d <= bis); ++d) {
    if (k + d <= bis && quert(k + d)) {
      treffer = k + d;
    } else if (k >= von + d && quert(k - d)) {
      treffer = k - d;
    }
  }
  if (!treffer) return std::nullopt;
  const std::size_t i = *treffer;
  const auto neigung = [&](std::size_t a, std::size_t b) {
    const Real dy = static_cast<Real>(y[b]) - y[a];
    return dy == 0 ? std::numeric_limits<Real>::infinity() : (static_cast<Real>(x[b]) - x[a]) / dy;
  };
  Achsdurchgang ergebnis;
  if (y[i] == 0) {
    ergebnis.x = x[i];
    // The steepest of the line through its neighbours (a round nose on the point) and the
    // segments to them (a flat nose, whose front runs straight across the axis).
    if (i > 0 && i + 1 < n) {
      ergebnis.neigung = std::min({std::fabs(neigung(i - 1, i + 1)), std::fabs(neigung(i - 1, i)),
                                   std::fabs(neigung(i, i + 1))});
    }
    return ergebnis;
  }
  ergebnis.neigung = neigung(i, i + 1);
  ergebnis.x = x[i] - y[i] * ergebnis.neigung;
  ergebnis.vorwoelbung =
      std::hypot(static_cast<Real>(x[i + 1]) - x[i], static_cast<Real>(y[i + 1]) - y[i]) / 2;
  return ergebnis;
}

}  // namespace tarolin
