/*
 * Checks the main window against the core and the fake dialogs. The window's start state and Tab
 * order are read straight from its widgets. A typed model is computed by pressing Rechnen, and
 * every result is compared with a MemoryApp that runs the same handler on a MemoryForm. The
 * calculator fields Edit8 to Edit10 are replayed the same way. Other tests cover the trim table
 * highlight, grid keyboard use, column dragging, the non-modal Info box and menu commands routed
 * to the fake dialogs. A last test checks that the program style passes the toolbar extension icon
 * through from its base style.
 */
#include <QAction>
#include <QMenuBar>
#include <QProxyStyle>
#include <memory>

#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "core/trimm.h"
#include "support/modelle.h"
#include "ui/about_box.h"
#include "ui/application.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

class HauptfensterTest : public FensterTest {
 protected:
  // The worked two-trapezoid model with tail, typed key by key into the window.
  void zweiTrapezModellTippen() {
    // The counts come first because they decide which rows are visible. With 2 trapezoids, rows 1
    // to 3 of StringGrid1 are the ones typed below.
    inFeld("Edit1", "2");
    inFeld("Edit2", "1");
    inFeld("Edit3", "900");
    // The root row gets only its depth, since its column 1 is the locked "-----" cell.
    inZelle("StringGrid1", 2, 1, "250");
    inZelle("StringGrid1", 1, 2, "2400");
    inZelle("StringGrid1", 2, 2, "150");
    inZelle("StringGrid1", 3, 2, "60");
    inZelle("StringGrid1", 1, 3, "1200");
    inZelle("StringGrid1", 2, 3, "230");
    inZelle("StringGrid1", 3, 3, "10");
    inZelle("StringGrid2", 2, 1, "150");
    inZelle("StringGrid2", 1, 2, "600");
    inZelle("StringGrid2", 2, 2, "110");
    inZelle("StringGrid2", 3, 2, "20");
  }

  // Every result text of the window next to the same text of the core on an in-memory form.
  void erwarteGleicheErgebnisse(const MemoryForm& referenz) {
    for (auto label : {"Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label30",
                       "Label31", "Label32", "Label33", "Label34", "Label35", "Label36"})
      EXPECT_EQ(text(label), referenz.Text(label)) << label;
    // The loop bounds cover StringGrid3 (5 rows × 4 columns) and StringGrid4 (4 rows × 13
    // columns).
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 4; ++col)
        EXPECT_EQ(Zelle("StringGrid3", col, row), referenz.Zelle("StringGrid3", col, row));
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 13; ++col)
        EXPECT_EQ(Zelle("StringGrid4", col, row), referenz.Zelle("StringGrid4", col, row));
    EXPECT_EQ(fenster.Formular().Markierung("StringGrid4"), referenz.Markierung("StringGrid4"));
  }

  QAction* menue(const char* name) { return w<QAction>(name); }
};

