// Random models through the whole run: every text the run leaves is empty, a caption or a
// well-formed number, and the run ends with its results or with its message.
#include <gtest/gtest.h>

#include "core/empfehlung.h"

#include <random>
#include <regex>

#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "core/trimm.h"
#include "support/memory_form.h"

namespace tarolin {
namespace {

// Half of the models are plain (positive sizes); the other half mix in zeros, negatives,
// empty texts, huge and tiny values.
std::string Zufallszahl(std::mt19937& rng, bool wild = true) {
  std::uniform_int_distribution<int> art(wild ? 0 : 6, 9);
  std::uniform_real_distribution<double> normal(-50, 3000);
  switch (art(rng)) {
    case 0:
      return "0";
    case 1:
      return "";
    case 2:
      return "-" + std::to_string(std::uniform_int_distribution<int>(0, 500)(rng));
    case 3:
      return "1e" + std::to_string(std::uniform_int_distribution<int>(-50, 45)(rng));
    case 4:
      return "3.4e38";
    case 5:
      return "1e-40";
    default:
      return std::to_string(normal(rng));
  }
}

bool WohlgeformtOderLeer(const std::string& text) {
  static const std::regex zahl(R"( *-?[0-9]+(\.[0-9]+)?%?)");
  return std::regex_match(text, zahl) || text.empty() || text == " ";
}

TEST(RandomModels, RunLeavesOnlyWellFormedTexts) {
  std::mt19937 rng(20261217);
  std::uniform_int_distribution<int> anzahl(-1, 5);
  std::uniform_int_distribution<int> plausibleAnzahl(1, 2);
  int fertig = 0;
  for (int durchlauf = 0; durchlauf < 1500; ++durchlauf) {
    const bool wild = durchlauf % 2 == 0;
    auto zahl = [&] { return Zufallszahl(rng, wild); };
    MemoryApp app;
    MemoryForm& f = app.form;
    f.SetText("Edit1", std::to_string(wild ? anzahl(rng) : plausibleAnzahl(rng)));
    f.SetText("Edit2", std::to_string(wild ? anzahl(rng) : plausibleAnzahl(rng)));
    f.SetText("Edit3", durchlauf % 5 == 0 ? "0" : zahl());
    f.SetText("Edit5", Zufallszahl(rng));
    f.SetText("Edit6", Zufallszahl(rng));
    for (int col = 1; col <= 3; ++col) {
      for (int row = 1; row <= 5; ++row) f.SetZelle("StringGrid1", col, row, zahl());
      for (int row = 1; row <= 3; ++row) f.SetZelle("StringGrid2", col, row, zahl());
    }
    app.Ausfuehren(Button1MouseDown);
    const auto meldungen = f.dialoge.Texte(RecordingDialogs::Art::Meldung);
    ASSERT_TRUE(f.dialoge.Texte(RecordingDialogs::Art::Fehler).empty());
    ASSERT_LE(meldungen.size(), 1u);
    if (meldungen.empty()) {
      ++fertig;
      // Only a canard, whose neutral point is the lattice's, has none from the run alone.
      EXPECT_EQ(f.Text("Label18").empty(), f.Text("Label36") == kEnteOhneGitter);
    } else {
      EXPECT_EQ(meldungen[0], "Fehler bei den Eingabewerten!");
    }
    for (int row = 1; row <= 4; ++row)
      for (int col = 2; col <= 3; ++col)
        EXPECT_TRUE(WohlgeformtOderLeer(f.Zelle("StringGrid3", col, row)))
            << f.Zelle("StringGrid3", col, row);
    for (int col = 1; col <= 12; ++col)
      for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(WohlgeformtOderLeer(f.Zelle("StringGrid4", col, row)));
    for (const char* label : {"Label18", "Label19", "Label20", "Label21", "Label22", "Label23",
                              "Label32", "Label33", "Label34"})
      EXPECT_TRUE(WohlgeformtOderLeer(f.Text(label))) << label << ": " << f.Text(label);
    const std::string rel = f.Text("Label35");
    EXPECT_TRUE(rel.empty() ||
                WohlgeformtOderLeer(rel.substr(std::string("Relative Fläche HLW = ").size())))
        << rel;

    // The calculator on whatever the run left behind never shows inf or nan either.
    app.Ausfuehren(Edit10MouseDown);
    app.form.SetText("Edit10", Zufallszahl(rng));
    for (const char* e : {"Edit8", "Edit9"})
      EXPECT_TRUE(WohlgeformtOderLeer(f.Text(e)) || f.Text(e).size() == 8) << f.Text(e);
  }
  EXPECT_GT(fertig, 300);  // the generator must reach the results often enough to mean something
}

}  // namespace
}  // namespace tarolin
