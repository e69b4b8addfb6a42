#include "aero/wirbelgitter_loeser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "wirbelgitter_modelle.h"

namespace tarolin {
namespace {

TEST(WirbelgitterLoeser, StripIncidenceEqualToTheAngleOfAttackGivesTheLiftSlope) {
  const WirbelgitterModell m = testing::ZweiTrapezGitter();
  const WirbelgitterLoeser l(m, m.gitter);
  ASSERT_TRUE(l.Ok()) << l.Fehler();
  const WirbelgitterErgebnis einzeln = WirbelgitterEinzeln(m);
  const double alpha = 0.05;
  const std::vector<double> einfall(l.Streifen().size(), alpha);
  const WirbelgitterLast last = l.Loesen(0, einfall, einzeln.werte.neutralpunkt);
  EXPECT_NEAR(last.auftriebsbeiwert, alpha * einzeln.werte.anstiegModell, 1e-12);
  // About the neutral point the moment does not depend on the angle of attack: zero here.
  EXPECT_NEAR(last.momentenbeiwert, 0, 1e-12);
  // The same through the angle of attack itself.
  const WirbelgitterLast direkt = l.Loesen(alpha, {}, 0);
  EXPECT_NEAR(direkt.auftriebsbeiwert, last.auftriebsbeiwert, 1e-12);
  EXPECT_NEAR(direkt.momentenbeiwert,
              -last.auftriebsbeiwert * einzeln.werte.neutralpunkt / einzeln.mittlTiefe, 1e-12);

  // Strips: they tile both half spans; the strip lifts add up to the model's lift.
  double breiteF = 0, breiteL = 0, auftrieb = 0;
  for (std::size_t k = 0; k < l.Streifen().size(); ++k) {
    const WirbelStreifen& s = l.Streifen()[k];
    (s.leitwerk ? breiteL : breiteF) += s.breite;
    auftrieb += last.auftrieb[k];
    EXPECT_NEAR(last.auftrieb[k], last.beiwert[k] * s.tiefe * s.breite, 1e-9);
    // Chord and leading edge at the strip's centre from the stations.
    if (!s.leitwerk && s.y < 600) {
      EXPECT_NEAR(s.tiefe, 250 - 20 * s.y / 600, 1e-9);
      EXPECT_NEAR(s.vorderkante, 10 * s.y / 600, 1e-9);
    }
    if (s.leitwerk) {
      EXPECT_NEAR(s.vorderkante, 900 + 20 * s.y / 300, 1e-9);
    }
  }
  EXPECT_NEAR(breiteF, 1200, 1e-9);
  EXPECT_NEAR(breiteL, 300, 1e-9);
  EXPECT_NEAR(2 * auftrieb / l.FluegelFlaeche(), last.auftriebsbeiwert, 1e-12);
  EXPECT_EQ(static_cast<int>(l.Streifen().size()),
            l.Groesse().streifenFluegel + l.Groesse().streifenLeitwerk);
}

TEST(WirbelgitterLoeser, IncidenceOfTheTailAloneLiftsTheTailAndPitchesTheNoseDown) {
  const WirbelgitterModell m = testing::ZweiTrapezGitter();
  const WirbelgitterLoeser l(m, m.gitter);
  ASSERT_TRUE(l.Ok()) << l.Fehler();
  std::vector<double> einfall;
  for (const WirbelStreifen& s : l.Streifen()) einfall.push_back(s.leitwerk ? 0.02 : 0);
  const WirbelgitterLast last = l.Loesen(0, einfall, 100);
  EXPECT_GT(last.auftriebsbeiwertLeitwerk, 0);
  // The tail's bound vortices induce a little upwash ahead of them: the wing lifts slightly.
  EXPECT_GT(last.auftriebsbeiwertFluegel, 0);
  EXPECT_LT(last.auftriebsbeiwertFluegel, 0.1 * last.auftriebsbeiwertLeitwerk);
  EXPECT_LT(last.momentenbeiwert, 0);
  EXPECT_NEAR(last.auftriebsbeiwert, last.auftriebsbeiwertFluegel + last.auftriebsbeiwertLeitwerk,
              1e-12);
}

TEST(WirbelgitterLoeser, BadModelGivesTheMessageAndEmptyLoads) {
  WirbelgitterModell m = testing::ZweiTrapezGitter();
  m.fluegel.stationen.resize(1);
  const WirbelgitterLoeser l(m, m.gitter);
  EXPECT_FALSE(l.Ok());
  EXPECT_EQ(l.Fehler().rfind("Flügel: Es fehlen Stationen", 0), 0u) << l.Fehler();
  EXPECT_TRUE(l.Loesen(0.1, {}, 0).auftrieb.empty());
  EXPECT_EQ(l.Loesen(0.1, {}, 0).auftriebsbeiwert, 0);
}

}  // namespace
}  // namespace tarolin
