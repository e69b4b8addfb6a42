// The airfoil view read back from rendered pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

#include "bild_pruefung.h"
#include "view/farben.h"
#include "view/zeichnung.h"

namespace tarolin {
namespace {

using testing::Bereich;
using testing::Zeilen;

QImage Gerendert(const std::optional<ProfilBild>& profil, QSize groesse = QSize(900, 600)) {
  QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::white);
  QPainter p(&bild);
  ZeichneProfil(p, QRectF(QPointF(0, 0), QSizeF(groesse)), profil);
  return bild;
}

// The drawing without the legend and the coefficients below it.
QRect Zeichenflaeche(const QImage& bild) {
  return QRect(0, 0, bild.width(), bild.height() - 110);
}

std::string Svg(const std::optional<ProfilBild>& profil) {
  return testing::SvgText([&](QPainter& p, const QRectF& r) { ZeichneProfil(p, r, profil); });
}

// A cambered airfoil of eleven points, trailing edge - upper side - nose - lower side, with
// the camber at three stations, as the profile command reports it.
ProfilBild Gewoelbt() {
  ProfilBild b;
  b.name = "probe.dat";
  b.punkte = {{100, 0}, {75, 6},  {50, 10}, {25, 11}, {10, 7}, {0, 0},
              {10, -3}, {25, -3}, {50, -2}, {75, -1}, {100, 0}};
  b.nasenIndex = 5;
  b.stellen = {{75, 6, -1, 2.5f}, {50, 10, -2, 4}, {25, 11, -3, 4}};
  b.cm0 = -0.0712f;
  b.a0 = -2.345f;
  return b;
}

// Column and row of the picture for chord percentages, from the contour's own extent: the
// nose at the leftmost contour pixel, the trailing edge at the rightmost.
struct Lage {
  QRect kontur;
  double massstab;
  double Spalte(double x) const { return kontur.left() + x * massstab; }
};

Lage LageVon(const QImage& bild) {
  Lage l;
  l.kontur = Bereich(bild, Zeichenflaeche(bild), farben::kKontur, 30);
  l.massstab = l.kontur.width() / 100.0;
  return l;
}

TEST(ProfilBild, ShowsContourCamberAboveTheChordAndTheChosenNose) {
  const ProfilBild profil = Gewoelbt();
  const QImage bild = Gerendert(profil);
  testing::Ablegen(bild, "profil_gewoelbt");
  const Lage l = LageVon(bild);
  ASSERT_FALSE(l.kontur.isEmpty());

  // The nose ring sits at the leftmost contour point; its rows give the chord line's row.
  const QRect ring = Bereich(bild, Zeichenflaeche(bild), farben::kNeutralpunkt, 30);
  ASSERT_FALSE(ring.isEmpty());
  EXPECT_NEAR(ring.center().x(), l.kontur.left(), 3);
  const double sehne = ring.center().y();

  // Camber at 50 %: a green dot 4 % of the chord above the chord line, between the contours.
  const int spalte = static_cast<int>(l.Spalte(50) + 0.5);
  const auto gruen = Zeilen(bild, spalte, farben::kWoelbung, 30);
  ASSERT_FALSE(gruen.empty());
  const auto kontur = Zeilen(bild, spalte, farben::kKontur, 30);
  ASSERT_FALSE(kontur.empty());
  EXPECT_LT(kontur.front(), gruen.front());  // upper contour above the camber line
  EXPECT_GT(kontur.back(), gruen.back());    // lower contour below it
  const auto punkt = Zeilen(bild, spalte, farben::kWoelbung, 5);  // the dot's solid core
  ASSERT_FALSE(punkt.empty());
  EXPECT_NEAR((punkt.front() + punkt.back()) / 2.0, sehne - 4 * l.massstab, 2);
  // Same scale both ways: the upper contour at 50 % lies 10 % of the chord above the chord.
  EXPECT_NEAR(kontur.front(), sehne - 10 * l.massstab, 3);

  EXPECT_EQ(testing::Anzahl(bild, bild.rect(), farben::kHinweis), 0);
  const std::string svg = Svg(profil);
  for (const char* text : {"Profil probe.dat", "Momentenbeiwert (cm0) = -0.0712",
                           "Nullauftriebswinkel (a0) = -2.345°", "Nasenpunkt (Punkt 5)"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST(ProfilBild, FileThatTriggeredTheWarningShowsItsTextAndWhereTheNoseWasTaken) {
  ProfilBild profil = Gewoelbt();
  profil.punkte.resize(6);  // the file ends at the nose
  profil.nasenIndex = 5;
  profil.stellen.clear();
  profil.cm0.reset();
  profil.a0.reset();
  profil.warnung = true;
  profil.warnungstext =
      "Fehlerhafte Profildaten !\rBitte Konventionen f\u00fcr\rProfildateien beachten.";
  const QImage bild = Gerendert(profil);
  testing::Ablegen(bild, "profil_warnung");
  EXPECT_GT(testing::Anzahl(bild, QRect(0, 0, bild.width(), 30), farben::kHinweis),
            bild.width() * 10);
  const QRect ring = Bereich(bild, Zeichenflaeche(bild), farben::kNeutralpunkt, 30);
  EXPECT_NEAR(ring.center().x(), LageVon(bild).kontur.left(), 3);

  const std::string svg = Svg(profil);
  for (const char* text :
       {"Problem: Fehlerhafte Profildaten ! Bitte Konventionen für Profildateien beachten.",
        "Momentenbeiwert (cm0) = nicht berechnet", "Nullauftriebswinkel (a0) = nicht berechnet"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST(ProfilBild, PointsThatAreNoNumbersOrFarOutAreDrawnWithoutBreakingThePicture) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    const char* name;
    std::vector<ProfilPunkt> punkte;
    int nasenIndex;
    bool ring;  // a nose ring is expected
  };
  const Fall faelle[] = {
      {"no points", {}, 0, false},
      {"nose index beyond the points", {{100, 0}, {0, 0}, {100, 0}}, 7, false},
      {"negative nose index", {{100, 0}, {0, 0}, {100, 0}}, -1, false},
      {"infinite and NaN points", {{100, 0}, {inf, 3}, {0, nan}, {0, 0}, {100, 0}}, 3, true},
      {"coordinates in mm, not percent", {{1000, 0}, {0, 0}, {1000, -5}}, 1, true},
  };
  for (const auto& f : faelle) {
    ProfilBild b;
    b.name = "x.koo";
    b.punkte = f.punkte;
    b.nasenIndex = f.nasenIndex;
    b.stellen = {{50, nan, 0, 0}, {25, 1, -1, 0}};
    const QImage bild = Gerendert(b);
    // The contour, when there are points, stays inside the drawing area.
    const QRect flaeche = Zeichenflaeche(bild);
    EXPECT_EQ(Bereich(bild, flaeche, farben::kKontur, 30).isEmpty(), f.punkte.empty()) << f.name;
    EXPECT_TRUE(
        flaeche.adjusted(1, 1, -1, -1).contains(Bereich(bild, flaeche, farben::kKontur, 30)) ||
        f.punkte.empty())
        << f.name;
    EXPECT_EQ(!Bereich(bild, flaeche, farben::kNeutralpunkt, 30).isEmpty(), f.ring) << f.name;
  }
}

TEST(ProfilBild, WithoutAFileShowsOnlyAHint) {
  EXPECT_TRUE(Bereich(Gerendert(std::nullopt), farben::kKontur, 30).isEmpty());
  EXPECT_TRUE(Bereich(Gerendert(std::nullopt), farben::kWoelbung, 30).isEmpty());
  EXPECT_NE(Svg(std::nullopt).find("Noch kein Profil"), std::string::npos);
}

}  // namespace
}  // namespace tarolin
