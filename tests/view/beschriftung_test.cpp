/*
 * Tests Verteilen, which spreads labels over a column near their targets. In every case each place
 * stays inside the column, a lower target keeps a lower place, and any two places keep the
 * required gap. Targets already far enough apart stay where they are, and empty and NaN input are
 * handled.
 */
#include "view/beschriftung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarolin {
namespace {

TEST(Verteilen, SpacesCrowdedLabelsInTargetOrderWithinTheColumn) {
  struct Fall {
    const char* name;
    std::vector<double> ziele;
    double abstand, oben, unten;
  };
  const Fall faelle[] = {
      {"three neutral points within 4 px", {140, 136, 132.6}, 16, 0, 500},
      {"crowded at the top edge", {0, 1, 2, 3}, 20, 0, 500},
      {"crowded at the bottom edge", {499, 500, 498}, 20, 0, 500},
      {"column too short for the spacing", {10, 11, 12, 13, 14}, 30, 0, 60},
      {"equal targets", {50, 50, 50}, 10, 0, 100},
  };
  for (const auto& f : faelle) {
    const auto lage = Verteilen(f.ziele, f.abstand, f.oben, f.unten);
    ASSERT_EQ(lage.size(), f.ziele.size()) << f.name;
    // The required gap is the spacing, or less when the column cannot hold it: five labels at 30
    // in a column 60 high can only lie 60 / 4 = 15 apart.
    const double luecke =
        std::min(f.abstand, (f.unten - f.oben) / static_cast<double>(f.ziele.size() - 1));
    for (std::size_t i = 0; i < lage.size(); ++i) {
      EXPECT_GE(lage[i], f.oben - 1e-9) << f.name;
      EXPECT_LE(lage[i], f.unten + 1e-9) << f.name;
      for (std::size_t j = 0; j < lage.size(); ++j) {
        // Only strictly lower targets are checked for order, so equal targets may come out in
        // either order.
        if (f.ziele[i] < f.ziele[j]) {
          EXPECT_LT(lage[i], lage[j]) << f.name;
        }
        if (i != j) {
          EXPECT_GE(std::fabs(lage[i] - lage[j]), luecke - 1e-9) << f.name;
        }
      }
    }
  }
}

TEST(Verteilen, LeavesWellSpacedLabelsAtTheirTargetsAndCentresAPackedGroup) {
  const std::vector<double> weit = {300, 20, 150};
  EXPECT_EQ(Verteilen(weit, 16, 0, 500), weit);
  // Two labels on one point share it symmetrically: 8 above and 8 below.
  const auto paar = Verteilen({100, 100}, 16, 0, 500);
  EXPECT_DOUBLE_EQ(paar[0], 92);
  EXPECT_DOUBLE_EQ(paar[1], 108);
  EXPECT_TRUE(Verteilen({}, 16, 0, 500).empty());
  // A target that is no number still gets a place in the column.
  const auto nan = Verteilen({std::nan(""), 200}, 16, 0, 500);
  EXPECT_TRUE(std::isfinite(nan[0]));
  EXPECT_DOUBLE_EQ(nan[1], 200);
}

}  // namespace
}  // namespace tarolin
