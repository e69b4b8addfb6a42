// The airfoil view read back from rendered pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

#include "airfoil/profile_command.h"
#include "bild_pruefung.h"
#include "core/fehlerbericht.h"
#include "support/memory_form.h"
#include "support/testdaten.h"
#include "view/farben.h"
#include "view/profil_zeichnung.h"

namespace tarolin {
namespace {

using testing::Bereich;
using testing::Zeilen;

QImage Gerendert(const std::optional<ProfilDaten>& profil, QSize groesse = QSize(900, 600)) {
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

std::string Svg(const std::optional<ProfilDaten>& profil) {
  return testing::SvgText([&](QPainter& p, const QRectF& r) { ZeichneProfil(p, r, profil); });
}

// Points (x, y) in percent of the chord into the reader's table.
void Punkte(ProfilDaten& d, const std::vector<std::pair<float, float>>& punkte) {
  d.ProfilX.clear();
  d.ProfilY.clear();
  for (const auto& [x, y] : punkte) {
    d.ProfilX.push_back(x);
    d.ProfilY.push_back(y);
  }
  d.LetzterPunkt = static_cast<int>(punkte.size()) - 1;
}

// A cambered airfoil of eleven points, trailing edge - upper side - nose - lower side, with
// the camber at three stations (the a0 sum repeating one of them), as the reader reports it.
ProfilDaten Gewoelbt() {
  ProfilDaten b;
  b.name = "probe.dat";
  Punkte(b, {{100, 0},
             {75, 6},
             {50, 10},
             {25, 11},
             {10, 7},
             {0, 0},
             {10, -3},
             {25, -3},
             {50, -2},
             {75, -1},
             {100, 0}});
  b.NasenIndex = 5;
  b.stuetzwerte = {
      {6, 75, 6, -1, 2.5f}, {7, 50, 10, -2, 4}, {8, 25, 11, -3, 4}, {0, 50, 10, -2, 4}};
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

TEST(ProfilZeichnung, ShowsContourCamberAboveTheChordAndTheChosenNose) {
  const ProfilDaten profil = Gewoelbt();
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

TEST(ProfilZeichnung, FileThatTriggeredTheWarningShowsItsTextAndWhy) {
  ProfilDaten profil = Gewoelbt();
  profil.ProfilX.resize(6);  // the file ends at the nose
  profil.ProfilY.resize(6);
  profil.LetzterPunkt = 5;
  profil.NasenIndex = 5;
  profil.stuetzwerte.clear();
  profil.cm0.reset();
  profil.a0.reset();
  profil.warnungGezeigt = true;
  const QImage bild = Gerendert(profil);
  testing::Ablegen(bild, "profil_warnung");
  EXPECT_GT(testing::Anzahl(bild, QRect(0, 0, bild.width(), 30), farben::kHinweis),
            bild.width() * 10);
  EXPECT_TRUE(Bereich(bild, farben::kKontur, 30).isEmpty());

  const std::string svg = Svg(profil);
  EXPECT_NE(
      svg.find("Problem: Fehlerhafte Profildaten ! Bitte Konventionen für Profildateien beachten."),
      std::string::npos);
  // The reader's own reason (the picture may break it into lines: its first words).
  EXPECT_NE(svg.find("Keine Profilkontur gefunden: vor oder"), std::string::npos);
  EXPECT_EQ(svg.find("Momentenbeiwert"), std::string::npos);
}

TEST(ProfilZeichnung, FileTurnedOntoItsChordLineSaysSoAboveTheDrawing) {
  MemoryForm form;
  form.dialoge.antworten.push_back(
      DateiWahl{tarolin::testing::Testdaten("airfoil/layouts/naca2412_gedreht.dat"), 2});
  std::optional<ProfilDaten> gelesen;
  Ausfuehren(form, [&] { gelesen = Button2MouseDown(form); });
  ASSERT_TRUE(gelesen);
  EXPECT_TRUE(form.dialoge.eintraege.size() == 1);  // the file dialog only: no box
  const QImage bild = Gerendert(gelesen);
  testing::Ablegen(bild, "profil_gedreht");
  EXPECT_GT(testing::Anzahl(bild, QRect(0, 0, bild.width(), 30), farben::kHinweis),
            bild.width() * 10);
  EXPECT_FALSE(Bereich(bild, farben::kKontur, 30).isEmpty());
  const std::string svg = Svg(gelesen);
  EXPECT_NE(svg.find("Profil auf die Sehne gedreht: 1.6°."), std::string::npos);
  EXPECT_NE(svg.find("Momentenbeiwert (cm0) = -0.0530"), std::string::npos);
}

TEST(ProfilZeichnung, OddButDrawablePointsStayInsideTheDrawingArea) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    const char* name;
    std::vector<std::pair<float, float>> punkte;
    int nasenIndex;
    bool ring;  // a nose ring is expected
  };
  const Fall faelle[] = {
      {"nose index beyond the points", {{100, 0}, {50, 4}, {0, 0}, {50, -3}, {100, 0}}, 7, false},
      {"negative nose index", {{100, 0}, {50, 4}, {0, 0}, {50, -3}, {100, 0}}, -1, false},
      {"nose index on the lower side", {{100, 0}, {50, 4}, {0, 0}, {50, -3}, {100, 0}}, 3, true},
  };
  for (const auto& f : faelle) {
    ProfilDaten b;
    b.name = "x.koo";
    Punkte(b, f.punkte);
    b.NasenIndex = f.nasenIndex;
    // A station that is no number is left out; the other one is drawn.
    b.stuetzwerte = {{6, 50, nan, 0, 0}, {7, 25, 1, -1, 0}};
    const QImage bild = Gerendert(b);
    const QRect flaeche = Zeichenflaeche(bild);
    const QRect kontur = Bereich(bild, flaeche, farben::kKontur, 30);
    ASSERT_FALSE(kontur.isEmpty()) << f.name;
    EXPECT_TRUE(flaeche.adjusted(1, 1, -1, -1).contains(kontur)) << f.name;
    EXPECT_EQ(!Bereich(bild, flaeche, farben::kNeutralpunkt, 30).isEmpty(), f.ring) << f.name;
  }
}

TEST(ProfilZeichnung, PointsThatCannotBeAnAirfoilGiveANoteInsteadOfALineOrNumbers) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    const char* name;
    std::vector<std::pair<float, float>> punkte;
    std::string konturFehler;
    const char* grund;  // part of the note
  };
  const Fall faelle[] = {
      {"no points", {}, "", "keine Koordinatenpaare"},
      {"one point", {{0, 0}}, "", "weniger als fünf Koordinatenpaare"},
      {"infinite point",
       {{100, 0}, {inf, 3}, {0, 0}, {50, -3}, {100, 0}},
       "",
       "Punkt 1: keine endliche Zahl"},
      {"NaN point",
       {{100, 0}, {0, nan}, {0, 0}, {50, -3}, {100, 0}},
       "",
       "Punkt 1: keine endliche"},
      {"far outside the chord (the finding far-point.dat)",
       {{100, 0}, {50, 6}, {1e15f, 0.5f}, {0, 0}, {-2e14f, -0.3f}, {100, 0}},
       "",
       "vor oder hinter der Nase"},
      {"huge and tiny alternating (the finding hang.dat)",
       {{-1.9e15f, -3.7e-27f}, {-3.7e-27f, -1.9e15f}, {-1.9e15f, -3.7e-27f}, {0, 0}, {1, 1}},
       "",
       "Punkt 1: der Punkt mit y = -1.9e+15"},
      {"coordinates in mm, not percent",
       {{1000, 0}, {500, 40}, {0, 0}, {500, -30}, {1000, -5}},
       "",
       "Punkt 0: der Punkt mit x = 1000"},
      {"all at one chord station",
       {{50, 0}, {50, 5}, {50, -5}, {50, 1}, {50, 2}},
       "",
       "derselben x-Koordinate"},
      {"a scribble up and down along the chord",
       {{100, 0},
        {90, 40},
        {80, -40},
        {70, 40},
        {60, -40},
        {50, 40},
        {40, -40},
        {30, 40},
        {20, -40},
        {10, 40},
        {0, 0},
        {50, -3},
        {100, 0}},
       "",
       "hin und her"},
      {"the reader's check failed",
       {{100, 0}, {0, 0}, {100, 0}},
       "Die Kontur verlässt die Profiltiefe",
       "Die Kontur verlässt die Profiltiefe."},
  };
  for (const auto& f : faelle) {
    ProfilDaten b = Gewoelbt();
    Punkte(b, f.punkte);
    b.NasenIndex = 0;
    b.konturFehler = f.konturFehler;
    b.cm0 = 179088308305920.0f;
    const QImage bild = Gerendert(b);
    if (&f == &faelle[4]) testing::Ablegen(bild, "profil_weit_draussen");
    EXPECT_TRUE(Bereich(bild, farben::kKontur, 30).isEmpty()) << f.name;
    EXPECT_TRUE(Bereich(bild, farben::kWoelbung, 30).isEmpty()) << f.name;
    EXPECT_TRUE(Bereich(bild, farben::kNeutralpunkt, 30).isEmpty()) << f.name;
    const std::string svg = Svg(b);
    EXPECT_NE(svg.find("Die Datei ließ sich nicht als Profil zeichnen."), std::string::npos)
        << f.name;
    EXPECT_NE(svg.find(f.grund), std::string::npos) << f.name;
    EXPECT_NE(svg.find("Profil probe.dat"), std::string::npos) << f.name;
    EXPECT_EQ(svg.find("Momentenbeiwert"), std::string::npos) << f.name;
  }
}

TEST(ProfilZeichnung, FileRefusedByTheReaderShowsItsReasonInsteadOfAContour) {
  // Through the command, as the window does: the two damaged files found by users and fuzzing.
  for (const char* datei : {"weit_aussen.dat", "haengt.dat"}) {
    SCOPED_TRACE(datei);
    MemoryForm form;
    form.dialoge.antworten.push_back(
        DateiWahl{tarolin::testing::Testdaten(std::string("airfoil/layouts/") + datei), 2});
    std::optional<ProfilDaten> gelesen;
    Ausfuehren(form, [&] { gelesen = Button2MouseDown(form); });
    ASSERT_TRUE(gelesen);
    ASSERT_FALSE(gelesen->konturFehler.empty());
    const QImage bild = Gerendert(gelesen);
    EXPECT_TRUE(Bereich(bild, farben::kKontur, 30).isEmpty());
    EXPECT_TRUE(Bereich(bild, farben::kWoelbung, 30).isEmpty());
    const std::string svg = Svg(gelesen);
    EXPECT_NE(svg.find("Die Datei ließ sich nicht als Profil zeichnen."), std::string::npos);
    // The reason as the reader gave it (the picture may break it into lines: its first words).
    EXPECT_NE(svg.find(gelesen->konturFehler.substr(0, 12)), std::string::npos) << svg;
    EXPECT_EQ(svg.find("Momentenbeiwert"), std::string::npos);
  }
}

TEST(ProfilZeichnung, WithoutAFileShowsOnlyAHint) {
  EXPECT_TRUE(Bereich(Gerendert(std::nullopt), farben::kKontur, 30).isEmpty());
  EXPECT_TRUE(Bereich(Gerendert(std::nullopt), farben::kWoelbung, 30).isEmpty());
  EXPECT_NE(Svg(std::nullopt).find("Noch kein Profil"), std::string::npos);
}

}  // namespace
}  // namespace tarolin