TEST_F(HauptfensterTest, StartsWithCaptionsEmptyCountsAllRowsAndNoSelection) {
  EXPECT_EQ(fenster.windowTitle(), "Tarolin");
  EXPECT_EQ(fenster.objectName(), "Form1");
  EXPECT_EQ(text("Edit1"), "");
  EXPECT_EQ(text("Edit2"), "");
  EXPECT_EQ(text("Edit10"), " ");
  // The trim table's caption row has 13 columns: "ca", then 0.1 to 1.2 in steps of 0.1.
  const char* kopf[] = {"ca",  "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                        "0.7", "0.8", "0.9", "1.0", "1.1", "1.2"};
  for (int col = 0; col < 13; ++col) EXPECT_EQ(Zelle("StringGrid4", col, 0), kopf[col]);
  EXPECT_EQ(Zelle("StringGrid1", 0, 5), "Knick3");
  EXPECT_EQ(Zelle("StringGrid1", 1, 1), "-----");
  EXPECT_EQ(Zelle("StringGrid2", 3, 1), "0");
  EXPECT_EQ(Zelle("StringGrid3", 1, 1), "dm²");
  EXPECT_EQ(Zelle("StringGrid3", 3, 0), "Höhenleitwerk");
  for (auto grid : {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4"}) {
    const Gitter* g = gitter(grid);
    for (int row = 0; row < g->rowCount(); ++row) {
      EXPECT_TRUE(g->ZeileSichtbar(row)) << grid << row;
      EXPECT_EQ(g->rowHeight(row), 20);
    }
    EXPECT_EQ(g->Markierung(), std::nullopt) << grid;
  }
  EXPECT_EQ(w<QLabel>("Label42")->text(), "°");
  EXPECT_EQ(QApplication::focusWidget(), gitter("StringGrid1"));
  EXPECT_FALSE(fenster.InfoBox().isVisible());
  // Every input control says what it holds.
  for (auto name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                    "Edit10", "StringGrid1", "StringGrid2"})
    EXPECT_FALSE(w(name)->accessibleName().isEmpty()) << name;
}

TEST_F(HauptfensterTest, TabVisitsTheControlsInTheirOrder) {
  const char* reihenfolge[] = {"Edit1",   "Edit2", "Edit3",       "Edit4",       "Edit5",
                               "Edit6",   "Edit7", "StringGrid3", "StringGrid4", "Button1",
                               "Button2", "Edit8", "Edit9",       "Edit10"};
  // The next control that Tab reaches, passing over the parts of a control (a grid's viewport).
  const auto naechstes = [](QWidget* von) {
    QWidget* n = von->nextInFocusChain();
    while (!(n->focusPolicy() & Qt::TabFocus) || !n->isVisible() || n->objectName().isEmpty() ||
           n->objectName().startsWith("qt_"))
      n = n->nextInFocusChain();
    return n;
  };
  // The walk starts at StringGrid2 and must wrap back to StringGrid1 after Edit10.
  QWidget* vorher = w("StringGrid2");
  for (auto name : reihenfolge) {
    EXPECT_EQ(naechstes(vorher)->objectName(), name);
    vorher = w(name);
  }
  EXPECT_EQ(naechstes(vorher)->objectName(), "StringGrid1");
}

TEST_F(HauptfensterTest, RightPressOnRechnenShowsTheResultsOfTheTypedModel) {
  zweiTrapezModellTippen();
  EXPECT_FALSE(gitter("StringGrid1")->ZeileSichtbar(4));  // count 2: one kink row
  QTest::mousePress(w("Button1"), Qt::RightButton);
  EXPECT_TRUE(meldungen().empty());
  EXPECT_TRUE(fehler().empty());
  // The results carry a leading space, as in " 51.60" and " 140.1".
  EXPECT_EQ(Zelle("StringGrid3", 2, 1), " 51.60");
  EXPECT_EQ(text("Label18"), " 140.1");

  MemoryApp referenz;
  ZweiTrapezModell(referenz.form);
  // The reference runs the button's press handler on a MemoryForm holding the same model, so every
  // label and grid cell of the window must match it.
  referenz.Ausfuehren(Button1MouseDown);
  erwarteGleicheErgebnisse(referenz.form);
}

TEST_F(HauptfensterTest, EnterAndSpaceOnTheFocusedRechnenStartNothing) {
  zweiTrapezModellTippen();
  QWidget* knopf = w("Button1");
  knopf->setFocus();
  ASSERT_TRUE(knopf->hasFocus());
  QTest::keyClick(knopf, Qt::Key_Return);
  QTest::keyClick(knopf, Qt::Key_Enter);
  // Enter, Return and Space on the focused button compute nothing, while a mouse press with any
  // button, the middle one included, does.
  QTest::keyClick(knopf, Qt::Key_Space);
  EXPECT_EQ(Zelle("StringGrid3", 2, 1), "");
  // A middle-button press does.
  QTest::mousePress(knopf, Qt::MiddleButton);
  EXPECT_EQ(Zelle("StringGrid3", 2, 1), " 51.60");
}

TEST_F(HauptfensterTest, CalculatorFollowsMousePressesAndTyping) {
  zweiTrapezModellTippen();
  inFeld("Edit5", "-0.05");
  inFeld("Edit6", "-2");
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  // The release adds nothing: the reference replays only the press handler.
  QTest::mouseRelease(w("Button1"), Qt::LeftButton);

  MemoryApp referenz;
  ZweiTrapezModell(referenz.form);
  referenz.form.SetText("Edit5", "-0.05");
  referenz.form.SetText("Edit6", "-2");
  referenz.Ausfuehren(Button1MouseDown);

  // Typing into a field not chosen by a mouse press computes nothing.
  inFeld("Edit9", "1");
  EXPECT_EQ(text("Edit8"), "");

  QTest::mouseClick(edit("Edit8"), Qt::LeftButton);
  tippen("120");
  // The reference follows the window's order: first the press handler, then the typed text.
  referenz.Ausfuehren(Edit8MouseDown);
  referenz.form.SetText("Edit8", "120");
  for (auto feld : {"Edit8", "Edit9", "Edit10"})
    EXPECT_EQ(text(feld), referenz.form.Text(feld)) << feld;
  EXPECT_FALSE(text("Edit9").empty());

  // A right click also chooses Edit10 as the field that drives the calculator.
  QTest::mouseClick(edit("Edit10"), Qt::RightButton);
  tippen("5");
  referenz.Ausfuehren(Edit10MouseDown);
  referenz.form.SetText("Edit10", "5");
  for (auto feld : {"Edit8", "Edit9", "Edit10"})
    EXPECT_EQ(text(feld), referenz.form.Text(feld)) << feld;
  EXPECT_TRUE(fehler().empty());
}

TEST_F(HauptfensterTest, CalculatorBeforeAnyRunReportsTheDivisionByZero) {
  QTest::mouseClick(edit("Edit10"), Qt::LeftButton);  // " " becomes "", a change
  // Before any run the calculation divides by zero, and the report comes back with its closing
  // ".".
  EXPECT_EQ(fehler(), std::vector<std::string>{"Gleitkommadivision durch Null."});
  EXPECT_EQ(text("Edit8"), "");
}

TEST_F(HauptfensterTest, LeavingTheTrimTableDropsItsHighlight) {
  zweiTrapezModellTippen();
  inFeld("Edit5", "-0.05");
  QTest::mousePress(w("Button1"), Qt::RightButton);
  ASSERT_TRUE(fenster.Formular().Markierung("StringGrid4").has_value());
  // Editing a cell keeps the focus inside the grid: the highlight stays.
  klicken("StringGrid4", 3, 2);
  tippen("x");
  EXPECT_EQ(fenster.Formular().Markierung("StringGrid4"), (Auswahl{3, 2, 3, 2}));
  QTest::mouseClick(edit("Edit8"), Qt::LeftButton);
  EXPECT_EQ(fenster.Formular().Markierung("StringGrid4"), std::nullopt);
  // Dropping the highlight leaves the edited text in the cell.
  EXPECT_EQ(Zelle("StringGrid4", 3, 2), "x");
}

TEST_F(HauptfensterTest, TabMovesBetweenCellsAndWrapsInsideTheGrid) {
  Gitter* g = gitter("StringGrid2");
  // Tab from (3,3) wraps to (1,1), skipping the caption row and column, and Backtab returns to
  // (3,3).
  klicken("StringGrid2", 3, 3);  // the last cell
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), g);
  EXPECT_EQ(g->currentRow(), 1);
  EXPECT_EQ(g->currentColumn(), 1);
  QTest::keyClick(g, Qt::Key_Backtab);
  EXPECT_EQ(g->currentRow(), 3);
  EXPECT_EQ(g->currentColumn(), 3);
}

