/*
 * Checks the main window's input rules by typing keys into it. The count fields Edit1 and Edit2
 * show or hide the kink rows of StringGrid1 and StringGrid2 and explain refused values. Numeric
 * fields and station cells drop any character that is not part of a number. The root row's span
 * cell cannot be typed over, and Enter neither opens nor closes a station cell's editor. The table
 * tests build a fresh TestFenster for each case, so no case inherits rows or messages from the one
 * before.
 */
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

// Gives one flag per row, top to bottom, so a whole grid's visibility compares against one case
// vector.
std::vector<bool> Sichtbar(const Gitter& g) {
  std::vector<bool> v;
  for (int row = 0; row < g.rowCount(); ++row) v.push_back(g.ZeileSichtbar(row));
  return v;
}

TEST(Anzahlfelder, TypedCountsShowKinkRowsOrExplainWhyNot) {
  struct Fall {
    const char* edit;
    const char* tasten;  // "\b" is Backspace
    std::vector<bool> zeilen;
    std::vector<std::string> meldungen;
    std::vector<std::string> fehler;
  };
  const std::vector<bool> alle1(6, true), alle2(4, true);
  // A count n leaves the first n + 2 rows visible: "3" shows five of StringGrid1's six rows. "12"
  // arrives key by key, so "1" shows three rows and "12" is then refused with the maximum message,
  // leaving those three. "4\b" shows all six rows before Backspace empties the field.
  const Fall faelle[] = {
      {"Edit1", "3", {true, true, true, true, true, false}, {}, {}},
      {"Edit1", "12", {true, true, true, false, false, false}, {"Anzahl der Trapeze max. 4"}, {}},
      {"Edit1", "0", alle1, {"Anzahl der Trapeze min. 1"}, {}},
      {"Edit1", "x", alle1, {}, {"'x' ist kein gültiger Integerwert."}},
      {"Edit1", "4\b", alle1, {"Zum Ändern mit Mouse anklicken"}, {}},
      {"Edit2", "1", {true, true, true, false}, {}, {}},
      {"Edit2", "12", {true, true, true, false}, {"Anzahl der Trapeze max. 2"}, {}},
  };
  for (const auto& f : faelle) {
    TestFenster t;
    // Row 5 is hidden by most cases. Its text is set first so the last check can prove that hiding
    // does not clear it.
    t.gitter("StringGrid1")->SetZelle(1, 5, "bleibt");
    t.inFeld(f.edit, f.tasten);
    // A count typed into Edit1 acts on the wing grid, and one typed into Edit2 on the tail grid.
    const bool fluegel = std::string(f.edit) == "Edit1";
    EXPECT_EQ(Sichtbar(*t.gitter(fluegel ? "StringGrid1" : "StringGrid2")), f.zeilen) << f.tasten;
    EXPECT_EQ(t.meldungen(), f.meldungen) << f.tasten;
    EXPECT_EQ(t.fehler(), f.fehler) << f.tasten;
    EXPECT_EQ(t.Zelle("StringGrid1", 1, 5), "bleibt");  // hiding keeps the texts
  }
}

TEST_F(FensterTest, CountFieldEmptiesOnAPressAndShowsItsRowAgainWithCaption) {
  inFeld("Edit2", "1");
  ASSERT_FALSE(gitter("StringGrid2")->ZeileSichtbar(3));
  gitter("StringGrid2")->SetZelle(0, 3, "verschoben");
  // The right click clears the field but leaves row 3 hidden until a new count arrives.
  QTest::mouseClick(edit("Edit2"), Qt::RightButton);
  EXPECT_EQ(text("Edit2"), "");
  EXPECT_FALSE(gitter("StringGrid2")->ZeileSichtbar(3));
  tippen("2");
  EXPECT_TRUE(gitter("StringGrid2")->ZeileSichtbar(3));
  EXPECT_EQ(gitter("StringGrid2")->rowHeight(3), 20);
  // Showing the row again writes its caption back over "verschoben".
  EXPECT_EQ(Zelle("StringGrid2", 0, 3), "Knick1");
  EXPECT_TRUE(meldungen().empty());
}

