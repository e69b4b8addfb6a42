#include "core/stabilitaetsmass.h"

#include <gtest/gtest.h>

namespace tarolin {
namespace {

// The margins as whole percent must give exactly the figures of the decimal fractions that the
// window, the page and the calculator have always shown (8 % is 0.08L, not 8 × 0.01L).
TEST(Stabilitaetsmass, WholePercentGivesTheSameCentreOfGravityAsTheDecimalFraction) {
  const struct {
    int prozent;
    Real anteil;
  } faelle[] = {{4, 0.04L}, {8, 0.08L}, {16, 0.16L}, {7, 0.07L}, {17, 0.17L}};
  for (const auto& f : faelle)
    for (const float tiefe : {195.84f, 200.0f, 0.1f, 3333.3f}) {
      const Real np = 132.6f;
      EXPECT_EQ(SchwerpunktBeiMass(np, f.prozent, tiefe), np - f.anteil * tiefe)
          << f.prozent << " % of " << tiefe;
    }
}

TEST(Stabilitaetsmass, IsTheInverseOfTheCentreOfGravityAtAMargin) {
  for (const int prozent : {kMasseMitLeitwerk.vorn, kMasseMitLeitwerk.hinten, kMasseNurfluegel.vorn,
                            kMasseNurfluegel.hinten}) {
    const Real sp = SchwerpunktBeiMass(130, prozent, 200);
    EXPECT_NEAR(static_cast<double>(Stabilitaetsmass(130, sp, 200)), prozent, 1e-15);
  }
  // Behind the neutral point the margin is negative; a mean chord of 0 is a fault, not inf.
  EXPECT_EQ(Stabilitaetsmass(130, 150, 200), -10);
  EXPECT_THROW(Stabilitaetsmass(130, 120, 0), Fehler);
}

}  // namespace
}  // namespace tarolin
