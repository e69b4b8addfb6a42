// The result field as an assistive client gets it: the caption as the accessible name, the
// value as the description, both following every new value. (Offscreen Qt has no bridge to
// the accessibility bus; these are the interfaces the bridge reads. scripts/zugaenglichkeit.sh
// checks the bus itself.)
#include "widgets/ergebnis_feld.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace tarolin {
namespace {

TEST(ErgebnisFeld, IsHeardAsCaptionAndValueAndFollowsEveryValue) {
  QWidget fenster;
  ErgebnisFeld feld(QString::fromUtf8("Gesamtmasse"), &fenster);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&feld);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(feld.Beschriftung()->text(), QString::fromUtf8("Gesamtmasse:"));
  EXPECT_EQ(feld.Beschriftung()->buddy(), &feld);

  for (const char* wert : {"800.0 g", "", "97.6 bis 115.1 mm, NP nach Russow bei 132.6 mm"}) {
    SCOPED_TRACE(wert);
    feld.SetzeWert(QString::fromUtf8(wert));
    EXPECT_EQ(feld.text(), QString::fromUtf8(wert));
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("Gesamtmasse"));
    EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(wert));
  }

  // A new caption (the lattice panel reuses its rows) renames both.
  feld.SetzeTitel(QString::fromUtf8("nach Russow"));
  feld.SetzeWert(QString::fromUtf8("132.6 mm"));
  EXPECT_EQ(feld.Beschriftung()->text(), QString::fromUtf8("nach Russow:"));
  EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("nach Russow"));
  EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8("132.6 mm"));
}

}  // namespace
}  // namespace tarolin
