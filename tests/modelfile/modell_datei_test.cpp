/*
 * Checks the model file format at the byte level: ModellLesen turns a file's bytes into the 29
 * texts, ModellLeser must give the same texts when fed in blocks, ModellBytes writes texts back
 * and refuses any it cannot encode, and InWindows1252 and InModellzeile decide which characters
 * are allowed. Mit builds expected texts from a few numbered lines, and Nummern builds inputs
 * whose lines hold their own numbers.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/zahlen.h"
#include "files/windows1252.h"
#include "model_files.h"
#include "modelfile/modell_datei.h"

namespace tarolin {
namespace {

using testing::Bytes;
using testing::Fixture;
using testing::kVoll;

// The texts with the given lines (counted from 1) set and all others empty.
ModellTexte Mit(const std::map<int, std::string>& zeilen) {
  ModellTexte t;
  for (const auto& [zeile, text] : zeilen) t[static_cast<std::size_t>(zeile - 1)] = text;
  return t;
}

std::string Nummern(int von, int bis, const char* ende) {
  std::string s;
  // Nummern(1, 3, "\r\n") gives "1\r\n2\r\n3\r\n".
  for (int i = von; i <= bis; ++i) s += std::to_string(i) + ende;
  return s;
}

TEST(ModellLesen, EndsLinesAtCrCrLfOrLfAndStopsAtCharacter26) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::optional<ModellTexte> erwartet;
  };
  const Fall faelle[] = {
      {"empty file", "", std::nullopt},
      {"character 26 first", "\x1a\r\nx", std::nullopt},
      {"one line without end", "a", Mit({{1, "a"}})},
      {"CR LF", "a\r\nb\r\n", Mit({{1, "a"}, {2, "b"}})},
      {"CR alone", "a\rb\r", Mit({{1, "a"}, {2, "b"}})},
      {"LF alone", "a\nb\n", Mit({{1, "a"}, {2, "b"}})},
      {"CR LF then LF", "a\r\n\nb", Mit({{1, "a"}, {2, ""}, {3, "b"}})},
      {"CR CR", "a\r\rb", Mit({{1, "a"}, {2, ""}, {3, "b"}})},
      {"character 26 mid-line",
       "a\r\nb\x1a"
       "c\r\nd",
       Mit({{1, "a"}, {2, "b"}})},
      {"one empty line", "\r\n", Mit({})},
      {"Windows-1252 and NUL", std::string("\x80\xe4\x00z\x81", 5),
       Mit({{1, std::string("€ä\0z\xc2\x81", 9)}})},
      {"30 lines: second pass", Nummern(1, 30, "\r\n"), Mit({{1, "30"}})},
      {"58 lines: two passes", Nummern(1, 58, "\r\n"),
       [] {
         ModellTexte t;
         for (int i = 0; i < 29; ++i) t[static_cast<std::size_t>(i)] = std::to_string(30 + i);
         return std::optional<ModellTexte>(t);
       }()},
  };
  for (const auto& f : faelle) EXPECT_EQ(ModellLesen(f.bytes), f.erwartet) << f.name;
}

TEST(ModellLeser, GivesTheSameTextsWhereverTheBlocksEnd) {
  for (const char* name : {"voll.dam", "zwei_modelle.dam", "extra_zeilenende.dam", "lf_zeilen.dam",
                           "zeichen26.dam", "zeichen26_in_zeile.dam"}) {
    const std::string bytes = Bytes(Fixture(name));
    ASSERT_FALSE(bytes.empty()) << name;
    const auto ganz = ModellLesen(bytes);
    // A block size of 1 feeds the bytes one by one, and the largest size leaves only the last byte
    // for a second block.
    for (std::size_t schnitt = 1; schnitt < bytes.size(); ++schnitt) {
      ModellLeser leser;
      // Blocks of `schnitt` bytes, so every CR LF pair is split by one of the runs.
      for (std::size_t i = 0; i < bytes.size(); i += schnitt)
        if (!leser.Weiter(std::string_view(bytes).substr(i, schnitt))) break;
      ASSERT_EQ(leser.Abschluss(), ganz) << name << " in blocks of " << schnitt;
    }
  }
}

TEST(ModellBytes, WritesEveryTextInWindows1252WithCrLf) {
  EXPECT_EQ(testing::DateiAus(kVoll), Bytes(Fixture("voll.dam")));
  // Writing all-empty texts must give exactly the bytes of neu.dam.
  EXPECT_EQ(testing::DateiAus(ModellTexte{}), Bytes(Fixture("neu.dam")));
  EXPECT_EQ(ModellLesen(testing::DateiAus(kVoll)), kVoll);
}

TEST(ModellBytes, RefusesTextsTheFileCannotHoldNamingTheField) {
  struct Fall {
    int zeile;
    std::string text;
    const char* meldung;
  };
  const Fall faelle[] = {
      {1, "Ω-Flieger", "Das Zeichen „Ω“ (U+03A9) im Feld „Modellname“"},
      {27, "NACA\r2412", "Das Steuerzeichen 13 (U+000D) im Feld „Profilname“"},
      {14, "1\n2", "Das Steuerzeichen 10 (U+000A) im Feld „Flügel Pfeilung Knick1“"},
      {29, "-2\x1a", "Das Steuerzeichen 26 (U+001A) im Feld „a0“"},
      {21, "ā", "Das Zeichen „ā“ (U+0101) im Feld „Höhenleitwerk Profiltiefe Endrippe“"},
      {7, "\xff", "Das Zeichen „\xef\xbf\xbd“ (U+FFFD) im Feld „Flügel Profiltiefe Wurzel“"},
  };
  for (const auto& f : faelle) {
    ModellTexte t = kVoll;
    t[static_cast<std::size_t>(f.zeile - 1)] = f.text;
    try {
      ModellBytes(t);
      ADD_FAILURE() << "accepted " << f.text;
    } catch (const Fehler& e) {
      EXPECT_EQ(e.what(),
                std::string(f.meldung) + " kann nicht in einer Modelldatei gespeichert werden");
    }
  }
}

TEST(InWindows1252, AcceptsExactlyTheCharactersOfTheSet) {
  // Code points 0x81 and 0xFF count as part of the set, and so does CR; the surrogate 0xD800 and
  // 0x110000, which lies above Unicode, do not.
  for (char32_t c : {U'a', U'ä', U'€', U'ß', U'„', char32_t{0x81}, char32_t{0xFF}, U'\r'})
    EXPECT_TRUE(InWindows1252(c)) << static_cast<unsigned>(c);
  for (char32_t c : {U'Ω', U'ā', U'Ł', U'😀', char32_t{0xD800}, char32_t{0x110000}})
    EXPECT_FALSE(InWindows1252(c)) << static_cast<unsigned>(c);
  EXPECT_TRUE(InWindows1252(QString("Möwe €")));
  EXPECT_FALSE(InWindows1252(QString("Möwe Ω")));
  // InModellzeile refuses CR, LF and character 26 as well, although InWindows1252 accepts CR.
  EXPECT_TRUE(InModellzeile(QString("Möwe €")));
  for (const char* text : {"a\rb", "a\nb", "a\x1a", "Ω"})
    EXPECT_FALSE(InModellzeile(QString(text)));
}

}  // namespace
}  // namespace tarolin
