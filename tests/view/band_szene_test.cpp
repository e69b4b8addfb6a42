// The neutral-point band's strip under the top view: ticks at the top view's own scale, the
// shaded band and the recommended range between the right ticks, labels that neither overlap
// nor leave the strip, and the figures a screen reader hears.
#include "view/band_szene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "bild_pruefung.h"
#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "lauf/lauf_stand.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "view/draufsicht.h"
#include "view/grundriss_zeichnung.h"

namespace tarolin {
namespace {

// The run of `modell` published with its lattice, as every window reads it.
GrundrissStand Veroeffentlicht(void (*modell)(Form&), const char* abstand = nullptr) {
  MemoryApp app;
  modell(app.form);
  if (abstand) app.form.SetText(kAbstand, abstand);
  app.Ausfuehren(Button1MouseDown);
  LaufStand lauf;
  lauf.Veroeffentlichen(app.zustand.grundriss);
  return lauf.Stand();
}

TEST(BandStreifen, TicksLieAtTheTopViewsScaleUnderItsAxis) {
  const GrundrissStand stand = Veroeffentlicht(testing::ZweiTrapezModell);
  const Grundriss& g = *stand.letzter;
  const Empfehlung e = EmpfehlungVon(g);
  ASSERT_TRUE(e.band.Ok() && e.bereich);
  ASSERT_EQ(e.band.glieder.size(), 5u);
  AuswiegeErgebnis wiegung;
  wiegung.messung = Schwerpunktmessung{800, 112.0f};

  QImage bild(1000, 900, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::white);
  QPainter p(&bild);
  const QRectF rahmen(QPointF(0, 0), QSizeF(bild.size()));
  const Draufsicht d = DraufsichtVon(stand, rahmen, p.font(), wiegung);
  ZeichneGrundriss(p, rahmen, stand, wiegung);
  p.end();
  testing::Ablegen(bild, "band_streifen_zwei_trapeze");
  ASSERT_TRUE(d.streifen);
  const BandStreifen& b = *d.streifen;
  const GrundrissSzene& s = d.grundriss;

  // Under the planform, across the whole frame, at its scale.
  EXPECT_GE(b.rahmen.top(), s.rahmen.bottom());
  EXPECT_EQ(b.rahmen.bottom(), rahmen.bottom());
  EXPECT_EQ(b.massstab, s.massstab);
  // The top view's neutral points (Schenk, Altenkirch, Russow) lie as far apart down the page as
  // their ticks across the strip.
  ASSERT_EQ(s.npMarken.size(), 3u);
  ASSERT_EQ(b.striche.size(), 5u);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(b.striche[i].strich.x1() - b.striche[0].strich.x1(),
                s.npMarken[i].y1() - s.npMarken[0].y1(), 1e-6)
        << b.striche[i].text.toStdString();
  for (const auto& st : b.striche) {
    EXPECT_NEAR(st.strich.x1(), b.X(st.x), 1e-9) << st.text.toStdString();
    EXPECT_TRUE(b.rahmen.contains(st.textFeld)) << st.text.toStdString();
  }
  EXPECT_EQ(b.striche[4].text, QString::fromUtf8("WG η 0.85 125.8"));
  EXPECT_EQ(b.striche[0].text, QString("Schenk 140.1"));
  // Centred under the model's axis: from the range's front end to the band's back end (the
  // weighed CG lies between).
  EXPECT_NEAR((b.X(e.bereich->vorn) + b.X(e.band.hinten.neutralpunkt)) / 2, s.achsenSpalte, 1e-6);
  EXPECT_NEAR(b.band.left(), b.X(e.band.vorne.neutralpunkt), 1e-9);
  EXPECT_NEAR(b.band.right(), b.X(e.band.hinten.neutralpunkt), 1e-9);
  ASSERT_TRUE(b.bereich && b.gewogen);
  EXPECT_NEAR(b.bereich->left(), b.X(e.bereich->vorn), 1e-6);
  EXPECT_NEAR(b.bereich->right(), b.X(e.bereich->hinten), 1e-6);
  EXPECT_NEAR(b.gewogen->x(), b.X(112.0), 1e-6);
  EXPECT_EQ(b.kopf, QString::fromUtf8("Neutralpunkt zwischen 125.8 und 140.1 mm, Schwerpunkt bis "
                                      "108.3 mm; gewogen 112.0 mm"));
  // The labels in one row, none over another.
  for (std::size_t i = 0; i < b.striche.size(); ++i)
    for (std::size_t j = i + 1; j < b.striche.size(); ++j)
      EXPECT_FALSE(b.striche[i].textFeld.intersects(b.striche[j].textFeld))
          << b.striche[i].text.toStdString() << " / " << b.striche[j].text.toStdString();
}

// The worked model, the flying wing and the canard: the strip's text names every member and the
// band's figures; a canard whose lattice has no figures has no band and no strip.
TEST(BandStreifen, NamesTheMembersAndTheBandOfEachKindOfModel) {
  struct Fall {
    const char* name;
    GrundrissStand stand;
    std::vector<std::string> teile;
  };
  const Fall faelle[] = {
      {"worked model",
       Veroeffentlicht(testing::ZweiTrapezModell),
       {"nach Schenk: 140.1 mm", "nach Russow: 132.6 mm", "Wirbelgitter, η 0.85: 125.8 mm",
        "Neutralpunkt zwischen 125.8 und 140.1 mm, Schwerpunkt bis 108.3 mm",
        "Empfohlener Schwerpunkt 90.7 bis 108.3 mm"}},
      {"swept flying wing",
       Veroeffentlicht(testing::PfeilNurfluegel),
       {"des Flügels: 309.0 mm", "Wirbelgitter: 295.1 mm",
        "Neutralpunkt zwischen 295.1 und 309.0 mm, Schwerpunkt bis 282.9 mm"}},
      {"canard",
       Veroeffentlicht(testing::ZweiTrapezModell, "-700"),
       {"Wirbelgitter: ", "; Wirbelgitter, η 0.85: ", "Neutralpunkt zwischen "}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string text = BandStreifenText(EmpfehlungVon(*f.stand.letzter), {}).toStdString();
    for (const std::string& t : f.teile)
      EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    const Draufsicht d = DraufsichtVon(f.stand, QRectF(0, 0, 1000, 900), QFont());
    ASSERT_TRUE(d.streifen);
    EXPECT_EQ(d.streifen->striche.size(), EmpfehlungVon(*f.stand.letzter).band.glieder.size());
  }
  // A canard without the published lattice: no neutral point, no strip, the drawing whole.
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.form.SetText(kAbstand, "-700");
  app.Ausfuehren(Button1MouseDown);
  const Draufsicht ohne = DraufsichtVon(app.zustand.grundriss, QRectF(0, 0, 1000, 900), QFont());
  EXPECT_FALSE(ohne.streifen);
  EXPECT_EQ(ohne.grundriss.rahmen.bottom(), 900);
}

}  // namespace
}  // namespace tarolin
