#include "airfoil/kontur_leser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "airfoil/profile.h"
#include "core/zahlen.h"
#include "naca_dateien.h"
#include "profil_lesen.h"
#include "support/testdaten.h"

namespace tarolin {
namespace {

const std::string kDaten = testing::Testdaten("airfoil");

std::string Datei(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  EXPECT_TRUE(datei) << pfad;
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

struct Lauf {
  ProfilDaten daten;
  KonturBefund befund;
};

Lauf Lies(std::string_view name, std::string_view bytes) {
  const TextLeser leser(bytes);
  Lauf lauf;
  lauf.befund = KonturLesen(ProfilArtVon(name), leser.Zeilen(), lauf.daten);
  return lauf;
}

Lauf Fixture(const std::string& relativ) {
  return Lies(relativ, Datei(kDaten + "/" + relativ));
}

struct Werte {
  float cm0;
  float a0;
};

Werte Berechnen(ProfilDaten& daten) {
  return {Momentenbeiwert(daten), Nullauftriebswinkel(daten)};
}

// Files that the one-loop reading of old already read right must come out of the new reader
// with the very same point table, and so with the very same texts in Edit5 and Edit6. The
// other fixtures of the folder break the old conventions on purpose; each is listed with what
// the new reader makes of it, so that a fixture added later cannot slip through unjudged.
TEST(KonturLesen, OldFixturesReadRightKeepTheirPointTableBitForBit) {
  const std::map<std::string, std::string> abweichend = {
      // Leading edge at x = 2: normalised to the chord between 2 and 100.
      {"doppelte_nase.dat", ""},
      {"flache_nase.dat", ""},
      {"leer.koo", "ist kein gültiger Integerwert"},
      {"nase_ende.koo", std::string(kEineSeite)},
      {"ueberlauf.dat", "weit über oder unter der Profilsehne"},
      // Lower side first: turned round (checked against naca2412.dat below).
      {"umgekehrt.dat", ""},
  };
  int gleich = 0;
  for (const auto& eintrag : std::filesystem::directory_iterator(kDaten)) {
    const std::string name = eintrag.path().filename().string();
    if (!eintrag.is_regular_file() || ProfilArtVon(name) == ProfilArt::Unbekannt) continue;
    SCOPED_TRACE(name);
    const std::string bytes = Datei(eintrag.path().string());
    Lauf neu = Lies(name, bytes);
    const auto anders = abweichend.find(name);
    if (anders != abweichend.end()) {
      if (anders->second.empty()) {
        EXPECT_FALSE(neu.befund.fehler);
      } else {
        ASSERT_TRUE(neu.befund.fehler);
        EXPECT_NE(neu.befund.fehler->find(anders->second), std::string::npos) << *neu.befund.fehler;
      }
      continue;
    }
    ProfilDaten alt;
    ProfilLesen(name, bytes, alt);
    ASSERT_FALSE(neu.befund.fehler) << *neu.befund.fehler;
    EXPECT_EQ(neu.daten.LetzterPunkt, alt.LetzterPunkt);
    EXPECT_EQ(neu.daten.NasenIndex, alt.NasenIndex);
    EXPECT_EQ(neu.daten.bezeichnung, alt.bezeichnung);
    EXPECT_EQ(neu.befund.problem, ProfilFehlerhaft(alt));
    // Bit for bit: float == is exact.
    EXPECT_EQ(neu.daten.ProfilX, alt.ProfilX);
    EXPECT_EQ(neu.daten.ProfilY, alt.ProfilY);
    const Werte a = Berechnen(alt);
    const Werte n = Berechnen(neu.daten);
    EXPECT_EQ(FormatFixed(n.cm0, 6, 4), FormatFixed(a.cm0, 6, 4));
    EXPECT_EQ(FormatFixed(n.a0, 5, 3), FormatFixed(a.a0, 5, 3));
    EXPECT_EQ(n.cm0, a.cm0);
    EXPECT_EQ(n.a0, a.a0);
    ++gleich;
  }
  EXPECT_GE(gleich, 8);  // naca0012, naca2412 in five files, naca2412_500, dreieck
}

TEST(KonturLesen, ReversedLoopAndShiftedNoseAreTurnedAndNormalised) {
  Lauf vorwaerts = Fixture("naca2412.dat");
  Lauf umgekehrt = Fixture("umgekehrt.dat");
  EXPECT_EQ(umgekehrt.daten.ProfilX, vorwaerts.daten.ProfilX);
  EXPECT_EQ(umgekehrt.daten.ProfilY, vorwaerts.daten.ProfilY);
  EXPECT_EQ(umgekehrt.daten.NasenIndex, 30);
  EXPECT_FALSE(umgekehrt.befund.problem);

  // Nose at x = 2, trailing edge at 100: x' = (x - 2) / 0.98, y' = y / 0.98.
  Lauf doppelt = Fixture("doppelte_nase.dat");
  EXPECT_EQ(doppelt.daten.ProfilX.front(), 100);
  EXPECT_EQ(doppelt.daten.ProfilX[2], 0);
  EXPECT_FLOAT_EQ(doppelt.daten.ProfilX[1], 48 / 0.98f);
  EXPECT_FLOAT_EQ(doppelt.daten.ProfilY[1], 2 / 0.98f);
}

struct Layout {
  const char* datei;  // after "naca<section>_"
  KonturFormat format;
  bool mitName;
  const char* hinweis = "";  // what the view is told about the frame
};

const Layout kLayouts[] = {
    {"selig.dat", KonturFormat::EineSchleife, true},
    {"selig_ohne_name.dat", KonturFormat::EineSchleife, false},
    {"lednicer.dat", KonturFormat::Lednicer, true},
    {"lednicer_ohne_leerzeile.dat", KonturFormat::Lednicer, true},
    {"tabs.dat", KonturFormat::EineSchleife, true},
    {"crlf.dat", KonturFormat::EineSchleife, true},
    {"cr.dat", KonturFormat::EineSchleife, true},
    {"komma.dat", KonturFormat::EineSchleife, true},
    {"prozent.dat", KonturFormat::EineSchleife, true},
    {"millimeter.dat", KonturFormat::EineSchleife, true},
    {"verschoben.dat", KonturFormat::EineSchleife, true},
    {"x0999998.dat", KonturFormat::EineSchleife, true},
    {"webadresse.dat", KonturFormat::EineSchleife, true},
    {"leerzeile_nach_name.dat", KonturFormat::EineSchleife, true},
    {"tabs.koo", KonturFormat::Zaehlkopf, true},
    // Nose at y = 2.85 %, trailing edge at 0.12 %.
    {"gedreht.dat", KonturFormat::EineSchleife, true, "Profil auf die Sehne gedreht: 1.6°"},
    // Nose at y = 1.86 %, trailing edge at 0.31 %, an upper point twice.
    {"doppelt.dat", KonturFormat::EineSchleife, true, "Profil auf die Sehne gedreht: 0.9°"},
    // Cut at 95 %, the loop closed by repeating its first point.
    {"gekuerzt.dat", KonturFormat::EineSchleife, true,
     "Profil hinten gekürzt: Endleiste bei 95.0 % der Profiltiefe, für cm0 und a0 bis 100 % "
     "verlängert"},
};

TEST(KonturLesen, EveryLayoutGivesTheSectionsResultsOfTheOneLoopPercentFile) {
  for (const char* section : {"2412", "4412", "0012", "6409"}) {
    const std::string stamm = std::string("layouts/naca") + section + "_";
    ProfilDaten referenzDaten;
    ProfilLesen("teil.dat", Datei(kDaten + "/" + stamm + "teil.dat"), referenzDaten);
    ASSERT_FALSE(ProfilFehlerhaft(referenzDaten));
    const Werte referenz = Berechnen(referenzDaten);
    for (const Layout& layout : kLayouts) {
      SCOPED_TRACE(stamm + layout.datei);
      Lauf lauf = Fixture(stamm + layout.datei);
      ASSERT_FALSE(lauf.befund.fehler) << *lauf.befund.fehler;
      EXPECT_FALSE(lauf.befund.problem);
      EXPECT_EQ(lauf.befund.format, layout.format);
      EXPECT_EQ(lauf.befund.hinweis, layout.hinweis);
      const bool gekuerzt = std::string(layout.datei) == "gekuerzt.dat";
      // Lednicer's two noses become one, and so do the repeated points.
      if (!gekuerzt) {
        EXPECT_EQ(lauf.daten.LetzterPunkt, 60);
      }
      EXPECT_EQ(lauf.daten.bezeichnung.rfind(std::string("NACA ") + section, 0) == 0,
                layout.mitName)
          << lauf.daten.bezeichnung;
      EXPECT_NEAR(lauf.daten.ProfilX.front(), 100, 0.001);
      EXPECT_EQ(lauf.daten.ProfilX[lauf.daten.NasenIndex], 0);
      const Werte w = Berechnen(lauf.daten);
      // Cut short, the NACA 6409's lower side lies above the chord line at 95 %: the camber
      // sums then take the line from the nose through the segment's rear point, which the cut
      // contour and the whole one reach differently (cm0 -0.1462 and a0 -5.775° against
      // -0.1524 and -6.005°).
      if (gekuerzt && std::string(section) == "6409") continue;
      EXPECT_NEAR(w.cm0, referenz.cm0, 0.002);
      EXPECT_NEAR(w.a0, referenz.a0, 0.05);
    }
  }
}

// The texts of Edit5 and Edit6 that each fixture gives, as they stood before the reader put
// airfoils onto their chord line (files in that frame keep their tables bit for bit, the
// others their texts), and for the fixtures made since: tests/data/airfoil/edit5_edit6.txt.
// A fixture added without a line there fails.
TEST(KonturLesen, EveryFixtureGivesItsRecordedEdit5AndEdit6Texts) {
  std::map<std::string, std::pair<std::string, std::string>> erwartet;
  std::istringstream liste(Datei(kDaten + "/edit5_edit6.txt"));
  for (std::string zeile; std::getline(liste, zeile);) {
    std::istringstream felder(zeile);
    std::string name, cm0, a0;
    std::getline(felder, name, '\t');
    std::getline(felder, cm0, '\t');
    std::getline(felder, a0, '\t');
    erwartet[name] = {cm0, a0};
  }
  int geprueft = 0;
  for (const auto& eintrag : std::filesystem::recursive_directory_iterator(kDaten)) {
    const std::string name = std::filesystem::relative(eintrag.path(), kDaten).generic_string();
    if (!eintrag.is_regular_file() || ProfilArtVon(name) == ProfilArt::Unbekannt) continue;
    SCOPED_TRACE(name);
    const auto zeile = erwartet.find(name);
    ASSERT_NE(zeile, erwartet.end());
    Lauf lauf = Fixture(name);
    std::pair<std::string, std::string> texte{"alt5", "alt6"};  // a refused file writes none
    if (!lauf.befund.fehler) {
      try {
        texte.first = FormatFixed(Momentenbeiwert(lauf.daten), 6, 4);
        texte.second = FormatFixed(Nullauftriebswinkel(lauf.daten), 5, 3);
      } catch (const Fehler& f) {
        texte.second = f.what();
      }
    }
    EXPECT_EQ(texte, zeile->second);
    ++geprueft;
  }
  EXPECT_EQ(geprueft, static_cast<int>(erwartet.size()));
}

using testing::NacaDatei;
using testing::NacaDateiname;
using testing::NacaLayout;
using testing::NacaSchleife;

struct Texte {
  std::string cm0, a0;
  bool operator==(const Texte&) const = default;
};

Texte TexteVon(const Werte& w) {
  return {FormatFixed(w.cm0, 6, 4), FormatFixed(w.a0, 5, 3)};
}

void PrintTo(const Texte& t, std::ostream* os) {
  *os << t.cm0 << " / " << t.a0;
}

constexpr NacaLayout kNacaLayouts[] = {NacaLayout::Dat, NacaLayout::Koo, NacaLayout::Pro,
                                       NacaLayout::Lednicer};
// Odd counts put a point on the nose, even counts leave the nose between two points.
constexpr int kPunktzahlen[] = {30, 31, 60, 61, 160, 161, 299, 300};

// A section in its own frame, in any of the layouts and with its nose on a point or between two,
// is the table the one-layout reading makes of the same points (of the same points as one loop
// for a Lednicer file): the same numbers bit for bit, so the same Edit5 and Edit6, and nothing
// said about the frame. A symmetric section gives exactly 0.
TEST(KonturLesen, SectionsInTheirOwnFrameReadAsTheOneLayoutReadingReadsThem) {
  for (const char* ziffern : {"0012", "2412", "4412", "6409"}) {
    for (const int n : kPunktzahlen) {
      const auto schleife = NacaSchleife(ziffern, n);
      const std::string name = std::string("NACA ") + ziffern;
      ProfilDaten alt;
      ProfilLesen("naca.dat", NacaDatei(NacaLayout::Dat, name, schleife), alt);
      ASSERT_FALSE(ProfilFehlerhaft(alt));
      for (const NacaLayout layout : kNacaLayouts) {
        SCOPED_TRACE(name + " in " + std::to_string(n) + " points, layout " +
                     std::to_string(static_cast<int>(layout)));
        const std::string datei = NacaDatei(layout, name, schleife);
        ProfilDaten teil;
        if (layout == NacaLayout::Lednicer) {
          teil = alt;
        } else {
          ProfilLesen(NacaDateiname(layout), datei, teil);
        }
        Lauf neu = Lies(NacaDateiname(layout), datei);
        ASSERT_FALSE(neu.befund.fehler) << *neu.befund.fehler;
        EXPECT_EQ(neu.befund.hinweis, "");
        EXPECT_EQ(neu.daten.ProfilX, teil.ProfilX);
        EXPECT_EQ(neu.daten.ProfilY, teil.ProfilY);
        EXPECT_EQ(neu.daten.NasenIndex, teil.NasenIndex);
        const Werte w = Berechnen(neu.daten);
        EXPECT_EQ(TexteVon(w), TexteVon(Berechnen(teil)));
        if (ziffern[0] == '0' && ziffern[1] == '0') {
          EXPECT_EQ(w.cm0, 0);
          EXPECT_EQ(w.a0, 0);
          EXPECT_EQ(TexteVon(w), (Texte{"0.0000", "0.000"}));
        }
      }
    }
  }
}

// The same sections turned by 1 to 5 degrees either way and moved come back onto their chord
// line, turned about the nose of the curve through their points: within 0.002 of cm0 and
// 0.05 degrees of a0 of the section in its own frame, and the turn is said.
TEST(KonturLesen, TurnedAndMovedSectionsComeBackToTheirChordLine) {
  struct Rahmen {
    double grad, dx, dy;
    const char* hinweis;
  };
  const Rahmen rahmen[] = {{1, 0.013, -0.02, "Profil auf die Sehne gedreht: 1.0°"},
                           {-2.5, -0.3, 0.05, "Profil auf die Sehne gedreht: 2.5°"},
                           {5, 0.25, 0.1, "Profil auf die Sehne gedreht: 5.0°"}};
  for (const char* ziffern : {"0012", "2412", "4412", "6409"}) {
    for (const int n : kPunktzahlen) {
      const auto schleife = NacaSchleife(ziffern, n);
      const std::string name = std::string("NACA ") + ziffern;
      ProfilDaten alt;
      ProfilLesen("naca.dat", NacaDatei(NacaLayout::Dat, name, schleife), alt);
      const Werte a = Berechnen(alt);
      for (const Rahmen& r : rahmen) {
        for (const NacaLayout layout : {NacaLayout::Dat, NacaLayout::Lednicer}) {
          SCOPED_TRACE(name + " in " + std::to_string(n) + " points turned by " +
                       std::to_string(r.grad) + "°, layout " +
                       std::to_string(static_cast<int>(layout)));
          Lauf neu = Lies(NacaDateiname(layout),
                          NacaDatei(layout, name, testing::ImRahmen(schleife, r.grad, r.dx, r.dy)));
          ASSERT_FALSE(neu.befund.fehler) << *neu.befund.fehler;
          EXPECT_EQ(neu.befund.hinweis, r.hinweis);
          const Werte w = Berechnen(neu.daten);
          EXPECT_NEAR(w.cm0, a.cm0, 0.002);
          EXPECT_NEAR(w.a0, a.a0, 0.05);
          // Turned back, a symmetric section is symmetric to the files' rounding only.
          if (ziffern[0] == '0' && ziffern[1] == '0') {
            EXPECT_LT(std::fabs(w.cm0), 5e-5);
            EXPECT_LT(std::fabs(w.a0), 5e-4);
          }
        }
      }
    }
  }
}

// What sampling and rounding explain leaves the file's frame alone; a frame clearly off is
// changed and said.
TEST(KonturLesen, FrameWithinTheFilesResolutionIsKeptAndBeyondItChangedAndSaid) {
  const auto schleife = NacaSchleife("2412", 61);
  struct Fall {
    const char* name;
    std::vector<testing::NacaPunkt> punkte;
    const char* hinweis;  // "" for a file read as it stands
  };
  auto nase = schleife;
  nase[30].y = 0.0003;  // the nose point 3e-4 of the chord above the axis
  auto endleiste = schleife;
  endleiste.front().y = 0.0012;  // upper trailing edge above the lower one: midpoint at 6e-4
  auto vorn = schleife;
  vorn.erase(vorn.begin() + 30);  // no point at the nose
  const Fall faelle[] = {
      {"nose point off the axis", nase, ""},
      {"trailing edge's midpoint a little off", endleiste, ""},
      {"nose between points", vorn, ""},
      // Turned about the trailing edge by 0.6°: the nose 1 % above the axis.
      {"nose well above the axis", testing::ImRahmen(schleife, -0.573, 0, 0.01),
       "Profil auf die Sehne gedreht: 0.6°"},
      {"trailing edge 0.3 % above the axis", testing::ImRahmen(schleife, 0.172, 0, 0),
       "Profil auf die Sehne gedreht: 0.2°"},
      {"moved up by 1 %", testing::ImRahmen(schleife, 0, 0, 0.01),
       "Profil auf die Sehne verschoben: 1.0 % der Profiltiefe"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = NacaDatei(NacaLayout::Dat, "NACA 2412", f.punkte);
    Lauf neu = Lies("naca.dat", datei);
    ASSERT_FALSE(neu.befund.fehler) << *neu.befund.fehler;
    EXPECT_EQ(neu.befund.hinweis, f.hinweis);
    if (std::string(f.hinweis).empty()) {
      ProfilDaten alt;
      ProfilLesen("naca.dat", datei, alt);
      EXPECT_EQ(neu.daten.ProfilX, alt.ProfilX);
      EXPECT_EQ(neu.daten.ProfilY, alt.ProfilY);
    } else {
      ProfilDaten alt;
      ProfilLesen("naca.dat", NacaDatei(NacaLayout::Dat, "NACA 2412", schleife), alt);
      const Werte a = Berechnen(alt);
      const Werte w = Berechnen(neu.daten);
      EXPECT_NEAR(w.cm0, a.cm0, 0.002);
      EXPECT_NEAR(w.a0, a.a0, 0.05);
    }
  }
}

// Files as XFOIL writes them: repanelled with the nose between two points or on one, without
// a name line (PSAV), and its own buffer airfoil turned by 3° and moved (GDES). Made by
// tests/data/airfoil/xfoil/erzeugen.sh.
TEST(KonturLesen, XfoilFilesReadAsTheOneLayoutReadingReadsThemAndTurnedOnesComeBack) {
  struct Fall {
    const char* datei;
    const char* wieSave;  // the file with the same points that the one-layout reading reads
    const char* hinweis;
  };
  const Fall faelle[] = {
      {"xfoil/naca0012_160.dat", "xfoil/naca0012_160.dat", ""},
      {"xfoil/naca4412_160.dat", "xfoil/naca4412_160.dat", ""},
      {"xfoil/naca6409_99.dat", "xfoil/naca6409_99.dat", ""},
      {"xfoil/naca4412_245.dat", "xfoil/naca4412_245.dat", ""},
      {"xfoil/naca4412_160_psav.dat", "xfoil/naca4412_160.dat", ""},
      {"xfoil/naca4412_245_gedreht.dat", "xfoil/naca4412_245.dat",
       "Profil auf die Sehne gedreht: 3.0°"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    Lauf neu = Fixture(f.datei);
    ASSERT_FALSE(neu.befund.fehler) << *neu.befund.fehler;
    EXPECT_EQ(neu.befund.hinweis, f.hinweis);
    ProfilDaten alt;
    ProfilLesen(f.wieSave, Datei(kDaten + "/" + f.wieSave), alt);
    if (std::string(f.hinweis).empty()) {
      EXPECT_EQ(neu.daten.ProfilX, alt.ProfilX);
      EXPECT_EQ(neu.daten.ProfilY, alt.ProfilY);
    }
    const Werte a = Berechnen(alt);
    const Werte w = Berechnen(neu.daten);
    EXPECT_NEAR(w.cm0, a.cm0, 0.002);
    EXPECT_NEAR(w.a0, a.a0, 0.05);
    if (std::string(f.hinweis).empty()) {
      EXPECT_EQ(TexteVon(w), TexteVon(a));
    }
  }
  // No point at the nose, which lies between (0.000026, ±0.000906): exactly 0.
  Lauf symmetrisch = Fixture("xfoil/naca0012_160.dat");
  const Werte null = Berechnen(symmetrisch.daten);
  EXPECT_EQ(null.cm0, 0);
  EXPECT_EQ(null.a0, 0);
}

// Both sides from (0, 0) to (1, 0), the upper side's second point straight above the nose at
// (0, 0.0171): it lies farther from the trailing edge than the nose, and taking it for the nose
// turned the section by 1° (a0 -1.085° instead of -2.072°).
TEST(KonturLesen, APointBesideASteepNoseIsNotTakenForTheNose) {
  Lauf neu = Fixture("layouts/naca2412_lednicer_steil.dat");
  ASSERT_FALSE(neu.befund.fehler) << *neu.befund.fehler;
  EXPECT_EQ(neu.befund.format, KonturFormat::Lednicer);
  EXPECT_EQ(neu.befund.hinweis, "");
  EXPECT_EQ(neu.daten.ProfilX[neu.daten.NasenIndex], 0);
  EXPECT_EQ(neu.daten.ProfilY[neu.daten.NasenIndex], 0);
  // The file's own point lines as one loop (the upper side backwards, then the lower side
  // after its nose point), read the one-layout way.
  const std::string bytes = Datei(kDaten + "/layouts/naca2412_lednicer_steil.dat");
  const TextLeser leser(bytes);
  std::vector<std::string> punkte;
  for (std::size_t i = 2; i < leser.Zeilen().size(); ++i) {
    if (!leser.Zeilen()[i].empty()) punkte.emplace_back(leser.Zeilen()[i]);
  }
  ASSERT_EQ(punkte.size(), 54u);
  std::string schleife = "NACA 2412\r\n";
  for (int i = 26; i >= 0; --i) schleife += punkte[i] + "\r\n";
  for (int i = 28; i < 54; ++i) schleife += punkte[i] + "\r\n";
  ProfilDaten alt;
  ProfilLesen("p.dat", schleife, alt);
  EXPECT_EQ(TexteVon(Berechnen(neu.daten)), TexteVon(Berechnen(alt)));
  EXPECT_EQ(TexteVon(Berechnen(neu.daten)), (Texte{"-0.0530", "-2.072"}));
}

TEST(KonturLesen, RepeatedPointsAreDroppedButASharpTrailingEdgeKeepsBothEnds) {
  struct Fall {
    const char* name;
    std::string datei;
    std::vector<float> x;
  };
  const Fall faelle[] = {
      {"a point twice", "N\n100 0\n50 5\n50 5\n0 0\n50 -3\n100 0\n", {100, 50, 0, 50, 100}},
      {"the nose three times",
       "N\n100 0\n50 5\n0 0\n0 0\n0 0\n50 -3\n100 0\n",
       {100, 50, 0, 50, 100}},
      // Closed across an open trailing edge: the last point only closes the loop.
      {"closing point", "N\n100 1\n50 5\n0 0\n50 -3\n100 -1\n100 1\n", {100, 50, 0, 50, 100}},
      // A sharp trailing edge: the last point ends the lower side.
      {"sharp trailing edge", "N\n100 0\n50 5\n0 0\n50 -3\n100 0\n", {100, 50, 0, 50, 100}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Lauf lauf = Lies("p.dat", f.datei);
    ASSERT_FALSE(lauf.befund.fehler) << *lauf.befund.fehler;
    EXPECT_EQ(lauf.daten.ProfilX, f.x);
    EXPECT_EQ(lauf.befund.hinweis, "");
  }
}

TEST(KonturLesen, FrameIsTurnedAboutTheFarthestPointFromTheTrailingEdge) {
  // Chord line from (10, 5) to (110, 15): turned by 5.7°, moved and scaled to 0..100.
  const Lauf lauf = Lies("p.dat", "N\n110 15\n60 15\n10 5\n60 5\n110 15\n");
  ASSERT_FALSE(lauf.befund.fehler) << *lauf.befund.fehler;
  EXPECT_EQ(lauf.befund.hinweis, "Profil auf die Sehne gedreht: 5.7°");
  EXPECT_EQ(lauf.daten.ProfilX[2], 0);
  EXPECT_EQ(lauf.daten.ProfilY[2], 0);
  EXPECT_FLOAT_EQ(lauf.daten.ProfilX[0], 100);
  EXPECT_NEAR(lauf.daten.ProfilY[0], 0, 1e-5);
  // (60, 15) lies 5 above the chord line's midpoint, whose length is 100.499.
  EXPECT_NEAR(lauf.daten.ProfilY[1], 5 * std::cos(std::atan(0.1)) * 100 / 100.49876, 1e-4);

  // Beyond 45° no airfoil frame: not turned, and refused by the check.
  const Lauf steil = Lies("p.dat", "N\n0 100\n5 50\n0 0\n-5 50\n0 100\n");
  ASSERT_TRUE(steil.befund.fehler);
}

TEST(KonturLesen, Naca2412InSeligLayoutAgreesWithThinAirfoilTheory) {
  // Glauert's integrals for the NACA 2412 camber line: cm0 = -0.053, a0 = -2.08 degrees.
  Lauf lauf = Fixture("layouts/naca2412_selig_ohne_name.dat");
  const Werte w = Berechnen(lauf.daten);
  EXPECT_NEAR(w.cm0, -0.053, 0.002);
  EXPECT_NEAR(w.a0, -2.08, 0.05);
}

TEST(KonturLesen, FilesThatAreNoAirfoilAreRefusedWithTheReason) {
  struct Fall {
    const char* datei;
    std::string meldung;
  };
  const Fall faelle[] = {
      // NACA 2412 with "1e15 0.5" in line 21 and "-2e14 -0.3" in line 31.
      {"layouts/weit_aussen.dat",
       "Zeile 21 der Profildatei: der Punkt mit x = 1e+15 liegt weit außerhalb der Profiltiefe"},
      // Points alternating between (-1.9e15, -3.7e-27) and (-3.7e-27, -1.9e15).
      {"layouts/haengt.dat", std::string(kEineSeite)},
      {"layouts/nur_oberseite.dat", std::string(kEineSeite)},
      {"layouts/zurueck.dat",
       "Zeile 63 der Profildatei: Ober- und Unterseite laufen nicht je von der Endleiste zur "
       "Nase und zurück"},
      {"layouts/nur_text.dat", std::string(kKeinePunkte)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    const Lauf lauf = Fixture(f.datei);
    ASSERT_TRUE(lauf.befund.fehler);
    EXPECT_NE(lauf.befund.fehler->find(f.meldung), std::string::npos) << *lauf.befund.fehler;
    // Nothing is left to compute from.
    EXPECT_EQ(lauf.daten.LetzterPunkt, -1);
    EXPECT_TRUE(lauf.daten.ProfilX.empty());
  }
}

// A small loop with room for one variable line: TE, upper side, nose, lower side, TE.
std::string Schleife(const std::string& einschub) {
  return "Test\n100 0\n50 5\n" + einschub + "0 0\n50 -3\n100 0\n";
}

TEST(KonturLesen, PointLinesArePairsOfCompleteNumbersAndAllOtherLinesAreSkipped) {
  struct Fall {
    std::string zeile;
    bool punkt;
    float x, y;
  };
  const Fall faelle[] = {
      {"10 2\n", true, 10, 2},     {"\t10\t\t2\t\n", true, 10, 2}, {"   10    2   \n", true, 10, 2},
      {"10,2\n", true, 10, 2},     {"10 , 2\n", true, 10, 2},      {"+1.0e1 2.\n", true, 10, 2},
      {"1E1 .2e1\n", true, 10, 2}, {"10 2 3\n", false, 0, 0},      {"10 2x\n", false, 0, 0},
      {"10\n", false, 0, 0},       {"1,0 2,0\n", false, 0, 0},  // decimal commas: "1" and "0 2,0"
      {"- 2\n", false, 0, 0},      {"1e 2\n", false, 0, 0},        {"# 10 2\n", false, 0, 0},
      {"\n", false, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    const Lauf lauf = Lies("p.dat", Schleife(f.zeile));
    ASSERT_FALSE(lauf.befund.fehler) << *lauf.befund.fehler;
    EXPECT_EQ(lauf.daten.LetzterPunkt, f.punkt ? 5 : 4);
    if (f.punkt) {
      EXPECT_EQ(lauf.daten.ProfilX[2], f.x);
      EXPECT_EQ(lauf.daten.ProfilY[2], f.y);
    }
  }
}

TEST(KonturLesen, NumbersHaveTheValueParseRealGivesThemToTheLastBit) {
  // Short texts take the quick way, long mantissas and large powers of ten the library's.
  for (const char* y :
       {"0.1", "2.675", "-0.000012345", "1.5e-1", "15E-2", "3.0000001", "0.12345678901234567890123",
        "1234567890123456789e-18", "0.000000000000000000000000000015e28", "2e-30", "7.1e-0001"}) {
    SCOPED_TRACE(y);
    const Lauf lauf = Lies("p.dat", Schleife(std::string("10 ") + y + "\n"));
    ASSERT_FALSE(lauf.befund.fehler) << *lauf.befund.fehler;
    ASSERT_EQ(lauf.daten.LetzterPunkt, 5);
    EXPECT_EQ(lauf.daten.ProfilY[2], Speichern(ParseReal(y)));
  }
}

TEST(KonturLesen, LednicerNeedsCountsThatMatchItsPoints) {
  const std::string seiten = "\n0 0\n50 5\n100 0\n\n0 0\n50 -3\n100 0\n";
  const Lauf gut = Lies("p.dat", "L\n3. 3." + seiten);
  ASSERT_FALSE(gut.befund.fehler) << *gut.befund.fehler;
  EXPECT_EQ(gut.befund.format, KonturFormat::Lednicer);
  EXPECT_EQ(gut.daten.ProfilX, (std::vector<float>{100, 50, 0, 50, 100}));
  EXPECT_EQ(gut.daten.ProfilY, (std::vector<float>{0, 5, 0, -3, 0}));

  // Counts far outside the coordinates but not adding up: said so, not guessed.
  const Lauf falsch = Lies("p.dat", "L\n4 3\n0 0\n0.5 0.05\n1 0\n0 0\n0.5 -0.03\n1 0\n");
  ASSERT_TRUE(falsch.befund.fehler);
  EXPECT_EQ(*falsch.befund.fehler,
            "Zeile 2 der Profildatei: die Punktzahlen 4 und 3 für Ober- und Unterseite passen "
            "nicht zu den 6 Punkten, die folgen");

  // Whole numbers inside the coordinate range that do not add up are an ordinary point.
  const Lauf punkt = Lies("p.dat", "L\n100 2\n50 5\n0 0\n50 -3\n100 0\n");
  EXPECT_EQ(punkt.befund.format, KonturFormat::EineSchleife);
  EXPECT_FALSE(punkt.befund.fehler);
}

TEST(KonturLesen, KooAndProKeepTheirCountLineWithTabsAsBlanks) {
  const Lauf tabs = Lies("p.KOO", "Name,\t4\n100\t0\n50\t5\n0\t0\n50\t-3\n100\t0\nRest\n");
  ASSERT_FALSE(tabs.befund.fehler) << *tabs.befund.fehler;
  EXPECT_EQ(tabs.befund.format, KonturFormat::Zaehlkopf);
  EXPECT_EQ(tabs.daten.bezeichnung, "Name");
  EXPECT_EQ(tabs.daten.ProfilX, (std::vector<float>{100, 50, 0, 50, 100}));

  const Lauf zahl = Lies("p.pro", "NACA 2412\n");
  EXPECT_EQ(*zahl.befund.fehler, "'NACA2412' ist kein gültiger Integerwert");
  EXPECT_FALSE(zahl.befund.problem);  // the old reading stopped before its warning too
  EXPECT_EQ(*Lies("p.pro", "100000\n").befund.fehler, kZuGross);
  EXPECT_EQ(*Lies("p.txt", "4\n").befund.fehler, "'' ist kein gültiger Integerwert");
  // Missing lines read as (0, 0) as they always did: the last one is taken for the nose.
  const Lauf kurz = Lies("p.koo", "6\n100 0\n50 5\n0 0\n50 -3\n100 0\n");
  EXPECT_TRUE(kurz.befund.problem);
  ASSERT_TRUE(kurz.befund.fehler);
}

TEST(KonturLesen, ProblemFlagFollowsTheOldRuleAlongsideTheCheck) {
  // Ends at the nose: the old warning condition and a refusal.
  const Lauf ende = Fixture("nase_ende.koo");
  EXPECT_TRUE(ende.befund.problem);
  EXPECT_EQ(*ende.befund.fehler, kEineSeite);
  // Fewer than five points.
  EXPECT_EQ(*Lies("p.dat", "N\n100 0\n0 0\n100 -1\n").befund.fehler, kZuWenigePunkte);
  // All points at one x.
  EXPECT_EQ(*Lies("p.dat", "N\n5 0\n5 1\n5 2\n5 3\n5 4\n").befund.fehler, kKeineTiefe);
}

TEST(KonturLesen, NumbersBeyondTheFloatRangeAreNamed) {
  const Lauf lauf = Lies("p.dat", Schleife("1e39 0\n"));
  ASSERT_TRUE(lauf.befund.fehler);
  EXPECT_EQ(*lauf.befund.fehler,
            "Zeile 4 der Profildatei: die Zahl 1e39 liegt außerhalb des Zahlenbereichs");
}

TEST(KonturLesen, DecoderTurnsTheNameLineIntoDisplayText) {
  const TextLeser leser("Fl\xfcgel\n100 0\n50 5\n0 0\n50 -3\n100 0\n");
  ProfilDaten daten;
  KonturLesen(ProfilArt::Dat, leser.Zeilen(), daten,
              [](std::string_view roh) { return "<" + std::string(roh.size(), 'x') + ">"; });
  EXPECT_EQ(daten.bezeichnung, "<xxxxxx>");
}

TEST(KonturLesen, FarPointsAreFoundInClustersButSparseContoursPass) {
  // Two far points together: neither is far from the other, both from the contour.
  const Lauf paar = Lies("p.dat", Schleife("1e15 0\n1e15 0.1\n"));
  ASSERT_TRUE(paar.befund.fehler);
  EXPECT_EQ(
      *paar.befund.fehler,
      "Zeile 4 der Profildatei: der Punkt mit x = 1e+15 liegt weit außerhalb der Profiltiefe");
  const Lauf vorn = Lies("p.dat", Schleife("-3e9 0.5\n"));
  ASSERT_TRUE(vorn.befund.fehler);
  EXPECT_NE(vorn.befund.fehler->find("x = -3e+09"), std::string::npos) << *vorn.befund.fehler;

  // Five points with wide gaps in x are still an airfoil.
  const Lauf grob = Lies("p.dat", "N\n100 0\n20 4\n0 0\n20 -2\n100 0\n");
  EXPECT_FALSE(grob.befund.fehler) << *grob.befund.fehler;
}

}  // namespace
}  // namespace tarolin
