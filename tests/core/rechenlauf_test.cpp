/*
 * Runs the whole calculation (Button1MouseDown) on an in-memory form and checks the stored
 * results, the texts it writes to the result grid StringGrid3 and the labels, and the dialog
 * messages. RunTest keeps one MemoryApp per test, so a second Rechnen sees what the first left
 * behind. Rechnen presses the button, and the helpers read back messages, grid cells and labels.
 * The cases cover a worked tailed model, a flying wing, bad inputs that end with the run message,
 * a failing later stage that leaves earlier texts in place, and a canard.
 */
#include <gtest/gtest.h>

#include "core/empfehlung.h"
#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "support/memory_form.h"
#include "support/modelle.h"

namespace tarolin {
namespace {

using Art = RecordingDialogs::Art;

class RunTest : public ::testing::Test {
 protected:
  void Rechnen() { app.Ausfuehren(Button1MouseDown); }
  std::vector<std::string> Meldungen() const { return app.form.dialoge.Texte(Art::Meldung); }
  // Column 2 is the wing's and column 3 the tail's; rows 1 to 4 hold area, mean chord, aspect
  // ratio and neutral point, as the flying wing's 17.50, 176.19, 5.71 and 44.05 show.
  std::string G3(int col, int row) const { return app.form.Zelle("StringGrid3", col, row); }
  std::string L(const char* label) const { return app.form.Text(label); }
  MemoryApp app;
};

TEST_F(RunTest, WorkedModelWithTail) {
  testing::ZweiTrapezModell(app.form);
  Rechnen();
  EXPECT_TRUE(Meldungen().empty());
  const Ergebnis& e = app.zustand.ergebnis;
  EXPECT_NEAR(e.FlaecheF, 51.6, 1e-4);
  EXPECT_NEAR(e.StreckungF, 11.163, 1e-3);
  EXPECT_NEAR(e.MittlTiefeF, 219.22, 1e-2);
  EXPECT_NEAR(e.NPF, 72.25, 1e-2);
  EXPECT_NEAR(e.FlaecheHLW, 7.8, 1e-5);
  EXPECT_NEAR(e.StreckungHLW, 4.615, 1e-3);
  EXPECT_NEAR(e.NPHLW, 42.24, 1e-2);
  EXPECT_NEAR(e.Hebelarm, 870.0, 0.1);

  EXPECT_EQ(G3(2, 1), " 51.60");
  EXPECT_EQ(G3(3, 1), "  7.80");
  // Label18 to Label20 show three neutral points, with the CG for each at 8 % (Label21–23) and at
  // 16 % (Label32–34) of the mean chord 219.22, e.g. 136.0 - 17.5 = 118.5 and 136.0 - 35.0 =
  // 101.0. Label35 is 7.8 / 51.6 = 15.1 %.
  const std::pair<const char*, const char*> labels[] = {{"Label18", " 140.1"},
                                                        {"Label19", " 136.0"},
                                                        {"Label20", " 132.6"},
                                                        {"Label21", " 122.5"},
                                                        {"Label22", " 118.5"},
                                                        {"Label23", " 115.1"},
                                                        {"Label32", " 105.0"},
                                                        {"Label33", " 101.0"},
                                                        {"Label34", "  97.6"},
                                                        {"Label30", "Schwerpkt bei 8%"},
                                                        {"Label31", "Schwerpkt bei 16%"},
                                                        {"Label36", ""},
                                                        {"Label35", "Relative Fläche HLW = 15.1%"}};
  for (const auto& [label, text] : labels) EXPECT_EQ(L(label), text) << label;
  // The trim table is filled (Edit5 and Edit6 empty: Cm0 0, A0 0).
  EXPECT_FALSE(app.form.Zelle("StringGrid4", 12, 3).empty());
}

// Margins here are 4 % and 8 %: 44.05 - 0.04 × 176.19 = 37.0 and 44.05 - 0.08 × 176.19 = 30.0. The
// other neutral points show a blank, and the trim-table text and selection set before the run are
// gone after it.
TEST_F(RunTest, TaperedFlyingWing) {
  testing::TrapezNurfluegel(app.form);
  app.form.SetZelle("StringGrid4", 5, 2, "alt");
  app.form.SetMarkierung("StringGrid4", Auswahl{3, 1, 6, 3});
  Rechnen();
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_EQ(G3(2, 1), " 17.50");
  EXPECT_EQ(G3(2, 2), "176.19");
  EXPECT_EQ(G3(2, 3), "  5.71");
  EXPECT_EQ(G3(2, 4), " 44.05");
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(G3(3, row), "");
  const std::pair<const char*, const char*> labels[] = {{"Label36", "( Nurflügel )"},
                                                        {"Label18", " 44.05"},
                                                        {"Label21", "  37.0"},
                                                        {"Label32", "  30.0"},
                                                        {"Label19", " "},
                                                        {"Label34", " "},
                                                        {"Label30", "Schwerpkt bei 4%"},
                                                        {"Label31", "Schwerpkt bei 8%"},
                                                        {"Label35", ""}};
  for (const auto& [label, text] : labels) EXPECT_EQ(L(label), text) << label;
  EXPECT_EQ(app.form.Zelle("StringGrid4", 5, 2), "");
  EXPECT_FALSE(app.form.Markierung("StringGrid4").has_value());
}

// A model where the downwash factor of Altenkirch's method, (1 - 4 / (A + 2)), rounded to
// single precision would move the last shown digit of its neutral point and both CGs.
TEST_F(RunTest, AltenkirchDownwashFactorIsNotRoundedToSinglePrecision) {
  // One trapezoid each, 1000 apart: wing span 1000 with chord 150 at both ends, tail span 550 with
  // chord 90.
  app.form.SetText("Edit1", "1");
  app.form.SetText("Edit2", "1");
  app.form.SetText("Edit3", "1000");
  app.form.SetZelle("StringGrid1", 2, 1, "150");
  app.form.SetZelle("StringGrid1", 1, 2, "1000");
  app.form.SetZelle("StringGrid1", 2, 2, "150");
  app.form.SetZelle("StringGrid1", 3, 2, "0");
  app.form.SetZelle("StringGrid2", 2, 1, "90");
  app.form.SetZelle("StringGrid2", 1, 2, "550");
  app.form.SetZelle("StringGrid2", 2, 2, "90");
  app.form.SetZelle("StringGrid2", 3, 2, "0");
  Rechnen();
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_EQ(L("Label19"), " 185.9");
  EXPECT_EQ(L("Label22"), " 173.9");
  EXPECT_EQ(L("Label33"), " 161.9");
}

// Edit3 0 makes a flying wing, which needs no readable tail count, yet an empty Edit2 still ends
// with the count message and leaves the grid empty.
TEST_F(RunTest, EmptyCountFieldsShowTheirMessageAndChangeNothing) {
  testing::ZweiTrapezModell(app.form);
  for (const char* leer : {"Edit1", "Edit2"}) {
    testing::ZweiTrapezModell(app.form);
    app.form.SetText(leer, "");
    app.form.SetText("Edit3", "0");
    Rechnen();
    EXPECT_EQ(G3(2, 1), "") << leer;
  }
  EXPECT_EQ(Meldungen(),
            (std::vector<std::string>{"Anzahl der Trapeze min. 1", "Anzahl der Trapeze min. 1"}));
}

// Each case changes one input of the worked model in a fresh app. It must end with exactly the one
// run message and nothing in the error report.
TEST_F(RunTest, BadInputsEndWithTheRunMessage) {
  struct Fall {
    const char* name;
    void (*aendern)(MemoryForm&);
  };
  const Fall faelle[] = {
      {"blank count", [](MemoryForm& f) { f.SetText("Edit1", " "); }},
      {"wing count 0", [](MemoryForm& f) { f.SetText("Edit1", "0"); }},
      {"wing count 5", [](MemoryForm& f) { f.SetText("Edit1", "5"); }},
      {"wing count -1", [](MemoryForm& f) { f.SetText("Edit1", "-1"); }},
      {"tail count 3", [](MemoryForm& f) { f.SetText("Edit2", "3"); }},
      {"tail count 9", [](MemoryForm& f) { f.SetText("Edit2", "9"); }},
      {"tail count text", [](MemoryForm& f) { f.SetText("Edit2", "zwei"); }},
      {"kink span equals tip", [](MemoryForm& f) { f.SetZelle("StringGrid1", 1, 3, "2400"); }},
      {"span too large", [](MemoryForm& f) { f.SetZelle("StringGrid1", 1, 2, "1e39"); }},
      {"zero tail span", [](MemoryForm& f) { f.SetZelle("StringGrid2", 1, 2, ""); }},
  };
  for (const auto& f : faelle) {
    MemoryApp frisch;
    testing::ZweiTrapezModell(frisch.form);
    f.aendern(frisch.form);
    frisch.Ausfuehren(Button1MouseDown);
    EXPECT_EQ(frisch.form.dialoge.Texte(Art::Meldung),
              std::vector<std::string>{"Fehler bei den Eingabewerten!"})
        << f.name;
    EXPECT_TRUE(frisch.form.dialoge.Texte(Art::Fehler).empty()) << f.name;
  }
}

// The wing column shows the new root chord, while the tail column, Label18 and the trim table keep
// the first run's texts. The wing step writes its column before the unreadable tail count stops
// the run.
TEST_F(RunTest, ErrorInTheTailStepsLeavesNewWingBesidePreviousResults) {
  testing::ZweiTrapezModell(app.form);
  Rechnen();
  const std::string alterSchenk = L("Label18");
  const std::string alteTabelle = app.form.Zelle("StringGrid4", 3, 1);
  app.form.SetZelle("StringGrid1", 2, 1, "300");  // new wing root chord
  app.form.SetText("Edit2", "x");
  Rechnen();
  EXPECT_EQ(Meldungen().back(), "Fehler bei den Eingabewerten!");
  EXPECT_NE(G3(2, 1), " 51.60");  // this run's wing
  EXPECT_EQ(G3(3, 1), "  7.80");  // the previous run's tail
  EXPECT_EQ(L("Label18"), alterSchenk);
  EXPECT_EQ(app.form.Zelle("StringGrid4", 3, 1), alteTabelle);
}

// Wing neutral point 50 and tail 25 give a lever arm of 0. Schenk and Altenkirch both reach 50 and
// the grid's row 4 is written, but Label18 keeps "alt": no neutral-point label is written once
// Russow fails.
TEST_F(RunTest, ZeroLeverArmFailsInRussowAfterTheTailColumn) {
  app.form.SetText("Label18", "alt");
  app.form.SetText("Edit1", "1");
  app.form.SetText("Edit2", "1");
  app.form.SetText("Edit3", "25");
  app.form.SetZelle("StringGrid1", 2, 1, "200");
  app.form.SetZelle("StringGrid1", 1, 2, "1000");
  app.form.SetZelle("StringGrid1", 2, 2, "200");
  app.form.SetZelle("StringGrid2", 2, 1, "100");
  app.form.SetZelle("StringGrid2", 1, 2, "400");
  app.form.SetZelle("StringGrid2", 2, 2, "100");
  Rechnen();
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Fehler bei den Eingabewerten!"});
  EXPECT_EQ(app.zustand.ergebnis.Hebelarm, 0);
  EXPECT_FLOAT_EQ(app.zustand.NPSchenk, 50);
  EXPECT_FLOAT_EQ(app.zustand.NPAltenkirch, 50);
  EXPECT_EQ(G3(2, 4), " 50.00");
  EXPECT_EQ(G3(3, 4), " 25.00");
  EXPECT_EQ(L("Label18"), "alt");
}

// An empty Edit3 reads as distance 0, a flying wing, so the unreadable "kein" brings no message.
TEST_F(RunTest, FlyingWingNeedsNoReadableTailCountAndEmptyDistanceIsZero) {
  testing::TrapezNurfluegel(app.form);
  app.form.SetText("Edit2", "kein");
  app.form.SetText("Edit3", "");
  Rechnen();
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_EQ(L("Label36"), "( Nurflügel )");
}

// The run alone knows no lattice: a canard's labels wait for the published run (EnteAnzeige),
// with a tailed model's margins in their heads, and the trim table is emptied.
TEST_F(RunTest, NegativeDistanceIsACanardWithoutTailColumnOrNeutralPoint) {
  // A tailed run, then -900: the tail column, trim table and Label35 are emptied without a
  // message. The stored tail area still holds 7.8, so stored results and shown texts can differ.
  testing::ZweiTrapezModell(app.form);
  Rechnen();
  app.form.SetText("Edit3", "-900");
  Rechnen();
  EXPECT_EQ(Meldungen(), std::vector<std::string>{});
  EXPECT_EQ(L("Label36"), kEnteOhneGitter);
  EXPECT_EQ(L("Label30"), "Schwerpkt bei 8%");
  EXPECT_EQ(L("Label31"), "Schwerpkt bei 16%");
  for (const char* label : {"Label18", "Label21", "Label32"}) EXPECT_EQ(L(label), "") << label;
  EXPECT_EQ(L("Label20"), " ");
  EXPECT_EQ(app.form.Zelle("StringGrid4", 1, 1), "");
  EXPECT_EQ(G3(3, 1), "");
  EXPECT_EQ(L("Label35"), "");
  EXPECT_FLOAT_EQ(app.zustand.ergebnis.FlaecheHLW, 7.8f);  // the last positive run's tail
}

// Reading stops at the comma, so the span stays 1000 and the area 17.50.
TEST_F(RunTest, CommaInASpanCountsOnlyItsLeadingDigits) {
  testing::TrapezNurfluegel(app.form);
  app.form.SetZelle("StringGrid1", 1, 2, "1000,5");
  Rechnen();
  EXPECT_EQ(app.zustand.ergebnis.SpannweiteF, 1000);
  EXPECT_EQ(G3(2, 1), " 17.50");
}

}  // namespace
}  // namespace tarolin
