#include "core/grundriss.h"
#include "core/empfehlung.h"

#include <gtest/gtest.h>

#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "support/memory_form.h"
#include "support/modelle.h"

namespace tarolin {
namespace {

Flaeche Trapez(float spannweite, float wurzel, float spitze, float pfeilung) {
  Flaeche f;
  f.anzahl = 1;
  f.spannweite = {0, spannweite, 0, 0, spannweite};
  f.tiefe = {wurzel, spitze, 0, 0, spitze};
  f.pfeilung = {0, pfeilung, 0, 0, pfeilung};
  return f;
}

TEST(LageMittlereTiefe, RectangularAndTaperedWings) {
  struct Fall {
    const char* name;
    Flaeche flaeche;
    double y, vorderkante;
  };
  const double lambda = 150.0 / 200.0;
  const double yTrapez = 1000.0 / 6 * (1 + 2 * lambda) / (1 + lambda);
  const Fall faelle[] = {
      {"rectangular", Trapez(1000, 200, 200, 0), 250, 0},
      {"rectangular swept", Trapez(1000, 200, 200, 100), 250, 50},
      {"tapered", Trapez(1000, 200, 150, 0), yTrapez, 0},
      // Leading edge at 40 over 500 mm half span: x = 40 / 500 × y at the mean chord.
      {"tapered swept", Trapez(1000, 200, 150, 40), yTrapez, 40.0 / 500 * yTrapez},
  };
  for (const auto& f : faelle) {
    const auto lage = LageMittlereTiefe(f.flaeche);
    ASSERT_TRUE(lage) << f.name;
    EXPECT_NEAR(static_cast<double>(lage->y), f.y, 1e-9) << f.name;
    EXPECT_NEAR(static_cast<double>(lage->vorderkante), f.vorderkante, 1e-9) << f.name;
  }
  Flaeche zweiFelder;  // the tapered swept wing split at its middle: the same mean chord
  zweiFelder.anzahl = 2;
  zweiFelder.spannweite = {0, 500, 1000, 0, 1000};
  zweiFelder.tiefe = {200, 175, 150, 0, 150};
  zweiFelder.pfeilung = {0, 20, 40, 0, 40};
  EXPECT_NEAR(static_cast<double>(LageMittlereTiefe(zweiFelder)->y), yTrapez, 1e-9);
  EXPECT_FALSE(LageMittlereTiefe(Flaeche{}));
}

TEST(Grundriss, KeepsTheLastGoodRunAndNotesALaterError) {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.Ausfuehren(Button1MouseDown);
  ASSERT_TRUE(app.zustand.grundriss.letzter);
  const Grundriss g = *app.zustand.grundriss.letzter;
  EXPECT_EQ(g.fluegel.anzahl, 2);
  EXPECT_EQ(g.fluegel.spannweite[2], 2400);  // tip copied to index N
  EXPECT_EQ(g.leitwerk.tiefe[0], 150);
  EXPECT_TRUE(g.mitLeitwerk);
  // Consistent with the core's neutral point: leading edge of the mean chord + chord / 4.
  const auto lage = LageMittlereTiefe(g.fluegel);
  EXPECT_NEAR(static_cast<double>(lage->vorderkante + g.mittlTiefeF / 4.0L), g.npF, 1e-3);
  EXPECT_FALSE(app.zustand.grundriss.spaeterFehler);

  app.form.SetText("Edit1", "0");
  app.Ausfuehren(Button1MouseDown);
  EXPECT_TRUE(app.zustand.grundriss.spaeterFehler);
  EXPECT_EQ(app.zustand.grundriss.letzter->fluegel.anzahl, 2);
}

// Shoelace formula: the signed area of a closed polygon, positive when counter-clockwise in
// (x, y); the outline runs clockwise in that frame, so the area comes out negative.
Real Polygonflaeche(const std::vector<Punkt>& p) {
  Real doppelt = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Punkt& a = p[i];
    const Punkt& b = p[(i + 1) % p.size()];
    doppelt += a.x * b.y - b.x * a.y;
  }
  return doppelt / 2;
}

TEST(Umriss, RunsAlongTheLeadingEdgeThenBackAlongTheTrailingEdge) {
  const auto u = Umriss(Trapez(1000, 200, 150, 40), 900);
  const std::vector<std::pair<double, double>> erwartet = {{940, -500}, {900, 0},  {940, 500},
                                                           {1090, 500}, {1100, 0}, {1090, -500}};
  ASSERT_EQ(u.size(), erwartet.size());
  for (std::size_t i = 0; i < u.size(); ++i) {
    EXPECT_EQ(static_cast<double>(u[i].x), erwartet[i].first) << i;
    EXPECT_EQ(static_cast<double>(u[i].y), erwartet[i].second) << i;
  }
  Flaeche ohneStationen = Trapez(1000, 200, 150, 0);
  for (int anzahl : {0, -1, 5}) {
    ohneStationen.anzahl = anzahl;
    EXPECT_TRUE(Umriss(ohneStationen, 0).empty()) << anzahl;
  }
}

TEST(Umriss, EnclosesTheAreaTheRunComputedForWingAndTail) {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.Ausfuehren(Button1MouseDown);
  const Grundriss g = *app.zustand.grundriss.letzter;
  // Only stations 0 .. N belong to the outline; the kink rows beyond the count are not in it.
  const auto fluegel = Umriss(g.fluegel, 0);
  EXPECT_EQ(fluegel.size(), 10u);
  EXPECT_NEAR(static_cast<double>(-Polygonflaeche(fluegel)), 51.6 * 10000, 1e-6);
  const auto leitwerk = Umriss(g.leitwerk, g.abstand);
  EXPECT_NEAR(static_cast<double>(-Polygonflaeche(leitwerk)), 7.8 * 10000, 1e-6);

  const Ausdehnung a = AusdehnungVon(g);
  EXPECT_EQ(static_cast<double>(a.xMin), 0);
  EXPECT_EQ(static_cast<double>(a.xMax), 1050);  // the tail's root trailing edge: 900 + 150
  EXPECT_EQ(static_cast<double>(a.yMax), 1200);
}

TEST(EmpfohlenerSchwerpunkt, MatchesTheCentreOfGravityTheWindowShows) {
  struct Fall {
    const char* name;
    void (*modell)(MemoryForm&);
    const char* vornLabel;    // CG for the larger margin
    const char* hintenLabel;  // CG for the smaller margin
    int vornProzent, hintenProzent;
  };
  const Fall faelle[] = {
      {"model with tail (Russow row)", testing::ZweiTrapezModell, "Label34", "Label23", 16, 8},
      {"flying wing", testing::TrapezNurfluegel, "Label32", "Label21", 8, 4},
  };
  for (const auto& f : faelle) {
    MemoryApp app;
    f.modell(app.form);
    app.Ausfuehren(Button1MouseDown);
    const SchwerpunktBereich b = *EmpfehlungVon(*app.zustand.grundriss.letzter).bereich;
    EXPECT_EQ(FormatFixed(b.vorn, 6, 1), app.form.Text(f.vornLabel)) << f.name;
    EXPECT_EQ(FormatFixed(b.hinten, 6, 1), app.form.Text(f.hintenLabel)) << f.name;
    EXPECT_EQ(b.vornProzent, f.vornProzent) << f.name;
    EXPECT_EQ(b.hintenProzent, f.hintenProzent) << f.name;
    EXPECT_LT(b.vorn, b.hinten) << f.name;
    EXPECT_LT(b.hinten, b.neutralpunkt) << f.name;
  }
}

TEST(AusdehnungVon, FlyingWingIgnoresTheUnusedTailStations) {
  MemoryApp app;
  testing::TrapezNurfluegel(app.form);
  // Tail cells hold values, but a flying wing never reads or draws them.
  app.form.SetZelle("StringGrid2", 1, 2, "5000");
  app.Ausfuehren(Button1MouseDown);
  const Ausdehnung a = AusdehnungVon(*app.zustand.grundriss.letzter);
  EXPECT_EQ(static_cast<double>(a.xMin), 0);
  EXPECT_EQ(static_cast<double>(a.xMax), 200);
  EXPECT_EQ(static_cast<double>(a.yMax), 500);
}

}  // namespace
}  // namespace tarolin
