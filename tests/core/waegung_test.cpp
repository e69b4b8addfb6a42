// Weighing on two supports, the position against the recommended range, the static margin and
// the ballast: worked cases checked by hand, and every case that must give a message instead of
// a number.
#include "core/waegung.h"
#include "core/empfehlung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarolin {
namespace {

// Inputs typed as the user types them, read as the window reads them.
Waegung Gewogen(const char* x1, const char* x2, const char* m1, const char* m2) {
  return {ParseReal(x1), ParseReal(x2), ParseReal(m1), ParseReal(m2)};
}

std::string Meldung(const auto& rechnung) {
  try {
    rechnung();
  } catch (const Fehler& e) {
    return e.what();
  }
  return "(keine Meldung)";
}

// Model with tail: mean chord 200, Russow's neutral point 130 the front of the three methods, so
// the range runs from 130 - 0.16 × 200 = 98 to 130 - 0.08 × 200 = 114, middle 106.
Grundriss MitLeitwerk() {
  Grundriss g;
  g.mitLeitwerk = true;
  g.abstand = 800;
  g.mittlTiefeF = 200;
  g.npF = 100;
  g.npRussow = 130;
  g.npSchenk = 140;  // not the ones the margin uses
  g.npAltenkirch = 135;
  return g;
}

// Flying wing: mean chord 200, wing neutral point 50, range 50 - 16 = 34 to 50 - 8 = 42.
Grundriss Nurfluegel() {
  Grundriss g;
  g.mittlTiefeF = 200;
  g.npF = 50;
  g.npRussow = 130;  // left over from an earlier run with a tail: not used
  return g;
}

TEST(Auswerten, WorkedCasesCheckedByHand) {
  struct Fall {
    Waegung w;
    double masse, schwerpunkt;
  };
  const Fall faelle[] = {
      // 600 + 200 = 800 g; (600 × -50 + 200 × 250) / 800 = 20000 / 800 = 25 mm.
      {Gewogen("-50", "250", "600", "200"), 800, 25},
      // The same stand entered the other way round gives the same result.
      {Gewogen("250", "-50", "200", "600"), 800, 25},
      // (450 × 0 + 150 × 300) / 600 = 75.
      {Gewogen("0", "300", "450", "150"), 600, 75},
      // All the weight on one support: the CG is over it.
      {Gewogen("20", "120", "0", "500"), 500, 120},
      // (412.5 × -30.5 + 87.5 × 180) / 500 = 3168.75 / 500 = 6.3375.
      {Gewogen("-30.5", "180", "412.5", "87.5"), 500, 6.3375},
  };
  for (const auto& f : faelle) {
    const Schwerpunktmessung m = Auswerten(f.w);
    EXPECT_EQ(m.masse, static_cast<float>(f.masse)) << f.schwerpunkt;
    EXPECT_EQ(m.schwerpunkt, static_cast<float>(f.schwerpunkt)) << f.schwerpunkt;
  }
}

TEST(Auswerten, ImpossibleWeighingsGiveAMessageNotANumber) {
  struct Fall {
    Waegung w;
    const char* meldung;
  };
  const Fall faelle[] = {
      {Gewogen("-50", "250", "-1", "200"),
       "Waage vorn zeigt weniger als 0 g an: bitte die Anzeige prüfen."},
      {Gewogen("-50", "250", "600", "-0.5"),
       "Waage hinten zeigt weniger als 0 g an: bitte die Anzeige prüfen."},
      {Gewogen("100", "100", "600", "200"),
       "Auflage vorn und Auflage hinten liegen an derselben Stelle: so lässt sich der "
       "Schwerpunkt nicht bestimmen."},
      {Gewogen("-50", "250", "0", "0"), "Die Gesamtmasse muss größer als 0 g sein."},
      {Gewogen("-50", "250", "", "-0"), "Die Gesamtmasse muss größer als 0 g sein."},
      // Too large for a float when stored, or already infinite when read.
      {Gewogen("1e39", "250", "600", "200"), "Auflage vorn: die Zahl ist zu groß."},
      {Gewogen("-50", "-1e39", "600", "200"), "Auflage hinten: die Zahl ist zu groß."},
      {Gewogen("-50", "250", "1e99999999", "200"), "Waage vorn: die Zahl ist zu groß."},
      {Gewogen("-50", "250", "600", "1e39"), "Waage hinten: die Zahl ist zu groß."},
      // Each reading fits a float, their sum does not.
      {Gewogen("-50", "250", "3e38", "3e38"), "Gesamtmasse: die Zahl ist zu groß."},
  };
  for (const auto& f : faelle) EXPECT_EQ(Meldung([&] { Auswerten(f.w); }), f.meldung);
}

TEST(LageGegen, AheadInsideAndBehindTheRangeWithBothEndsInside) {
  const SchwerpunktBereich bereich = *EmpfehlungVon(MitLeitwerk()).bereich;
  ASSERT_EQ(bereich.vorn, 98);
  ASSERT_EQ(bereich.hinten, 114);
  struct Fall {
    Real schwerpunkt;
    Bereichslage lage;
    Real abstand;
  };
  const Fall faelle[] = {
      {25, Bereichslage::Davor, 73},     {97.5, Bereichslage::Davor, 0.5},
      {98, Bereichslage::Innerhalb, 0},  {106, Bereichslage::Innerhalb, 0},
      {114, Bereichslage::Innerhalb, 0}, {120, Bereichslage::Dahinter, 6},
      {-40, Bereichslage::Davor, 138},
  };
  for (const auto& f : faelle) {
    const LageZumBereich l = LageGegen(f.schwerpunkt, bereich);
    EXPECT_EQ(l.lage, f.lage) << static_cast<double>(f.schwerpunkt);
    EXPECT_EQ(l.abstand, f.abstand) << static_cast<double>(f.schwerpunkt);
  }
  // Flying wing: 34 to 42.
  EXPECT_EQ(LageGegen(43, *EmpfehlungVon(Nurfluegel()).bereich).lage, Bereichslage::Dahinter);
  EXPECT_EQ(LageGegen(34, *EmpfehlungVon(Nurfluegel()).bereich).lage, Bereichslage::Innerhalb);
}

TEST(Stabilitaetsmass, AgainstRussowWithTailAndTheWingsOwnNeutralPointWithout) {
  struct Fall {
    Grundriss g;
    Real schwerpunkt;
    double prozent;
  };
  const Fall faelle[] = {
      {MitLeitwerk(), 25, 52.5},  // (130 - 25) / 200 × 100
      {MitLeitwerk(), 106, 12},   // the middle of the range: between 16 and 8
      {MitLeitwerk(), 140, -5},   // behind the neutral point: unstable, negative
      {Nurfluegel(), 25, 12.5},   // (50 - 25) / 200 × 100
      {Nurfluegel(), 38, 6},      // the middle of 8 % and 4 %
  };
  for (const auto& f : faelle)
    EXPECT_DOUBLE_EQ(static_cast<double>(Stabilitaetsmass(f.schwerpunkt, f.g)), f.prozent)
        << static_cast<double>(f.schwerpunkt);

  Grundriss ohneTiefe = MitLeitwerk();
  ohneTiefe.mittlTiefeF = 0;
  EXPECT_EQ(Meldung([&] { Stabilitaetsmass(25, ohneTiefe); }),
            "Die mittlere Flügeltiefe des letzten Laufs ist 0: kein Stabilitätsmaß.");
}

TEST(BereichsMitte, IsTheDefaultTargetBetweenBothMargins) {
  EXPECT_EQ(BereichsMitte(*EmpfehlungVon(MitLeitwerk()).bereich), 106);
  EXPECT_EQ(BereichsMitte(*EmpfehlungVon(Nurfluegel()).bereich), 38);
}

TEST(BallastFuer, WorkedCasesCheckedByHand) {
  const Schwerpunktmessung gemessen{800, 25};  // the worked weighing
  struct Fall {
    Real ziel, ort;
    double masse, neueMasse;
  };
  const Fall faelle[] = {
      // Tail ballast: 800 × (50 - 25) / (250 - 50) = 100 g; (800 × 25 + 100 × 250) / 900 = 50.
      {50, 250, 100, 900},
      // Nose ballast: 800 × (10 - 25) / (-100 - 10) = 12000 / 110 = 109.0909... g.
      {10, -100, 12000.0 / 110, 800 + 12000.0 / 110},
      // To the middle of the range: 800 × 81 / 294.
      {106, 400, 800.0 * 81 / 294, 800 + 800.0 * 81 / 294},
      // Already there: no ballast, wherever it would go.
      {25, 300, 0, 800},
      {25, -100, 0, 800},
  };
  for (const auto& f : faelle) {
    const Ballast b = BallastFuer(gemessen, f.ziel, f.ort);
    EXPECT_EQ(b.ort, static_cast<float>(f.ort));
    EXPECT_FLOAT_EQ(b.masse, static_cast<float>(f.masse)) << static_cast<double>(f.ziel);
    EXPECT_FLOAT_EQ(b.neueMasse, static_cast<float>(f.neueMasse)) << static_cast<double>(f.ziel);
    EXPECT_FALSE(std::signbit(b.masse)) << "no -0.0 on screen";
    // The ballast really moves the centre of gravity to the target.
    const double neu = (800.0 * 25 + b.masse * static_cast<double>(f.ort)) / b.neueMasse;
    EXPECT_NEAR(neu, static_cast<double>(f.ziel), 1e-4);
  }
}

TEST(BallastFuer, BallastThatCannotReachTheTargetGivesAMessage) {
  const Schwerpunktmessung gemessen{800, 25};
  const std::string hinter =
      "Der Ballastort muss hinter dem Zielschwerpunkt liegen: Ballast an dieser Stelle bringt "
      "den Schwerpunkt nicht dorthin.";
  const std::string vor =
      "Der Ballastort muss vor dem Zielschwerpunkt liegen (die Nase ist negativ): Ballast an "
      "dieser Stelle bringt den Schwerpunkt nicht dorthin.";
  struct Fall {
    Schwerpunktmessung messung;
    Real ziel, ort;
    std::string meldung;
  };
  const Fall faelle[] = {
      {gemessen, 50, 50,
       "Zielschwerpunkt und Ballastort sind gleich: der Ballast muss weiter vom Schwerpunkt "
       "entfernt liegen als das Ziel."},
      {gemessen, 50, -100, hinter},  // nose ballast moves the CG forward, away from 50
      {gemessen, 50, 40, hinter},    // between CG and target: pulls, but never gets there
      {gemessen, 10, 200, vor},
      {gemessen, 10, 20, vor},
      {{0, 25}, 50, 250, "Die Gesamtmasse muss größer als 0 g sein."},
      {gemessen, ParseReal("1e39"), 250, "Zielschwerpunkt: die Zahl ist zu groß."},
      {gemessen, 50, ParseReal("-1e39"), "Ballastort: die Zahl ist zu groß."},
      // 3e38 × 100 / 1 g does not fit a float.
      {{3e38f, 0}, 100, 101, "Ballastmasse: die Zahl ist zu groß."},
      // 3e38 g of ballast fits, the new total of 6e38 g does not.
      {{3e38f, 0}, 100, 200, "Neue Gesamtmasse: die Zahl ist zu groß."},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Meldung([&] { BallastFuer(f.messung, f.ziel, f.ort); }), f.meldung)
        << static_cast<double>(f.ziel) << " " << static_cast<double>(f.ort);
}

}  // namespace
}  // namespace tarolin
