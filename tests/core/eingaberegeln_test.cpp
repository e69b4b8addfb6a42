/*
 * Tests the form's input rules on an in-memory form. They cover the trapezoid counts that show or
 * hide kink rows or raise a message, the character filter for number fields, the captions the form
 * creation writes, and the full stop the error report adds. Each case starts a fresh MemoryApp,
 * runs the handler through Ausfuehren, and then reads back cells, row visibility and the recorded
 * dialogs.
 */
#include <gtest/gtest.h>

#include "core/eingaberegeln.h"
#include "core/fehlerbericht.h"
#include "core/form_create.h"
#include "support/memory_form.h"

namespace tarolin {
namespace {

using Art = RecordingDialogs::Art;

// Collects the visibility of the grid's first `zeilen` rows, so that a case can compare a whole
// row pattern at once.
std::vector<bool> Sichtbar(const MemoryForm& f, const char* grid, int zeilen) {
  std::vector<bool> v;
  for (int r = 0; r < zeilen; ++r) v.push_back(f.ZeileSichtbar(grid, r));
  return v;
}

TEST(Anzahlregel, CountsShowTheirKinkRowsOrExplainWhyNot) {
  struct Fall {
    const char* edit;
    const char* text;
    std::vector<bool> zeilen;  // after the rule, starting from all rows shown
    const char* meldung;       // plain box, or nullptr
    const char* fehler;        // error report, or nullptr
  };
  // StringGrid1 has 6 rows and StringGrid2 has 4, and both start with all rows shown.
  const std::vector<bool> alle1(6, true), alle2(4, true);
  // By the table, a count k shows rows 0..k+1: Edit1 "1" shows 3 of 6 rows and Edit2 "1" shows 3
  // of 4. Text that is too large, too small, empty or unreadable leaves every row shown and gives
  // exactly one box.
  const Fall faelle[] = {
      {"Edit1", "1", {true, true, true, false, false, false}, nullptr, nullptr},
      {"Edit1", "3", {true, true, true, true, true, false}, nullptr, nullptr},
      {"Edit1", "4", alle1, nullptr, nullptr},
      {"Edit1", "12", alle1, "Anzahl der Trapeze max. 4", nullptr},
      {"Edit1", "0", alle1, "Anzahl der Trapeze min. 1", nullptr},
      {"Edit1", "", alle1, "Zum Ändern mit Mouse anklicken", nullptr},
      {"Edit1", "x", alle1, nullptr, "'x' ist kein gültiger Integerwert."},
      {"Edit2", "1", {true, true, true, false}, nullptr, nullptr},
      {"Edit2", "2", alle2, nullptr, nullptr},
      {"Edit2", "3", alle2, "Anzahl der Trapeze max. 2", nullptr},
  };
  for (const auto& f : faelle) {
    MemoryApp app;
    app.form.SetText(f.edit, f.text);
    // This cell sits in row 5, which the count "1" hides, so the last check shows that hiding does
    // not clear texts.
    app.form.SetZelle("StringGrid1", 1, 5, "keep");
    const bool fluegel = std::string(f.edit) == "Edit1";
    // Edit1 drives StringGrid1 and Edit2 drives StringGrid2, so each handler is checked against
    // its own grid.
    app.Ausfuehren([&](Zustand&, Form& form) { fluegel ? Edit1KeyUp(form) : Edit2KeyUp(form); });
    const char* grid = fluegel ? "StringGrid1" : "StringGrid2";
    EXPECT_EQ(Sichtbar(app.form, grid, fluegel ? 6 : 4), f.zeilen) << f.edit << " " << f.text;
    // Comparing the whole list also catches a second message where one or none is expected.
    EXPECT_EQ(app.form.dialoge.Texte(Art::Meldung),
              f.meldung ? std::vector<std::string>{f.meldung} : std::vector<std::string>{})
        << f.text;
    EXPECT_EQ(app.form.dialoge.Texte(Art::Fehler),
              f.fehler ? std::vector<std::string>{f.fehler} : std::vector<std::string>{})
        << f.text;
    EXPECT_EQ(app.form.Zelle("StringGrid1", 1, 5), "keep");  // hiding keeps the texts
  }
}

// Row 4 is hidden by count 1, and its column-0 caption is overwritten while hidden. Showing it
// again with count 3 must restore "Knick2", while row 5 stays hidden.
TEST(Anzahlregel, ShowingARowWritesItsCaptionAgain) {
  MemoryApp app;
  app.form.SetText("Edit1", "1");
  app.Ausfuehren([](Zustand&, Form& f) { Edit1KeyUp(f); });
  app.form.SetZelle("StringGrid1", 0, 4, "verschoben");
  app.form.SetText("Edit1", "3");
  app.Ausfuehren([](Zustand&, Form& f) { Edit1KeyUp(f); });
  EXPECT_EQ(app.form.Zelle("StringGrid1", 0, 4), "Knick2");
  EXPECT_TRUE(app.form.ZeileSichtbar("StringGrid1", 4));
  EXPECT_FALSE(app.form.ZeileSichtbar("StringGrid1", 5));
}

TEST(ZahlenFilter, PassesNumberCharactersOnly) {
  // A comma is turned into a point, and the digits, point, minus and backspace (8) pass unchanged.
  // Every other character maps to 0, including "e" and "+".
  EXPECT_EQ(ZahlenFilter(U','), U'.');
  for (char32_t c : {U'0', U'9', U'.', U'-', char32_t{8}}) EXPECT_EQ(ZahlenFilter(c), c);
  for (char32_t c : {U'a', U' ', U'\r', U'e', U'+', U'ä', U'/'}) EXPECT_EQ(ZahlenFilter(c), 0u);
}

// These cells are filled by the form creation alone, before any handler has run.
TEST(FormCreate, WritesGridCaptionsAndTrimHeader) {
  MemoryApp app;
  EXPECT_EQ(app.form.Zelle("StringGrid1", 1, 1), "-----");
  EXPECT_EQ(app.form.Zelle("StringGrid2", 3, 1), "0");
  EXPECT_EQ(app.form.Zelle("StringGrid3", 1, 1), "dm²");
  EXPECT_EQ(app.form.Text("Edit10"), " ");
  std::string kopf;
  // Gathers row 0, columns 1 to 12, joined by blanks; the expected text ends with one.
  for (int c = 1; c <= 12; ++c) kopf += app.form.Zelle("StringGrid4", c, 0) + " ";
  EXPECT_EQ(kopf, "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1 1.2 ");
  for (const char* g : {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4"})
    EXPECT_FALSE(app.form.Markierung(g).has_value());
}

// A point is added unless the text already ends in "!" or ".", and an empty text stays empty.
TEST(Fehlerbericht, AppendsAPointAfterCharactersAboveIt) {
  EXPECT_EQ(Fehlerberichtstext("Datei nicht gefunden"), "Datei nicht gefunden.");
  EXPECT_EQ(Fehlerberichtstext("Achtung!"), "Achtung!");
  EXPECT_EQ(Fehlerberichtstext("Ende."), "Ende.");
  EXPECT_EQ(Fehlerberichtstext("Gleitkommaüberlauf"), "Gleitkommaüberlauf.");
  EXPECT_EQ(Fehlerberichtstext("'' ist kein gültiger Integerwert"),
            "'' ist kein gültiger Integerwert.");
  EXPECT_EQ(Fehlerberichtstext(""), "");
}

}  // namespace
}  // namespace tarolin
