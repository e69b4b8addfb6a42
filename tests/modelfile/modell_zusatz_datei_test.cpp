/*
 * Tests the side file stored next to a model file: the path derived from the model's path, the
 * exact JSON the writer emits, exact round trips of every field, and how the reader reacts to bad
 * input. ExpectZurueck writes with ZusatzBytes and reads back with ZusatzLesen, and
 * ExpectVerworfen feeds hand-written JSON and checks the named fields and the resulting record. A
 * problem with the whole file fills ZusatzGelesen::problem, yields the defaults and names no
 * fields. A bad single field leaves problem empty, lists the field in verworfen and resets only
 * that field. ZusatzWertePruefen and the throwing ZusatzBytes share the windows' sentences, and
 * ZusatzMeldung turns a read result into the notice shown to the user.
 */
#include "modelfile/modell_zusatz_datei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/zahlen.h"
#include "model_files.h"

namespace tarolin {
namespace {

using testing::Schreiben;
using testing::TempOrdner;

// Turns written bytes into a std::string so gtest can print them beside a failing expectation.
std::string Text(const QByteArray& b) {
  return b.toStdString();
}

// Written and read back: no problem, and every field exactly as it was.
void ExpectZurueck(const ModellZusatz& z) {
  const QByteArray bytes = ZusatzBytes(z);
  // Reads back from the std::string form, the same form the hand-written cases pass in, so both
  // paths go through one reader entry.
  const ZusatzGelesen gelesen = ZusatzLesen(bytes.toStdString());
  EXPECT_EQ(gelesen.problem, "") << Text(bytes);
  EXPECT_EQ(gelesen.zusatz, z) << Text(bytes);
}

// Files with fields the reader cannot take: exactly these fields are named, each with the
// sentence the windows use, and get their defaults; every other field keeps the file's value.
struct Verworfen {
  // The whole file text handed to ZusatzLesen.
  std::string json;
  // The messages in the order the reader must give them, each as „field“ followed by the sentence.
  std::vector<std::string> verworfen;
  // The complete expected record: defaults for the named fields and the file's values for every
  // other field.
  ModellZusatz zusatz;
};
void ExpectVerworfen(const std::vector<Verworfen>& faelle) {
  for (const Verworfen& f : faelle) {
    const ZusatzGelesen g = ZusatzLesen(f.json);
    EXPECT_EQ(g.problem, "") << f.json;
    EXPECT_EQ(g.verworfen, f.verworfen) << f.json;
    EXPECT_EQ(g.zusatz, f.zusatz) << f.json;
    // Any named field makes the result incomplete, even though problem stays empty.
    EXPECT_FALSE(g.Vollstaendig()) << f.json;
  }
}

// Starts from a default ModellZusatz and lets the lambda change only the fields a case needs, so
// each expected value reads as its difference from the defaults.
ModellZusatz Mit(std::function<void(ModellZusatz&)> aendern) {
  ModellZusatz z;
  aendern(z);
  return z;
}

TEST(ZusatzDatei, NameFollowsTheModelFileWithoutSharingOne) {
  // A .dam extension in any letter case is replaced, and any other extension is kept with the
  // suffix appended. Only the last path component is searched for the extension, and a name that
  // is only ".dam" gets the suffix appended rather than losing its name.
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
      "    \"etaUntergrenze\": 0.85,\n    \"cm0Aussen\": 0,\n    \"a0Aussen\": 0,\n    "
      "\"profilAussen\": \"\",\n"
      "    \"auftriebsbeiwert\": 0.4,\n    \"stabilitaetsmass\": 6,\n"
      "    \"schraenkung\": [0, 0, 0, 0, 0],\n"
      "    \"fluege\": [],\n    \"trimmEinheit\": \"grad\",\n    \"temperatur\": 15,\n"
      "    \"platzhoehe\": 0\n}\n";
  // The default record pins the full byte layout: "format" first, four-space indent, one member
  // per line in a fixed order, integral values without a decimal point, and a newline after the
  // closing brace.
  EXPECT_EQ(Text(ZusatzBytes(ModellZusatz{})),
            "{\n    \"format\": 1,\n    \"leitwerksHoehe\": 0,\n" + nurfluegel);
  ModellZusatz z;
  z.leitwerksHoehe = 0.1f;
  // 0.1f must appear as 0.1 rather than the float's full decimal expansion.
  EXPECT_EQ(Text(ZusatzBytes(z)),
            "{\n    \"format\": 1,\n    \"leitwerksHoehe\": 0.1,\n" + nurfluegel);
  // Large, negative, tiny and many-digit heights, -10000 exactly on the lower bound, and 3.4e-38
  // near the smallest normal float; each must read back as the identical float.
  for (float hoehe : {19.0f, -0.1f, 1e-7f, 1234.567f, 9999.99f, -10000.0f, 3.4e-38f}) {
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
  // Case 1 resets only the out-of-range element. A list of the wrong length is dropped whole, and
  // several faults are named in one fixed order. In case 4, auftriebsbeiwert is named before
  // stabilitaetsmass although the file lists it second, so the order follows the reader's fields
  // and not the file. A value of exactly 0 is refused for auftriebsbeiwert.
  ExpectVerworfen(
      {{R"({"format": 1, "schraenkung": [0, -1, 45, -2, 0], "cm0Aussen": 0.02})",
        {"„schraenkung[2]“: Die Schränkung von Station 2 muss zwischen -30° und 30° liegen."},
        Mit([](ModellZusatz& m) {
          // Only element 2 (45°, outside ±30°) falls back to 0; elements 0, 1, 3 and 4 keep the
          // file's values.
          m.schraenkung = {0, -1, 0, -2, 0};
          m.cm0Aussen = 0.02f;
        })},
       {R"({"format": 1, "schraenkung": [0, -1], "a0Aussen": 1.5})",
        {"„schraenkung“: keine Liste von 5 Werten."},
        Mit([](ModellZusatz& m) { m.a0Aussen = 1.5f; })},
       {R"({"format": 1, "cm0Aussen": 3, "a0Aussen": -21, "auftriebsbeiwert": 0.5})",
        {"„cm0Aussen“: Der Momentenbeiwert cm0 außen muss zwischen -0.5 und 0.5 liegen.",
         "„a0Aussen“: Der Nullauftriebswinkel a0 außen muss zwischen -20° und 20° liegen."},
        Mit([](ModellZusatz& m) { m.auftriebsbeiwert = 0.5f; })},
       {R"({"format": 1, "stabilitaetsmass": -1, "auftriebsbeiwert": 0})",
        {"„auftriebsbeiwert“: Der Auftriebsbeiwert muss größer als 0 und höchstens 2 sein.",
         "„stabilitaetsmass“: Das Stabilitätsmaß muss zwischen 0 % und 50 % liegen."},
        ModellZusatz{}},
       {R"({"format": 1, "profilAussen": 7, "stabilitaetsmass": 8})",
        {"„profilAussen“: Der Name der Profildatei außen ist kein Text."},
        Mit([](ModellZusatz& m) { m.stabilitaetsmass = 8; })}});
}

TEST(ZusatzDatei, LatticeAnglesComeBackExactlyAndOutOfRangeIsNamed) {
  ModellZusatz z;
  // 40° for the tail's V angle and both ends of the ±90° dihedral range, all of which must be
  // accepted.
  z.vWinkelLeitwerk = 40;
  z.vForm = {2.5f, 5, -90, 90};
  // The four dihedral values go on one line, with 2.5 kept and integral values written without a
  // decimal point.
  EXPECT_NE(Text(ZusatzBytes(z)).find("\"vWinkelLeitwerk\": 40,\n    \"vForm\": [2.5, 5, -90, 90]"),
            std::string::npos)
      << Text(ZusatzBytes(z));
  ExpectZurueck(z);
  const std::string vWinkel =
      "„vWinkelLeitwerk“: Der V-Winkel des Leitwerks muss zwischen 0° und 90° liegen.";
  // -1 and 90.5 fall just outside 0° to 90°, and the height of 40 in the same file is kept. For
  // vForm the message counts trapezes from 1 while the field index counts from 0: vForm[1] is
  // "Trapez 2".
  ExpectVerworfen({{R"({"format": 1, "vWinkelLeitwerk": -1, "leitwerksHoehe": 40})",
                    {vWinkel},
                    Mit([](ModellZusatz& m) { m.leitwerksHoehe = 40; })},
                   {R"({"format": 1, "vWinkelLeitwerk": 90.5})", {vWinkel}, ModellZusatz{}},
                   {R"({"format": 1, "vForm": [1, "2", 3, -91]})",
                    {"„vForm[1]“: Die V-Form von Trapez 2 ist keine Zahl.",
                     "„vForm[3]“: Die V-Form von Trapez 4 muss zwischen -90° und 90° liegen."},
                    Mit([](ModellZusatz& m) {
                      // Elements 1 (a string) and 3 (-91°) become 0, and the valid 1 and 3 stay.
                      m.vForm = {1, 0, 3, 0};
                    })},
                   {R"({"format": 1, "vForm": [5, 5, 5], "vWinkelLeitwerk": 30})",
                    {"„vForm“: keine Liste von 4 Werten."},
                    Mit([](ModellZusatz& m) { m.vWinkelLeitwerk = 30; })}});
}

// The band's lower bound of the tail efficiency: its limits from the band, a file written before
// it existed reads with the default 0.85.
TEST(ZusatzDatei, TailEfficiencyBoundComesBackAndAnOldFileGetsItsDefault) {
  // 0.5 and 1.0 are the inclusive ends of the accepted range.
  for (double eta : {0.5, 0.7, 0.93, 1.0}) {
    ModellZusatz z;
    z.etaUntergrenze = eta;
    ExpectZurueck(z);
  }
  ModellZusatz z;
  z.etaUntergrenze = 0.7;
  // The double 0.7 is written as 0.7, on its own line directly after the V-form line.
  EXPECT_NE(Text(ZusatzBytes(z)).find("\n    \"etaUntergrenze\": 0.7,\n"), std::string::npos);
  // A file without the member still reads with no problem and no named field.
  const ZusatzGelesen alt = ZusatzLesen(R"({"format": 1, "leitwerksHoehe": 40})");
  EXPECT_EQ(alt.problem, "");
  EXPECT_EQ(alt.zusatz.etaUntergrenze, 0.85);
  const std::string grenzen =
      "„etaUntergrenze“: Die Untergrenze des Leitwerkswirkungsgrads η muss zwischen 0.5 und 1 "
      "liegen.";
  // 0.49 and 1.01 lie just outside 0.5 to 1; a quoted "0.8" is refused as not a number instead of
  // being converted.
  ExpectVerworfen({{R"({"format": 1, "etaUntergrenze": 0.49, "vWinkelLeitwerk": 30})",
                    {grenzen},
                    Mit([](ModellZusatz& m) { m.vWinkelLeitwerk = 30; })},
                   {R"({"format": 1, "etaUntergrenze": 1.01})", {grenzen}, ModellZusatz{}},
                   {R"({"format": 1, "etaUntergrenze": "0.8"})",
                    {"„etaUntergrenze“: Die Untergrenze des Leitwerkswirkungsgrads η ist keine "
                     "Zahl."},
                    ModellZusatz{}}});
  ModellZusatz falsch;
  falsch.etaUntergrenze = 0.3;
  // An out-of-range value makes the writer throw Fehler instead of writing the file.
  EXPECT_THROW(ZusatzBytes(falsch), Fehler);
}

TEST(ZusatzDatei, FlightTestRowsComeBackAsTypedAndDamagedCellsAreNamed) {
  ModellZusatz z;
  // A full row, a half row whose empty cells are nullopt, an empty row, and a row near the cell
  // limits (negative centre of gravity, 0.1 g, 499.9 km/h below 500, trim 1000).
  z.fluege = {{112.5, 1850, 42.5, -1.25},
              {112.5, std::nullopt, 60, std::nullopt},  // half filled: kept as it is
              {},                                       // an empty row keeps its place
              {-0.1, 0.1, 499.9, 1000}};
  z.trimmEinheit = TrimmEinheit::ServoProzent;
  z.temperatur = -3.5f;
  z.platzhoehe = 480;
  ExpectZurueck(z);
  const std::string bytes = Text(ZusatzBytes(z));
  // Each row is one JSON object on one line with its four members in fixed order, and an empty
  // cell is written as null.
  EXPECT_NE(bytes.find(R"({"schwerpunkt": 112.5, "masse": null, "geschwindigkeit": 60, )"
                       R"("trimm": null})"),
            std::string::npos)
      << bytes;
  // Every one of the three trim units must survive the round trip.
  for (TrimmEinheit e : {TrimmEinheit::Grad, TrimmEinheit::MillimeterEndleiste}) {
    z.trimmEinheit = e;
    ExpectZurueck(z);
  }

  // A damaged cell is left empty and named, a damaged row stays an empty row; the rest stays.
  ExpectVerworfen(
      {{R"({"format": 1, "fluege": [{"schwerpunkt": "x", "masse": 1800},)"
        R"( 7, {"geschwindigkeit": 0, "trimm": 2}], "temperatur": 20})",
        {"„fluege“: Der Schwerpunkt in Zeile 1 ist keine Zahl. Zeile 2 ist kein Objekt. Die "
         "Geschwindigkeit in Zeile 3 muss größer als 0 km/h und höchstens 500 km/h sein."},
        Mit([](ModellZusatz& m) {
          // Three rows remain, so a damaged row keeps its place; the valid trim of 2 in row 3
          // survives.
          m.fluege = {{std::nullopt, 1800, std::nullopt, std::nullopt}, {}, {}};
          m.fluege[2].trimm = 2;
          m.temperatur = 20;
        })},
       {R"({"format": 1, "fluege": {"a": 1}, "trimmEinheit": "zoll", "platzhoehe": 7000})",
        {"„fluege“: Die Flüge der Flugerprobung sind keine Liste.",
         "„trimmEinheit“: Die Einheit der Trimmung ist keine von „grad“, „mm“ und „servo“.",
         "„platzhoehe“: Die Platzhöhe muss zwischen -500 m und 6000 m liegen."},
        ModellZusatz{}}});
  // The writer refuses a cell beyond its limit with the window's sentence.
  z.fluege[3].masse = 0;
  // Index 3 is named "Zeile 4", so the writer's check counts rows from 1 as the reader's messages
  // do.
  EXPECT_EQ(ZusatzWertePruefen(z),
            "Die Masse in Zeile 4 muss größer als 0 g und höchstens 100000 g sein.");
}

// The field "format": 1.0 counts as format 1, an unknown member with nested content is skipped,
// and a UTF-8 byte order mark before the brace is accepted.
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
    // Files from before the flight test: no flights, sea level at 15 °C, degrees.
    EXPECT_TRUE(gelesen.zusatz.fluege.empty()) << f.json;
    EXPECT_EQ(gelesen.zusatz.temperatur, 15) << f.json;
    EXPECT_EQ(gelesen.zusatz.trimmEinheit, TrimmEinheit::Grad) << f.json;
    // Nothing was named, so the result is complete.
    EXPECT_TRUE(gelesen.Vollstaendig()) << f.json;
  }
}

TEST(ZusatzDatei, DamagedOrForeignFileNamesItsProblemAndGivesTheDefaults) {
  // Faults of the whole file: empty input reports position 0, NaN and a bare value are not JSON
  // for Qt, a non-object root is refused, and the format must be present, a number, and exactly 1.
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
  };
  for (const auto& [json, problem] : faelle) {
    const ZusatzGelesen gelesen = ZusatzLesen(json);
    if (problem.empty()) {
      EXPECT_NE(gelesen.problem, "") << json;
    } else {
      // Only the start of the message is compared, so any detail the reader appends after these
      // words does not matter.
      EXPECT_EQ(gelesen.problem.substr(0, problem.size()), problem) << json;
    }
    // A whole-file problem gives the complete default record and names no single field.
    EXPECT_EQ(gelesen.zusatz, ModellZusatz{}) << json;
    EXPECT_TRUE(gelesen.verworfen.empty()) << json;
  }
}

