/*
 * Checks where the mean chord lies on a planform, and that the planform kept from a good run
 * survives a later failing one. LageMittlereTiefe returns the spanwise position and leading-edge
 * offset of the mean chord, or nothing for an empty surface. MemoryApp runs the button handler on
 * a filled form and keeps the last good Grundriss in its state.
 */
#include "core/planform.h"

#include <gtest/gtest.h>

#include "core/handlers.h"
#include "core/memory_form.h"
#include "model_fixture.h"

namespace tarolin {
namespace {

// One panel: the tip sits at index 1, the count, and again in the last slot.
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
  // Centroid of a trapezoid half: with span 1000 and taper 0.75, 1000 / 6 × 2.5 / 1.75 = 238.10 mm
  // from the root; a rectangle gives 500 / 2 = 250.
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
  // A default-constructed surface yields no position.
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

  // A run with this field set to 0 fails, yet the earlier planform stays and only the later-error
  // flag is raised.
  app.form.SetText("Edit1", "0");
  app.Ausfuehren(Button1MouseDown);
  EXPECT_TRUE(app.zustand.grundriss.spaeterFehler);
  EXPECT_EQ(app.zustand.grundriss.letzter->fluegel.anzahl, 2);
}

}  // namespace
}  // namespace tarolin
