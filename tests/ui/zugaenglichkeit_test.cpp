// The grids as a screen reader walks them: every child that a grid's accessible table reports
// exists, with kink rows hidden and after a calculation (which selects part of the trim table).
// Qt warns on stderr for a child it cannot make; qt_warnungen.cpp turns that into a failure.
#include <QAccessible>
#include <QAccessibleInterface>

#include "window_fixture.h"

namespace tarolin::testing {
namespace {

class Zugaenglichkeit : public FensterTest {
 protected:
  void AllesAbfragen() {
    for (const char* name : {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4"}) {
      SCOPED_TRACE(name);
      QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(gitter(name));
      ASSERT_NE(tabelle, nullptr);
      ASSERT_NE(tabelle->tableInterface(), nullptr);
      const int anzahl = tabelle->childCount();
      EXPECT_GT(anzahl, 0);
      for (int i = 0; i < anzahl; ++i) {
        QAccessibleInterface* kind = tabelle->child(i);
        ASSERT_NE(kind, nullptr) << "child " << i << " of " << anzahl;
        EXPECT_EQ(tabelle->indexOfChild(kind), i);
      }
      QAccessibleTableInterface* t = tabelle->tableInterface();
      for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
          EXPECT_NE(t->cellAt(r, c), nullptr) << r << "," << c;
      for (QAccessibleInterface* zelle : t->selectedCells()) EXPECT_NE(zelle, nullptr);
    }
  }
};

TEST_F(Zugaenglichkeit, EveryReportedGridChildExistsWithHiddenRowsAndASelection) {
  AllesAbfragen();
  inFeld("Edit1", "1");  // hides the kink rows of the wing
  inFeld("Edit2", "1");
  klicken("StringGrid1", 2, 1);
  AllesAbfragen();
  inFeld("Edit1", "2");
  inFeld("Edit3", "900");
  inZelle("StringGrid1", 2, 1, "250");
  inZelle("StringGrid1", 1, 2, "2400");
  inZelle("StringGrid1", 2, 2, "150");
  inZelle("StringGrid1", 1, 3, "1200");
  inZelle("StringGrid1", 2, 3, "230");
  inZelle("StringGrid2", 2, 1, "150");
  inZelle("StringGrid2", 1, 2, "600");
  inZelle("StringGrid2", 2, 2, "110");
  klicken(w("Button1"));
  EXPECT_TRUE(fehler().empty());
  AllesAbfragen();
}

}  // namespace
}  // namespace tarolin::testing