TEST(ZusatzDatei, ADamagedHeightGetsItsDefaultAndTheDesignAroundItStays) {
  // Each bad height sits in an otherwise good file, so the checks show that the fault touches only
  // leitwerksHoehe.
  const std::string bereich =
      "„leitwerksHoehe“: Die Leitwerkshöhe muss zwischen -10000 mm und 10000 mm liegen.";
  const std::string keineZahl = "„leitwerksHoehe“: Die Leitwerkshöhe ist keine Zahl.";
  const std::string rest =
      R"(, "vForm": [3, 4, 0, 0], "auftriebsbeiwert": 0.3, "schraenkung": [0, -1, -2, -3, -4]})";
  const ModellZusatz gut = Mit([](ModellZusatz& m) {
    m.vForm = {3, 4, 0, 0};
    m.auftriebsbeiwert = 0.3f;
    m.schraenkung = {0, -1, -2, -3, -4};
  });
  std::vector<Verworfen> faelle;
  // Wrong types, values just past ±10000, and -1e300 and 1e39, which fit a double but not a float,
  // all get the range message. One case is built per bad value with the same tail.
  for (const auto& [hoehe, grund] : std::vector<std::pair<std::string, std::string>>{
           {"\"19\"", keineZahl},
           {"null", keineZahl},
           {"[19]", keineZahl},
           {"10000.5", bereich},
           {"-10000.001", bereich},
           {"100000", bereich},  // what an older reader took
           {"-1e300", bereich},
           {"1e39", bereich},  // beyond the float's range
       })
    faelle.push_back({R"({"format": 1, "leitwerksHoehe": )" + hoehe + rest, {grund}, gut});
  ExpectVerworfen(faelle);
  // A number beyond every double is no JSON number for Qt: the whole file is refused.
  const ZusatzGelesen riesig = ZusatzLesen(R"({"format": 1, "leitwerksHoehe": 1e999})");
  EXPECT_FALSE(riesig.Vollstaendig());
  EXPECT_EQ(riesig.zusatz, ModellZusatz{});
}

