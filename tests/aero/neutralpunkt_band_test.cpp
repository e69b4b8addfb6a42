// The neutral-point band of whole models: the run's methods and the lattice's, put together as
// the windows will (core/neutralpunkt_band.h over aero/wirbelgitter.h).
#include "core/neutralpunkt_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"
#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "wirbelgitter_modelle.h"

namespace tarolin {
namespace {

Grundriss Gerechnet(void (*eingabe)(Form&)) {
  MemoryApp app;
  eingabe(app.form);
  app.Ausfuehren(Button1MouseDown);
  return app.zustand.grundriss.letzter.value();
}

NeutralpunktBand Band(Modellart bauart, const Grundriss* g, const WirbelgitterErgebnis& e) {
  NeutralpunktBandEingabe b;
  b.bauart = bauart;
  if (g) {
    b.schenk = g->npSchenk;
    b.altenkirch = g->npAltenkirch;
    b.russow = g->npRussow;
    b.fluegel = g->npF;
  }
  b.wirbelgitter = e.werte.neutralpunkt;
  if (auto np = NeutralpunktBeiWirkungsgrad(e, b.etaUntergrenze)) b.wirbelgitterBeiEta = *np;
  b.mittlTiefe = g ? g->mittlTiefeF : e.mittlTiefe;
  return NeutralpunktBandBerechnen(b);
}

// Schenk 140.1, Altenkirch 136.0, Russow 132.6 and the lattice 134.8 mm; a tail at 85 % of the
// dynamic pressure puts the lattice's neutral point 9 mm further forward, and the band's front
// end, from which the recommended CG is measured, with it.
TEST(NeutralpunktBandModelle, WorkedModelReachesFromTheLatticeAtItsEfficiencyBoundToSchenk) {
  const Grundriss g = Gerechnet(testing::ZweiTrapezModell);
  const WirbelgitterErgebnis e = Wirbelgitter(testing::ZweiTrapezGitter());
  ASSERT_TRUE(e.Ok());
  const NeutralpunktBand b = Band(Modellart::MitLeitwerk, &g, e);
  ASSERT_TRUE(b.Ok()) << b.fehler;
  ASSERT_EQ(b.glieder.size(), 5u);
  EXPECT_EQ(b.vorne.bezeichnung, "Wirbelgitter, η 0.85");
  EXPECT_NEAR(b.vorne.neutralpunkt, 125.8, 0.05);
  EXPECT_EQ(b.hinten.bezeichnung, "nach Schenk");
  EXPECT_EQ(BandSatz(b), "Neutralpunkt zwischen 125.8 und 140.1 mm, Schwerpunkt bis 108.3 mm");
}

// A flying wing: its own neutral point by the run's geometry and the lattice's, which sees the
// sweep's loss of lift at the tips and lies a little further forward.
TEST(NeutralpunktBandModelle, FlyingWingSpansItsOwnAndTheLatticesNeutralPoint) {
  const Grundriss g = Gerechnet(testing::PfeilNurfluegel);
  ASSERT_FALSE(g.mitLeitwerk);
  WirbelgitterModell m;
  m.fluegel = {{{0, 330.2, 0}, {3048, 279.4, 478.6}}};  // as typed by PfeilNurfluegel
  const WirbelgitterErgebnis e = Wirbelgitter(m);
  ASSERT_TRUE(e.Ok());
  EXPECT_FALSE(NeutralpunktBeiWirkungsgrad(e, 0.85));
  const NeutralpunktBand b = Band(Modellart::Nurfluegel, &g, e);
  ASSERT_TRUE(b.Ok()) << b.fehler;
  ASSERT_EQ(b.glieder.size(), 2u);
  EXPECT_EQ(b.glieder[0].bezeichnung, "des Flügels");
  EXPECT_EQ(b.glieder[1].bezeichnung, "Wirbelgitter");
  // The lattice in front, within a few percent of the mean chord; the CG 4 % ahead of it.
  EXPECT_EQ(b.vorne.bezeichnung, "Wirbelgitter");
  EXPECT_LT(b.hinten.neutralpunkt - b.vorne.neutralpunkt, 0.05 * g.mittlTiefeF);
  EXPECT_NEAR(b.schwerpunktHinten, b.vorne.neutralpunkt - 0.04 * g.mittlTiefeF, 1e-4);
  EXPECT_EQ(BandSatz(b), "Neutralpunkt zwischen 295.1 und 309.0 mm, Schwerpunkt bis 282.9 mm");
}

// A canard: the lattice at full efficiency and with the canard in slower air, which moves the
// neutral point back (the canard's load acts ahead of it).
TEST(NeutralpunktBandModelle, CanardReachesBackwardsAsItsEfficiencyFalls) {
  WirbelgitterModell m = testing::ZweiTrapezGitter();
  m.leitwerk = WirbelFlaeche{{{0, 120, 0}, {700, 90, 15}}};
  m.abstand = -600;
  const WirbelgitterErgebnis e = Wirbelgitter(m);
  ASSERT_TRUE(e.Ok());
  ASSERT_TRUE(e.ente);
  const NeutralpunktBand b = Band(Modellart::Ente, nullptr, e);
  ASSERT_TRUE(b.Ok()) << b.fehler;
  ASSERT_EQ(b.glieder.size(), 2u);
  EXPECT_EQ(b.vorne.bezeichnung, "Wirbelgitter");
  EXPECT_EQ(b.hinten.bezeichnung, "Wirbelgitter, η 0.85");
  EXPECT_GT(b.hinten.neutralpunkt - b.vorne.neutralpunkt, 5);
  EXPECT_EQ(BandSatz(b), "Neutralpunkt zwischen -8.2 und 2.4 mm, Schwerpunkt bis -25.7 mm");
}

}  // namespace
}  // namespace tarolin
