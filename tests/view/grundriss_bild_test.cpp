// The top view read back from rendered pictures, the way a builder checks a drawing: is the
// tail behind the wing, is the CG band in front of the neutral point, is everything to scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "bild_pruefung.h"
#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "view/farben.h"
#include "view/grundriss_zeichnung.h"

namespace tarolin {
namespace {

using testing::Bereich;
using testing::Nahe;
using testing::Zeilen;

// Large enough that a millimetre is about a pixel, so positions can be checked to a few mm.
QImage Gerendert(const GrundrissStand& stand, QSize groesse = QSize(1600, 1100)) {
  QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::white);
  QPainter p(&bild);
  ZeichneGrundriss(p, QRectF(QPointF(0, 0), QSizeF(groesse)), stand);
  return bild;
}

GrundrissStand NachRechnung(void (*modell)(MemoryForm&)) {
  MemoryApp app;
  modell(app.form);
  app.Ausfuehren(Button1MouseDown);
  EXPECT_TRUE(app.zustand.grundriss.letzter);
  return app.zustand.grundriss;
}

// Rows of a column outside the wing where the CG band is: the band over the white background
// and its edge lines, which are the band's colour drawn opaque.
std::vector<int> BandZeilen(const QImage& bild, int spalte) {
  std::vector<int> zeilen;
  for (int y = 0; y < bild.height(); ++y) {
    const QRgb c = bild.pixel(spalte, y);
    if (qRed(c) >= 245 && qGreen(c) >= 130 && qGreen(c) <= 215 && qBlue(c) <= 160)
      zeilen.push_back(y);
  }
  return zeilen;
}

// Where the picture puts the model: the wing's box gives the axis column and, from its width
// against the span, the scale in px per mm; the first drawn row beside the axis is the root's
// leading edge.
struct Lage {
  QRect fluegel;
  int achse = 0;
  double nase = 0;
  double massstab = 0;
  double Zeile(double xMm) const { return nase + xMm * massstab; }
};

Lage LageVon(const QImage& bild, double spannweite) {
  Lage l;
  l.fluegel = Bereich(bild, farben::kFluegel);
  l.achse = l.fluegel.center().x();
  l.massstab = (l.fluegel.width() + 1) / spannweite;
  for (int y = 0; y < bild.height(); ++y)
    if (bild.pixel(l.achse + 3, y) != farben::kHintergrund) {
      l.nase = y + 0.5;
      break;
    }
  return l;
}

TEST(GrundrissBild, WorkedModelShowsTailBehindWingAndCgBandInFrontOfTheNeutralPoint) {
  const GrundrissStand stand = NachRechnung(testing::ZweiTrapezModell);
  const QImage bild = Gerendert(stand);
  testing::Ablegen(bild, "grundriss_zwei_trapeze");
  const Lage l = LageVon(bild, 2400);
  const QRect leitwerk = Bereich(bild, farben::kLeitwerk);
  ASSERT_FALSE(l.fluegel.isEmpty());
  ASSERT_FALSE(leitwerk.isEmpty());

  // Tail behind the wing (nose up), on the same axis, to scale: 600 mm span, root leading edge
  // 900 mm behind the wing's. The fill stops a pixel or two inside the outline.
  EXPECT_GT(leitwerk.top(), l.fluegel.bottom());
  EXPECT_NEAR(leitwerk.center().x(), l.achse, 2);
  EXPECT_NEAR(leitwerk.width() + 1, 600 * l.massstab, 4);
  EXPECT_NEAR(leitwerk.top(), l.Zeile(900), 3);
  EXPECT_NEAR(l.fluegel.height() + 1, 250 * l.massstab, 4);  // root chord, the deepest station

  // The model's neutral points: red marks on the axis between 132.6 and 140.1 mm.
  const auto np = Zeilen(bild, l.achse, farben::kNeutralpunkt, 40);
  ASSERT_FALSE(np.empty());
  EXPECT_NEAR(np.front(), l.Zeile(132.6), 2.5);
  EXPECT_NEAR(np.back(), l.Zeile(140.1), 2.5);

  // The CG band beside the wing tip: behind the leading edge, in front of every neutral point,
  // from 97.6 (16 %) to 115.1 mm (8 %).
  const auto band = BandZeilen(bild, l.fluegel.right() + 6);
  ASSERT_FALSE(band.empty());
  EXPECT_GT(band.front(), l.fluegel.top());
  EXPECT_LT(band.back(), np.front());
  EXPECT_NEAR(band.front(), l.Zeile(97.6), 2.5);
  EXPECT_NEAR(band.back(), l.Zeile(115.1), 2.5);

  // The wing's neutral point on its mean chord, at the chord's spanwise position, both halves.
  const auto lage = LageMittlereTiefe(stand.letzter->fluegel);
  const int versatz = static_cast<int>(static_cast<double>(lage->y) * l.massstab + 0.5);
  for (int spalte : {l.achse - versatz, l.achse + versatz}) {
    const auto punkt = Zeilen(bild, spalte, farben::kNeutralpunkt, 40);
    ASSERT_FALSE(punkt.empty()) << spalte;
    EXPECT_NEAR((punkt.front() + punkt.back()) / 2.0, l.Zeile(stand.letzter->npF), 2) << spalte;
  }

  const std::string svg =
      testing::SvgText([&](QPainter& p, const QRectF& r) { ZeichneGrundriss(p, r, stand); });
  for (const char* text :
       {"NP nach Schenk: 140.1 mm", "NP nach Altenkirch: 136.0 mm", "NP nach Russow: 132.6 mm",
        "Schwerpunkt 16 %: 97.6 mm", "Schwerpunkt 8 %: 115.1 mm", "Neutralpunkt nach Russow",
        "HLW ab 900.0 mm", "NP HLW: 942.24 mm", "Mittl. Tiefe Flügel: 219.22 mm"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST(GrundrissBild, FlyingWingAloneWithItsFourToEightPercentBand) {
  const GrundrissStand stand = NachRechnung(testing::TrapezNurfluegel);
  const QImage bild = Gerendert(stand);
  testing::Ablegen(bild, "grundriss_nurfluegel");
  const Lage l = LageVon(bild, 1000);
  ASSERT_FALSE(l.fluegel.isEmpty());
  EXPECT_TRUE(Bereich(bild, farben::kLeitwerk).isEmpty());
  EXPECT_NEAR(l.fluegel.height() + 1, 200 * l.massstab, 3);

  const auto np = Zeilen(bild, l.achse, farben::kNeutralpunkt, 40);
  ASSERT_FALSE(np.empty());
  EXPECT_NEAR((np.front() + np.back()) / 2.0, l.Zeile(44.05), 2);
  const auto band = BandZeilen(bild, l.fluegel.right() + 6);
  ASSERT_FALSE(band.empty());
  EXPECT_NEAR(band.front(), l.Zeile(30.0), 2.5);  // 8 %
  EXPECT_NEAR(band.back(), l.Zeile(37.0), 2.5);   // 4 %
  EXPECT_LT(band.back(), np.front());

  const std::string svg =
      testing::SvgText([&](QPainter& p, const QRectF& r) { ZeichneGrundriss(p, r, stand); });
  for (const char* text : {"Neutralpunkt: 44.05 mm", "Schwerpunkt 8 %: 30.0 mm",
                           "Schwerpunkt 4 %: 37.0 mm", "Nurflügel"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  EXPECT_EQ(svg.find("HLW"), std::string::npos);
}

// A negative distance with a tail: the main window shows a flying wing, the top view the tail
// ahead of the wing as a canard, to scale and at its place.
TEST(GrundrissBild, CanardStandsAheadOfTheWingAtItsDistance) {
  const GrundrissStand stand = NachRechnung([](MemoryForm& f) {
    testing::ZweiTrapezModell(f);
    f.SetText(kAbstand, "-700");
  });
  const QImage bild = Gerendert(stand);
  testing::Ablegen(bild, "grundriss_ente");
  const QRect fluegel = Bereich(bild, farben::kFluegel);
  const QRect ente = Bereich(bild, farben::kLeitwerk);
  ASSERT_FALSE(fluegel.isEmpty());
  ASSERT_FALSE(ente.isEmpty());
  const double massstab = (fluegel.width() + 1) / 2400.0;
  // Root chord 150 mm with its leading edge 700 mm ahead of the wing's (both the boxes' tops).
  EXPECT_LT(ente.bottom(), fluegel.top());
  EXPECT_NEAR(ente.center().x(), fluegel.center().x(), 2);
  EXPECT_NEAR(ente.width() + 1, 600 * massstab, 4);
  EXPECT_NEAR(fluegel.top() - ente.top(), 700 * massstab, 3);
  EXPECT_NEAR(ente.height() + 1, 150 * massstab, 4);

  const std::string svg =
      testing::SvgText([&](QPainter& p, const QRectF& r) { ZeichneGrundriss(p, r, stand); });
  // Without the published lattice the canard has no recommended range, and says so.
  for (const char* text : {"Ente in Draufsicht", "Ente ab -700.0 mm", "NP Flügel: 72.25 mm",
                           "Kein Schwerpunktbereich"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST(GrundrissBild, KeepsTheLastGoodDrawingWithANoteAfterAFailedRun) {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.Ausfuehren(Button1MouseDown);
  const QImage vorher = Gerendert(app.zustand.grundriss);
  app.form.SetZelle("StringGrid1", 1, 3, "2400");  // kink at the tip's span: a zero-width panel
  app.Ausfuehren(Button1MouseDown);
  ASSERT_TRUE(app.zustand.grundriss.spaeterFehler);
  const QImage nachher = Gerendert(app.zustand.grundriss);
  testing::Ablegen(nachher, "grundriss_nach_fehler");

  const QRect streifen(0, 0, nachher.width(), 30);
  EXPECT_EQ(testing::Anzahl(vorher, streifen, farben::kHinweis), 0);
  EXPECT_GT(testing::Anzahl(nachher, streifen, farben::kHinweis), nachher.width() * 10);
  // The same model as before, still drawn to the same scale below the note.
  EXPECT_FALSE(Bereich(nachher, farben::kLeitwerk).isEmpty());
  EXPECT_EQ(Bereich(nachher, farben::kFluegel).width(), Bereich(vorher, farben::kFluegel).width());

  const std::string svg = testing::SvgText(
      [&](QPainter& p, const QRectF& r) { ZeichneGrundriss(p, r, app.zustand.grundriss); });
  EXPECT_NE(svg.find("Eingaben geändert"), std::string::npos);
}

TEST(GrundrissBild, WithoutARunShowsOnlyAHint) {
  const QImage bild = Gerendert(GrundrissStand{});
  EXPECT_TRUE(Bereich(bild, farben::kFluegel).isEmpty());
  const std::string svg =
      testing::SvgText([](QPainter& p, const QRectF& r) { ZeichneGrundriss(p, r, {}); });
  EXPECT_NE(svg.find("Noch keine Rechnung"), std::string::npos);
}

TEST(GrundrissBild, OddButAcceptedGeometryStaysInsideThePicture) {
  Grundriss ohneLeitwerk;
  ohneLeitwerk.fluegel.anzahl = 2;
  ohneLeitwerk.mittlTiefeF = 100;
  ohneLeitwerk.npF = 25;
  struct Fall {
    const char* name;
    std::array<float, 5> spannweite, tiefe, pfeilung;
    QSize groesse;
  };
  const Fall faelle[] = {
      // Spans that fall back inwards: the core computes them as they stand.
      {"span falling back",
       {0, 2000, 800, 0, 800},
       {200, 150, 100, 0, 100},
       {0, 30, 600, 0, 600},
       QSize(1000, 700)},
      {"forward sweep, negative chord",
       {0, 500, 1000, 0, 1000},
       {200, -50, 100, 0, 100},
       {0, -400, -300, 0, -300},
       QSize(1000, 700)},
      {"huge span",
       {0, 3e37f, 3.3e38f, 0, 3.3e38f},
       {200, 150, 100, 0, 100},
       {0, 0, 0, 0, 0},
       QSize(1000, 700)},
      {"tiny window",
       {0, 1200, 2400, 0, 2400},
       {250, 230, 150, 0, 150},
       {0, 10, 60, 0, 60},
       QSize(120, 90)},
  };
  for (const auto& f : faelle) {
    Grundriss g = ohneLeitwerk;
    g.fluegel.spannweite = f.spannweite;
    g.fluegel.tiefe = f.tiefe;
    g.fluegel.pfeilung = f.pfeilung;
    const QImage bild = Gerendert({g, false}, f.groesse);
    // The wing is drawn, and the outline (dark blue, the wing's darkest feature) lies within
    // the picture with room to spare: nothing was clipped at the edges.
    const QRect rand = Bereich(bild, farben::kFluegelRand, 20);
    ASSERT_FALSE(rand.isEmpty()) << f.name;
    EXPECT_GT(rand.left(), 0) << f.name;
    EXPECT_LT(rand.right(), bild.width() - 1) << f.name;
    EXPECT_GT(rand.top(), 0) << f.name;
    EXPECT_LT(rand.bottom(), bild.height() - 1) << f.name;
  }
}

}  // namespace
}  // namespace tarolin
