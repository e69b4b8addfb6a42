/*
 * Checks the wing and tail geometry pass against hand-worked planforms. Each test fills a
 * Zustand's station arrays and pass selector, calls Geometrie, and reads area in dm², aspect
 * ratio, mean chord and neutral point from z.ergebnis. Pass 1 fills the wing fields and pass 0 the
 * tail fields, and a failing pass throws Fehler after writing what it had already computed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/geometrie.h"
#include "core/neutralpunkt.h"

namespace tarolin {
namespace {

// One station: spanwise position in mm from the root, chord, and leading-edge offset behind the
// root's leading edge.
struct Station {
  float spannweite, tiefe, pfeilung;
};

// Loads stations 0..N in order (root first) and runs one pass.
Zustand Pass(const std::vector<Station>& stationen, int durchgang = 1) {
  Zustand z;
  // N+1 stations bound N panels, so two stations give one trapezoid.
  z.AnzahlTrapeze = static_cast<int>(stationen.size()) - 1;
  z.Durchgang = durchgang;
  for (std::size_t i = 0; i < stationen.size(); ++i) {
    z.Spannweite[i] = stationen[i].spannweite;
    z.Profiltiefe[i] = stationen[i].tiefe;
    z.Pfeilung[i] = stationen[i].pfeilung;
  }
  Geometrie(z);
  return z;
}

TEST(Geometrie, WorkedSurfaces) {
  struct Fall {
    const char* name;
    std::vector<Station> stationen;
    double flaeche, streckung, tiefe, np;
  };
  // Rectangle 1000 × 200 mm: 200000 mm² = 20 dm², aspect 1000² / 200000 = 5, neutral point at
  // chord / 4 = 50. Taper 0.75: area (200 + 150) / 2 × 1000 = 17.5 dm², mean chord 2/3 × 200 × (1
  // + 0.75 + 0.5625) / 1.75 = 176.19 with its quarter at 44.05. Splitting the panel at its middle
  // changes nothing.
  const Fall faelle[] = {
      {"rectangular", {{0, 200, 0}, {1000, 200, 0}}, 20, 5, 200, 50},
      {"rectangular, tip 100 back", {{0, 200, 0}, {1000, 200, 100}}, 20, 5, 200, 100},
      {"tapered", {{0, 200, 0}, {1000, 150, 0}}, 17.5, 5.714286, 176.1905, 44.04762},
      {"tapered swept, one panel",
       {{0, 200, 0}, {1000, 150, 40}},
       17.5,
       5.714286,
       176.1905,
       63.09524},
      {"tapered swept, two panels",
       {{0, 200, 0}, {500, 175, 20}, {1000, 150, 40}},
       17.5,
       5.714286,
       176.1905,
       63.09524},
  };
  for (const auto& f : faelle) {
    const Zustand z = Pass(f.stationen);
    EXPECT_NEAR(z.ergebnis.FlaecheF, f.flaeche, 1e-4) << f.name;
    EXPECT_NEAR(z.ergebnis.StreckungF, f.streckung, 1e-5) << f.name;
    EXPECT_NEAR(z.ergebnis.MittlTiefeF, f.tiefe, 1e-3) << f.name;
    EXPECT_NEAR(z.ergebnis.NPF, f.np, 1e-4) << f.name;
  }
}

TEST(Geometrie, TailPassLeavesWingResultsAndViceVersa) {
  Zustand z = Pass({{0, 200, 0}, {1000, 200, 0}});
  z.AnzahlTrapeze = 1;
  z.Durchgang = 0;
  // Tail 400 × 100 mm: 4 dm², neutral point 25 at its quarter chord, while the wing results from
  // the first pass stay untouched.
  z.Spannweite = {0, 400, 0, 0, 400};
  z.Profiltiefe = {100, 100, 0, 0, 100};
  z.Pfeilung = {};
  Geometrie(z);
  EXPECT_FLOAT_EQ(z.ergebnis.NPF, 50);
  EXPECT_FLOAT_EQ(z.ergebnis.FlaecheF, 20);
  EXPECT_FLOAT_EQ(z.ergebnis.NPHLW, 25);
  EXPECT_FLOAT_EQ(z.ergebnis.FlaecheHLW, 4);

  z.Durchgang = 1;
  z.Spannweite = {0, 2000, 0, 0, 2000};
  Geometrie(z);
  EXPECT_FLOAT_EQ(z.ergebnis.FlaecheF, 20);  // 100 mm chord, 2000 mm span
  EXPECT_FLOAT_EQ(z.ergebnis.NPHLW, 25);
  EXPECT_FLOAT_EQ(z.ergebnis.FlaecheHLW, 4);
}

TEST(Geometrie, ZeroWidthPanelFailsAfterAreaAndAspectRatio) {
  Zustand z;
  z.ergebnis.MittlTiefeF = 99;
  z.ergebnis.NPF = 99;
  z.AnzahlTrapeze = 2;
  z.Durchgang = 1;
  z.Spannweite = {0, 1000, 1000, 0, 1000};
  z.Profiltiefe = {200, 200, 150, 0, 150};
  try {
    Geometrie(z);
    FAIL() << "no error";
  } catch (const Fehler& f) {
    EXPECT_STREQ(f.what(), "Gleitkommadivision durch Null");
  }
  // Area and aspect ratio are written before the division fails; mean chord and neutral point read
  // 0, not the 99 set beforehand.
  EXPECT_FLOAT_EQ(z.ergebnis.FlaecheF, 20);
  EXPECT_FLOAT_EQ(z.ergebnis.StreckungF, 5);
  EXPECT_EQ(z.ergebnis.MittlTiefeF, 0);
  EXPECT_EQ(z.ergebnis.NPF, 0);
}

TEST(Geometrie, ZeroAreaIsAnError) {
  Zustand z;
  z.AnzahlTrapeze = 0;
  z.Durchgang = 1;
  EXPECT_THROW(Geometrie(z), Fehler);  // 0 / 0
  EXPECT_EQ(z.ergebnis.FlaecheF, 0);
}

TEST(AbwindBeiwert, PiecewiseWithBoundsInTheUpperRow) {
  struct Fall {
    float x;
    double erwartet;
  };
  const Fall faelle[] = {{2.0f, 1.65},  {1.6f, 1.65}, {1.0f, 1.8},  {0.5f, 2.55},
                         {0.3f, 3.675}, {0.2f, 4.5},  {0.1f, 1.65}, {-1.0f, 1.65}};
  for (const auto& f : faelle) EXPECT_NEAR(AbwindBeiwert(f.x), f.erwartet, 1e-6) << f.x;
}

}  // namespace
}  // namespace tarolin
