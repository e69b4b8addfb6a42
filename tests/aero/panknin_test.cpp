#include "aero/panknin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace tarolin {
namespace {

// Panknin's published example: 120 in span, chords 13 and 11 in, 17 degrees of quarter-chord
// sweep, a reflexed root airfoil and a tip airfoil with positive cm0, CL 0.6 at 5 % margin.
NurfluegelEingabe PankninsBeispiel() {
  NurfluegelEingabe e;
  const double halb = 1524, wurzel = 330.2, spitze = 279.4;
  // Leading edge of the tip such that the quarter-chord line runs back by 17 degrees.
  const double versatz = halb * std::tan(17 * std::numbers::pi / 180) + wurzel / 4 - spitze / 4;
  e.fluegel = {{{0, wurzel, 0}, {2 * halb, spitze, versatz}}};
  e.innen = {-0.097, -3.65};
  e.aussen = {0.053, 1.73};
  e.auftriebsbeiwert = 0.6;
  e.stabilitaetsmass = 5;
  return e;
}

TEST(Panknin, ReproducesThePublishedExample) {
  const PankninErgebnis r = Panknin(PankninsBeispiel());
  ASSERT_TRUE(r.Ok()) << r.fehler;
  EXPECT_NEAR(r.ersatz.pfeilung, 17, 1e-9);
  EXPECT_NEAR(r.ersatz.streckung, 10, 1e-9);
  EXPECT_NEAR(r.k1, 0.528, 0.0005);
  EXPECT_NEAR(r.aerodynamischeSchraenkung, -8.77, 0.005);
  EXPECT_NEAR(r.geometrischeSchraenkung, -3.39, 0.005);
  EXPECT_FALSE(r.mehrereTrapeze);
}

TEST(Panknin, KOneIsTheRootShareAndHalfForARectangle) {
  struct Fall {
    double spitze;
    double k1;
  };
  // lambda 1: (3+2+1)/(4*3) = 1/2; lambda 0: 3/4; lambda 1/2: 4.25/7.
  for (const Fall& f : {Fall{200, 0.5}, Fall{0, 0.75}, Fall{100, 4.25 / 7}}) {
    NurfluegelEingabe e = PankninsBeispiel();
    e.fluegel = {{{0, 200, 0}, {2000, f.spitze, 400}}};
    const PankninErgebnis r = Panknin(e);
    ASSERT_TRUE(r.Ok()) << r.fehler;
    EXPECT_NEAR(r.k1, f.k1, 1e-12) << "tip chord " << f.spitze;
  }
}

TEST(Panknin, SeveralTrapezoidsUseTheEquivalentWingAndSaySo) {
  NurfluegelEingabe e = PankninsBeispiel();
  // The example's wing with a station in the middle on its straight edges: same wing, so the same
  // figures, but flagged as several trapezoids.
  const auto& s = e.fluegel.stationen;
  WirbelStation mitte{s[1].spannweite / 2, (s[0].tiefe + s[1].tiefe) / 2, s[1].versatz / 2};
  const double erwartet = Panknin(e).geometrischeSchraenkung;
  e.fluegel.stationen.insert(e.fluegel.stationen.begin() + 1, mitte);
  const PankninErgebnis r = Panknin(e);
  ASSERT_TRUE(r.Ok()) << r.fehler;
  EXPECT_TRUE(r.mehrereTrapeze);
  EXPECT_NEAR(r.geometrischeSchraenkung, erwartet, 1e-9);

  // A wider inner panel: the equivalent wing keeps root and tip chord and the real wing's aspect
  // ratio (span squared over area).
  e.fluegel = {{{0, 300, 0}, {1000, 300, 100}, {3000, 150, 500}}};
  const PankninErgebnis k = Panknin(e);
  ASSERT_TRUE(k.Ok()) << k.fehler;
  EXPECT_DOUBLE_EQ(k.ersatz.wurzeltiefe, 300);
  EXPECT_DOUBLE_EQ(k.ersatz.endtiefe, 150);
  EXPECT_NEAR(k.ersatz.streckung, 3000.0 * 3000 / (1000 * 300 + 2000 * 225), 1e-9);
  EXPECT_NEAR(k.ersatz.pfeilung,
              std::atan((500 + 150 / 4.0 - 300 / 4.0) / 1500) * 180 / std::numbers::pi, 1e-9);
}

TEST(Panknin, GivesNoValueWhereTheFormulaHasNone) {
  struct Fall {
    const char* name;
    void (*aendern)(NurfluegelEingabe&);
    const char* meldungEnthaelt;
  };
  const Fall faelle[] = {
      {"unswept",
       [](NurfluegelEingabe& e) {
         e.fluegel = {{{0, 300, 0}, {2000, 200, 25}}};
       },
       "teilt durch die Pfeilung"},
      {"too little sweep for the margin",
       [](NurfluegelEingabe& e) {
         e.fluegel = {{{0, 300, 0}, {2000, 200, 25 + 1000 * std::tan(0.02)}}};
         e.stabilitaetsmass = 15;
       },
       "mehr als 30°"},
      {"cm0 not a number", [](NurfluegelEingabe& e) { e.aussen.cm0 = std::nan(""); },
       "Momentenbeiwert"},
      {"absurd a0", [](NurfluegelEingabe& e) { e.innen.a0 = 1e30; }, "Nullauftriebswinkel"},
      {"lift coefficient 0", [](NurfluegelEingabe& e) { e.auftriebsbeiwert = 0; },
       "Auftriebsbeiwert"},
      {"infinite margin",
       [](NurfluegelEingabe& e) { e.stabilitaetsmass = std::numeric_limits<double>::infinity(); },
       "Stabilitätsmaß"},
      {"no root chord", [](NurfluegelEingabe& e) { e.fluegel.stationen[0].tiefe = 0; },
       "Profiltiefe"},
  };
  for (const Fall& f : faelle) {
    NurfluegelEingabe e = PankninsBeispiel();
    f.aendern(e);
    const PankninErgebnis r = Panknin(e);
    EXPECT_FALSE(r.Ok()) << f.name;
    EXPECT_NE(r.fehler.find(f.meldungEnthaelt), std::string::npos) << f.name << ": " << r.fehler;
    EXPECT_EQ(r.geometrischeSchraenkung, 0) << f.name;
  }
}

}  // namespace
}  // namespace tarolin
