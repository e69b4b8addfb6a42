// Where a tool window opens beside the main window, that it keeps its place afterwards, and
// that Escape closes it from anywhere inside.
#include "widgets/werkzeug_fenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace tarolin {
namespace {

// A tool window of 500 × 400 that cannot be narrower than 300.
class Werkzeug : public WerkzeugFenster {
 public:
  explicit Werkzeug(QWidget* haupt) : WerkzeugFenster(haupt) {
    feld = new QLineEdit(this);
    (new QVBoxLayout(Inhalt()))->addWidget(feld);
    setMinimumSize(300, 200);
    resize(500, 400);
  }
  QLineEdit* feld;
};

TEST(WerkzeugFenster, OpensOnTheSideWithMoreRoomElseRightOfWhatTheMainWindowKeepsInSight) {
  QWidget haupt;
  const QRect frei = haupt.screen()->availableGeometry();
  ASSERT_GE(frei.width(), 700) << "the cases need a screen of at least 700 px";
  enum Erwartet { Rechts, Links, Darueber };
  struct Fall {
    const char* name;
    int links, hauptBreite;  // the main window's left edge and width
    QRect freihalten;        // in the main window; empty: all of it
    Erwartet erwartet;
    int breite;  // the tool window's own width; 0: narrowed, its frame filling the room
  };
  const int w = frei.width();
  const Fall faelle[] = {
      {"more room on the right", 0, 150, {}, Rechts, 500},
      {"more room on the left", w - 150, 150, {}, Links, 500},
      {"narrowed to the room on the left", w - 400, 400, {}, Links, 0},
      {"no room: right of the inputs", 10, w - 20, QRect(0, 0, 150, 100), Darueber, 500},
      {"no room, all kept: at its narrowest, at the screen's right edge",
       10,
       w - 20,
       {},
       Darueber,
       300},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    haupt.setGeometry(frei.left() + f.links, frei.top() + 40, f.hauptBreite, frei.height() / 2);
    haupt.show();
    Werkzeug werkzeug(&haupt);
    if (!f.freihalten.isEmpty()) werkzeug.Freihalten(f.freihalten);
    werkzeug.Zeigen();
    const QRect platz = werkzeug.frameGeometry();
    const QRect neben = haupt.frameGeometry();
    EXPECT_TRUE(frei.contains(platz)) << platz.x() << "," << platz.width();
    EXPECT_EQ(platz.top(), neben.top());
    if (f.breite)
      EXPECT_EQ(werkzeug.width(), f.breite);
    else
      EXPECT_EQ(platz.left(), frei.left());
    switch (f.erwartet) {
      case Rechts:
        EXPECT_EQ(platz.left(), neben.right() + 1);
        break;
      case Links:
        EXPECT_EQ(platz.right() + 1, neben.left());
        break;
      case Darueber:
        if (f.freihalten.isEmpty()) {
          EXPECT_EQ(platz.right(), frei.right());
        } else {
          const QRect schutz(haupt.mapToGlobal(f.freihalten.topLeft()), f.freihalten.size());
          EXPECT_EQ(platz.left(), schutz.right() + 1);
        }
        break;
    }
  }
}

TEST(WerkzeugFenster, ContentsWiderThanTheRoomScrollRatherThanCoverWhatIsKeptInSight) {
  QWidget haupt;
  const QRect frei = haupt.screen()->availableGeometry();
  haupt.setGeometry(frei.left() + 10, frei.top() + 40, frei.width() - 20, frei.height() / 2);
  haupt.show();
  Werkzeug werkzeug(&haupt);
  werkzeug.feld->setMinimumWidth(frei.width());  // wider than any room beside the kept part
  const QRect freihalten(0, 0, frei.width() / 2, 100);
  werkzeug.Freihalten(freihalten);
  werkzeug.Zeigen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&werkzeug));
  const QRect platz = werkzeug.frameGeometry();
  const QRect schutz(haupt.mapToGlobal(freihalten.topLeft()), freihalten.size());
  EXPECT_TRUE(frei.contains(platz));
  EXPECT_EQ(platz.left(), schutz.right() + 1);
  EXPECT_EQ(platz.right(), frei.right());
  auto* rolle = werkzeug.findChild<QScrollArea*>();
  ASSERT_TRUE(rolle);
  EXPECT_TRUE(rolle->horizontalScrollBar()->isVisible());

  // Contents that grow later scroll further; the window keeps its size.
  werkzeug.feld->setMinimumWidth(2 * frei.width());
  QApplication::processEvents();
  EXPECT_EQ(werkzeug.frameGeometry(), platz);
}

TEST(WerkzeugFenster, KeepsWhereTheUserMovedItAndEscapeClosesItFromAField) {
  QWidget haupt;
  const QRect frei = haupt.screen()->availableGeometry();
  haupt.setGeometry(frei.left(), frei.top(), 150, 150);
  haupt.show();
  Werkzeug werkzeug(&haupt);
  werkzeug.Zeigen();
  ASSERT_TRUE(werkzeug.isVisible());
  werkzeug.move(frei.left() + 17, frei.top() + 23);
  const QPoint verschoben = werkzeug.pos();

  werkzeug.feld->setFocus();
  QTest::keyClick(werkzeug.feld, Qt::Key_Escape);
  EXPECT_FALSE(werkzeug.isVisible());
  werkzeug.Zeigen();
  EXPECT_TRUE(werkzeug.isVisible());
  EXPECT_EQ(werkzeug.pos(), verschoben);

  // Escape with a modifier is someone else's shortcut.
  QTest::keyClick(werkzeug.feld, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_TRUE(werkzeug.isVisible());
}

}  // namespace
}  // namespace tarolin