TEST_F(HauptfensterTest, ColumnBorderInTheCaptionRowCanBeDragged) {
  Gitter* g = gitter("StringGrid3");
  const int rand = g->columnViewportPosition(0) + g->columnWidth(0);
  QTest::mousePress(g->viewport(), Qt::LeftButton, {}, QPoint(rand, 10));
  // The move is sent by hand so that it carries the held left button, which a drag of the column
  // border needs.
  QMouseEvent zug(QEvent::MouseMove, QPointF(rand + 25, 10),
                  g->viewport()->mapToGlobal(QPointF(rand + 25, 10)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &zug);
  QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, QPoint(rand + 25, 10));
  // The drag adds 25 px, so the expected 145 means column 0 starts 120 px wide.
  EXPECT_EQ(g->columnWidth(0), 145);
}

TEST_F(HauptfensterTest, InfoShowsOneNonModalBoxThatOkHides) {
  menue("Info1")->trigger();
  menue("Info1")->trigger();
  // A second trigger reuses the same box instead of creating another.
  EXPECT_EQ(fenster.findChildren<AboutBox*>().size(), 1);
  AboutBox& box = fenster.InfoBox();
  EXPECT_TRUE(box.isVisible());
  EXPECT_FALSE(box.isModal());
  EXPECT_EQ(box.windowTitle(), "Info");
  QTest::mouseClick(box.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  // OK only hides the box, so the next trigger shows the same object again.
  EXPECT_FALSE(box.isVisible());
  menue("Info1")->trigger();
  EXPECT_TRUE(box.isVisible());
}

TEST_F(HauptfensterTest, MenuCommandsGoThroughTheSeam) {
  menue("Hilfe1")->trigger();
  EXPECT_EQ(meldungen(), std::vector<std::string>{"Hilfe: Siehe ReadMe-Dokument"});
  menue("N1")->trigger();
  ASSERT_EQ(dialoge.eintraege.size(), 2u);
  EXPECT_EQ(dialoge.eintraege[1].art, Art::DruckerEinstellen);
  // "Ende" with unsaved input asks first (aenderungen_test.cpp); discarding ends.
  inFeld("Edit7", "Segler");
  // The answer is queued before "Ende2", since the quit asks the save question at once.
  dialoge.fragenAntworten.push_back(SpeichernAntwort::Verwerfen);
  menue("Ende2")->trigger();
  EXPECT_FALSE(fenster.isVisible());
  ASSERT_EQ(dialoge.eintraege.size(), 3u);
  EXPECT_EQ(dialoge.eintraege[2].art, Art::Speichernfrage);
}

TEST(ProgrammStil, ExtensionArrowIsTheStylesOwnInEverySize) {
  std::unique_ptr<QStyle> stil(ProgrammStil());
  // The cast relies on ProgrammStil returning a QProxyStyle, whose base style serves as the
  // reference.
  const QStyle* basis = static_cast<QProxyStyle*>(stil.get())->baseStyle();
  const auto art = QStyle::SP_ToolBarHorizontalExtensionButton;
  const QIcon eigen = basis->standardIcon(art);
  const QIcon spaet = stil->standardIcon(art);
  const QIcon kopie = spaet;  // the menu bar's button keeps a copy
  EXPECT_FALSE(spaet.isNull());
  EXPECT_EQ(spaet.availableSizes(), eigen.availableSizes());
  // Each size and mode must match the base style's pixmap, including on the copy the menu bar
  // keeps.
  for (int groesse : {8, 16, 24, 32}) {
    const QSize s(groesse, groesse);
    EXPECT_EQ(spaet.actualSize(s), eigen.actualSize(s)) << groesse;
    for (auto modus : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
      EXPECT_EQ(kopie.pixmap(s, modus).toImage(), eigen.pixmap(s, modus).toImage()) << groesse;
  }
  // Other icons come from the style unchanged.
  EXPECT_EQ(stil->standardIcon(QStyle::SP_ArrowDown).pixmap(16).toImage(),
            basis->standardIcon(QStyle::SP_ArrowDown).pixmap(16).toImage());
}

}  // namespace
}  // namespace tarolin::testing
