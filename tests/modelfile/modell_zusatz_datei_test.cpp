#include "modelfile/modell_zusatz_datei.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace tarolin {
namespace {

std::string Text(const QByteArray& b) {
  return b.toStdString();
}

// Written and read back: no problem, and every field exactly as it was.
void ExpectZurueck(const ModellZusatz& z) {
  const QByteArray bytes = ZusatzBytes(z);
  const ZusatzGelesen gelesen = ZusatzLesen(bytes.toStdString());
  EXPECT_EQ(gelesen.problem, "") << Text(bytes);
  EXPECT_EQ(gelesen.zusatz, z) << Text(bytes);
}

// Files that are refused as a whole: the problem names the field (and how it is wrong), and the
// model gets the default extras.
struct Abgelehnt {
  const char* json;
  const char* problem;
};
void ExpectAbgelehnt(std::initializer_list<Abgelehnt> faelle) {
  for (const Abgelehnt& f : faelle) {
    const ZusatzGelesen g = ZusatzLesen(f.json);
    EXPECT_NE(g.problem.find(f.problem), std::string::npos) << f.json << ": " << g.problem;
    EXPECT_EQ(g.zusatz, ModellZusatz{}) << f.json;
  }
}

TEST(ZusatzDatei, NameFollowsTheModelFileWithoutSharingOne) {
  const std::pair<std::string, std::string> faelle[] = {
      {"/m/segler.dam", "/m/segler.tarolin.json"},
      {"/m/SEGLER.Dam", "/m/SEGLER.tarolin.json"},
      {"/m/segler.bak", "/m/segler.bak.tarolin.json"},  // never the one of segler.dam
      {"/m/segler", "/m/segler.tarolin.json"},
      {"/m.dam/segler", "/m.dam/segler.tarolin.json"},  // the folder's name does not count
      {"/m/.dam", "/m/.dam.tarolin.json"},
  };
  for (const auto& [modell, zusatz] : faelle) EXPECT_EQ(ZusatzPfad(modell), zusatz) << modell;
}

TEST(ZusatzDatei, WritesReadableJsonAndReadsEveryValueBackExactly) {
  // The lattice's angles and the flying-wing design's defaults after the lattice's height.
  const std::string nurfluegel =
      "    \"vWinkelLeitwerk\": 0,\n    \"vForm\": [0, 0, 0, 0],\n"
      "    \"cm0Aussen\": 0,\n    \"a0Aussen\": 0,\n    \"profilAussen\": \"\",\n"
      "    \"auftriebsbeiwert\": 0.4,\n    \"stabilitaetsmass\": 6,\n"
      "    \"schraenkung\": [0, 0, 0, 0, 0]\n}\n";
  EXPECT_EQ(Text(ZusatzBytes(ModellZusatz{})),
            "{\n    \"format\": 1,\n    \"leitwerksHoehe\": 0,\n" + nurfluegel);
  ModellZusatz z;
  z.leitwerksHoehe = 0.1f;
  EXPECT_EQ(Text(ZusatzBytes(z)),
            "{\n    \"format\": 1,\n    \"leitwerksHoehe\": 0.1,\n" + nurfluegel);
  for (float hoehe : {19.0f, -0.1f, 1e-7f, 1234.567f, 99999.99f, -100000.0f, 3.4e-38f}) {
    z.leitwerksHoehe = hoehe;
    ExpectZurueck(z);
  }
}

TEST(ZusatzDatei, FlyingWingDesignComesBackExactlyAndOutOfRangeIsNamed) {
  ModellZusatz z;
  z.cm0Aussen = -0.0123f;
  z.a0Aussen = 1.73f;
  z.profilAussen = "spitze \"MH 60\".dat";
  z.auftriebsbeiwert = 0.35f;
  z.stabilitaetsmass = 4.5f;
  z.schraenkung = {0, -0.6f, -1.85f, -2.9f, -3.4f};
  ExpectZurueck(z);
  ExpectAbgelehnt({{R"({"format": 1, "schraenkung": [0, 0, 45, 0, 0]})", "schraenkung[2]"},
                   {R"({"format": 1, "schraenkung": [0, -1]})", "5 Werten"},
                   {R"({"format": 1, "cm0Aussen": 3})", "cm0Aussen"},
                   {R"({"format": 1, "stabilitaetsmass": -1})", "stabilitaetsmass"},
                   {R"({"format": 1, "profilAussen": 7})", "profilAussen"}});
}

TEST(ZusatzDatei, LatticeAnglesComeBackExactlyAndOutOfRangeIsNamed) {
  ModellZusatz z;
  z.vWinkelLeitwerk = 40;
  z.vForm = {2.5f, 5, -90, 90};
  EXPECT_NE(Text(ZusatzBytes(z)).find("\"vWinkelLeitwerk\": 40,\n    \"vForm\": [2.5, 5, -90, 90]"),
            std::string::npos)
      << Text(ZusatzBytes(z));
  ExpectZurueck(z);
  ExpectAbgelehnt(
      {{R"({"format": 1, "vWinkelLeitwerk": -1})",
        "„vWinkelLeitwerk“ liegt nicht zwischen 0 und 90"},
       {R"({"format": 1, "vWinkelLeitwerk": 90.5})", "„vWinkelLeitwerk“"},
       {R"({"format": 1, "vForm": [0, 0, 0, -91]})", "„vForm[3]“ liegt nicht zwischen -90 und 90"},
       {R"({"format": 1, "vForm": [5, 5, 5]})", "„vForm“ ist keine Liste von 4 Werten"}});
}

TEST(ZusatzDatei, MissingFieldsKeepTheirDefaultsAndUnknownMembersArePassedOver) {
  struct Fall {
    const char* json;
    float hoehe;
  };
  const Fall faelle[] = {
      {R"({"format": 1})", 0},
      {R"({"leitwerksHoehe": -25.5, "format": 1.0})", -25.5f},
      {R"({"format": 1, "spaeter": [1, {"x": "y"}], "leitwerksHoehe": 40})", 40},
      {"\xEF\xBB\xBF{\"format\": 1, \"leitwerksHoehe\": 3}", 3},  // with a byte order mark
  };
  for (const auto& f : faelle) {
    const ZusatzGelesen gelesen = ZusatzLesen(f.json);
    EXPECT_EQ(gelesen.problem, "") << f.json;
    EXPECT_EQ(gelesen.zusatz.leitwerksHoehe, f.hoehe) << f.json;
  }
}

TEST(ZusatzDatei, DamagedOrForeignFileNamesItsProblemAndGivesTheDefaults) {
  const std::string bereich = "„leitwerksHoehe“ liegt nicht zwischen -100000 und 100000";
  const std::pair<std::string, std::string> faelle[] = {
      {"", "sie ist keine gültige JSON-Datei (Fehler an Stelle 0)"},
      {R"({"format": 1, "leitwerksHoehe": 19)", "sie ist keine gültige JSON-Datei"},
      {"{\"format\": 1, \"leitwerksHoehe\": NaN}", "sie ist keine gültige JSON-Datei"},
      {"[1, 2]", "sie enthält kein JSON-Objekt"},
      {"\"format\"", "sie ist keine gültige JSON-Datei"},  // Qt takes no bare value
      {R"({"leitwerksHoehe": 19})", "die Formatnummer fehlt"},
      {R"({"format": "1", "leitwerksHoehe": 19})", "die Formatnummer ist keine Zahl"},
      {R"({"format": 2, "leitwerksHoehe": 19})",
       "das Format 2 ist unbekannt (gelesen wird Format 1)"},
      {R"({"format": 0.5})", "das Format 0.5 ist unbekannt (gelesen wird Format 1)"},
      {R"({"format": 1, "leitwerksHoehe": "19"})", "„leitwerksHoehe“ ist keine Zahl"},
      {R"({"format": 1, "leitwerksHoehe": null})", "„leitwerksHoehe“ ist keine Zahl"},
      {R"({"format": 1, "leitwerksHoehe": [19]})", "„leitwerksHoehe“ ist keine Zahl"},
      {R"({"format": 1, "leitwerksHoehe": 100000.5})", bereich},
      {R"({"format": 1, "leitwerksHoehe": -1e300})", bereich},
      {R"({"format": 1, "leitwerksHoehe": 1e999})", ""},  // an overflow: either refusal counts
  };
  for (const auto& [json, problem] : faelle) {
    const ZusatzGelesen gelesen = ZusatzLesen(json);
    if (problem.empty()) {
      EXPECT_NE(gelesen.problem, "") << json;
    } else {
      EXPECT_EQ(gelesen.problem.substr(0, problem.size()), problem) << json;
    }
    EXPECT_EQ(gelesen.zusatz, ModellZusatz{}) << json;
  }
}

TEST(ZusatzDatei, NoticeNamesTheFileTheProblemAndTheDefaults) {
  EXPECT_EQ(ZusatzMeldung("/m/segler.tarolin.json", "die Formatnummer fehlt"),
            "Die Zusatzdatei „segler.tarolin.json“ kann nicht verwendet werden: die Formatnummer "
            "fehlt.\rFür die Zusatzangaben gelten die Vorgabewerte; das Modell selbst ist "
            "geladen.");
}

}  // namespace
}  // namespace tarolin
