#include "core/flugerprobung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "support/erprobungsfluege.h"

namespace tarolin {
namespace {

using testing::Eingabe;
using testing::Fluege;
using testing::TrimmModell;

const std::vector<double> kSchwerpunkte{100, 108, 116, 124};
const std::vector<double> kGeschwindigkeiten{32, 38, 45, 52, 60};

FlugerprobungErgebnis Auswerten(const TrimmModell& m, std::vector<ErprobungsFlug> fluege) {
  FlugerprobungEingabe e = Eingabe(m);
  e.fluege = std::move(fluege);
  return Flugerprobung(e);
}

TEST(Flugerprobung, AirDensityAndLiftCoefficientFollowTheStandardAtmosphere) {
  // ISA: 1.2250 kg/m^3 at sea level and 15 °C, 1.1117 at 1000 m and 8.5 °C.
  EXPECT_NEAR(Luftdichte(15, 0), 1.2250, 2e-4);
  EXPECT_NEAR(Luftdichte(8.5, 1000), 1.1117, 2e-4);
  // Warmer air at the same pressure is thinner by the ratio of the absolute temperatures.
  EXPECT_NEAR(Luftdichte(30, 0) / Luftdichte(15, 0), 288.15 / 303.15, 1e-12);
  // 1800 g at 45 km/h on 51.6 dm^2: 2 * 1.8 * 9.80665 / (1.2250 * 12.5^2 * 0.516) = 0.3574.
  FlugerprobungEingabe e = Eingabe(TrimmModell());
  e.fluege = {{100, 1800, 45, 1}};
  EXPECT_NEAR(*Flugerprobung(e).zeilen[0].auftriebsbeiwert, 0.3574, 2e-4);
}

TEST(Flugerprobung, StudentQuantilesAreTheTablesOnes) {
  struct Fall {
    double vertrauen;
    int freiheitsgrade;
    double t;
  };
  for (const Fall& f :
       {Fall{0.95, 1, 12.706}, Fall{0.95, 2, 4.303}, Fall{0.95, 3, 3.182}, Fall{0.95, 10, 2.228},
        Fall{0.95, 30, 2.042}, Fall{0.95, 100, 1.984}, Fall{0.90, 5, 2.015}, Fall{0.99, 4, 4.604}})
    EXPECT_NEAR(StudentT(f.vertrauen, f.freiheitsgrade), f.t, 1e-3) << f.freiheitsgrade;
}

TEST(Flugerprobung, ExactFlightsGiveTheTrueNeutralPointAndEachFlightsMargin) {
  for (const double np : {134.8, 118.0, 150.0}) {
    TrimmModell m;
    m.neutralpunkt = np;
    const FlugerprobungErgebnis r = Auswerten(m, Fluege(m, kSchwerpunkte, kGeschwindigkeiten));
    ASSERT_TRUE(r.Ok()) << r.fehler;
    EXPECT_NEAR(*r.neutralpunkt, np, 1e-6);
    EXPECT_NEAR(*r.vonNeutralpunkt, np, 1e-3);
    EXPECT_NEAR(*r.bisNeutralpunkt, np, 1e-3);
    EXPECT_TRUE(r.hinweise.empty());
    ASSERT_EQ(r.schwerpunkte.size(), 4u);
    for (const ErprobungsSchwerpunkt& p : r.schwerpunkte) {
      EXPECT_EQ(p.fluege, 5);
      // The oracle's density is the table's 1.225, to four digits.
      const double steigung = m.k * (np - p.schwerpunkt) / m.mittlTiefe;
      EXPECT_NEAR(*p.steigung, steigung, 1e-4 * std::abs(steigung));
      EXPECT_NEAR(*p.achsenabschnitt, m.trimm0, 1e-9);
    }
    for (std::size_t i = 0; i < r.zeilen.size(); ++i)
      EXPECT_NEAR(*r.zeilen[i].stabilitaetsmass,
                  (np - kSchwerpunkte[i / kGeschwindigkeiten.size()]) / m.mittlTiefe * 100, 1e-6);
  }
  // Slopes on an exact line leave Fieller's discriminant at zero up to rounding: the interval is
  // the point, never missing for a rounding below zero.
  for (const auto& [schwerpunkte, geschwindigkeiten] :
       {std::pair<std::vector<double>, std::vector<double>>{{95, 105, 115}, {35, 55}},
        {{100, 110, 120}, {30, 70}},
        {{90, 97, 104, 111, 118}, {33, 47, 61}}}) {
    const TrimmModell m;
    const FlugerprobungErgebnis r = Auswerten(m, Fluege(m, schwerpunkte, geschwindigkeiten));
    ASSERT_TRUE(r.vonNeutralpunkt && r.bisNeutralpunkt) << r.satz;
    EXPECT_NEAR(*r.vonNeutralpunkt, m.neutralpunkt, 1e-3);
    EXPECT_NEAR(*r.bisNeutralpunkt, m.neutralpunkt, 1e-3);
  }
}

TEST(Flugerprobung, NoisyFlightsGiveTheTruePointWithinTheStatedInterval) {
  TrimmModell m;
  // Trim read to a twentieth of a degree.
  const FlugerprobungErgebnis r =
      Auswerten(m, Fluege(m, kSchwerpunkte, kGeschwindigkeiten, 0.05, 7));
  ASSERT_TRUE(r.Ok()) << r.fehler;
  EXPECT_NEAR(*r.neutralpunkt, m.neutralpunkt, 5);
  EXPECT_LT(*r.vonNeutralpunkt, m.neutralpunkt);
  EXPECT_GT(*r.bisNeutralpunkt, m.neutralpunkt);
  EXPECT_EQ(r.satz.rfind("Gemessener Neutralpunkt ", 0), 0u) << r.satz;
  EXPECT_NE(r.satz.find(", mit 95 % Sicherheit zwischen "), std::string::npos) << r.satz;
}

// Over many noisy test programmes the 95 % interval holds the true point about 95 times in a
// hundred (400 programmes: 3 standard deviations of the binomial are 3.3 %), for a few CGs with
// Student's wide t as well as for many.
TEST(Flugerprobung, TheIntervalHoldsTheTruePointNinetyFiveTimesInAHundred) {
  TrimmModell m;
  struct Programm {
    std::vector<double> schwerpunkte;
    double rauschen;
  };
  for (const Programm& p :
       {Programm{kSchwerpunkte, 0.02}, Programm{{96, 100, 104, 108, 112, 116, 120, 124}, 0.05}}) {
    int getroffen = 0, offen = 0;
    const int n = 400;
    for (int saat = 1; saat <= n; ++saat) {
      const FlugerprobungErgebnis r =
          Auswerten(m, Fluege(m, p.schwerpunkte, kGeschwindigkeiten, p.rauschen, saat));
      ASSERT_TRUE(r.neutralpunkt) << r.fehler;
      // An open end holds everything beyond it (the sentence says so).
      if (!r.vonNeutralpunkt || !r.bisNeutralpunkt) ++offen;
      if (r.vonNeutralpunkt.value_or(-1e9) <= m.neutralpunkt &&
          m.neutralpunkt <= r.bisNeutralpunkt.value_or(1e9))
        ++getroffen;
    }
    EXPECT_GE(getroffen, 0.917 * n) << p.schwerpunkte.size();
    EXPECT_LE(getroffen, 0.983 * n) << p.schwerpunkte.size();
    EXPECT_LT(offen, 0.02 * n) << p.schwerpunkte.size();
  }
}

TEST(Flugerprobung, TwoCentresOfGravityGiveThePointOnlyAndSayWhy) {
  TrimmModell m;
  const FlugerprobungErgebnis r = Auswerten(m, Fluege(m, {100, 120}, kGeschwindigkeiten, 0.1, 3));
  ASSERT_TRUE(r.Ok()) << r.fehler;
  EXPECT_NEAR(*r.neutralpunkt, m.neutralpunkt, 15);
  EXPECT_FALSE(r.vonNeutralpunkt);
  EXPECT_FALSE(r.bisNeutralpunkt);
  EXPECT_NE(r.satz.find("aus zwei Schwerpunkten"), std::string::npos) << r.satz;
}

// Slopes that scatter more than their line's fall towards zero: Fieller's interval is unbounded,
// and the sentence says so instead of giving figures.
TEST(Flugerprobung, AnUnboundedIntervalIsASentenceNotFigures) {
  TrimmModell m;
  // The middle CG's slope 2.0 instead of 1.1, far above the line through the outer two.
  TrimmModell steiler = m;
  steiler.k = 18;
  std::vector<ErprobungsFlug> f = Fluege(m, {100}, kGeschwindigkeiten);
  for (const auto& g : Fluege(steiler, {110}, kGeschwindigkeiten)) f.push_back(g);
  for (const auto& g : Fluege(m, {120}, kGeschwindigkeiten)) f.push_back(g);
  const FlugerprobungErgebnis r = Auswerten(m, f);
  ASSERT_TRUE(r.Ok()) << r.fehler;
  EXPECT_FALSE(r.vonNeutralpunkt);
  EXPECT_FALSE(r.bisNeutralpunkt);
  EXPECT_NE(r.satz.find("mit 95 % Sicherheit nicht eingrenzen lässt"), std::string::npos) << r.satz;
  // Scatter that keeps the front end but puts the rear one more than half a mean chord behind
  // the rearmost CG: an open end, not a figure.
  const FlugerprobungErgebnis offen =
      Auswerten(m, Fluege(m, kSchwerpunkte, kGeschwindigkeiten, 0.1, 7));
  ASSERT_TRUE(offen.Ok()) << offen.fehler;
  EXPECT_TRUE(offen.vonNeutralpunkt);
  EXPECT_FALSE(offen.bisNeutralpunkt);
  EXPECT_NE(offen.satz.find("nach hinten lässt er sich nicht eingrenzen"), std::string::npos)
      << offen.satz;
}

// Rows that cannot count are named and left out; the rest still give the neutral point.
TEST(Flugerprobung, FaultyRowsAreNamedAndLeftOut) {
  TrimmModell m;
  const std::vector<ErprobungsFlug> gut = Fluege(m, kSchwerpunkte, kGeschwindigkeiten);
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  struct Fall {
    ErprobungsFlug zeile;
    const char* hinweis;
    // A sound row at a CG without slope has its lift coefficient and margin all the same.
    bool zaehlt = false;
  };
  const Fall faelle[] = {
      {{100, 1800, std::nullopt, 1}, "Zeile 21 zählt nicht: die Geschwindigkeit fehlt."},
      {{std::nullopt, 1800, 40, 1}, "Zeile 21 zählt nicht: der Schwerpunkt fehlt."},
      {{100, nan, 40, 1}, "Zeile 21 zählt nicht: die Masse ist keine Zahl."},
      {{100, 1800, 40, inf}, "Zeile 21 zählt nicht: die Trimmung ist keine Zahl."},
      {{100, 0, 40, 1}, "Zeile 21 zählt nicht: die Masse muss größer als 0 sein."},
      {{100, 1800, -40, 1}, "Zeile 21 zählt nicht: die Geschwindigkeit muss größer als 0 sein."},
      {{100, 1800, 1e7, 1}, "Zeile 21 zählt nicht: die Geschwindigkeit ist zu groß."},
      {gut[3], "Zeile 21 zählt nicht: sie gleicht Zeile 4."},
      {{130, 1800, 40, 0},
       "Beim Schwerpunkt 130.0 mm ist nur ein Flug: für eine Steigung braucht "
       "es mindestens zwei Flüge bei verschiedenen Geschwindigkeiten.",
       true},
  };
  for (const Fall& f : faelle) {
    std::vector<ErprobungsFlug> fluege = gut;
    fluege.push_back(f.zeile);
    fluege.push_back({});  // the table's empty last row says nothing
    const FlugerprobungErgebnis r = Auswerten(m, fluege);
    ASSERT_TRUE(r.Ok()) << f.hinweis << ": " << r.fehler;
    EXPECT_EQ(r.hinweise, std::vector<std::string>{f.hinweis});
    EXPECT_NEAR(*r.neutralpunkt, m.neutralpunkt, 1e-6) << f.hinweis;
    EXPECT_EQ(r.zeilen[20].verwendet, f.zaehlt) << f.hinweis;
    EXPECT_EQ(r.zeilen[20].stabilitaetsmass.has_value(), f.zaehlt) << f.hinweis;
    EXPECT_FALSE(r.zeilen[21].verwendet);
  }
}

// No neutral point, only the sentence why: never a figure that means nothing.
TEST(Flugerprobung, WhatGivesNoNeutralPointIsSaid) {
  struct Fall {
    const char* name;
    FlugerprobungEingabe eingabe;
    const char* anfang;
  };
  TrimmModell m;
  auto mit = [&](std::vector<ErprobungsFlug> fluege, auto aendern) {
    FlugerprobungEingabe e = Eingabe(m);
    e.fluege = std::move(fluege);
    aendern(e);
    return e;
  };
  auto nichts = [](FlugerprobungEingabe&) {};
  const auto gut = Fluege(m, kSchwerpunkte, kGeschwindigkeiten);
  TrimmModell flach = m;
  flach.k = 0;  // the trim does not depend on the CG
  TrimmModell fern = m;
  fern.neutralpunkt = 260;  // 136 mm behind the rearmost CG: 0.62 mean chords
  TrimmModell davor = m;
  davor.neutralpunkt = 90;  // ahead of every CG flown
  std::vector<ErprobungsFlug> eng = Fluege(m, {100}, kGeschwindigkeiten);
  for (const auto& f : Fluege(m, {120}, {44, 45, 46})) eng.push_back(f);
  const Fall faelle[] = {
      {"empty table", mit({{}, {}}, nichts), "Es ist noch kein vollständiger Flug eingetragen"},
      {"one CG", mit(Fluege(m, {110}, kGeschwindigkeiten), nichts),
       "Alle Flüge haben denselben Schwerpunkt"},
      {"speeds too close at the second CG", mit(eng, nichts),
       "Nur bei einem Schwerpunkt lässt sich eine Steigung bestimmen"},
      {"each CG flown once", mit(Fluege(m, kSchwerpunkte, {45}), nichts),
       "Bei keinem Schwerpunkt lässt sich eine Steigung bestimmen"},
      {"flat line", mit(Fluege(flach, kSchwerpunkte, kGeschwindigkeiten), nichts),
       "Die Steigungen ändern sich mit dem Schwerpunkt nicht"},
      {"crossing far behind", mit(Fluege(fern, kSchwerpunkte, kGeschwindigkeiten), nichts),
       "Die Gerade der Steigungen ist zu flach"},
      {"crossing ahead of every CG", mit(Fluege(davor, kSchwerpunkte, kGeschwindigkeiten), nichts),
       "Die Gerade der Steigungen kreuzt die Null vor allen erflogenen Schwerpunkten"},
      {"no wing area", mit(gut, [](FlugerprobungEingabe& e) { e.fluegelflaeche = 0; }),
       "Ohne Flügelfläche und mittlere Flügeltiefe"},
      {"mean chord not a number",
       mit(gut, [](FlugerprobungEingabe& e) { e.mittlTiefe = std::nan(""); }),
       "Ohne Flügelfläche und mittlere Flügeltiefe"},
      {"temperature", mit(gut, [](FlugerprobungEingabe& e) { e.temperatur = 80; }),
       "Die Lufttemperatur muss zwischen -40 und 50 °C liegen."},
      {"altitude", mit(gut, [](FlugerprobungEingabe& e) { e.platzhoehe = std::nan(""); }),
       "Die Platzhöhe muss zwischen -500 und 6000 m liegen."},
  };
  for (const Fall& f : faelle) {
    const FlugerprobungErgebnis r = Flugerprobung(f.eingabe);
    EXPECT_EQ(r.fehler.rfind(f.anfang, 0), 0u) << f.name << ": " << r.fehler;
    EXPECT_EQ(r.satz, r.fehler) << f.name;
    EXPECT_FALSE(r.neutralpunkt) << f.name;
    EXPECT_FALSE(r.vonNeutralpunkt) << f.name;
    for (const ErprobungsZeile& z : r.zeilen) EXPECT_FALSE(z.stabilitaetsmass) << f.name;
  }
  // The CG whose speeds lie too close is named with its lift coefficients.
  const FlugerprobungErgebnis r = Flugerprobung(mit(eng, nichts));
  ASSERT_EQ(r.hinweise.size(), 1u);
  EXPECT_EQ(r.hinweise[0].rfind("Beim Schwerpunkt 120.0 mm liegen die Geschwindigkeiten zu nah "
                                "beieinander (Auftriebsbeiwert 0.",
                                0),
            0u)
      << r.hinweise[0];
}

}  // namespace
}  // namespace tarolin
