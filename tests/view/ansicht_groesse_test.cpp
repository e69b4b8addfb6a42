// The window "Grundriss und Profil" opens at a size that shows every text uncut at this
// platform's fonts: every text its drawings paint lies inside the picture, and every label and
// button of the window has the room its text needs.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>
#include <utility>
#include <vector>

#include "core/rechenlauf.h"
#include "lauf/lauf_stand.h"
#include "support/abgeschnitten.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "support/text_aufnahme.h"
#include "view/ansicht_fenster.h"

namespace tarolin {
namespace {

using testing::TextAufnahme;

TEST(AnsichtGroesse, EveryTextOfBothPagesIsUncutAtTheOpeningSize) {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.Ausfuehren(Button1MouseDown);
  RecordingDialogs dialoge;
  LaufStand lauf;
  QWidget haupt;
  haupt.show();
  AnsichtFenster fenster(dialoge, lauf, &haupt);
  lauf.Veroeffentlichen(app.zustand.grundriss);
  // The weighing's marks and labels too: a CG at 25 mm, 220 g of ballast at 850 mm.
  AuswiegeErgebnis wiegung;
  wiegung.messung = Schwerpunktmessung{800, 25};
  wiegung.ballast = Ballast{850, 220.4f, 1020.4f};
  lauf.AuswiegungSetzen(wiegung);
  fenster.Zeigen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

  for (auto seite : {AnsichtFenster::Seite::Grundriss, AnsichtFenster::Seite::Profil}) {
    fenster.ZeigeSeite(seite);
    QTest::qWait(0);
    QWidget* blatt = fenster.findChild<QTabWidget*>()->currentWidget();
    SCOPED_TRACE(blatt->objectName().toStdString());
    EXPECT_EQ(testing::AbgeschnitteneTexte(fenster), QStringList());
    TextAufnahme aufnahme(blatt->size());
    blatt->render(&aufnahme);
    ASSERT_FALSE(aufnahme.Texte().empty());
    const QRectF bild(QPointF(0, 0), QSizeF(blatt->size()));
    for (const auto& [lage, text] : aufnahme.Texte())
      EXPECT_TRUE(bild.adjusted(-0.5, -0.5, 0.5, 0.5).contains(lage))
          << text.toStdString() << " at " << lage.x() << "," << lage.y() << " " << lage.width()
          << "×" << lage.height() << " in " << bild.width() << "×" << bild.height();
  }
}

}  // namespace
}  // namespace tarolin
