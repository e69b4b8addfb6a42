// The lattice's neutral point at a tail efficiency eta, from its per-surface loads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "aero/wirbelgitter.h"
#include "wirbelgitter_modelle.h"

namespace tarolin {
namespace {

struct Fall {
  std::string name;
  WirbelgitterModell modell;
  bool einzeln = false;
};

// Tails behind and ahead, high, V-shaped and vertical, and the sequences that are extrapolated
// from the finer three or from a single lattice.
std::vector<Fall> Faelle() {
  using testing::VierTrapezGitter;
  using testing::ZweiTrapezGitter;
  std::vector<Fall> f;
  f.push_back({"worked model", ZweiTrapezGitter()});
  f.push_back({"worked model, one lattice", ZweiTrapezGitter(), true});
  f.push_back({"glider, uneven lattices", VierTrapezGitter()});
  WirbelgitterModell v = ZweiTrapezGitter();
  v.leitwerksHoehe = 40;
  v.vWinkelLeitwerk = 35;
  v.vFormFluegel = {3, 5};
  f.push_back({"V-tail and dihedral", v});
  WirbelgitterModell e = ZweiTrapezGitter();
  e.leitwerk = WirbelFlaeche{{{0, 120, 0}, {700, 90, 15}}};
  e.abstand = -600;
  f.push_back({"canard", e});
  WirbelgitterModell s = VierTrapezGitter();
  s.ohneSymmetrie = true;
  f.push_back({"glider, both halves solved", s});
  return f;
}

WirbelgitterErgebnis Loesen(const Fall& f) {
  return f.einzeln ? WirbelgitterEinzeln(f.modell) : Wirbelgitter(f.modell);
}

TEST(NeutralpunktBeiWirkungsgrad, FullEfficiencyIsTheLatticeAndNoneTheWingsLoadCentre) {
  for (const Fall& f : Faelle()) {
    const WirbelgitterErgebnis e = Loesen(f);
    ASSERT_TRUE(e.Ok()) << f.name << ": " << e.fehler;
    const double np = e.werte.neutralpunkt;
    EXPECT_NEAR(*NeutralpunktBeiWirkungsgrad(e, 1), np, 1e-9 * std::abs(np)) << f.name;
    EXPECT_NEAR(*NeutralpunktBeiWirkungsgrad(e, 0), e.werte.lastmitteFluegel, 1e-9 * std::abs(np))
        << f.name;
    // On every lattice the two surfaces' shares add up to the model's lift slope and their
    // moments to its neutral point.
    for (const WirbelgitterWerte& w : e.gitterWerte) {
      const double lw = w.anstiegFluegel, lt = *w.anteilLeitwerk;
      EXPECT_NEAR(lw + lt, w.anstiegModell, 1e-12 * w.anstiegModell) << f.name;
      EXPECT_NEAR((lw * w.lastmitteFluegel + lt * *w.lastmitteLeitwerk) / (lw + lt), w.neutralpunkt,
                  1e-9 * std::abs(w.neutralpunkt))
          << f.name;
    }
  }
}

TEST(NeutralpunktBeiWirkungsgrad, MovesFromTheWingTowardsTheTailAsTheEfficiencyRises) {
  for (const Fall& f : Faelle()) {
    const WirbelgitterErgebnis e = Loesen(f);
    ASSERT_TRUE(e.Ok()) << f.name;
    // A tail behind the wing pulls the neutral point back, a canard forward.
    const double richtung = e.ente ? -1 : 1;
    double vorher = *NeutralpunktBeiWirkungsgrad(e, 0);
    for (int i = 1; i <= 20; ++i) {
      const double np = *NeutralpunktBeiWirkungsgrad(e, i / 20.0);
      EXPECT_GT(richtung * (np - vorher), 0) << f.name << " at eta " << i / 20.0;
      vorher = np;
    }
  }
}

// The worked model: the wing's load centre in the model lies where the wing alone has its
// neutral point (the tail's upwash at the wing is small), the tail's near the quarter chord of
// its mean chord (42.24 mm behind its root leading edge at 900 mm, by the run's geometry), and a
// tail at 85 % of the dynamic pressure moves the neutral point forward.
TEST(NeutralpunktBeiWirkungsgrad, WorkedModelsSurfacesActWhereTheirGeometrySays) {
  const WirbelgitterErgebnis e = Wirbelgitter(testing::ZweiTrapezGitter());
  ASSERT_TRUE(e.Ok());
  WirbelgitterModell allein = testing::ZweiTrapezGitter();
  allein.leitwerk.reset();
  const WirbelgitterErgebnis a = Wirbelgitter(allein);
  ASSERT_TRUE(a.Ok());
  EXPECT_NEAR(e.werte.lastmitteFluegel, a.werte.neutralpunkt, 0.005 * e.mittlTiefe);
  EXPECT_NEAR(*e.werte.lastmitteLeitwerk, 900 + 42.24, 0.05 * 131.5);
  // To first order the shift is (1 - eta) times the lever between the centres times the tail's
  // share of the lift slope: about 9 mm here.
  const double anteil =
      *e.werte.anteilLeitwerk / (e.werte.anstiegFluegel + *e.werte.anteilLeitwerk);
  const double hebel = *e.werte.lastmitteLeitwerk - e.werte.lastmitteFluegel;
  EXPECT_NEAR(e.werte.neutralpunkt - *NeutralpunktBeiWirkungsgrad(e, 0.85), 0.15 * hebel * anteil,
              1.0);
}

TEST(NeutralpunktBeiWirkungsgrad, NothingWithoutATailOrForAnEfficiencyThatIsNoNumber) {
  WirbelgitterModell nurfluegel = testing::ZweiTrapezGitter();
  nurfluegel.leitwerk.reset();
  const WirbelgitterErgebnis n = Wirbelgitter(nurfluegel);
  ASSERT_TRUE(n.Ok());
  EXPECT_FALSE(NeutralpunktBeiWirkungsgrad(n, 0.85));
  EXPECT_FALSE(n.werte.anteilLeitwerk);
  EXPECT_NEAR(n.werte.lastmitteFluegel, n.werte.neutralpunkt, 1e-9 * n.werte.neutralpunkt);

  WirbelgitterModell kaputt = testing::ZweiTrapezGitter();
  kaputt.abstand = 100;  // on the wing
  EXPECT_FALSE(NeutralpunktBeiWirkungsgrad(Wirbelgitter(kaputt), 1));

  const WirbelgitterErgebnis e = Wirbelgitter(testing::ZweiTrapezGitter());
  for (const double eta : {-0.1, std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(NeutralpunktBeiWirkungsgrad(e, eta)) << eta;
}

// Both halves of a 90-degree V-tail stand in the plane of symmetry: no lift increment, no load
// centre, and the efficiency changes nothing.
TEST(NeutralpunktBeiWirkungsgrad, AVerticalTailWithoutLiftLeavesTheWingAlone) {
  WirbelgitterModell m = testing::ZweiTrapezGitter();
  m.vWinkelLeitwerk = 90;
  m.leitwerksHoehe = 30;
  const WirbelgitterErgebnis e = Wirbelgitter(m);
  ASSERT_TRUE(e.Ok()) << e.fehler;
  EXPECT_EQ(*e.werte.anteilLeitwerk, 0);
  EXPECT_FALSE(e.werte.lastmitteLeitwerk);
  for (const double eta : {0.0, 0.5, 1.0})
    EXPECT_NEAR(*NeutralpunktBeiWirkungsgrad(e, eta), e.werte.neutralpunkt, 1e-9 * 200) << eta;
}

}  // namespace
}  // namespace tarolin
