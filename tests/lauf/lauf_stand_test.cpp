// The published run: one Geaendert per publication and per change of the extras, the lattice
// computed there from the run and the extras' tail height, without any window.
#include "lauf/lauf_stand.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/empfehlung.h"
#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "core/waegung.h"
#include "lauf/wirbelgitter_eingabe.h"
#include "support/memory_form.h"
#include "support/modelle.h"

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

// The efficiency's lower bound weighs the lattice's loads anew, without solving it again: the
// band's member moves with it, and the recommended range with the band's front end.
TEST(LaufStand, TheEfficiencyBoundMovesTheBandOnTheSameLattice) {
  LaufStand lauf;
  lauf.Veroeffentlichen(Gerechnet());
  ASSERT_TRUE(lauf.Wirbelgitter() && lauf.Wirbelgitter()->Ok());
  const double np = lauf.Wirbelgitter()->werte.neutralpunkt;
  struct Fall {
    double eta;
    const char* vorne;
    std::size_t glieder;
  };
  for (const Fall& f : {Fall{0.7, "Wirbelgitter, η 0.70", 5}, Fall{0.85, "Wirbelgitter, η 0.85", 5},
                        Fall{1.0, "nach Russow", 4}}) {
    SCOPED_TRACE(f.eta);
    ModellZusatz zusatz = lauf.Zusatz();
    zusatz.etaUntergrenze = f.eta;
    lauf.ZusatzSetzen(zusatz);
    EXPECT_EQ(lauf.Wirbelgitter()->werte.neutralpunkt, np);
    const Empfehlung& e = *lauf.Empfohlen();
    EXPECT_EQ(e.band.glieder.size(), f.glieder);
    EXPECT_EQ(e.band.vorne.bezeichnung, f.vorne);
    EXPECT_EQ(static_cast<double>(e.bereich->neutralpunkt), e.band.vorne.neutralpunkt);
    EXPECT_EQ(lauf.Stand().letzter->etaUntergrenze, f.eta);
  }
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
    EXPECT_EQ(ModellartVon(g) == Modellart::Ente, f.ente);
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

// The four models a builder meets, published as the main window publishes them: the kind of
// model, the recommended neutral point and range every window reads, the sentence on a CG of the
// main window behind the lattice's neutral point, and what the main window shows for a canard.
TEST(LaufStand, RecommendsOneNeutralPointPerModel) {
  struct Fall {
    const char* name;
    void (*modell)(Form&);
    const char* abstand;  // nullptr: as the model has it
    float vWinkel;
    float vForm;
    Modellart art;
    NeutralpunktQuelle quelle;
    int vorn, hinten;
    bool warnung;
  };
  const Fall faelle[] = {
      {"worked model", testing::ZweiTrapezModell, nullptr, 0, 0, Modellart::MitLeitwerk,
       NeutralpunktQuelle::WirbelgitterBeiEta, 16, 8, false},
      {"40 degree V-tail, 5 degrees dihedral", testing::ZweiTrapezModell, nullptr, 40, 5,
       Modellart::MitLeitwerk, NeutralpunktQuelle::WirbelgitterBeiEta, 16, 8, true},
      {"canard", testing::ZweiTrapezModell, "-700", 0, 0, Modellart::Ente,
       NeutralpunktQuelle::Wirbelgitter, 16, 8, false},
      {"swept flying wing", testing::PfeilNurfluegel, nullptr, 0, 0, Modellart::Nurfluegel,
       NeutralpunktQuelle::Wirbelgitter, 8, 4, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MemoryApp app;
    f.modell(app.form);
    if (f.abstand) app.form.SetText(kAbstand, f.abstand);
    app.Ausfuehren(Button1MouseDown);
    ASSERT_TRUE(app.zustand.grundriss.letzter);
    LaufStand lauf;
    ModellZusatz zusatz;
    zusatz.vWinkelLeitwerk = f.vWinkel;
    zusatz.vForm = {f.vForm, f.vForm, f.vForm, f.vForm};
    lauf.ZusatzSetzen(zusatz);
    lauf.Veroeffentlichen(app.zustand.grundriss);
    EXPECT_EQ(lauf.Art(), f.art);
    ASSERT_TRUE(lauf.Empfohlen() && lauf.Empfohlen()->bereich);
    const Empfehlung& e = *lauf.Empfohlen();
    const Grundriss& g = *lauf.Stand().letzter;
    ASSERT_TRUE(lauf.Wirbelgitter() && lauf.Wirbelgitter()->Ok());
    const double gitter = lauf.Wirbelgitter()->werte.neutralpunkt;
    ASSERT_TRUE(g.npWirbelgitter);
    EXPECT_EQ(*g.npWirbelgitter, gitter);
    EXPECT_EQ(e.quelle, f.quelle) << e.grund;
    EXPECT_EQ(e.bereich->vornProzent, f.vorn);
    EXPECT_EQ(e.bereich->hintenProzent, f.hinten);
    // The most forward credible neutral point: never behind the lattice's where it counts.
    const double np = static_cast<double>(e.bereich->neutralpunkt);
    if (f.quelle == NeutralpunktQuelle::Wirbelgitter)
      EXPECT_EQ(np, gitter);
    else
      EXPECT_LE(np, gitter);
    // Measured from the band's front end, which the published run weighs at the extras' bound.
    EXPECT_EQ(np, e.band.vorne.neutralpunkt);
    EXPECT_EQ(static_cast<double>(e.bereich->hinten), e.band.schwerpunktHinten);
    if (f.quelle == NeutralpunktQuelle::WirbelgitterBeiEta) {
      EXPECT_EQ(np, NeutralpunktBeiWirkungsgrad(*lauf.Wirbelgitter(), kEtaUntergrenze.vorgabe));
    }
    EXPECT_EQ(e.warnung.empty(), !f.warnung) << e.warnung;
    EXPECT_EQ(e.grund, EmpfehlungVon(g).grund);  // the one rule, on the published planform
  }
}

// The figures a builder found contradicting each other: with one recommendation they agree.
TEST(LaufStand, WorkedFiguresOfTheVTailCanardAndFlyingWing) {
  const auto veroeffentlicht = [](void (*modell)(Form&), const char* abstand, float vWinkel,
                                  float vForm, LaufStand& lauf, MemoryApp& app) {
    modell(app.form);
    if (abstand) app.form.SetText(kAbstand, abstand);
    app.Ausfuehren(Button1MouseDown);
    ModellZusatz zusatz;
    zusatz.vWinkelLeitwerk = vWinkel;
    zusatz.vForm = {vForm, vForm, 0, 0};
    lauf.ZusatzSetzen(zusatz);
    lauf.Veroeffentlichen(app.zustand.grundriss);
  };
  {
    SCOPED_TRACE("V-tail: Russow's 8 % CG behind the lattice's neutral point, said once");
    LaufStand lauf;
    MemoryApp app;
    veroeffentlicht(testing::ZweiTrapezModell, nullptr, 40, 5, lauf, app);
    EXPECT_EQ(app.form.Text(kSP1Russow), " 115.1");
    const Empfehlung& e = *lauf.Empfohlen();
    // The band holds the lattice's members only; the three methods stand beside it.
    EXPECT_EQ(FormatFixed(e.bereich->neutralpunkt, 0, 1), "108.1");
    ASSERT_EQ(e.band.glieder.size(), 2u);
    EXPECT_EQ(e.band.vorne.bezeichnung, "Wirbelgitter, η 0.85");
    ASSERT_EQ(e.daneben.size(), 3u);
    EXPECT_EQ(e.daneben[2].bezeichnung, "nach Russow");
    EXPECT_NE(e.warnung.find("nach Russow (115.1 mm)"), std::string::npos) << e.warnung;
    EXPECT_NE(e.warnung.find("(114.3 mm)"), std::string::npos) << e.warnung;
  }
  {
    SCOPED_TRACE("canard: the main window shows the lattice's neutral point with 8 and 16 %");
    LaufStand lauf;
    MemoryApp app;
    veroeffentlicht(testing::ZweiTrapezModell, "-700", 0, 0, lauf, app);
    EnteAnzeige(app.zustand, app.form, *lauf.Empfohlen());
    const SchwerpunktBereich& b = *lauf.Empfohlen()->bereich;
    EXPECT_EQ(app.form.Text(kNurfluegelHinweis), "( Ente )");
    EXPECT_EQ(app.form.Text(kNPSchenk), FormatFixed(lauf.Wirbelgitter()->werte.neutralpunkt, 6, 1));
    EXPECT_EQ(app.form.Text(kSP1Kopf), "Schwerpkt bei 8%");
    EXPECT_EQ(app.form.Text(kSP2Kopf), "Schwerpkt bei 16%");
    EXPECT_EQ(app.form.Text(kSP1Schenk), FormatFixed(b.hinten, 6, 1));
    EXPECT_EQ(app.form.Text(kSP2Schenk), FormatFixed(b.vorn, 6, 1));
    // No CG behind the neutral point, far ahead of the wing's own range.
    EXPECT_LT(b.hinten, b.neutralpunkt);
    EXPECT_LT(b.neutralpunkt, app.zustand.ergebnis.NPF - 0.04 * app.zustand.ergebnis.MittlTiefeF);
  }
  {
    SCOPED_TRACE("flying wing: one weighed CG, one margin");
    LaufStand lauf;
    MemoryApp app;
    veroeffentlicht(testing::PfeilNurfluegel, nullptr, 0, 0, lauf, app);
    const Grundriss& g = *lauf.Stand().letzter;
    EXPECT_EQ(FormatFixed(g.npF, 0, 2), "309.03");
    const Empfehlung& e = *lauf.Empfohlen();
    EXPECT_EQ(FormatFixed(e.bereich->neutralpunkt, 0, 1), "295.1");
    EXPECT_EQ(FormatFixed(Stabilitaetsmass(282.2L, g), 0, 1), "4.2");
    EXPECT_NE(e.warnung.find("(296.8 mm)"), std::string::npos) << e.warnung;
  }
}

}  // namespace
}  // namespace tarolin
