/*
 * Tests the trim table and the calculator that converts between SP, EWD and Stabi. The MemoryApp's
 * results are set by hand instead of by a full run. TabelleRechnen computes and shows the table as
 * the run's last stage does. The calculator tests first press Edit8, Edit9 or Edit10 to choose the
 * input field, then type into it one character at a time. Faults must reach the error report and
 * leave the texts as they were.
 */
#include <gtest/gtest.h>

#include "core/fehlerbericht.h"
#include "core/trimm.h"
#include "support/memory_form.h"

namespace tarolin {
namespace {

using Art = RecordingDialogs::Art;

// The worked trim example: mean chord 200, wing NP 100, Cm0 -0.05, model NP 130, aspect
// ratio 8, span 1600, lever arm 800, A0 -2.
class TrimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ergebnis& e = app.zustand.ergebnis;
    e.MittlTiefeF = 200;
    e.NPF = 100;
    e.StreckungF = 8;
    e.SpannweiteF = 1600;
    e.Hebelarm = 800;
    app.zustand.NPRussow = 130;
    app.form.SetText("Edit5", "-0.05");
    app.form.SetText("Edit6", "-2");
  }
  std::string Zelle(int c, int r) const { return app.form.Zelle("StringGrid4", c, r); }
  // The trim-table stage as the run ends with it: compute the table, then show it.
  void TabelleRechnen() {
    // Both steps run inside Ausfuehren, so a fault in either reaches the dialogs the same way as
    // during a run.
    app.Ausfuehren([](Zustand& z, Form& form) {
      TrimmTabelle tabelle;
      TrimmtabelleBerechnen(z, form, tabelle);
      TrimmtabelleZeigen(form, tabelle);
    });
  }
  void Druecken(void (*handler)(Zustand&, Form&)) { app.Ausfuehren(handler); }
  void Tippen(const char* edit, const std::string& text) {
    // As typed: one change per character.
    std::string bisher = app.form.Text(edit);
    for (char c : text) app.form.SetText(edit, bisher += c);
  }
  MemoryApp app;
};

// Row 1 is the SP, and row 3 is the Stabi, (130 - SP) / 200 × 100: (130 - 200) / 2 = -35.00 and
// (130 - 108.33) / 2 = 10.83. Column 6 has 6.67 < 7 and column 7 has 7.86, so the selection starts
// at column 7.
TEST_F(TrimTest, WorkedTableAndItsPreferredRange) {
  TabelleRechnen();
  EXPECT_FLOAT_EQ(app.zustand.VorderkanteF, 50);
  EXPECT_EQ(Zelle(1, 1), "200.00");
  EXPECT_EQ(Zelle(1, 2), " -1.44");
  EXPECT_EQ(Zelle(1, 3), "-35.00");
  EXPECT_EQ(Zelle(6, 3), "  6.67");
  EXPECT_EQ(Zelle(7, 3), "  7.86");
  EXPECT_EQ(Zelle(12, 1), "108.33");
  EXPECT_EQ(Zelle(12, 2), "  4.75");
  EXPECT_EQ(Zelle(12, 3), " 10.83");
  EXPECT_EQ(app.form.Markierung("StringGrid4"), (Auswahl{7, 1, 12, 3}));
}

TEST_F(TrimTest, RangeWhenNoColumnIsBelowAThreshold) {
  struct Fall {
    const char* cm0;
    const char* npRussow;
    std::optional<Auswahl> erwartet;
  };
  // Cm0 0 gives one Stabi for all columns: (NPRussow - 100) / 2.
  const Fall faelle[] = {
      {"0", "120", Auswahl{1, 1, 12, 3}},  // Stabi 10: none below 7, all below 17
      {"0", "150", std::nullopt},          // Stabi 25: none below 17
      {"0", "104", std::nullopt},          // Stabi 2: all below 7
  };
  for (const auto& f : faelle) {
    app.form.SetText("Edit5", f.cm0);
    app.zustand.NPRussow = std::stof(f.npRussow);
    // A stale selection is set first, so each case shows whether the table replaces it or removes
    // it (nullopt). Equal first and last SP confirm one SP for all columns.
    app.form.SetMarkierung("StringGrid4", Auswahl{2, 2, 2, 2});
    TabelleRechnen();
    EXPECT_EQ(app.form.Markierung("StringGrid4"), f.erwartet) << f.npRussow;
    EXPECT_EQ(Zelle(1, 1), Zelle(12, 1));
  }
}

