#include "aero/gemischte_zerlegung.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarolin {
namespace {

// Couplings falling with the distance, as in the lattice, plus a nearly singular part (a
// Hilbert matrix) that gives a condition number of about 1e5: single precision alone then loses
// most of its digits.
Eigen::MatrixXd Gekoppelt(int n) {
  Eigen::MatrixXd a(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      a(i, j) = 1.0 / (i + j + 1) + (i == j ? 1e-5 : 1e-3 / (1 + std::abs(i - j)));
  return a;
}

TEST(GemischteZerlegung, ReachesDoublePrecisionWhereSinglePrecisionAloneCannot) {
  const Eigen::MatrixXd a = Gekoppelt(120);
  const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(120, -1, 2);
  const Eigen::VectorXd direkt = a.partialPivLu().solve(b);
  const Eigen::VectorXd einfach =
      a.cast<float>().partialPivLu().solve(b.cast<float>()).cast<double>();
  const auto x = GemischteZerlegung(a).Loesen(a, b, 1e-13);
  ASSERT_TRUE(x.has_value());
  EXPECT_LE((a * *x - b).norm(), 1e-13 * b.norm());
  // The single-precision solve alone is off in the fourth digit.
  EXPECT_GT((einfach - direkt).norm(), 1e-4 * direkt.norm());
  EXPECT_LT((*x - direkt).norm(), 1e-9 * direkt.norm());
}

// No answer rather than a wrong one: the caller then solves directly in double precision.
TEST(GemischteZerlegung, GivesUpInsteadOfAnsweringWrongly) {
  struct Fall {
    const char* name;
    Eigen::MatrixXd a;
  };
  Eigen::MatrixXd singulaer = Gekoppelt(8);  // and b is not in its range
  singulaer.row(5) = singulaer.row(2);
  Eigen::MatrixXd zuGross = Gekoppelt(8);  // beyond single precision
  zuGross(3, 3) = 1e300;
  Eigen::MatrixXd keineZahl = Gekoppelt(8);
  keineZahl(1, 6) = std::numeric_limits<double>::quiet_NaN();
  Eigen::VectorXd b = Eigen::VectorXd::Ones(8);
  b(5) = 2;
  for (const Fall& f :
       {Fall{"singulär", singulaer}, Fall{"zu groß", zuGross}, Fall{"keine Zahl", keineZahl}})
    EXPECT_FALSE(GemischteZerlegung(f.a).Loesen(f.a, b, 1e-13).has_value()) << f.name;
}

TEST(GemischteZerlegung, ZeroRightHandSideGivesZero) {
  const Eigen::MatrixXd a = Gekoppelt(5);
  const auto x = GemischteZerlegung(a).Loesen(a, Eigen::VectorXd::Zero(5), 1e-13);
  ASSERT_TRUE(x.has_value());
  EXPECT_EQ(x->norm(), 0);
}

}  // namespace
}  // namespace tarolin
