#include "aero/wirbelgitter.h"
#include "aero/wirbelgitter_loeser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/grundriss.h"
#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "wirbelgitter_modelle.h"

namespace tarolin {
namespace {

// One trapezoid from the root (chord wurzel) to the tip (full span b, chord spitze, leading edge
// versatz behind the root's).
WirbelFlaeche Trapez(double b, double wurzel, double spitze, double versatz) {
  return {{{0, wurzel, 0}, {b, spitze, versatz}}};
}

// The stations of one surface as the calculation run read them.
WirbelFlaeche AusFlaeche(const Flaeche& f) {
  WirbelFlaeche w;
  for (int i = 0; i <= f.anzahl; ++i)
    w.stationen.push_back(
        {i == 0 ? 0.0 : f.spannweite[i], f.tiefe[i], i == 0 ? 0.0 : f.pfeilung[i]});
  return w;
}

// A model typed into the main window and calculated; the lattice model from its stations.
struct GerechnetesModell {
  Grundriss grundriss;
  WirbelgitterModell modell;
};
GerechnetesModell Rechnen(void (*eingabe)(MemoryForm&)) {
  MemoryApp app;
  eingabe(app.form);
  app.Ausfuehren(Button1MouseDown);
  GerechnetesModell g;
  g.grundriss = app.zustand.grundriss.letzter.value();
  g.modell.fluegel = AusFlaeche(g.grundriss.fluegel);
  if (g.grundriss.mitLeitwerk) {
    g.modell.leitwerk = AusFlaeche(g.grundriss.leitwerk);
    g.modell.abstand = g.grundriss.abstand;
  }
  return g;
}

WirbelgitterModell Pfeilfluegel45() {
  // Aspect ratio 5, taper 1, 45 degrees of sweep: chord 1000, span 5000.
  WirbelgitterModell m;
  m.fluegel = Trapez(5000, 1000, 1000, 2500);
  return m;
}

WirbelgitterModell PfeilNurfluegel() {
  // A typical swept flying wing: 3.2 m span, chord 280 to 160, 30 degrees at the leading edge.
  WirbelgitterModell m;
  const double versatz = 1600 * std::tan(30 * std::numbers::pi / 180);
  m.fluegel = {{{0, 280, 0}, {1800, 230, 0.5625 * versatz}, {3200, 160, versatz}}};
  return m;
}

WirbelgitterErgebnis Ok(const WirbelgitterModell& m) {
  const WirbelgitterErgebnis e = Wirbelgitter(m);
  EXPECT_TRUE(e.Ok()) << e.fehler;
  return e;
}

TEST(Wirbelgitter, TextbookSweptWingWithFourByOneUniformPanels) {
  WirbelgitterModell m = Pfeilfluegel45();
  m.gitter = {4, 1};
  m.gleichverteilt = true;
  const WirbelgitterErgebnis e = WirbelgitterEinzeln(m);
  ASSERT_TRUE(e.Ok()) << e.fehler;
  EXPECT_EQ(e.grob.streifenFluegel, 4);
  EXPECT_EQ(e.grob.unbekannte, 4);
  EXPECT_NEAR(e.werte.anstiegModell, 3.443, 0.002 * 3.443);

  // Converged (the wind tunnel gives 3.21).
  const WirbelgitterErgebnis konvergiert = Ok(Pfeilfluegel45());
  EXPECT_NEAR(konvergiert.werte.anstiegModell, 3.18, 0.005 * 3.18);
}

TEST(Wirbelgitter, RectangularWingsMatchLiftingSurfaceValues) {
  struct Fall {
    double streckung, anstieg;
    double prozentVon, prozentBis;  // aerodynamic centre, % of the chord
  };
  const Fall faelle[] = {
      {4, 3.624, 22.5, 23.5}, {6, 4.216, 23, 24.5}, {8, 4.586, 23.5, 24.5}, {10, 4.838, 24, 25}};
  double vorher = 0;
  for (const Fall& f : faelle) {
    WirbelgitterModell m;
    m.fluegel = Trapez(200 * f.streckung, 200, 200, 0);
    const WirbelgitterErgebnis e = Ok(m);
    EXPECT_NEAR(e.werte.anstiegModell, f.anstieg, 0.005 * f.anstieg) << "A = " << f.streckung;
    EXPECT_DOUBLE_EQ(e.werte.anstiegFluegel, e.werte.anstiegModell);
    // Aerodynamic centre a little ahead of the quarter chord, moving aft with the aspect ratio.
    EXPECT_LT(e.werte.neutralpunktProzent, 25) << "A = " << f.streckung;
    EXPECT_GT(e.werte.neutralpunktProzent, vorher) << "A = " << f.streckung;
    EXPECT_NEAR(e.werte.neutralpunkt, 2 * e.werte.neutralpunktProzent, 1e-9);
    vorher = e.werte.neutralpunktProzent;
    EXPECT_GT(e.werte.neutralpunktProzent, f.prozentVon) << "A = " << f.streckung;
    EXPECT_LT(e.werte.neutralpunktProzent, f.prozentBis) << "A = " << f.streckung;
  }
}

TEST(Wirbelgitter, CircularWingFromFortyStations) {
  WirbelgitterModell m;
  const double r = 500;
  for (int i = 0; i < 40; ++i) {
    const double phi = std::numbers::pi / 2 * i / 39;
    const double y = r * std::sin(phi), x = r * std::cos(phi);
    m.fluegel.stationen.push_back({2 * y, 2 * x, r - x});
  }
  const WirbelgitterErgebnis e = Ok(m);
  EXPECT_NEAR(e.werte.anstiegModell, 1.79, 0.01 * 1.79);
  // A quarter-chord line straight through the axis: the fast order, however curved the outline.
  EXPECT_GT(e.ordnung, 1.8);
  // Every station is a strip edge: at least two strips between neighbouring stations.
  EXPECT_GE(e.grob.streifenFluegel, 2 * 39);
}

TEST(Wirbelgitter, NeutralPointLiesWithinATenthOfAPercentOfTheConvergedLattice) {
  struct Fall {
    const char* name;
    WirbelgitterModell modell;
    // The converged neutral point, % of the mean chord, from lattices up to 128 x 16 and
    // 96 x 32 (tools/wirbelgitter_konvergenz.cpp builds them).
    double konvergiert;
    // Whether the three lattices approach it monotonically, so that the order is measured.
    bool gemessen;
  };
  const Fall faelle[] = {
      {"four trapezoids, tail 19 mm up", testing::VierTrapezGitter(), 65.19, false},
      {"worked model with tail", Rechnen(testing::ZweiTrapezModell).modell, 53.54, true},
      {"swept flying wing", PfeilNurfluegel(), 26.15, true},
      {"45 degree wing", Pfeilfluegel45(), 17.56, true},
  };
  for (const Fall& f : faelle) {
    const WirbelgitterErgebnis e = Ok(f.modell);
    EXPECT_NEAR(e.werte.neutralpunktProzent, f.konvergiert, 0.1) << f.name;
    // The finest lattice alone is further away: the extrapolation moves towards the limit.
    // (The finest is four times half the model's division, 8 x 1 with one strip per interval.)
    const WirbelgitterLoeser fein(f.modell, {8, 1, 1}, 4);
    const auto einzeln = fein.Anstieg();
    ASSERT_TRUE(einzeln.fehler.empty()) << f.name;
    EXPECT_EQ(fein.Groesse().unbekannte, e.fein.unbekannte) << f.name;
    EXPECT_LT(std::abs(e.werte.neutralpunktProzent - f.konvergiert),
              std::abs(einzeln.werte.neutralpunktProzent - f.konvergiert))
        << f.name;
    // What was used is stated: the three lattices, and how the result follows from them.
    EXPECT_TRUE(e.hochgerechnet) << f.name;
    EXPECT_EQ(e.ordnungGemessen, f.gemessen) << f.name;
    EXPECT_GE(e.ordnung, 1) << f.name;
    EXPECT_LE(e.ordnung, 2) << f.name;
    EXPECT_NE(e.verfahren.find("Flügel " + std::to_string(e.grob.streifenFluegel) + " × 2, " +
                               std::to_string(e.mitte.streifenFluegel) + " × 3 und " +
                               std::to_string(e.fein.streifenFluegel) + " × 4"),
              std::string::npos)
        << e.verfahren;
    EXPECT_NE(e.verfahren.find(f.gemessen ? "hochgerechnet (gemessene Ordnung"
                                          : "nicht gleichmäßig, daher aus den beiden feineren"),
              std::string::npos)
        << e.verfahren;
  }
}

TEST(Wirbelgitter, DoublingTheDivisionHardlyMovesTheNeutralPoint) {
  for (const WirbelgitterModell& m :
       {Rechnen(testing::ZweiTrapezModell).modell, Rechnen(testing::TrapezNurfluegel).modell,
        PfeilNurfluegel(), testing::VierTrapezGitter()}) {
    const WirbelgitterErgebnis e = Ok(m);
    WirbelgitterModell doppelt = m;
    doppelt.gitter = {2 * m.gitter.spannweise, 2 * m.gitter.tiefe};
    const WirbelgitterErgebnis d = Ok(doppelt);
    EXPECT_GT(d.fein.unbekannte, 3 * e.fein.unbekannte);
    EXPECT_LT(std::abs(d.werte.neutralpunkt - e.werte.neutralpunkt), 0.001 * e.mittlTiefe);
  }
}

TEST(Wirbelgitter, WorkedModelLiesAmongTheThreeMethods) {
  const GerechnetesModell g = Rechnen(testing::ZweiTrapezModell);
  const WirbelgitterErgebnis e = Ok(g.modell);
  // The lattice used: the wing's and the tail's strips share one grid over the tail's span.
  EXPECT_EQ(e.grob.streifenFluegel, 16);
  EXPECT_EQ(e.grob.streifenLeitwerk, 4);
  EXPECT_EQ(e.fein.streifenFluegel, 32);
  EXPECT_EQ(e.fein.tiefe, 2 * e.grob.tiefe);
  EXPECT_NEAR(e.mittlTiefe, g.grundriss.mittlTiefeF, 0.01);
  // Schenk 140.1, Altenkirch 136.0, Russow 132.6: the lattice falls within their spread.
  EXPECT_GT(e.werte.neutralpunkt, g.grundriss.npRussow);
  EXPECT_LT(e.werte.neutralpunkt, g.grundriss.npSchenk);
  // Downwash near the classic 4 / (A + 2) of the wing's aspect ratio (about 0.30).
  ASSERT_TRUE(e.werte.abwindGradient);
  EXPECT_NEAR(*e.werte.abwindGradient, 4 / (11.163 + 2), 0.02);
  // Model slope = wing slope + tail slope weighted by the area ratio.
  EXPECT_NEAR(e.werte.anstiegModell, e.werte.anstiegFluegel + *e.werte.anstiegLeitwerk * 7.8 / 51.6,
              1e-3);
}

// A swept wing of four trapezoids with kinks, no tail.
void VierTrapezPfeilfluegel(MemoryForm& f) {
  f.SetText(kAnzahlFluegel, "4");
  f.SetText(kAnzahlLeitwerk, "1");
  f.SetText(kAbstand, "0");
  f.SetZelle(kFluegelGitter, 2, 1, "320");
  const char* stationen[][3] = {
      {"3000", "90", "700"}, {"800", "300", "40"}, {"1700", "240", "190"}, {"2500", "160", "420"}};
  for (int zeile = 2; zeile <= 5; ++zeile)
    for (int spalte = 1; spalte <= 3; ++spalte)
      f.SetZelle(kFluegelGitter, spalte, zeile, stationen[zeile - 2][spalte - 1]);
}

// The mean chord of the calculation run (core/geometrie.cpp) is the one every figure refers to;
// the solver, which stands alone, computes its own and must agree with it, as must the place of
// that chord with the top view's (core/grundriss.h).
TEST(Wirbelgitter, MeanChordAndItsLeadingEdgeAreThoseOfTheRun) {
  const struct {
    const char* name;
    void (*eingabe)(MemoryForm&);
  } faelle[] = {{"worked model with tail", testing::ZweiTrapezModell},
                {"tapered flying wing", testing::TrapezNurfluegel},
                {"swept wing of four trapezoids", VierTrapezPfeilfluegel}};
  for (const auto& f : faelle) {
    const GerechnetesModell g = Rechnen(f.eingabe);
    const WirbelgitterErgebnis e = Ok(g.modell);
    const double tiefe = g.grundriss.mittlTiefeF;
    // The run keeps its chord as a float: agreement to the float's own precision.
    EXPECT_NEAR(e.mittlTiefe, tiefe, 1e-6 * tiefe) << f.name;
    const auto lage = LageMittlereTiefe(g.grundriss.fluegel);
    ASSERT_TRUE(lage) << f.name;
    EXPECT_NEAR(e.mittlTiefeVorderkante, static_cast<double>(lage->vorderkante), 1e-9 * tiefe)
        << f.name;
  }
}

TEST(Wirbelgitter, InvariantsOfSymmetryAndScale) {
  WirbelgitterModell m = Rechnen(testing::ZweiTrapezModell).modell;
  m.leitwerksHoehe = 80;
  const WirbelgitterErgebnis e = Ok(m);

  // Both halves solved as unknowns of their own give what the mirrored influence gives.
  WirbelgitterModell beide = m;
  beide.ohneSymmetrie = true;
  const WirbelgitterErgebnis b = Ok(beide);
  EXPECT_EQ(b.grob.unbekannte, 2 * e.grob.unbekannte);
  EXPECT_NEAR(b.werte.anstiegModell, e.werte.anstiegModell, 1e-9);
  EXPECT_NEAR(b.werte.neutralpunkt, e.werte.neutralpunkt, 1e-7);
  EXPECT_NEAR(*b.werte.abwindGradient, *e.werte.abwindGradient, 1e-9);

  // The model mirrored at the wing plane: the tail as far below as it was above.
  WirbelgitterModell unten = m;
  unten.leitwerksHoehe = -m.leitwerksHoehe;
  const WirbelgitterErgebnis u = Ok(unten);
  EXPECT_NEAR(u.werte.neutralpunkt, e.werte.neutralpunkt, 1e-7);
  EXPECT_NEAR(*u.werte.abwindGradient, *e.werte.abwindGradient, 1e-9);

  // Every length times 2.5: the neutral point scales, slopes and percentages stay.
  const WirbelgitterErgebnis g = Ok(testing::Skaliert(m, 2.5));
  EXPECT_NEAR(g.werte.neutralpunkt, 2.5 * e.werte.neutralpunkt, 1e-7);
  EXPECT_NEAR(g.werte.anstiegModell, e.werte.anstiegModell, 1e-9);
  EXPECT_NEAR(g.werte.neutralpunktProzent, e.werte.neutralpunktProzent, 1e-9);

  // The wing alone: no tail terms, and the model is the wing.
  WirbelgitterModell allein = m;
  allein.leitwerk.reset();
  const WirbelgitterErgebnis a = Ok(allein);
  EXPECT_FALSE(a.werte.abwindGradient);
  EXPECT_FALSE(a.werte.anstiegLeitwerk);
  EXPECT_EQ(a.grob.streifenLeitwerk, 0);
  EXPECT_DOUBLE_EQ(a.werte.anstiegModell, a.werte.anstiegFluegel);
  EXPECT_LT(a.werte.neutralpunkt, e.werte.neutralpunkt);
}

TEST(Wirbelgitter, DownwashFadesAsTheTailRisesAboveTheWake) {
  WirbelgitterModell m = Rechnen(testing::ZweiTrapezModell).modell;
  double vorher = 1;
  for (double hoehe : {0.0, 100.0, 300.0, 1000.0}) {
    m.leitwerksHoehe = hoehe;
    const WirbelgitterErgebnis e = Ok(m);
    EXPECT_LT(*e.werte.abwindGradient, vorher) << "height " << hoehe;
    EXPECT_GT(*e.werte.abwindGradient, 0) << "height " << hoehe;
    vorher = *e.werte.abwindGradient;
  }
}

TEST(Wirbelgitter, BadInputGivesAGermanMessageAndNoNumbers) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  struct Fall {
    const char* name;
    WirbelgitterModell modell;
    const char* meldung;
  };
  auto mit = [](auto aendern) {
    WirbelgitterModell m;
    m.fluegel = {{{0, 250, 0}, {1200, 230, 10}, {2400, 150, 60}}};
    m.leitwerk = Trapez(600, 150, 110, 20);
    m.abstand = 900;
    aendern(m);
    return m;
  };
  const Fall faelle[] = {
      {"zero span", mit([](auto& m) { m.fluegel = Trapez(0, 200, 200, 0); }),
       "Flügel: Ein Trapez hat keine Breite"},
      {"kink at the tip's span", mit([](auto& m) { m.fluegel.stationen[1].spannweite = 2400; }),
       "Flügel: Ein Trapez hat keine Breite"},
      {"spans decreasing", mit([](auto& m) { m.leitwerk->stationen[1].spannweite = -600; }),
       "Höhenleitwerk: Ein Trapez hat keine Breite"},
      {"zero chords", mit([](auto& m) { m.fluegel = Trapez(2000, 0, 0, 0); }),
       "Flügel: Ein Trapez hat keine Fläche"},
      {"negative chord", mit([](auto& m) { m.leitwerk->stationen[0].tiefe = -1; }),
       "Höhenleitwerk: Eine Profiltiefe ist negativ"},
      {"root not at span 0", mit([](auto& m) { m.fluegel.stationen[0].spannweite = 100; }),
       "Flügel: Die Wurzel"},
      {"tip only", mit([](auto& m) { m.fluegel.stationen.resize(1); }),
       "Flügel: Es fehlen Stationen"},
      {"no stations", mit([](auto& m) { m.leitwerk->stationen.clear(); }),
       "Höhenleitwerk: Es fehlen Stationen"},
      {"not a number", mit([&](auto& m) { m.fluegel.stationen[2].tiefe = nan; }),
       "Flügel: Ein Eingabewert ist zu groß"},
      {"infinite sweep", mit([&](auto& m) { m.leitwerk->stationen[1].versatz = inf; }),
       "Höhenleitwerk: Ein Eingabewert ist zu groß"},
      {"huge span", mit([](auto& m) { m.fluegel.stationen[2].spannweite = 1e12; }),
       "Flügel: Ein Eingabewert ist zu groß"},
      {"huge distance", mit([](auto& m) { m.abstand = 1e30; }), "Der Abstand ist zu groß"},
      {"height not a number", mit([&](auto& m) { m.leitwerksHoehe = nan; }),
       "Die Leitwerkshöhe muss zwischen -10000 mm und 10000 mm liegen."},
      {"height beyond 10 m", mit([&](auto& m) { m.leitwerksHoehe = -10000.5; }),
       "Die Leitwerkshöhe muss zwischen -10000 mm und 10000 mm liegen."},
      {"tail on the wing", mit([](auto& m) { m.abstand = 100; }),
       "Das Höhenleitwerk überdeckt im Grundriss den Flügel"},
      {"tail under the wing's tip only", mit([](auto& m) {
         m.abstand = -60;
         m.leitwerk = Trapez(600, 10, 10, 60);
       }),
       "Das Höhenleitwerk überdeckt"},
      {"thousands of stations", mit([](auto& m) {
         for (int i = 1; i <= 5000; ++i) m.leitwerk->stationen.push_back({600.0 + i, 110, 20});
       }),
       "Höhenleitwerk: Zu viele Stationen"},
      {"no lattice", mit([](auto& m) {
         m.gitter = {0, 2};
       }),
       "Die Teilung des Wirbelgitters ist ungültig"},
      {"lattice too fine", mit([](auto& m) {
         m.gitter = {400, 32};
       }),
       "Das Wirbelgitter wäre zu groß"},
  };
  for (const Fall& f : faelle) {
    const WirbelgitterErgebnis e = Wirbelgitter(f.modell);
    EXPECT_FALSE(e.Ok()) << f.name;
    EXPECT_EQ(e.fehler.rfind(f.meldung, 0), 0u) << f.name << ": " << e.fehler;
    EXPECT_EQ(e.werte.neutralpunkt, 0) << f.name;
  }
}

TEST(Wirbelgitter, TailTouchingOrAboveTheWingIsSolved) {
  WirbelgitterModell m;
  m.fluegel = Trapez(2000, 200, 200, 0);
  m.leitwerk = Trapez(600, 100, 100, 0);
  m.abstand = 200;  // the tail's leading edge on the wing's trailing edge
  EXPECT_TRUE(Wirbelgitter(m).Ok()) << Wirbelgitter(m).fehler;
  m.abstand = 150;
  EXPECT_FALSE(Wirbelgitter(m).Ok());
  m.leitwerksHoehe = 40;  // the same plan view, but a T-tail
  EXPECT_TRUE(Wirbelgitter(m).Ok()) << Wirbelgitter(m).fehler;
  // Wider than the wing and in front of it (a canard): solved as well.
  m.leitwerksHoehe = 0;
  m.leitwerk = Trapez(2400, 100, 100, 0);
  m.abstand = -300;
  const WirbelgitterErgebnis e = Wirbelgitter(m);
  ASSERT_TRUE(e.Ok()) << e.fehler;
  EXPECT_LT(*e.werte.abwindGradient, 0);  // the tail flies in the wing's upwash
}

}  // namespace
}  // namespace tarolin
