#include "aero/gemischte_zerlegung.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarolin {
namespace {

// Krylov vectors kept before a restart, and restarts before giving up. With a useful
// preconditioner three or four vectors suffice.
constexpr int kNeustartNach = 20;
constexpr int kNeustarts = 3;

}  // namespace

GemischteZerlegung::GemischteZerlegung(const Eigen::MatrixXd& a)
    // A value beyond single precision's range has no float (the conversion would be undefined):
    // such a matrix is left to the direct solve.
    : brauchbar_(a.allFinite() &&
                 (a.size() == 0 || a.cwiseAbs().maxCoeff() <= std::numeric_limits<float>::max())) {
  if (brauchbar_) lu_.compute(a.cast<float>());
}

std::optional<Eigen::VectorXd> GemischteZerlegung::Loesen(const Eigen::MatrixXd& a,
                                                          const Eigen::VectorXd& b,
                                                          double genauigkeit) const {
  if (!brauchbar_) return std::nullopt;
  const int n = static_cast<int>(b.size());
  Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
  const double grenze = genauigkeit * b.norm();
  if (!std::isfinite(grenze)) return std::nullopt;
  if (grenze == 0) return x;
  auto vorkonditioniert = [&](const Eigen::VectorXd& v) -> Eigen::VectorXd {
    return lu_.solve(v.cast<float>()).cast<double>();
  };
  // GMRES, preconditioned from the right: the Krylov space of a M^-1, x = M^-1 y.
  const int k = std::min(n, kNeustartNach);
  Eigen::MatrixXd v(n, k + 1), z(n, k), h = Eigen::MatrixXd::Zero(k + 1, k);
  Eigen::VectorXd c(k), s(k), g(k + 1);
  for (int neustart = 0; neustart < kNeustarts; ++neustart) {
    const Eigen::VectorXd r = b - a * x;
    const double beta = r.norm();
    if (!std::isfinite(beta)) return std::nullopt;
    if (beta <= grenze) return x;
    v.col(0) = r / beta;
    g.setZero();
    g(0) = beta;
    int schritte = 0;
    while (schritte < k) {
      const int j = schritte++;
      // Arnoldi with modified Gram-Schmidt on the preconditioned direction.
      z.col(j) = vorkonditioniert(v.col(j));
      Eigen::VectorXd w = a * z.col(j);
      for (int i = 0; i <= j; ++i) {
        h(i, j) = v.col(i).dot(w);
        w -= h(i, j) * v.col(i);
      }
      h(j + 1, j) = w.norm();
      if (h(j + 1, j) > 0) v.col(j + 1) = w / h(j + 1, j);
      // The least-squares problem kept upper triangular by Givens rotations.
      for (int i = 0; i < j; ++i) {
        const double t = c(i) * h(i, j) + s(i) * h(i + 1, j);
        h(i + 1, j) = -s(i) * h(i, j) + c(i) * h(i + 1, j);
        h(i, j) = t;
      }
      const double d = std::hypot(h(j, j), h(j + 1, j));
      if (!(d > 0) || !std::isfinite(d)) return std::nullopt;
      c(j) = h(j, j) / d;
      s(j) = h(j + 1, j) / d;
      h(j, j) = d;
      h(j + 1, j) = 0;
      g(j + 1) = -s(j) * g(j);
      g(j) = c(j) * g(j);
      // |g(j + 1)| is the residual's norm; an exact subspace (h(j + 1, j) = 0) ends here too.
      if (std::abs(g(j + 1)) <= grenze) break;
    }
    const Eigen::VectorXd y =
        h.topLeftCorner(schritte, schritte).triangularView<Eigen::Upper>().solve(g.head(schritte));
    x.noalias() += z.leftCols(schritte) * y;
  }
  // The estimate may drift from the true residual: the answer is checked against it.
  const double rest = (b - a * x).norm();
  if (!(rest <= grenze)) return std::nullopt;
  return x;
}

}  // namespace tarolin
