#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/eingaberegeln.h"
#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "report/berichtsseite.h"

#include "core/empfehlung.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "support/testdaten.h"

namespace tarolin {
namespace {

// Maps each style to the word used in the expected page files; "?" stands for a value outside the
// three named ones.
std::string StilName(Schriftstil s) {
  switch (s) {
    case Schriftstil::Normal:
      return "normal";
    case Schriftstil::Fett:
      return "bold";
    case Schriftstil::FettUnterstrichen:
      return "bold-underlined";
  }
  return "?";
}

// Formats one placement exactly like one line of an expected page file, so the two compare as
// plain strings.
std::string Zeile(const Platzierung& p) {
  return std::to_string(p.zeile) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
         std::to_string(p.hoehe) + " " + StilName(p.stil) + " \"" + p.text + "\"";
}

// A page written out by hand, one placement per line: line x y height style "text".
std::vector<std::string> ErwarteteSeite(const std::string& name) {
  // A missing file fails here but still returns an empty list, so every placement is then reported
  // against "(none)".
  std::ifstream in(testing::Testdaten("report/" + name));
  EXPECT_TRUE(in) << name;
  std::vector<std::string> zeilen;
  for (std::string z; std::getline(in, z);)
    if (!z.empty() && z[0] != '#') zeilen.push_back(z);
  return zeilen;
}

void ErwarteSeite(const std::vector<Platzierung>& seite, const std::string& datei) {
  const auto erwartet = ErwarteteSeite(datei);
  // Runs to the longer of the two lists, so each extra or missing placement gives its own failure
  // with "(none)" on the short side.
  for (std::size_t i = 0; i < std::max(seite.size(), erwartet.size()); ++i) {
    const std::string ist = i < seite.size() ? Zeile(seite[i]) : "(none)";
    const std::string soll = i < erwartet.size() ? erwartet[i] : "(none)";
    EXPECT_EQ(ist, soll) << "placement " << i;
  }
}

// The text placed at (line, x); fails the test when there is none or more than one.
std::string TextAn(const std::vector<Platzierung>& seite, int zeile, int x) {
  std::vector<std::string> treffer;
  for (const auto& p : seite)
    if (p.zeile == zeile && p.x == x) treffer.push_back(p.text);
  // On no match it returns "", so the calling test goes on after reporting the failure.
  EXPECT_EQ(treffer.size(), 1u) << "line " << zeile << " x " << x;
  return treffer.empty() ? "" : treffer.front();
}

// True if any placement sits on the given line, whatever its x.
bool HatZeile(const std::vector<Platzierung>& seite, int zeile) {
  for (const auto& p : seite)
    if (p.zeile == zeile) return true;
  return false;
}

TEST(Berichtsseite, ModelWithTailPrintsEachCellAndValueAtItsPlace) {
  MemoryForm f;
  // Every text and cell gets a distinct label (F, H, EF, EH, T with column and row), so each
  // position in the expected file shows which input it came from.
  f.SetText("Edit7", "Testmodell Übermut");
  f.SetText("Edit1", "4");
  f.SetText("Edit2", "2");
  f.SetText("Edit3", "850");  // typed after the run that stored 900
  f.SetText("Edit4", "E205");
  f.SetText("Edit5", "-0.05");
  f.SetText("Edit6", "-2.5");
  for (int c = 1; c <= 3; ++c) {
    for (int r = 1; r <= 5; ++r)
      f.SetZelle("StringGrid1", c, r, "F" + std::to_string(c) + std::to_string(r));
    for (int r = 1; r <= 3; ++r)
      f.SetZelle("StringGrid2", c, r, "H" + std::to_string(c) + std::to_string(r));
  }
  // Only columns 2 and 3 of StringGrid3 are filled.
  for (int r = 1; r <= 4; ++r) {
    f.SetZelle("StringGrid3", 2, r, "EF" + std::to_string(r));
    f.SetZelle("StringGrid3", 3, r, "EH" + std::to_string(r));
  }
  for (int c = 1; c <= 12; ++c)
    for (int r = 1; r <= 3; ++r)
      f.SetZelle("StringGrid4", c, r, "T" + std::to_string(c) + "/" + std::to_string(r));
  // Values stored by a run; the page prints these, not anything recomputed from the form.
  Zustand z;
  z.Abstand = 900;
  z.NPSchenk = 81.25f;
  z.NPAltenkirch = -3.5f;
  z.NPRussow = 80;
  z.ergebnis.MittlTiefeF = 200;
  z.ergebnis.NPF = 70;

  ErwarteSeite(Berichtsseite(z, f), "normalmodell.txt");
}

TEST(Berichtsseite, BeforeAnyRunPrintsTheFlyingWingPageWithZeroValues) {
  ErwarteSeite(Berichtsseite(Zustand{}, MemoryForm{}), "nurfluegel_leer.txt");
}

TEST(Berichtsseite, WorkedModelTakesBothCentreOfGravityValuesFromRussow) {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.Ausfuehren(Button1MouseDown);
  // No dialog means the run finished without an error message.
  ASSERT_TRUE(app.form.dialoge.eintraege.empty());
  const auto seite = Berichtsseite(app.zustand, app.form);

  // The window shows 132.6 by Russow, 115.1 for 8 % and 97.6 for 16 %; Schenk gives 122.5.
  EXPECT_EQ(TextAn(seite, 32, 1025), " 115.1");
  EXPECT_EQ(TextAn(seite, 33, 1025), "  97.6");
  EXPECT_EQ(TextAn(seite, 32, 1025), app.form.Text("Label23"));
  EXPECT_EQ(TextAn(seite, 33, 1025), app.form.Text("Label34"));
  // A model with a tail prints its range in the column at x 1025 and leaves the column at x 1380
  // blank.
  EXPECT_EQ(TextAn(seite, 32, 1380), "");
  EXPECT_EQ(TextAn(seite, 33, 1380), "");
  // The neutral points with two places; they round to the window's one-place labels.
  const std::vector<std::pair<int, std::string>> np{
      {31, "Label18"}, {32, "Label19"}, {33, "Label20"}};
  for (const auto& [zeile, label] : np) {
    const std::string wert = TextAn(seite, zeile, 600);
    // Six characters wide with two decimals, as in " 20.00"; the window's one-place label may
    // differ by up to 0.05.
    ASSERT_EQ(wert.size(), 6u) << wert;
    EXPECT_NEAR(std::stod(wert), std::stod(app.form.Text(label)), 0.05) << label;
  }
  // The stored trim table and geometry results are printed as the window holds them.
  EXPECT_EQ(TextAn(seite, 39, 460), app.form.Zelle("StringGrid4", 1, 1));
  EXPECT_EQ(TextAn(seite, 46, 1345), app.form.Zelle("StringGrid4", 12, 3));
  EXPECT_EQ(TextAn(seite, 12, 750), app.form.Zelle("StringGrid3", 2, 1));
  EXPECT_EQ(TextAn(seite, 27, 750), app.form.Zelle("StringGrid3", 3, 4));
  EXPECT_FALSE(app.form.Zelle("StringGrid4", 12, 3).empty());
}

TEST(Berichtsseite, TitleKeepsTheFirst68CharactersOfTheModelName) {
  // Truncation counts characters, not bytes: each of these characters takes two bytes in UTF-8, so
  // 68 characters are 136 bytes.
  std::string umlaute;  // 100 characters, 200 bytes
  for (int i = 0; i < 50; ++i) umlaute += "äß";
  std::string umlaute68;
  for (int i = 0; i < 34; ++i) umlaute68 += "äß";
  const std::string ascii100 = std::string(60, 'a') + std::string(40, 'b');
  const struct {
    std::string name;
    std::string titel;
  } faelle[] = {
      {"", ""},
      {"Segler", "Segler"},
      {std::string(68, 'x'), std::string(68, 'x')},
      {ascii100, std::string(60, 'a') + std::string(8, 'b')},
      {umlaute, umlaute68},
      {std::string(67, 'x') + "Übermut", std::string(67, 'x') + "Ü"},
  };
  for (const auto& fall : faelle) {
    MemoryForm f;
    f.SetText("Edit7", fall.name);
    EXPECT_EQ(TextAn(Berichtsseite(Zustand{}, f), 0, 200), fall.titel) << fall.name;
  }
}

TEST(Berichtsseite, HiddenKinkRowsStillPrintTheirTexts) {
  MemoryForm f;
  testing::ZweiTrapezModell(f);
  f.SetZelle("StringGrid1", 1, 4, "1500");
  f.SetZelle("StringGrid1", 3, 5, "77");
  f.SetZelle("StringGrid2", 2, 3, "95");
  // One trapeze, with the key handlers run as after typing, hides rows 3 to 5 of StringGrid1 and
  // row 3 of StringGrid2.
  f.SetText("Edit1", "1");
  Edit1KeyUp(f);
  Edit2KeyUp(f);
  for (int row = 3; row <= 5; ++row) ASSERT_FALSE(f.ZeileSichtbar("StringGrid1", row));
  ASSERT_FALSE(f.ZeileSichtbar("StringGrid2", 3));

  const auto seite = Berichtsseite(Zustand{}, f);
  EXPECT_EQ(TextAn(seite, 4, 200), "Anzahl der Trapeze: 1");
  EXPECT_EQ(TextAn(seite, 8, 200), "Knick1");
  EXPECT_EQ(TextAn(seite, 8, 460), "1200");
  EXPECT_EQ(TextAn(seite, 8, 740), "230");
  EXPECT_EQ(TextAn(seite, 8, 1040), "10");
  // The values typed into the hidden rows (1500, 77, 95) still appear on the page.
  EXPECT_EQ(TextAn(seite, 9, 460), "1500");
  EXPECT_EQ(TextAn(seite, 10, 1040), "77");
  EXPECT_EQ(TextAn(seite, 22, 200), "Knick1");
  EXPECT_EQ(TextAn(seite, 22, 740), "95");
}

// The layout follows the distance of the last run; line 15 shows the distance as typed now.
TEST(Berichtsseite, StoredDistanceChoosesTheLayout) {
  const struct {
    float abstand;
    bool mitTrimmtabelle;
  } faelle[] = {{900, true}, {0.5f, true}, {0, false}};
  for (const auto& fall : faelle) {
    MemoryForm f;
    f.SetText("Edit3", "123");
    for (int c = 1; c <= 12; ++c) f.SetZelle("StringGrid4", c, 1, "alt");
    Zustand z;
    z.Abstand = fall.abstand;
    z.NPRussow = 80;
    z.ergebnis.NPF = 100;
    z.ergebnis.MittlTiefeF = 200;
    const auto seite = Berichtsseite(z, f);
    SCOPED_TRACE(fall.abstand);
    EXPECT_EQ(TextAn(seite, 15, 1510), "123");
    EXPECT_EQ(HatZeile(seite, 38), fall.mitTrimmtabelle);
    EXPECT_EQ(HatZeile(seite, 50), fall.mitTrimmtabelle);
    EXPECT_EQ(HatZeile(seite, 37), !fall.mitTrimmtabelle);
    int alt = 0;
    // With the trim table, each of the 12 "alt" cells of row 1 is printed once; without it, none
    // is.
    for (const auto& p : seite) alt += p.text == "alt";
    EXPECT_EQ(alt, fall.mitTrimmtabelle ? 12 : 0);
    if (fall.mitTrimmtabelle) {
      EXPECT_EQ(TextAn(seite, 31, 600), "  0.00");  // NPSchenk of the run
      // NPRussow 80 and chord 200 give 80 - 0.08 × 200 = 64.0 and 80 - 0.16 × 200 = 48.0.
      EXPECT_EQ(TextAn(seite, 32, 1025), "  64.0");
      EXPECT_EQ(TextAn(seite, 33, 1025), "  48.0");
      EXPECT_EQ(TextAn(seite, 32, 1380), "");
    } else {
      EXPECT_EQ(TextAn(seite, 31, 600), "100.00");  // the wing's own neutral point
      // From the wing's point 100: 100 - 0.04 × 200 = 92.0 and 100 - 0.08 × 200 = 84.0.
      EXPECT_EQ(TextAn(seite, 32, 1380), "  92.0");
      EXPECT_EQ(TextAn(seite, 33, 1380), "  84.0");
      EXPECT_EQ(TextAn(seite, 32, 1025), "");
    }
  }
}

// A canard (negative distance): the flying-wing layout, but with the lattice's neutral point of
// the whole model and a tailed model's CG range from it; without the lattice (the run alone) the
// places stay blank and a line says why. Never the wing's own range.
TEST(Berichtsseite, CanardPrintsTheLatticesNeutralPointOrSaysWhyNot) {
  MemoryForm f;
  Zustand z;
  z.Abstand = -250;
  z.ergebnis.NPF = 100;
  z.ergebnis.MittlTiefeF = 200;
  Grundriss g;
  g.abstand = -250;
  g.npF = 100;
  g.mittlTiefeF = 200;
  // The stored planform has no lattice neutral point yet, so the first page has nothing to print
  // in its place.
  z.grundriss.letzter = g;

  const auto ohne = Berichtsseite(z, f);
  EXPECT_EQ(TextAn(ohne, 31, 600), "");
  for (int zeile : {32, 33}) {
    EXPECT_EQ(TextAn(ohne, zeile, 1025), "");
    EXPECT_EQ(TextAn(ohne, zeile, 1380), "");
  }
  EXPECT_NE(TextAn(ohne, 35, 200).find("kein Neutralpunkt"), std::string::npos);
  EXPECT_FALSE(HatZeile(ohne, 38));  // no trim table

  g.npWirbelgitter = 20;
  // With the lattice's point passed through EmpfehlungVon, the canard's centre-of-gravity range is
  // taken from that point.
  const auto mit = Berichtsseite(z, f, EmpfehlungVon(g));
  EXPECT_EQ(TextAn(mit, 31, 600), " 20.00");
  EXPECT_EQ(TextAn(mit, 32, 1025), "   4.0");  // 20 - 0.08 × 200
  EXPECT_EQ(TextAn(mit, 33, 1025), " -12.0");  // 20 - 0.16 × 200
  EXPECT_EQ(TextAn(mit, 32, 1380), "");
  EXPECT_TRUE(HatZeile(mit, 37));
}

}  // namespace
}  // namespace tarolin