TEST_F(FensterTest, EmptyCountFieldComplainsOnEveryReleasedKeyButNotOnABoxClosingEnter) {
  QLineEdit* feld = edit("Edit1");
  feld->setFocus();
  QTest::keyClick(feld, Qt::Key_Shift);
  // Releasing even a lone Shift in the empty field raises the message.
  EXPECT_EQ(meldungen(), std::vector<std::string>{"Zum Ändern mit Mouse anklicken"});
  // Enter pressed in the message box is released in the field: that must not reopen the box.
  QTest::keyRelease(feld, Qt::Key_Return);
  QTest::keyRelease(feld, Qt::Key_Escape);
  EXPECT_EQ(meldungen().size(), 1u);
  // Tab pressed elsewhere and released in the field counts, as does Enter typed in the field.
  QTest::keyRelease(feld, Qt::Key_Tab);
  QTest::keyClick(feld, Qt::Key_Return);
  // The released Tab and the Return click each add one message, so 1 + 2 = 3.
  EXPECT_EQ(meldungen().size(), 3u);
}

TEST(Zahlenfilter, NumericFieldsAndStationCellsTakeOnlyNumberCharacters) {
  struct Fall {
    const char* ziel;
    int col, row;  // cell, or -1 for an edit field
    const char* tasten;
    const char* text;
  };
  // A comma becomes a point ("1,25" → "1.25"), and letters, spaces and CR are dropped ("a 1-2" →
  // "1-2"). Edit4, Edit7, StringGrid3 and StringGrid4 take every key as typed.
  const Fall faelle[] = {
      {"Edit5", -1, -1, "1,25", "1.25"},    {"Edit3", -1, -1, "a 1-2", "1-2"},
      {"Edit3", -1, -1, "12\r", "12"},      {"Edit6", -1, -1, "-3x", "-3"},
      {"Edit4", -1, -1, "a,b", "a,b"},      {"Edit7", -1, -1, "F 3a", "F 3a"},
      {"StringGrid1", 2, 2, "1,5a", "1.5"}, {"StringGrid2", 3, 3, "x-7", "-7"},
      {"StringGrid3", 2, 1, "ab", "ab"},    {"StringGrid4", 5, 2, "q,", "q,"},
  };
  for (const auto& f : faelle) {
    TestFenster t;
    if (f.col < 0) {
      t.inFeld(f.ziel, f.tasten);
      EXPECT_EQ(t.text(f.ziel), f.text) << f.ziel << " " << f.tasten;
    } else {
      t.inZelle(f.ziel, f.col, f.row, f.tasten);
      EXPECT_EQ(t.Zelle(f.ziel, f.col, f.row), f.text) << f.ziel << " " << f.tasten;
    }
    // Dropped characters raise no message.
    EXPECT_TRUE(t.meldungen().empty());
  }
}

TEST_F(FensterTest, RootSpanCellCannotBeTypedOver) {
  for (auto grid : {"StringGrid1", "StringGrid2"}) {
    inZelle(grid, 1, 1, "5");
    // Column 1 of row 1 keeps its "-----", while column 2 of the same row takes the digit.
    EXPECT_EQ(Zelle(grid, 1, 1), "-----") << grid;
    inZelle(grid, 2, 1, "5");
    EXPECT_EQ(Zelle(grid, 2, 1), "5") << grid;
  }
}

TEST_F(FensterTest, EnterNeitherOpensNorClosesTheStationCellEditor) {
  Gitter* g = gitter("StringGrid1");
  // The editor counts as open while the focus sits in a QLineEdit inside the grid.
  const auto editorOffen = [g] {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && g->isAncestorOf(editor);
  };
  klicken("StringGrid1", 2, 2);
  // A lone Enter on the selected cell opens no editor.
  tippen("\r");
  EXPECT_FALSE(editorOffen());
  tippen("7\r");
  EXPECT_TRUE(editorOffen());
  // The cell already holds what the open editor shows.
  EXPECT_EQ(Zelle("StringGrid1", 2, 2), "7");
}

}  // namespace
}  // namespace tarolin::testing
