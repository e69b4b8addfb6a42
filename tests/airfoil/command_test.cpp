#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "airfoil/profile_command.h"
#include "core/fehlerbericht.h"
#include "core/zahlen.h"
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

TEST(Profildatei, FileEndingAtTheLeadingEdgeWarnsBeforeComputing) {
  // The upper side alone, ending at the nose (0, 0): the lower contour is the line from the
  // nose through the nose, 0 / 0.
  ProfilLauf lauf;
  lauf.Oeffne(Fixture("nase_ende.koo"));
  ASSERT_EQ(lauf.form.dialoge.eintraege.size(), 3u);
  const auto& warnung = lauf.form.dialoge.eintraege[1];
  EXPECT_EQ(warnung.art, Art::Warnung);
  EXPECT_EQ(warnung.caption, "Problem");
  EXPECT_EQ(warnung.text,
            "Fehlerhafte Profildaten !\rBitte Konventionen für\rProfildateien beachten.");
  EXPECT_EQ(lauf.Fehler(), std::vector<std::string>{"Ungültige Gleitkommaoperation."});
  EXPECT_TRUE(lauf.daten.warnungGezeigt);
  EXPECT_EQ(lauf.daten.NasenIndex, 30);
  EXPECT_EQ(lauf.form.Text("Edit4"), "nase_ende.koo");
  EXPECT_EQ(lauf.form.Text("Edit5"), "alt5");

  // Ending at a nose behind x = 0, the lower contour is the line from the nose through it.
  TempOrdner ordner;
  ProfilLauf spitz;
  spitz.Oeffne(ordner.Datei("spitz.dat", "Spitz\r\n100 0\r\n50 2\r\n0.5 0\r\n"));
  EXPECT_EQ(spitz.Warnungen().size(), 1u);
  EXPECT_TRUE(spitz.Fehler().empty());
  EXPECT_EQ(spitz.form.Text("Edit5"), FormatFixed(spitz.daten.cm0.value(), 6, 4));
  EXPECT_EQ(spitz.form.Text("Edit6"), FormatFixed(spitz.daten.a0.value(), 5, 3));
}

TEST(Profildatei, ReversedFileComputesWithoutWarning) {
  ProfilLauf lauf;
  lauf.Oeffne(Fixture("umgekehrt.dat"));
  EXPECT_TRUE(lauf.Warnungen().empty());
  EXPECT_TRUE(lauf.Fehler().empty());
  EXPECT_NE(lauf.form.Text("Edit5"), "alt5");
  EXPECT_NE(lauf.form.Text("Edit6"), "alt6");
}

TEST(Profildatei, FewerThanTwoPointsWarnAndKeepTheAirfoilFields) {
  TempOrdner ordner;
  for (const auto& [name, inhalt] : std::initializer_list<std::pair<const char*, const char*>>{
           {"kurz.dat", "Name\r\n"},
           {"ein.dat", "Name\r\n50 1\r\n"},
           {"null.koo", "0\r\n100 0\r\n"},
           {"negativ.pro", "-3\r\n"},
       }) {
    ProfilLauf lauf;
    lauf.Oeffne(ordner.Datei(name, inhalt));
    EXPECT_EQ(lauf.Warnungen().size(), 1u) << name;
    EXPECT_TRUE(lauf.Fehler().empty()) << name;
    EXPECT_EQ(lauf.form.Text("Edit4"), name);
    EXPECT_EQ(lauf.form.Text("Edit5"), "alt5") << name;
    EXPECT_EQ(lauf.form.Text("Edit6"), "alt6") << name;
  }
}

TEST(Profildatei, ErrorsReachTheErrorReportAndKeepWhatWasNotYetWritten) {
  TempOrdner ordner;
  struct Fall {
    std::string pfad;
    std::string meldung;
    std::string edit4;  // after the command
    std::string edit5;  // empty: still the old text
  };
  const Fall faelle[] = {
      {Fixture("fehlt.dat"), "Datei nicht gefunden.", "alt4", ""},
      {Fixture("fehlt/naca2412.dat"), "Ungültiger Dateiname.", "alt4", ""},
      {Fixture("naca2412.dat/x.dat"), "Ungültiger Dateiname.", "alt4", ""},
      // A folder chosen as the file: it cannot be opened for reading.
      {ordner.Wurzel(), "Dateizugriff verweigert.", "alt4", ""},
      {Fixture("leer.koo"), "'' ist kein gültiger Integerwert.", "leer.koo", ""},
      {ordner.Datei("profil.txt", "2\r\n100 0\r\n0 0\r\n100 -1\r\n"),
       "'' ist kein gültiger Integerwert.", "profil.txt", ""},
      {ordner.Datei("zahl.koo", "NACA 2412\r\n"), "'NACA2412' ist kein gültiger Integerwert.",
       "zahl.koo", ""},
      {Fixture("flache_nase.dat"), "Gleitkommadivision durch Null.", "flache_nase.dat", ""},
      {Fixture("doppelte_nase.dat"), "Ungültige Gleitkommaoperation.", "doppelte_nase.dat", ""},
      // A device without end is cut off, not read forever.
      {"/dev/zero", "Die Profildatei ist zu groß: höchstens 100000 Punkte.", ".ero", ""},
      // cm0 still fits a float, 114.6 times the a0 sum does not: Edit5 already changed.
      {Fixture("ueberlauf.dat"), "Gleitkommaüberlauf.", "ueberlauf.dat", "neu"},
  };
  for (const auto& f : faelle) {
    ProfilLauf lauf;
    lauf.Oeffne(f.pfad);
    EXPECT_EQ(lauf.Fehler(), std::vector<std::string>{f.meldung}) << f.pfad;
    EXPECT_TRUE(lauf.Warnungen().empty()) << f.pfad;
    EXPECT_EQ(lauf.form.Text("Edit4"), f.edit4) << f.pfad;
    if (f.edit5.empty()) {
      EXPECT_EQ(lauf.form.Text("Edit5"), "alt5") << f.pfad;
    } else {
      EXPECT_EQ(lauf.form.Text("Edit5"), FormatFixed(lauf.daten.cm0.value(), 6, 4)) << f.pfad;
    }
    EXPECT_EQ(lauf.form.Text("Edit6"), "alt6") << f.pfad;
  }
}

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

TEST(Profildatei, OutputHoldsWhatWasReadBeforeAFault) {
  ProfilLauf lauf;
  lauf.Oeffne(Fixture("flache_nase.dat"));
  EXPECT_EQ(lauf.daten.name, "flache_nase.dat");
  EXPECT_EQ(lauf.daten.LetzterPunkt, 5);
  EXPECT_EQ(lauf.daten.ProfilX.size(), 6u);
  EXPECT_EQ(lauf.daten.NasenIndex, 2);
  EXPECT_FALSE(lauf.daten.cm0.has_value());
  EXPECT_EQ(lauf.daten.stuetzwerte.size(), 9u);  // the tenth cm0 station failed
}

}  // namespace
}  // namespace tarolin
