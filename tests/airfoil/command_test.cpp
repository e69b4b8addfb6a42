#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "airfoil/profile_command.h"
#include "core/fehlerbericht.h"
#include "core/zahlen.h"
#include "files/pfad.h"
#include "support/memory_form.h"
#include "support/temp_ordner.h"
#include "support/testdaten.h"

namespace tarolin {
namespace {

using Art = RecordingDialogs::Art;

std::string Fixture(const std::string& name) {
  return testing::Testdaten(std::string("airfoil/") + name);
}

// One press of "Profildatei" answered with a path, on a form whose airfoil fields hold
// recognisable texts.
struct ProfilLauf {
  MemoryForm form;
  ProfilDaten daten;

  ProfilLauf() {
    form.SetText("Edit4", "alt4");
    form.SetText("Edit5", "alt5");
    form.SetText("Edit6", "alt6");
  }
  ProfilLauf& Oeffne(const std::optional<std::string>& pfad) {
    if (pfad) form.dialoge.antworten.push_back(DateiWahl{*pfad, 2});
    Ausfuehren(form, [this] {
      daten = ProfilDaten{};
      if (auto gelesen = Button2MouseDown(form)) daten = std::move(*gelesen);
    });
    return *this;
  }
  std::vector<std::string> Fehler() const { return form.dialoge.Texte(Art::Fehler); }
  std::vector<std::string> Warnungen() const { return form.dialoge.Texte(Art::Warnung); }
};

using testing::TempOrdner;

TEST(Profildatei, AsksForProfileFilesWithKooPreselectedAndCancelChangesNothing) {
  ProfilLauf lauf;
  lauf.Oeffne(std::nullopt);
  ASSERT_EQ(lauf.form.dialoge.eintraege.size(), 1u);
  const auto& dialog = lauf.form.dialoge.eintraege[0];
  EXPECT_EQ(dialog.art, Art::Oeffnen);
  EXPECT_EQ(dialog.dialog.filter,
            "Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro");
  EXPECT_EQ(dialog.dialog.filterIndex, 2);
  EXPECT_EQ(dialog.dialog.defaultExt, "");
  EXPECT_EQ(lauf.form.Text("Edit4"), "alt4");
  EXPECT_EQ(lauf.form.Text("Edit5"), "alt5");
  EXPECT_EQ(lauf.form.Text("Edit6"), "alt6");
}

TEST(Profildatei, SamePointsGiveSameResultsInEveryFormatAndLineEnd) {
  ProfilLauf referenz;
  referenz.Oeffne(Fixture("naca2412.dat"));
  ASSERT_TRUE(referenz.form.dialoge.Texte(Art::Fehler).empty());
  EXPECT_EQ(referenz.daten.LetzterPunkt, 60);
  EXPECT_EQ(referenz.daten.NasenIndex, 30);
  EXPECT_EQ(referenz.daten.bezeichnung, "NACA 2412");

  for (const char* name :
       {"naca2412.koo", "naca2412.pro", "naca2412_lf.dat", "naca2412_bruch.dat"}) {
    ProfilLauf lauf;
    lauf.Oeffne(Fixture(name));
    EXPECT_TRUE(lauf.Fehler().empty()) << name;
    EXPECT_TRUE(lauf.Warnungen().empty()) << name;
    EXPECT_EQ(lauf.form.Text("Edit4"), name);
    EXPECT_EQ(lauf.daten.LetzterPunkt, 60) << name;
    EXPECT_EQ(lauf.daten.NasenIndex, 30) << name;
    ASSERT_EQ(lauf.daten.ProfilX.size(), 61u) << name;
    for (int i = 0; i <= 60; ++i) {
      // The fraction file's points pass through one more rounding when scaled by 100.
      EXPECT_NEAR(lauf.daten.ProfilX[i], referenz.daten.ProfilX[i], 1e-5) << name << " " << i;
      EXPECT_NEAR(lauf.daten.ProfilY[i], referenz.daten.ProfilY[i], 1e-5) << name << " " << i;
    }
    EXPECT_EQ(lauf.form.Text("Edit5"), referenz.form.Text("Edit5")) << name;
    EXPECT_EQ(lauf.form.Text("Edit6"), referenz.form.Text("Edit6")) << name;
  }
}

TEST(Profildatei, Naca2412AgreesWithThinAirfoilTheory) {
  // Thin-airfoil theory for the NACA 2412 camber line: cm0 = -0.053, a0 = -2.08 degrees.
  for (const char* name : {"naca2412.dat", "naca2412_500.dat"}) {
    ProfilLauf lauf;
    lauf.Oeffne(Fixture(name));
    ASSERT_TRUE(lauf.Fehler().empty()) << name;
    ASSERT_TRUE(lauf.daten.cm0 && lauf.daten.a0);
    EXPECT_NEAR(*lauf.daten.cm0, -0.053, 0.002) << name;
    EXPECT_NEAR(*lauf.daten.a0, -2.08, 0.05) << name;
    EXPECT_EQ(lauf.form.Text("Edit5"), FormatFixed(*lauf.daten.cm0, 6, 4));
    EXPECT_EQ(lauf.form.Text("Edit6"), FormatFixed(*lauf.daten.a0, 5, 3));
  }
}

TEST(Profildatei, ReadsFilesBeyondTwoHundredPointsWhole) {
  ProfilLauf lauf;
  lauf.Oeffne(Fixture("naca2412_500.dat"));
  EXPECT_TRUE(lauf.Fehler().empty());
  EXPECT_EQ(lauf.daten.LetzterPunkt, 499);
  ASSERT_EQ(lauf.daten.ProfilY.size(), 500u);
  EXPECT_EQ(lauf.daten.NasenIndex, 250);
  EXPECT_FLOAT_EQ(lauf.daten.ProfilX[499], 99.9961f);  // the last line of the file
  EXPECT_FLOAT_EQ(lauf.daten.ProfilY[499], -0.1263f);
}

TEST(Profildatei, SymmetricSectionGivesZeroTexts) {
  ProfilLauf lauf;
  lauf.Oeffne(Fixture("naca0012.dat"));
  EXPECT_TRUE(lauf.Fehler().empty());
  EXPECT_EQ(lauf.form.Text("Edit5"), "0.0000");
  EXPECT_EQ(lauf.form.Text("Edit6"), "0.000");
}

TEST(Profildatei, PointsBreakingTheConventionsWarnThenSayWhyAndKeepTheAirfoilFields) {
  // Each file gets the "Problem" warning as before (it ends at the nose or has fewer than two
  // points), then the reason why it is no airfoil, and no numbers.
  TempOrdner ordner;
  struct Fall {
    std::string pfad;
    std::string_view meldung;
  };
  const Fall faelle[] = {
      // The upper side alone, ending at the nose (0, 0).
      {Fixture("nase_ende.koo"), kEineSeite},
      // Ending at a nose behind x = 0.
      {ordner.Datei("spitz.dat", "Spitz\r\n100 0\r\n50 2\r\n0.5 0\r\n"), kZuWenigePunkte},
      {ordner.Datei("kurz.dat", "Name\r\n"), kKeinePunkte},
      {ordner.Datei("ein.dat", "Name\r\n50 1\r\n"), kZuWenigePunkte},
      {ordner.Datei("null.koo", "0\r\n100 0\r\n"), kZuWenigePunkte},
      {ordner.Datei("negativ.pro", "-3\r\n"), kKeinePunkte},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.pfad);
    ProfilLauf lauf;
    lauf.Oeffne(f.pfad);
    ASSERT_EQ(lauf.form.dialoge.eintraege.size(), 3u);
    const auto& warnung = lauf.form.dialoge.eintraege[1];
    EXPECT_EQ(warnung.art, Art::Warnung);
    EXPECT_EQ(warnung.caption, "Problem");
    EXPECT_EQ(warnung.text,
              "Fehlerhafte Profildaten !\rBitte Konventionen für\rProfildateien beachten.");
    EXPECT_EQ(lauf.form.dialoge.eintraege[2].art, Art::Fehler);
    EXPECT_EQ(lauf.Fehler(), std::vector<std::string>{std::string(f.meldung) + "."});
    EXPECT_TRUE(lauf.daten.warnungGezeigt);
    EXPECT_EQ(lauf.daten.konturFehler, f.meldung);
    EXPECT_EQ(lauf.form.Text("Edit4"), "alt4");
    EXPECT_EQ(lauf.form.Text("Edit5"), "alt5");
    EXPECT_EQ(lauf.form.Text("Edit6"), "alt6");
  }
}

TEST(Profildatei, ReversedFileGivesTheValuesOfTheForwardFile) {
  ProfilLauf vorwaerts;
  vorwaerts.Oeffne(Fixture("naca2412.dat"));
  ProfilLauf lauf;
  lauf.Oeffne(Fixture("umgekehrt.dat"));
  EXPECT_TRUE(lauf.Warnungen().empty());
  EXPECT_TRUE(lauf.Fehler().empty());
  EXPECT_EQ(lauf.form.Text("Edit5"), vorwaerts.form.Text("Edit5"));
  EXPECT_EQ(lauf.form.Text("Edit6"), vorwaerts.form.Text("Edit6"));
  EXPECT_EQ(lauf.form.Text("Edit5"), "-0.0530");
}

TEST(Profildatei, NoseInFrontOfTheChordIsNormalisedAndGivesNumbers) {
  // Leading edge at x = 2 (flat, or the nose point doubled): the chord 2..100 becomes 0..100.
  for (const char* name : {"flache_nase.dat", "doppelte_nase.dat"}) {
    SCOPED_TRACE(name);
    ProfilLauf lauf;
    lauf.Oeffne(Fixture(name));
    EXPECT_TRUE(lauf.Fehler().empty());
    EXPECT_TRUE(lauf.Warnungen().empty());
    EXPECT_EQ(*std::min_element(lauf.daten.ProfilX.begin(), lauf.daten.ProfilX.end()), 0);
    ASSERT_TRUE(lauf.daten.cm0 && lauf.daten.a0);
    // Upper side above, lower side below: positive camber, nose-down moment, negative a0.
    EXPECT_LT(*lauf.daten.cm0, 0);
    EXPECT_LT(*lauf.daten.a0, 0);
    EXPECT_EQ(lauf.form.Text("Edit5"), FormatFixed(*lauf.daten.cm0, 6, 4));
    EXPECT_EQ(lauf.form.Text("Edit6"), FormatFixed(*lauf.daten.a0, 5, 3));
  }
}

TEST(Profildatei, ReadsTheLayoutsOfThePublicCollections) {
  struct Fall {
    const char* datei;
    const char* bezeichnung;
  };
  const Fall faelle[] = {
      {"layouts/naca2412_lednicer.dat", "NACA 2412"},
      {"layouts/naca2412_tabs.dat", "NACA 2412"},
      {"layouts/naca2412_selig_ohne_name.dat", ""},
      {"layouts/naca2412_millimeter.dat", "NACA 2412"},
      {"layouts/naca2412_webadresse.dat", "NACA 2412"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    ProfilLauf lauf;
    lauf.Oeffne(Fixture(f.datei));
    EXPECT_TRUE(lauf.Fehler().empty());
    EXPECT_TRUE(lauf.Warnungen().empty());
    EXPECT_EQ(lauf.daten.bezeichnung.substr(0, 9), f.bezeichnung);
    EXPECT_TRUE(lauf.daten.konturFehler.empty());
    ASSERT_TRUE(lauf.daten.cm0 && lauf.daten.a0);
    // Thin-airfoil theory for the NACA 2412 camber line: cm0 = -0.053, a0 = -2.08 degrees.
    EXPECT_NEAR(*lauf.daten.cm0, -0.053, 0.002);
    EXPECT_NEAR(*lauf.daten.a0, -2.08, 0.05);
    EXPECT_EQ(lauf.form.Text("Edit5"), FormatFixed(*lauf.daten.cm0, 6, 4));
    EXPECT_EQ(lauf.form.Text("Edit6"), FormatFixed(*lauf.daten.a0, 5, 3));
  }
}

TEST(Profildatei, FileThatIsNoAirfoilSaysWhyAndKeepsTheAirfoilFields) {
  struct Fall {
    const char* datei;
    std::string meldung;
  };
  const Fall faelle[] = {
      // NACA 2412 with "1e15 0.5" in line 21 and "-2e14 -0.3" in line 31.
      {"layouts/weit_aussen.dat",
       "Zeile 21 der Profildatei: der Punkt mit x = 1e+15 liegt weit außerhalb der "
       "Profiltiefe."},
      // Points alternating between (-1.9e15, -3.7e-27) and (-3.7e-27, -1.9e15).
      {"layouts/haengt.dat", std::string(kEineSeite) + "."},
      {"layouts/zurueck.dat",
       "Zeile 63 der Profildatei: Ober- und Unterseite laufen nicht je von der Endleiste zur "
       "Nase und zurück."},
      {"layouts/nur_text.dat", std::string(kKeinePunkte) + "."},
      {"layouts/nur_oberseite.dat", std::string(kEineSeite) + "."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    ProfilLauf lauf;
    lauf.Oeffne(Fixture(f.datei));
    EXPECT_EQ(lauf.Fehler(), std::vector<std::string>{f.meldung});
    EXPECT_EQ(lauf.daten.konturFehler + ".", f.meldung);
    EXPECT_EQ(lauf.form.Text("Edit4"), "alt4");
    EXPECT_EQ(lauf.form.Text("Edit5"), "alt5");
    EXPECT_EQ(lauf.form.Text("Edit6"), "alt6");
    EXPECT_FALSE(lauf.daten.cm0.has_value());
    EXPECT_EQ(lauf.daten.LetzterPunkt, -1);
  }
}

TEST(Profildatei, RefusedFileLeavesTheNameThatBelongsToTheValuesShown) {
  // One form, two presses: a good file, then files that give no cm0 and a0.
  TempOrdner ordner;
  ProfilLauf lauf;
  lauf.Oeffne(Fixture("naca2412.dat"));
  ASSERT_EQ(lauf.form.Text("Edit5"), "-0.0530");
  for (const std::string& pfad :
       {Fixture("layouts/zurueck.dat"), Fixture("leer.koo"),
        ordner.Datei("stufe.dat",
                     "S\r\n100 0\r\n50 3\r\n5 1\r\n0 0\r\n5 0\r\n5 -1\r\n50 -2\r\n100 0\r\n")}) {
    SCOPED_TRACE(pfad);
    lauf.Oeffne(pfad);
    EXPECT_EQ(lauf.Fehler().size(), 1u);
    lauf.form.dialoge.eintraege.clear();
    EXPECT_EQ(lauf.form.Text("Edit4"), "naca2412.dat");
    EXPECT_EQ(lauf.form.Text("Edit5"), "-0.0530");
    EXPECT_EQ(lauf.form.Text("Edit6"), "-2.072");
  }
  // An accepted file shows its own name with its values.
  lauf.Oeffne(Fixture("layouts/naca4412_gedreht.dat"));
  EXPECT_EQ(lauf.form.Text("Edit4"), "naca4412_gedreht.dat");
  EXPECT_EQ(lauf.form.Text("Edit5"), "-0.1060");
  EXPECT_EQ(lauf.daten.konturHinweis, "Profil auf die Sehne gedreht: 1.6°");
}

TEST(Profildatei, TextsFromTheFileAreReadAsWindows1252) {
  TempOrdner ordner;
  ProfilLauf name;
  name.Oeffne(
      ordner.Datei("name.dat", "Fl\xfcgel \x80\r\n100 0\r\n50 5\r\n0 0\r\n50 -3\r\n100 0\r\n"));
  EXPECT_TRUE(name.Fehler().empty());
  EXPECT_EQ(name.daten.bezeichnung, "Flügel €");
  ProfilLauf zahl;
  zahl.Oeffne(ordner.Datei("zahl.koo", "Fl\xfcgel\r\n"));
  EXPECT_EQ(zahl.Fehler(), std::vector<std::string>{"'Flügel' ist kein gültiger Integerwert."});
  // A fuzzer's file (its first byte chose the ending .koo): line 3 has a number of 39 nines, the
  // byte C1 ("Á") and dozens of characters more; the message quotes its start, decoded.
  std::ifstream fund(testing::Testdaten("fuzz_airfoil/zahl_rohes_byte_koo"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(fund)), {});
  ASSERT_EQ(bytes.substr(0, 1), "3");
  ProfilLauf gross;
  gross.Oeffne(ordner.Datei("gross.koo", bytes.substr(1)));
  EXPECT_EQ(gross.Fehler(),
            std::vector<std::string>{"Zeile 3 der Profildatei: die Zahl " + std::string(39, '9') +
                                     "Á… liegt außerhalb des Zahlenbereichs."});
}

TEST(Profildatei, ErrorsReachTheErrorReportAndKeepWhatWasNotYetWritten) {
  TempOrdner ordner;
  struct Fall {
    std::string pfad;
    std::string meldung;
    std::string edit4;  // after the command: a refused file gives back the name before
  };
  const Fall faelle[] = {
      {Fixture("fehlt.dat"), "Datei nicht gefunden.", "alt4"},
      {Fixture("fehlt/naca2412.dat"), "Ungültiger Dateiname.", "alt4"},
      {Fixture("naca2412.dat/x.dat"), "Ungültiger Dateiname.", "alt4"},
      // A folder chosen as the file: it cannot be opened for reading.
      {ordner.Wurzel(), "Dateizugriff verweigert.", "alt4"},
      {Fixture("leer.koo"), "'' ist kein gültiger Integerwert.", "alt4"},
      {ordner.Datei("profil.txt", "2\r\n100 0\r\n0 0\r\n100 -1\r\n"),
       "'' ist kein gültiger Integerwert.", "alt4"},
      {ordner.Datei("zahl.koo", "NACA 2412\r\n"), "'NACA2412' ist kein gültiger Integerwert.",
       "alt4"},
      // A device without end is cut off, not read forever.
      {"/dev/zero", "Die Profildatei ist zu groß: höchstens 100000 Punkte.", "alt4"},
      // y of 3e38 % of the chord is no airfoil, long before any sum could overflow.
      {Fixture("ueberlauf.dat"),
       "Zeile 2 der Profildatei: der Punkt mit y = 3e+38 % der Profiltiefe liegt weit über oder "
       "unter der Profilsehne.",
       "alt4"},
  };
  for (const auto& f : faelle) {
    ProfilLauf lauf;
    lauf.Oeffne(f.pfad);
    EXPECT_EQ(lauf.Fehler(), std::vector<std::string>{f.meldung}) << f.pfad;
    EXPECT_TRUE(lauf.Warnungen().empty()) << f.pfad;
    EXPECT_EQ(lauf.form.Text("Edit4"), f.edit4) << f.pfad;
    EXPECT_EQ(lauf.form.Text("Edit5"), "alt5") << f.pfad;
    EXPECT_EQ(lauf.form.Text("Edit6"), "alt6") << f.pfad;
  }
}

#ifndef _WIN32  // Windows files have no read permission to take away
TEST(Profildatei, FileWithoutReadPermissionIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempOrdner ordner;
  const std::string pfad = ordner.Datei("gesperrt.dat", "Name\r\n100 0\r\n0 0\r\n100 -1\r\n");
  ::chmod(pfad.c_str(), 0);
  ProfilLauf lauf;
  lauf.Oeffne(pfad);
  EXPECT_EQ(lauf.Fehler(), std::vector<std::string>{"Dateizugriff verweigert."});
  EXPECT_EQ(lauf.form.Text("Edit4"), "alt4");
}
#endif

TEST(Profildatei, OutputHoldsWhatWasReadBeforeAFault) {
  // A sound contour whose leading-edge point by the old rule (the last one in the front tenth
  // not below the chord) is a lower point at x = 5, followed by one at the same x: the lower
  // segment between them has no length, and the tenth cm0 station (1.7 %) falls into it.
  TempOrdner ordner;
  ProfilLauf lauf;
  lauf.Oeffne(ordner.Datei("stufe.dat",
                           "Stufe\r\n100 0\r\n50 3\r\n5 1\r\n0 0\r\n5 0\r\n5 -1\r\n50 "
                           "-2\r\n100 0\r\n"));
  EXPECT_EQ(lauf.Fehler(), std::vector<std::string>{"Gleitkommadivision durch Null."});
  EXPECT_TRUE(lauf.Warnungen().empty());
  EXPECT_EQ(lauf.daten.name, "stufe.dat");
  EXPECT_EQ(lauf.daten.LetzterPunkt, 7);
  EXPECT_EQ(lauf.daten.ProfilX.size(), 8u);
  EXPECT_EQ(lauf.daten.NasenIndex, 4);
  EXPECT_FALSE(lauf.daten.cm0.has_value());
  EXPECT_EQ(lauf.daten.stuetzwerte.size(), 9u);  // the tenth cm0 station failed
  EXPECT_EQ(lauf.form.Text("Edit5"), "alt5");
  // No cm0 from this file: the name shown is still the one of the values shown.
  EXPECT_EQ(lauf.form.Text("Edit4"), "alt4");
}

}  // namespace
}  // namespace tarolin