TEST(ZusatzDatei, WriterRefusesWhatTheWindowsRefuseAndNeverWritesANonFiniteNumber) {
  struct Fall {
    std::function<void(ModellZusatz&)> setzen;
    const char* satz;
  };
  // Infinity and NaN must fail the range checks with the same sentence as any ordinary value out
  // of range.
  const float unendlich = std::numeric_limits<float>::infinity();
  const Fall faelle[] = {
      {[&](ModellZusatz& m) { m.leitwerksHoehe = unendlich; },
       "Die Leitwerkshöhe muss zwischen -10000 mm und 10000 mm liegen."},
      {[](ModellZusatz& m) { m.leitwerksHoehe = 10000.001f; },
       "Die Leitwerkshöhe muss zwischen -10000 mm und 10000 mm liegen."},
      {[](ModellZusatz& m) { m.vForm[2] = std::nanf(""); },
       "Die V-Form von Trapez 3 muss zwischen -90° und 90° liegen."},
      {[](ModellZusatz& m) { m.schraenkung[4] = -31; },
       "Die Schränkung von Station 4 muss zwischen -30° und 30° liegen."},
      {[](ModellZusatz& m) { m.auftriebsbeiwert = 0; },
       "Der Auftriebsbeiwert muss größer als 0 und höchstens 2 sein."},
  };
  for (const Fall& f : faelle) {
    const ModellZusatz z = Mit(f.setzen);
    // The empty-string result means no fault, so each faulty record must return its window
    // sentence instead.
    EXPECT_EQ(ZusatzWertePruefen(z), f.satz);
    // ZusatzBytes must throw Fehler carrying the same sentence; reaching the next line means
    // something was written and fails the test.
    try {
      const QByteArray bytes = ZusatzBytes(z);
      ADD_FAILURE() << "written: " << Text(bytes);
    } catch (const Fehler& e) {
      EXPECT_EQ(std::string(e.what()), f.satz);
    }
  }
  // The defaults themselves pass the check.
  EXPECT_EQ(ZusatzWertePruefen(ModellZusatz{}), "");
}

