// The weighing in the top view: the measured CG and the ballast as marks on the axis, at their
// places to scale, with their labels, and in the picture however far from the model they lie.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "bild_pruefung.h"
#include "core/empfehlung.h"
#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "core/waegung.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "view/draufsicht.h"
#include "view/farben.h"
#include "view/grundriss_zeichnung.h"

namespace tarolin {
namespace {

using testing::Bereich;

GrundrissStand ZweiTrapeze() {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.Ausfuehren(Button1MouseDown);
  EXPECT_TRUE(app.zustand.grundriss.letzter);
  return app.zustand.grundriss;
}

// A model of 800 g with its CG at `schwerpunkt`, and the lead at `ballastOrt` for `ziel`.
AuswiegeErgebnis Gewogen(Real schwerpunkt, std::optional<Real> ballastOrt, Real ziel) {
  AuswiegeErgebnis e;
  e.messung = Schwerpunktmessung{800, static_cast<float>(schwerpunkt)};
  if (ballastOrt) e.ballast = BallastFuer(*e.messung, ziel, *ballastOrt);
  return e;
}

const Beschriftung* MitText(const std::vector<Beschriftung>& spalte, const QString& text) {
  for (const Beschriftung& b : spalte)
    if (b.text == text) return &b;
  return nullptr;
}

TEST(GrundrissAuswiegung, MeasuredCgAndBallastSitOnTheAxisToScaleWithTheirLabels) {
  const GrundrissStand stand = ZweiTrapeze();
  const Grundriss& g = *stand.letzter;
  // Supports at -50 and 250 mm reading 600 and 200 g: 800 g with the CG at 25 mm. Lead at
  // 850 mm brings it to the middle of the range.
  const AuswiegeErgebnis wiegung = Gewogen(25, 850, BereichsMitte(*EmpfehlungVon(g).bereich));
  ASSERT_EQ(*wiegung.messung, Auswerten({-50, 250, 600, 200}));
  ASSERT_NEAR(wiegung.ballast->masse, 87.5, 0.05);

  QImage bild(1600, 1100, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::white);
  QPainter p(&bild);
  const QRectF rahmen(QPointF(0, 0), QSizeF(bild.size()));
  const Draufsicht d = DraufsichtVon(stand, rahmen, p.font(), wiegung);
  const GrundrissSzene& s = d.grundriss;
  const AuswiegeSzene& w = d.auswiegung;
  ZeichneGrundriss(p, rahmen, stand, wiegung);
  p.end();
  testing::Ablegen(bild, "grundriss_auswiegung");

  // Both marks on the axis, placed against the Russow neutral point's mark by the scale.
  ASSERT_TRUE(s.achse && w.gewogen && w.ballast);
  ASSERT_EQ(s.npMarken.size(), 3u);
  const qreal russow = s.npMarken[2].y1();
  const qreal achse = s.achse->x1();
  EXPECT_NEAR(w.gewogen->x(), achse, 1e-9);
  EXPECT_NEAR(w.ballast->x(), achse, 1e-9);
  EXPECT_NEAR(w.gewogen->y(), russow + (25 - g.npRussow) * s.massstab, 0.01);
  EXPECT_NEAR(w.ballast->y(), russow + (850 - g.npRussow) * s.massstab, 0.01);
  EXPECT_LT(w.gewogen->y(), russow);  // nose up: ahead of the neutral point is higher up
  EXPECT_GT(w.ballast->y(), russow);

  // Each labelled in its own colour, its leader line ending at its mark.
  const Beschriftung* cg = MitText(s.links, QString::fromUtf8("Schwerpunkt gewogen: 25.0 mm"));
  const Beschriftung* blei = MitText(s.rechts, QString::fromUtf8("Ballast 87.5 g bei 850.0 mm"));
  ASSERT_TRUE(cg && blei);
  EXPECT_EQ(cg->ziel, *w.gewogen);
  EXPECT_EQ(blei->ziel, *w.ballast);
  EXPECT_EQ(cg->farbe, QColor(farben::kGewogen));
  EXPECT_EQ(blei->farbe, QColor(farben::kBallast));

  // In the picture: each mark's colour centred on its point, symmetric about the axis, and
  // the CG symbol apart from the orange range band.
  const auto um = [](QPointF punkt) {
    return QRect(punkt.toPoint() - QPoint(30, 30), QSize(61, 61));
  };
  const QRect cgBild = Bereich(bild, um(*w.gewogen), farben::kGewogen);
  const QRect bleiBild = Bereich(bild, um(*w.ballast), farben::kBallast);
  ASSERT_FALSE(cgBild.isEmpty());
  ASSERT_FALSE(bleiBild.isEmpty());
  EXPECT_NEAR(QRectF(cgBild).center().x() + 0.5, w.gewogen->x(), 1);
  EXPECT_NEAR(QRectF(cgBild).center().y() + 0.5, w.gewogen->y(), 1);
  EXPECT_NEAR(QRectF(bleiBild).center().x() + 0.5, w.ballast->x(), 1);
  EXPECT_NEAR(QRectF(bleiBild).center().y() + 0.5, w.ballast->y(), 1);
  ASSERT_TRUE(s.band);
  EXPECT_LT(cgBild.bottom(), s.band->top());

  const std::string svg = testing::SvgText(
      [&](QPainter& sp, const QRectF& r) { ZeichneGrundriss(sp, r, stand, wiegung); });
  for (const char* text : {"Schwerpunkt gewogen: 25.0 mm", "Ballast 87.5 g bei 850.0 mm"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST(GrundrissAuswiegung, MarksFarFromTheModelWidenThePictureAndStayInIt) {
  const GrundrissStand stand = ZweiTrapeze();
  const QRectF rahmen(0, 0, 940, 600);
  const GrundrissSzene ohne = GrundrissSzeneVon(stand, rahmen, QFont());
  struct Fall {
    const char* name;
    Real schwerpunkt, ballastOrt, ziel;
    bool kleiner;  // the model is drawn much smaller to make room
  };
  const Fall faelle[] = {
      {"inside the model's length", 25, 850, 106, false},
      {"lead far in front of the nose", 120, -3000, 106, true},
      {"lead far behind the tail", 25, 20000, 106, true},
      {"lead at the end of the float range", 25, 3e38L, 106, true},
      {"measured CG far in front", -2500, 850, 106, true},
  };
  for (const Fall& f : faelle) {
    const AuswiegeErgebnis wiegung = Gewogen(f.schwerpunkt, f.ballastOrt, f.ziel);
    const Draufsicht d = DraufsichtVon(stand, rahmen, QFont(), wiegung);
    const GrundrissSzene& s = d.grundriss;
    const AuswiegeSzene& w = d.auswiegung;
    ASSERT_TRUE(w.gewogen && w.ballast) << f.name;
    const QRectF drin = s.zeichnung.adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(drin.contains(*w.gewogen)) << f.name;
    EXPECT_TRUE(drin.contains(*w.ballast)) << f.name;
    EXPECT_TRUE(std::isfinite(s.massstab) && s.massstab > 0) << f.name;
    // Within the model's length only the wider label columns take a little room.
    if (f.kleiner)
      EXPECT_LT(s.massstab, 0.8 * ohne.massstab) << f.name;
    else
      EXPECT_GT(s.massstab, 0.9 * ohne.massstab) << f.name;
  }
}

TEST(GrundrissAuswiegung, NoMarksWithoutAWeighingARunOrABallastOfMass) {
  const GrundrissStand stand = ZweiTrapeze();
  const QRectF rahmen(0, 0, 940, 600);
  const auto marken = [&](const GrundrissStand& st, const AuswiegeErgebnis& e) {
    const AuswiegeSzene w = DraufsichtVon(st, rahmen, QFont(), e).auswiegung;
    return std::pair{w.gewogen.has_value(), w.ballast.has_value()};
  };
  EXPECT_EQ(marken(stand, {}), std::pair(false, false));
  EXPECT_EQ(marken(GrundrissStand{}, Gewogen(25, 850, 106)), std::pair(false, false));
  // The CG already at the target: no ballast needed, so none is marked.
  const AuswiegeErgebnis amZiel = Gewogen(25, 850, 25);
  ASSERT_EQ(amZiel.ballast->masse, 0);
  EXPECT_EQ(marken(stand, amZiel), std::pair(true, false));
  const GrundrissSzene s = DraufsichtVon(stand, rahmen, QFont(), amZiel).grundriss;
  for (const Beschriftung& b : s.rechts)
    EXPECT_FALSE(b.text.startsWith("Ballast")) << b.text.toStdString();
}

// The flying-wing design's CG: a mark across the axis at its place, with its label in the right
// column beside the weighing's ballast, and none for a value that is no number.
TEST(GrundrissAuswiegung, DesignCgOfAFlyingWingIsMarkedWithItsLabel) {
  MemoryApp app;
  testing::TrapezNurfluegel(app.form);
  app.Ausfuehren(Button1MouseDown);
  const GrundrissStand stand = app.zustand.grundriss;
  ASSERT_TRUE(stand.letzter);
  const AuswiegeErgebnis wiegung = Gewogen(25, 850, 40);
  QImage bild(1200, 900, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::white);
  QPainter p(&bild);
  const QRectF rahmen(QPointF(0, 0), QSizeF(bild.size()));
  const Draufsicht d = DraufsichtVon(stand, rahmen, p.font(), wiegung, {}, Real{62.5});
  const GrundrissSzene& s = d.grundriss;
  ZeichneGrundriss(p, rahmen, stand, wiegung, {}, Real{62.5});
  p.end();
  ASSERT_TRUE(d.auslegung && d.auswiegung.ballast);
  const Beschriftung* text = MitText(s.rechts, QString::fromUtf8("Auslegung: 62.5 mm"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->ziel.y(), d.auslegung->center().y());
  EXPECT_NEAR(d.auswiegung.ballast->y() - d.auslegung->center().y(), (850 - 62.5) * s.massstab,
              0.5);
  EXPECT_EQ(s.rechts[s.rechts.size() - 2].ziel.y(), d.auswiegung.ballast->y());  // the ballast's
  bool gefunden = false;
  for (int y = 0; y < bild.height() && !gefunden; ++y)
    for (int x = 0; x < bild.width() && !gefunden; ++x)
      gefunden = bild.pixel(x, y) == farben::kAuslegung;
  EXPECT_TRUE(gefunden);

  const Draufsicht ohne = DraufsichtVon(stand, rahmen, QFont(), {}, {}, Real(NAN));
  EXPECT_FALSE(ohne.auslegung);
  EXPECT_EQ(ohne.grundriss.rechts.size(),
            DraufsichtVon(stand, rahmen, QFont()).grundriss.rechts.size());
}

}  // namespace
}  // namespace tarolin
