// The published run: one Geaendert per publication and per change of the extras, the lattice
// computed there from the run and the extras' tail height, without any window.
#include "widgets/lauf_stand.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "widgets/wirbelgitter_eingabe.h"

namespace tarolin {
namespace {

GrundrissStand Gerechnet() {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.Ausfuehren(Button1MouseDown);
  EXPECT_TRUE(app.zustand.grundriss.letzter);
  return app.zustand.grundriss;
}

TEST(LaufStand, PublishesTheRunWithItsLatticeAndRecomputesOnlyForNewExtras) {
  LaufStand lauf;
  QSignalSpy geaendert(&lauf, &LaufStand::Geaendert);
  EXPECT_FALSE(lauf.Stand().letzter);
  EXPECT_FALSE(lauf.Wirbelgitter());

  // Before the first good run: published, but nothing to compute.
  lauf.Veroeffentlichen({});
  EXPECT_EQ(geaendert.count(), 1);
  EXPECT_FALSE(lauf.Wirbelgitter());

  const GrundrissStand stand = Gerechnet();
  lauf.Veroeffentlichen(stand);
  EXPECT_EQ(geaendert.count(), 2);
  ASSERT_TRUE(lauf.Stand().letzter);
  EXPECT_EQ(lauf.Stand().letzter->npRussow, stand.letzter->npRussow);
  ASSERT_TRUE(lauf.Wirbelgitter() && lauf.Wirbelgitter()->Ok());
  const WirbelgitterErgebnis eben = Wirbelgitter(WirbelgitterEingabe(*stand.letzter, 0));
  EXPECT_EQ(lauf.Wirbelgitter()->werte.neutralpunkt, eben.werte.neutralpunkt);

  // A new tail height: the lattice for it, once; the same extras again change nothing.
  ModellZusatz zusatz;
  zusatz.leitwerksHoehe = 40;
  lauf.ZusatzSetzen(zusatz);
  EXPECT_EQ(geaendert.count(), 3);
  EXPECT_EQ(lauf.Zusatz(), zusatz);
  const WirbelgitterErgebnis hoch = Wirbelgitter(WirbelgitterEingabe(*stand.letzter, 40));
  EXPECT_EQ(*lauf.Wirbelgitter()->werte.abwindGradient, *hoch.werte.abwindGradient);
  EXPECT_NE(*hoch.werte.abwindGradient, *eben.werte.abwindGradient);
  lauf.ZusatzSetzen(zusatz);
  EXPECT_EQ(geaendert.count(), 3);

  // A failed run later keeps the last good planform, its lattice and the extras.
  lauf.Veroeffentlichen({stand.letzter, true});
  EXPECT_EQ(geaendert.count(), 4);
  EXPECT_TRUE(lauf.Stand().spaeterFehler);
  EXPECT_EQ(*lauf.Wirbelgitter()->werte.abwindGradient, *hoch.werte.abwindGradient);
}

// The flying-wing design: computed for a flying-wing run from the planform, the extras and the
// root airfoil, recomputed when any of them changes, none for a model with a tail.
TEST(LaufStand, FlyingWingDesignFollowsRunExtrasAndRootAirfoil) {
  LaufStand lauf;
  QSignalSpy geaendert(&lauf, &LaufStand::Geaendert);
  lauf.WurzelprofilSetzen({-0.02, -1.5});
  EXPECT_EQ(geaendert.count(), 1);
  lauf.WurzelprofilSetzen({-0.02, -1.5});
  EXPECT_EQ(geaendert.count(), 1);
  EXPECT_FALSE(lauf.Nurfluegel());

  MemoryApp app;
  testing::TrapezNurfluegel(app.form);
  app.form.SetZelle(kFluegelGitter, 3, 2, "200");  // swept back
  app.Ausfuehren(Button1MouseDown);
  lauf.Veroeffentlichen(app.zustand.grundriss);
  ASSERT_TRUE(lauf.Nurfluegel());
  const NurfluegelStand erst = *lauf.Nurfluegel();
  ASSERT_TRUE(erst.ergebnis.Ok()) << erst.ergebnis.fehler;
  EXPECT_EQ(erst.eingabe.innen.cm0, -0.02);
  EXPECT_EQ(erst.eingabe.fluegel.stationen.size(), 2u);
  const NurfluegelErgebnis direkt =
      Nurfluegel(NurfluegelModell(*app.zustand.grundriss.letzter, {}, {-0.02, -1.5}));
  ASSERT_TRUE(erst.ergebnis.schraenkung && direkt.schraenkung);
  EXPECT_EQ(*erst.ergebnis.schraenkung, *direkt.schraenkung);

  ModellZusatz zusatz;
  zusatz.stabilitaetsmass = 9;
  lauf.ZusatzSetzen(zusatz);
  ASSERT_TRUE(lauf.Nurfluegel()->ergebnis.schraenkung && erst.ergebnis.schraenkung);
  EXPECT_LT(*lauf.Nurfluegel()->ergebnis.schraenkung, *erst.ergebnis.schraenkung);
  lauf.WurzelprofilSetzen({0.01, -0.5});
  EXPECT_EQ(lauf.Nurfluegel()->eingabe.innen.a0, -0.5);

  lauf.Veroeffentlichen(Gerechnet());  // a model with a tail
  EXPECT_FALSE(lauf.Nurfluegel());
}

}  // namespace
}  // namespace tarolin