// SP 120 gives Stabi (130 - 120) / 2 = 5.00. EWD 1 gives SP 118.75 and Stabi (130 - 118.75) / 2 =
// 5.625, shown as 5.63.
TEST_F(TrimTest, CalculatorConvertsBetweenSpEwdAndStabi) {
  TabelleRechnen();
  Druecken(Edit8MouseDown);
  Tippen("Edit8", "120");
  EXPECT_EQ(app.form.Text("Edit9"), "0.81");
  EXPECT_EQ(app.form.Text("Edit10"), "5.00");

  Druecken(Edit10MouseDown);
  EXPECT_EQ(app.form.Text("Edit10"), "");
  Tippen("Edit10", "5");
  EXPECT_EQ(app.form.Text("Edit8"), "120.00");
  EXPECT_EQ(app.form.Text("Edit9"), "0.81");

  Druecken(Edit9MouseDown);
  Tippen("Edit9", "1");
  EXPECT_EQ(app.form.Text("Edit8"), "118.75");
  EXPECT_EQ(app.form.Text("Edit10"), "5.63");
  EXPECT_TRUE(app.form.dialoge.Texte(Art::Fehler).empty());
}

TEST_F(TrimTest, CalculatorWithoutChosenFieldComputesNothing) {
  TabelleRechnen();
  Tippen("Edit8", "120");
  EXPECT_EQ(app.form.Text("Edit9"), "");
  EXPECT_EQ(app.form.Text("Edit10"), " ");
}

TEST_F(TrimTest, CalculatorCutsLongTextsToEightCharacters) {
  TabelleRechnen();
  Druecken(Edit10MouseDown);
  Tippen("Edit10", "6209071");  // SP -12418012.00, cut to eight characters
  EXPECT_EQ(app.form.Text("Edit8").size(), 8u);
  EXPECT_EQ(app.form.Text("Edit8"), "-1241801");
}

// Two reports follow the press and the typed 1. Edit8 keeps "1", Edit9 keeps "alt", and EingabeSP
// already holds 1.
TEST(Calculator, FaultsGoToTheErrorReportAndKeepTheTexts) {
  // Before any run every result is 0: the first division, 2 / StreckungF, fails at once.
  MemoryApp app;
  app.form.SetText("Edit9", "alt");
  app.form.SetText("Edit8", "7");
  app.Ausfuehren(Edit8MouseDown);
  EXPECT_EQ(app.form.Text("Edit8"), "");
  app.form.SetText("Edit8", "1");
  EXPECT_EQ(app.form.dialoge.Texte(RecordingDialogs::Art::Fehler),
            (std::vector<std::string>{"Gleitkommadivision durch Null.",
                                      "Gleitkommadivision durch Null."}));
  EXPECT_EQ(app.form.Text("Edit8"), "1");
  EXPECT_EQ(app.form.Text("Edit9"), "alt");
  EXPECT_EQ(app.zustand.EingabeSP, 1);
}

TEST(Calculator, EwdWithZeroA0AndCm0IsAnInvalidOperation) {
  MemoryApp app;
  Ergebnis& e = app.zustand.ergebnis;
  e.MittlTiefeF = 200;
  e.StreckungF = 8;
  e.SpannweiteF = 1600;
  e.Hebelarm = 800;
  app.form.SetText("Edit9", "3");
  app.Ausfuehren(Edit9MouseDown);  // empties Edit9: EWD 0, Ca 0, Cm0 / Ca = 0 / 0
  e.Cm0 = -0.05f;
  app.Ausfuehren(Edit9MouseDown);
  // With Cm0 -0.05 the same zero EWD divides a nonzero value by 0, which is a division by zero,
  // not an invalid operation.
  app.form.SetText("Edit9", "0");
  EXPECT_EQ(app.form.dialoge.Texte(RecordingDialogs::Art::Fehler),
            (std::vector<std::string>{"Ungültige Gleitkommaoperation.",
                                      "Gleitkommadivision durch Null."}));
}

}  // namespace
}  // namespace tarolin
