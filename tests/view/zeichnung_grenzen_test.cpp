// Drawings stay bounded whatever they are given: everything is cut to the picture's
// surroundings before it reaches the painter, and the inputs that once hung the program paint
// in well under a second.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include "airfoil/kontur_leser.h"
#include "airfoil/profile.h"
#include "fuzz/fuzz_zeichnung_eingabe.h"
#include "support/testdaten.h"
#include "view/ausschnitt.h"
#include "view/draufsicht.h"
#include "view/profil_szene.h"
#include "view/zeichnung.h"

namespace tarolin {
namespace {

const QRectF kBild(0, 0, 400, 300);

bool Innen(const Ausschnitt& a, QPointF p) {
  const QRectF g = a.Grenze().adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
  return g.contains(p);
}

TEST(Ausschnitt, SegmentsArePartlyKeptOrDroppedAndNeverLeaveTheBounds) {
  const Ausschnitt a(kBild, 0);
  struct Fall {
    const char* name;
    QPointF von, bis;
    std::optional<QLineF> erwartet;
  };
  const Fall faelle[] = {
      {"inside", {10, 10}, {20, 30}, QLineF(10, 10, 20, 30)},
      {"crossing from far left to far right", {-1e7, 150}, {1e7, 150}, QLineF(0, 150, 400, 150)},
      {"entering from above", {100, -1e7}, {100, 100}, QLineF(100, 0, 100, 100)},
      {"wholly outside", {-10, -10}, {-10, 500}, std::nullopt},
      {"passing by a corner", {-100, 50}, {50, -100}, std::nullopt},
  };
  for (const auto& f : faelle) {
    const auto linie = a.Strecke(f.von, f.bis);
    ASSERT_EQ(linie.has_value(), f.erwartet.has_value()) << f.name;
    if (!linie) continue;
    EXPECT_NEAR(linie->x1(), f.erwartet->x1(), 1e-6) << f.name;
    EXPECT_NEAR(linie->y1(), f.erwartet->y1(), 1e-6) << f.name;
    EXPECT_NEAR(linie->x2(), f.erwartet->x2(), 1e-6) << f.name;
    EXPECT_NEAR(linie->y2(), f.erwartet->y2(), 1e-6) << f.name;
  }
}

TEST(Ausschnitt, APolylineLeavingAndComingBackSplitsIntoPartsThatKeepTheirCourse) {
  const Ausschnitt a(kBild, 0);
  // In, far out to the right, back in, out below: two parts, each cut at the border.
  const QPolygonF linie{{100, 100}, {1e7, 100}, {200, 200}, {200, 1e7}};
  const auto teile = a.Linie(linie);
  ASSERT_EQ(teile.size(), 2u);
  EXPECT_EQ(teile[0].front(), QPointF(100, 100));
  EXPECT_NEAR(teile[0].back().x(), 400, 1e-6);
  EXPECT_NEAR(teile[1].front().x(), 400, 1e-6);
  EXPECT_NEAR(teile[1].back().y(), 300, 1e-6);
  // The corner at (200, 200) is kept: the line is cut, not reduced to its points inside.
  EXPECT_TRUE(teile[1].contains(QPointF(200, 200)));

  // A dense line keeps about one point per half pixel of its length, and both ends.
  QPolygonF dicht;
  for (int i = 0; i <= 100000; ++i) dicht << QPointF(10 + i * 1e-3, 50);
  const auto duenn = a.Linie(dicht);
  ASSERT_EQ(duenn.size(), 1u);
  EXPECT_LE(duenn[0].size(), 202);
  EXPECT_EQ(duenn[0].front(), QPointF(10, 50));
  EXPECT_EQ(duenn[0].back(), QPointF(110, 50));
}

TEST(Ausschnitt, OutlinesAreCutToTheBoundsKeepingTheAreaInside) {
  const Ausschnitt a(kBild, 0);
  const QPolygonF riesig{{-1e7, -1e7}, {1e7, -1e7}, {1e7, 1e7}, {-1e7, 1e7}};
  EXPECT_EQ(a.Flaeche(riesig).boundingRect(), kBild);
  const QPolygonF draussen{{-50, -50}, {-10, -50}, {-10, -10}};
  EXPECT_TRUE(a.Flaeche(draussen).isEmpty());
  const QPolygonF innen{{10, 10}, {50, 10}, {50, 50}};
  EXPECT_EQ(a.Flaeche(innen), innen);
}

// Everything the top view hands to the painter lies within the picture's surroundings.
void PruefeGrundriss(const Draufsicht& d, const char* name) {
  const GrundrissSzene& s = d.grundriss;
  const Ausschnitt a(s.rahmen);
  EXPECT_TRUE(std::isfinite(static_cast<double>(s.massstab)) && s.massstab > 0) << name;
  for (const auto& f : s.flaechen)
    for (const QPointF& p : f.umriss) EXPECT_TRUE(Innen(a, p)) << name;
  for (const auto& m : s.tiefen) {
    if (m.sehne) {
      EXPECT_TRUE(Innen(a, m.sehne->p1()) && Innen(a, m.sehne->p2())) << name;
    }
    if (m.neutralpunkt) {
      EXPECT_TRUE(Innen(a, *m.neutralpunkt)) << name;
    }
  }
  for (const QLineF& l : s.npMarken) EXPECT_TRUE(Innen(a, l.p1()) && Innen(a, l.p2())) << name;
  for (const auto* spalte : {&s.links, &s.rechts})
    for (const auto& b : *spalte) EXPECT_TRUE(Innen(a, b.ziel)) << name;
  if (s.band) {
    EXPECT_TRUE(Innen(a, s.band->topLeft()) && Innen(a, s.band->bottomRight())) << name;
  }
  if (s.achse) {
    EXPECT_TRUE(Innen(a, s.achse->p1()) && Innen(a, s.achse->p2())) << name;
  }
  EXPECT_LE(s.massstabPixel, s.rahmen.width()) << name;
  if (d.wirbelgitter && d.wirbelgitter->marke) {
    const QLineF& l = *d.wirbelgitter->marke;
    EXPECT_TRUE(Innen(a, l.p1()) && Innen(a, l.p2())) << name;
  }
  if (d.wirbelgitter && d.wirbelgitter->bereich) {
    const QRectF& r = *d.wirbelgitter->bereich;
    EXPECT_TRUE(Innen(a, r.topLeft()) && Innen(a, r.bottomRight())) << name;
  }
}

TEST(GrundrissSzene, ExtremeButFiniteModelsStayWithinThePicture) {
  struct Fall {
    const char* name;
    float spann, tiefe, pfeil, np;
    int anzahl;
  };
  const Fall faelle[] = {
      {"largest floats", 3.4e38f, 3.4e38f, -3.4e38f, 3.4e38f, 2},
      {"smallest floats", 1e-38f, 1e-45f, 1e-38f, -1e-40f, 2},
      {"tiny wing, neutral point far behind", 1e-6f, 1e-6f, 0, 3e38f, 2},
      {"station count beyond the arrays", 1000, 200, 10, 50, 6},
  };
  for (const auto& f : faelle) {
    Grundriss g;
    g.mitLeitwerk = true;
    for (Flaeche* fl : {&g.fluegel, &g.leitwerk}) {
      fl->anzahl = f.anzahl;
      fl->spannweite = {0, f.spann / 2, f.spann, 0, f.spann};
      fl->tiefe = {f.tiefe, f.tiefe / 2, f.tiefe / 3, 0, f.tiefe};
      fl->pfeilung = {0, f.pfeil, f.pfeil, 0, f.pfeil};
    }
    g.abstand = -f.np;
    g.mittlTiefeF = g.mittlTiefeHLW = f.tiefe;
    g.npF = g.npHLW = g.npSchenk = g.npAltenkirch = g.npRussow = f.np;
    PruefeGrundriss(DraufsichtVon({g, true}, kBild, QFont()), f.name);
    // The vortex lattice's marks at the same extremes.
    const Real np = f.np, tiefe = f.tiefe;
    const WirbelgitterMarke marke{-np, -np - 0.16L * tiefe, -np - 0.08L * tiefe, 16, 8};
    const Draufsicht d = DraufsichtVon({g, true}, kBild, QFont(), {}, marke);
    EXPECT_TRUE(d.wirbelgitter) << f.name;
    PruefeGrundriss(d, f.name);
  }
}

TEST(ProfilSzene, ManyPointsAreThinnedToWhatThePixelsShow) {
  // The reader's limit of points along a real airfoil: a line, no dots, one ring.
  ProfilDaten d;
  d.name = "dicht.dat";
  for (int i = 0; i < kHoechstePunktzahl; ++i) {
    const double t = 2 * M_PI * i / (kHoechstePunktzahl - 1);
    d.ProfilX.push_back(static_cast<float>(50 * (1 + std::cos(t))));
    d.ProfilY.push_back(static_cast<float>(6 * std::sin(t)));
  }
  d.LetzterPunkt = kHoechstePunktzahl - 1;
  d.NasenIndex = kHoechstePunktzahl / 2;
  const ProfilSzene s = ProfilSzeneVon(d, kBild, QFont());
  ASSERT_FALSE(s.nichtZeichenbar);
  EXPECT_TRUE(s.konturPunkte.empty());
  EXPECT_TRUE(s.nase);
  int punkte = 0;
  for (const auto& teil : s.kontur) punkte += static_cast<int>(teil.size());
  EXPECT_GT(punkte, 100);
  EXPECT_LT(punkte, 2000);  // the contour is about 2.1 × 380 px long
}

// Paints `profil` and `stand` into a picture as the window does and returns the seconds taken.
double Sekunden(const GrundrissStand& stand, const ProfilDaten& profil, QSize groesse) {
  QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
  const auto anfang = std::chrono::steady_clock::now();
  {
    QPainter p(&bild);
    ZeichneGrundriss(p, QRectF(QPointF(0, 0), QSizeF(groesse)), stand);
    ZeichneProfil(p, QRectF(QPointF(0, 0), QSizeF(groesse)), profil);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

// A guard against hangs, not a speed test: each of these once took seconds to minutes.
TEST(ZeichnungGrenzen, InputsThatHungThePaintingFinishInAGenerousTime) {
  constexpr double kGrenze = 5;
  QFile datei(QString::fromStdString(
      tarolin::testing::Testdaten("fuzz_zeichnung/drawing-timeout-profile.bin")));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray bytes = datei.readAll();
  const auto eingabe = testing::EingabeAus(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           static_cast<std::size_t>(bytes.size()));
  for (QSize groesse : {QSize(240, 180), QSize(940, 600)})
    EXPECT_LT(Sekunden(eingabe.stand, eingabe.profil, groesse), kGrenze);

  // The points of the damaged airfoil file hang.dat, 250 alternating huge and tiny ones, as the
  // first reading of airfoil files took them (the reader now refuses the file).
  ProfilDaten hang;
  for (int i = 0; i < 250; ++i) {
    hang.ProfilX.push_back(i % 2 ? -3.7e-27f : -1.9e15f);
    hang.ProfilY.push_back(i % 2 ? -1.9e15f : -3.7e-27f);
  }
  hang.LetzterPunkt = 249;
  EXPECT_LT(Sekunden(eingabe.stand, hang, QSize(940, 600)), kGrenze);
  EXPECT_TRUE(KonturUrteil(hang));

  // The reader's limit of points, scattered over the whole float range.
  ProfilDaten wild;
  std::mt19937 zufall(13);
  std::uniform_real_distribution<float> exponent(-38, 38);
  for (int i = 0; i < kHoechstePunktzahl; ++i) {
    wild.ProfilX.push_back((i % 2 ? -1 : 1) * std::pow(10.0f, exponent(zufall)));
    wild.ProfilY.push_back((i % 3 ? -1 : 1) * std::pow(10.0f, exponent(zufall)));
  }
  wild.LetzterPunkt = kHoechstePunktzahl - 1;
  EXPECT_LT(Sekunden(eingabe.stand, wild, QSize(940, 600)), kGrenze);
}

}  // namespace
}  // namespace tarolin
