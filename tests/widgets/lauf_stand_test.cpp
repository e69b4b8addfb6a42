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

ModellZusatz MitHoehe(float hoehe) {
  ModellZusatz z;
  z.leitwerksHoehe = hoehe;
  return z;
}

// The worked model, its tail at `abstand` (negative: ahead of the wing).
GrundrissStand Gerechnet(const char* abstand = "900") {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.form.SetText(kAbstand, abstand);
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
  const WirbelgitterErgebnis eben = Wirbelgitter(WirbelgitterEingabe(*stand.letzter, {}));
  EXPECT_EQ(lauf.Wirbelgitter()->werte.neutralpunkt, eben.werte.neutralpunkt);

  // A new tail height: the lattice for it, once; the same extras again change nothing.
  ModellZusatz zusatz;
  zusatz.leitwerksHoehe = 40;
  lauf.ZusatzSetzen(zusatz);
  EXPECT_EQ(geaendert.count(), 3);
  EXPECT_EQ(lauf.Zusatz(), zusatz);
  const WirbelgitterErgebnis hoch = Wirbelgitter(WirbelgitterEingabe(*stand.letzter, MitHoehe(40)));
  EXPECT_EQ(*lauf.Wirbelgitter()->werte.abwindGradient, *hoch.werte.abwindGradient);
  EXPECT_NE(*hoch.werte.abwindGradient, *eben.werte.abwindGradient);
  lauf.ZusatzSetzen(zusatz);
  EXPECT_EQ(geaendert.count(), 3);

  // A V angle of the tail: the lattice for it, once.
  zusatz.vWinkelLeitwerk = 40;
  lauf.ZusatzSetzen(zusatz);
  EXPECT_EQ(geaendert.count(), 4);
  const WirbelgitterErgebnis v = Wirbelgitter(WirbelgitterEingabe(*stand.letzter, zusatz));
  ASSERT_TRUE(v.Ok()) << v.fehler;
  EXPECT_EQ(lauf.Wirbelgitter()->werte.neutralpunkt, v.werte.neutralpunkt);
  EXPECT_NE(v.werte.neutralpunkt, hoch.werte.neutralpunkt);
  zusatz.vWinkelLeitwerk = 0;
  lauf.ZusatzSetzen(zusatz);
  EXPECT_EQ(geaendert.count(), 5);

  // A failed run later keeps the last good planform, its lattice and the extras.
  lauf.Veroeffentlichen({stand.letzter, true});
  EXPECT_EQ(geaendert.count(), 6);
  EXPECT_TRUE(lauf.Stand().spaeterFehler);
  EXPECT_EQ(*lauf.Wirbelgitter()->werte.abwindGradient, *hoch.werte.abwindGradient);
}

// The solver's model from a run: the dihedral for the wing's trapezoids only, the V angle for a
// tail behind the wing or a canard ahead of it (a negative distance that the main window shows
// as a flying wing), nothing of the tail for a flying wing.
TEST(WirbelgitterEingabe, CarriesTheAnglesAndTakesATailAheadOfTheWingAsCanard) {
  ModellZusatz zusatz;
  zusatz.leitwerksHoehe = 30;
  zusatz.vWinkelLeitwerk = 40;
  zusatz.vForm = {5, 7, 9, 11};
  struct Fall {
    const char* abstand;
    bool leitwerk;
    bool ente;
  };
  for (const Fall& f :
       {Fall{"900", true, false}, Fall{"-700", true, true}, Fall{"0", false, false}}) {
    SCOPED_TRACE(f.abstand);
    const GrundrissStand stand = Gerechnet(f.abstand);
    const Grundriss& g = *stand.letzter;
    EXPECT_EQ(IstEnte(g), f.ente);
    const WirbelgitterModell m = WirbelgitterEingabe(g, zusatz);
    EXPECT_EQ(m.vFormFluegel, (std::vector<double>{5, 7}));
    ASSERT_EQ(m.leitwerk.has_value(), f.leitwerk);
    EXPECT_EQ(m.vWinkelLeitwerk, f.leitwerk ? 40 : 0);
    EXPECT_EQ(m.leitwerksHoehe, f.leitwerk ? 30 : 0);
    if (!f.leitwerk) continue;
    EXPECT_EQ(m.abstand, std::stod(f.abstand));
    ASSERT_EQ(m.leitwerk->stationen.size(), 2u);
    EXPECT_EQ(m.leitwerk->stationen[1].spannweite, 600);
    const WirbelgitterErgebnis e = Wirbelgitter(m);
    ASSERT_TRUE(e.Ok()) << e.fehler;
    EXPECT_EQ(e.ente, f.ente);
  }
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