TEST(ZusatzDatei, NoticeNamesEveryDroppedFieldAndWhereTheOldFileWillBeKept) {
  TempOrdner ordner;
  const std::string pfad = ordner.Pfad("segler.tarolin.json");
  // With a problem set, the notice says the file cannot be used, that defaults apply and the model
  // is loaded, and where the old file will be kept; lines are separated by \r.
  EXPECT_EQ(ZusatzMeldung(pfad, {ModellZusatz{}, "die Formatnummer fehlt", {}}),
            "Die Zusatzdatei „segler.tarolin.json“ kann nicht verwendet werden: die Formatnummer "
            "fehlt.\rFür die Zusatzangaben gelten die Vorgabewerte; das Modell selbst ist "
            "geladen.\rBeim nächsten Speichern bleibt die bisherige Datei als "
            "„segler.tarolin.json.alt“ erhalten.");
  // An older kept file is not replaced: the next free name.
  Schreiben(pfad + ".alt", "{}");
  // With named fields instead, each entry gets its own line. Because segler.tarolin.json.alt
  // already exists, the next free name .alt2 is announced.
  EXPECT_EQ(ZusatzMeldung(pfad, {ModellZusatz{}, "", {"„a“: A.", "„b[1]“: B."}}),
            "Die Zusatzdatei „segler.tarolin.json“ ist nicht vollständig lesbar. Diese Angaben "
            "haben ihren Vorgabewert erhalten:\r„a“: A.\r„b[1]“: B.\rAlle anderen Angaben und "
            "das Modell selbst sind geladen.\rBeim nächsten Speichern bleibt die bisherige "
            "Datei als „segler.tarolin.json.alt2“ erhalten.");
}

}  // namespace
}  // namespace tarolin
