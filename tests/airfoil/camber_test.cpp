#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "airfoil/profile.h"
#include "core/zahlen.h"
#include "profil_lesen.h"

namespace tarolin {
namespace {

ProfilDaten Lies(std::string_view name, std::string_view bytes) {
  ProfilDaten daten;
  ProfilLesen(name, bytes, daten);
  return daten;
}

// A thin section whose upper side is a triangle of height 2 % peaking at half chord and whose
// lower side is the chord: the camber at x is x / 25 % in front of the peak and
// (100 - x) / 25 % behind it. Summing the weights by hand (exact decimals):
//   cm0 = 2 × sum(w × camber / 100) over rows 6..15 = -0.0197672688
//   a0 = 114.6 × sum(w × camber / 100) over rows 0..5 = -0.72110738976
constexpr std::string_view kDreieck = "Dreieck\r\n100 0\r\n50 2\r\n0 0\r\n50 0\r\n100 0\r\n";

TEST(Woelbung, TriangleCamberGivesTheHandComputedSums) {
  ProfilDaten d = Lies("dreieck.dat", kDreieck);
  const float cm0 = Momentenbeiwert(d);
  const float a0 = Nullauftriebswinkel(d);
  EXPECT_NEAR(cm0, -0.0197672688, 1e-7);
  EXPECT_NEAR(a0, -0.72110738976, 1e-6);
  EXPECT_EQ(FormatFixed(cm0, 6, 4), "-0.0198");
  EXPECT_EQ(FormatFixed(a0, 5, 3), "-0.721");
  EXPECT_EQ(d.cm0, cm0);
  EXPECT_EQ(d.a0, a0);

  // Every station is recorded: cm0 rows first, then a0 rows, each with its contour values.
  ASSERT_EQ(d.stuetzwerte.size(), 16u);
  EXPECT_EQ(d.stuetzwerte[0].zeile, 6);
  EXPECT_EQ(d.stuetzwerte[10].zeile, 0);
  for (const Stuetzwert& s : d.stuetzwerte) {
    const double erwartet = s.x <= 50 ? s.x / 25.0 : (100 - s.x) / 25.0;
    EXPECT_NEAR(s.oben, erwartet, 1e-5) << s.zeile;
    EXPECT_EQ(s.unten, 0) << s.zeile;
    EXPECT_NEAR(s.woelbung, erwartet / 2, 1e-5) << s.zeile;
    EXPECT_EQ(s.x, static_cast<float>(Stuetzstellen[s.zeile].x));
  }
}

TEST(Woelbung, EachStepStartsWithFreshCursors) {
  ProfilDaten d = Lies("dreieck.dat", kDreieck);
  const float a0Zuerst = Nullauftriebswinkel(d);
  const float cm0 = Momentenbeiwert(d);
  EXPECT_EQ(Nullauftriebswinkel(d), a0Zuerst);
  EXPECT_EQ(Momentenbeiwert(d), cm0);
}

TEST(Kontur, CursorsStopAtTheLeadingEdge) {
  // Upper side (100,4) (50,2) (20,1) (8,0.5)=nose; no point behind the nose on the lower side
  // but the one at (100,-1). Stations in front of the nose extrapolate the last segments.
  ProfilDaten d = Lies("p.dat", "N\n100 4\n50 2\n20 1\n8 0.5\n100 -1\n");
  ASSERT_EQ(d.NasenIndex, 3);
  Kontur k(d);
  EXPECT_FLOAT_EQ(k.KonturOben(75), 3);
  EXPECT_FLOAT_EQ(k.KonturOben(35), 1.5f);
  EXPECT_FLOAT_EQ(k.KonturOben(2), 0.25f);  // segment (20,1)-(8,0.5) extended
  // Lower segment (8,0.5)-(100,-1): its front point lies above the chord, so the straight line
  // from the nose through (100,-1) is used.
  EXPECT_FLOAT_EQ(k.KonturUnten(50), -0.5f);
  EXPECT_FLOAT_EQ(k.KonturUnten(2), -0.02f);
}

TEST(Kontur, NoseAtIndexZeroKeepsTheFirstUpperSegment) {
  // No point qualifies as the leading edge: NasenIndex 0, the upper contour never searches.
  ProfilDaten d = Lies("p.dat", "N\n100 0\n50 -2\n0 -4\n50 -6\n100 -8\n");
  ASSERT_EQ(d.NasenIndex, 0);
  Kontur k(d);
  // Segment (100,0)-(50,-2) has its front point below the chord: line from the nose through
  // (100,0), so 0 everywhere.
  EXPECT_EQ(k.KonturOben(98.3f), 0);
  EXPECT_EQ(k.KonturOben(1.7f), 0);
}

TEST(Woelbung, SymmetricSectionGivesExactZeroTexts) {
  // Coarse and fine symmetric sections, with and without points at the stations themselves.
  const std::string faelle[] = {
      "S\n100 0\n50 5\n0 0\n50 -5\n100 0\n",
      "S\n100 0.1\n75 2\n25 4\n6.7 2.5\n0 0\n6.7 -2.5\n25 -4\n75 -2\n100 -0.1\n",
      "S\n100 0.126\n98.3 0.3\n85.36 1.7\n60 4.3\n30 5.9\n10 4.6\n1.7 2.1\n0 0\n"
      "1.7 -2.1\n10 -4.6\n30 -5.9\n60 -4.3\n85.36 -1.7\n98.3 -0.3\n100 -0.126\n",
  };
  for (const std::string& datei : faelle) {
    ProfilDaten d = Lies("s.dat", datei);
    EXPECT_EQ(FormatFixed(Momentenbeiwert(d), 6, 4), "0.0000") << datei;
    EXPECT_EQ(FormatFixed(Nullauftriebswinkel(d), 5, 3), "0.000") << datei;
  }
}

TEST(Woelbung, SameXInAUsedSegmentIsADivisionFault) {
  auto meldung = [](std::string_view datei) -> std::string {
    ProfilDaten d = Lies("p.dat", datei);
    try {
      Momentenbeiwert(d);
    } catch (const Fehler& f) {
      return f.what();
    }
    return "kein Fehler";
  };
  // Flat nose at x = 2: the lower segment from the nose is vertical.
  EXPECT_EQ(meldung("N\n100 0\n50 2\n2 0\n2 -0.3\n50 -1\n100 0\n"),
            "Gleitkommadivision durch Null");
  // The nose written twice: 0 / 0 on the upper side.
  EXPECT_EQ(meldung("N\n100 0\n50 2\n2 0\n2 0\n50 -1\n100 0\n"), "Ungültige Gleitkommaoperation");
  // A blunt trailing edge closed at x = 100 is skipped by the search and harmless.
  EXPECT_EQ(meldung("N\n100 0.5\n50 2\n0 0\n50 -1\n100 -0.5\n100 0\n"), "kein Fehler");
}

TEST(Kontur, RefusesPointSetsWithoutAContour) {
  ProfilDaten d = Lies("p.dat", "N\n100 0\n");
  EXPECT_THROW(Kontur{d}, std::invalid_argument);
}

}  // namespace
}  // namespace tarolin
