#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airfoil/profile.h"
#include "core/zahlen.h"
#include "files/dateifehler.h"
#include "profil_lesen.h"

namespace tarolin {
namespace {

ProfilDaten Lies(std::string_view name, std::string_view bytes) {
  ProfilDaten daten;
  ProfilLesen(name, bytes, daten);
  return daten;
}

std::string FehlerBeimLesen(std::string_view name, std::string_view bytes) {
  try {
    Lies(name, bytes);
  } catch (const Fehler& f) {
    return f.what();
  }
  return "kein Fehler";
}

std::vector<std::string> Zeilen(std::string_view bytes) {
  const TextLeser leser(bytes);
  return {leser.Zeilen().begin(), leser.Zeilen().end()};
}

using V = std::vector<std::string>;

TEST(TextLeser, EndsLinesAtCrLfOrEitherAloneAndStopsAtCharacter26) {
  EXPECT_EQ(Zeilen("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(Zeilen("a\nb\n"), (V{"a", "b"}));
  EXPECT_EQ(Zeilen("a\rb\r"), (V{"a", "b"}));
  EXPECT_EQ(Zeilen("a\r\n\r\nb"), (V{"a", "", "b"}));  // last line without line end
  EXPECT_EQ(Zeilen("a\n\rb"), (V{"a", "", "b"}));      // LF CR is two line ends
  EXPECT_EQ(Zeilen("a\r\nb\x1a\r\nc\r\n"), (V{"a", "b"}));
  EXPECT_EQ(Zeilen(""), V{});
}

TEST(ProfilLesen, SplitsPointLinesAtFirstCommaElseFirstBlank) {
  struct Fall {
    const char* zeile;
    float x;
    float y;
  };
  const Fall faelle[] = {
      {"50 1.5", 50, 1.5f},
      {"   50 1.5", 50, 1.5f},
      {"50    -1.5  ", 50, -1.5f},
      {"50, 1.5", 50, 1.5f},
      {"50 ,1.5", 50, 1.5f},
      {"5 0,1 .5", 50, 1.5f},         // blanks inside the number texts are removed
      {"2.0 0.0123", 2.0f, 0.0123f},  // the y text keeps all its digits
      {"50.123456 -0.654321", 50.123456f, -0.654321f},
      {"12.5", 0, 12.5f},  // no separator: all y text
      {"", 0, 0},
      {"50,1,5", 50, 1},  // ParseReal of "1,5" stops at the comma
  };
  for (const auto& f : faelle) {
    // A second point keeps x of point 0 away from 1, which would scale the file.
    const std::string datei = std::string("Name\r\n") + f.zeile + "\r\n50 0\r\n";
    const ProfilDaten d = Lies("p.dat", datei);
    ASSERT_EQ(d.LetzterPunkt, 1) << f.zeile;
    EXPECT_EQ(d.ProfilX[0], f.x) << f.zeile;
    EXPECT_EQ(d.ProfilY[0], f.y) << f.zeile;
  }
}

TEST(ProfilLesen, ScalesFilesWhoseFirstXIsExactlyOne) {
  struct Fall {
    const char* x0;
    bool skaliert;
  };
  const Fall faelle[] = {{"1", true},         {"1.0", true},  {"1.000000", true},
                         {"1.0001", false},   {"100", false}, {"0.99999999999", true},
                         {"1.00000001", true}};  // the last two are 1 as 32-bit floats
  for (const auto& f : faelle) {
    const ProfilDaten d = Lies("p.dat", std::string("Name\n") + f.x0 + " 0.02\n0.5 -0.01\n");
    const float faktor = f.skaliert ? 100 : 1;
    EXPECT_EQ(d.ProfilY[0], Speichern(static_cast<Real>(0.02f) * faktor)) << f.x0;
    EXPECT_EQ(d.ProfilX[1], Speichern(static_cast<Real>(0.5f) * faktor)) << f.x0;
    EXPECT_EQ(d.ProfilY[1], Speichern(static_cast<Real>(-0.01f) * faktor)) << f.x0;
  }
}

TEST(ProfilLesen, LeadingEdgeIsLastPointInFrontTenthNotBelowChord) {
  // Trailing edge, upper side, nose at index 2, lower side.
  EXPECT_EQ(Lies("p.dat", "N\n100 0\n5 2\n0 0\n5 -2\n100 0\n").NasenIndex, 2);
  // A lower point in the front tenth lying on the chord line counts too (strong camber).
  EXPECT_EQ(Lies("p.dat", "N\n100 0\n5 2\n0 0\n5 0\n100 0\n").NasenIndex, 3);
  // x must be below 10; no qualifying point leaves 0.
  EXPECT_EQ(Lies("p.dat", "N\n100 0\n10 2\n10 -2\n100 0\n").NasenIndex, 0);
  // Points of a fraction file are judged after scaling: 0.05 becomes 5.
  EXPECT_EQ(Lies("p.dat", "N\n1 0\n0.05 0.02\n0.5 -0.01\n").NasenIndex, 1);
}

TEST(ProfilLesen, FileFormatFollowsTheNameEndingInAnyCase) {
  const char* punkte = "100 0\n0 0\n100 -1\n";
  for (const char* name : {"a.dat", "NACA2412.DAT", "a.Dat"}) {
    EXPECT_EQ(Lies(name, std::string("Kopf\n") + punkte).LetzterPunkt, 2) << name;
  }
  for (const char* name : {"a.koo", "a.KOO", "a.pro", "a.PrO"}) {
    EXPECT_EQ(Lies(name, std::string("2\n") + punkte).LetzterPunkt, 2) << name;
  }
  for (const char* name : {"a.txt", "a.da", "a", "", "a.dat.bak"}) {
    EXPECT_EQ(FehlerBeimLesen(name, std::string("2\n") + punkte),
              "'' ist kein gültiger Integerwert")
        << name;
  }
}

TEST(ProfilLesen, KooAndProHeaderGivesTheLastIndex) {
  const char* punkte = "\n100 0\n0 0\n100 -1\n";
  struct Fall {
    const char* kopf;
    int n;
    const char* bezeichnung;
  };
  const Fall faelle[] = {{"2", 2, ""},
                         {" 2 ", 2, ""},
                         {"NACA 2412, 2", 2, "NACA 2412"},
                         {"NACA,  2", 2, "NACA"},
                         {",2", 2, ""},
                         {"1 0", 10, ""},
                         {"$2", 2, ""}};
  for (const auto& f : faelle) {
    const ProfilDaten d = Lies("p.koo", std::string(f.kopf) + punkte);
    EXPECT_EQ(d.LetzterPunkt, f.n) << f.kopf;
    EXPECT_EQ(d.bezeichnung, f.bezeichnung) << f.kopf;
    EXPECT_EQ(d.ProfilX.size(), static_cast<std::size_t>(f.n) + 1) << f.kopf;
  }
  // Lines the header announces beyond the file's end read as (0, 0).
  const ProfilDaten d = Lies("p.koo", std::string("4") + punkte);
  EXPECT_EQ(d.ProfilX, (std::vector<float>{100, 0, 100, 0, 0}));
  EXPECT_EQ(d.ProfilY, (std::vector<float>{0, 0, -1, 0, 0}));
  EXPECT_EQ(d.NasenIndex, 4);
  EXPECT_TRUE(ProfilFehlerhaft(d));
}

TEST(ProfilLesen, UnreadableCountNamesTheTextAfterBlankRemoval) {
  struct Fall {
    std::string datei;
    std::string meldung;
  };
  const Fall faelle[] = {
      {"", "'' ist kein gültiger Integerwert"},
      {"NACA 2412\r\n100 0\r\n", "'NACA2412' ist kein gültiger Integerwert"},
      {"a, b, 60\r\n", "'b,60' ist kein gültiger Integerwert"},
      {"Profil, 6 0 x\r\n", "'60x' ist kein gültiger Integerwert"},
      {"2147483648\r\n", "'2147483648' ist kein gültiger Integerwert"},
      // The file's Windows-1252 bytes reach the message as UTF-8.
      {"Fl\xfcgel\r\n", "'Flügel' ist kein gültiger Integerwert"},
      {"\x80\r\n", "'€' ist kein gültiger Integerwert"},
      // A NUL would end the message; an endless line is cut to what a box can show.
      {std::string("1\0"
                   "2",
                   3),
       "'1\uFFFD2' ist kein gültiger Integerwert"},
      {std::string(5000, 'a'), "'" + std::string(100, 'a') + "…' ist kein gültiger Integerwert"},
  };
  for (const auto& f : faelle) EXPECT_EQ(FehlerBeimLesen("p.koo", f.datei), f.meldung) << f.datei;
}

TEST(ProfilLesen, DatCountsItsLinesAfterTheNameLine) {
  EXPECT_EQ(Lies("p.dat", "").LetzterPunkt, -2);
  EXPECT_EQ(Lies("p.dat", "Name").LetzterPunkt, -1);
  EXPECT_EQ(Lies("p.dat", "Name\r\n").LetzterPunkt, -1);
  EXPECT_EQ(Lies("p.dat", "Name\r\n50 1\r\n").LetzterPunkt, 0);
  // An empty last line is one more point (0, 0), which becomes the leading edge.
  const ProfilDaten d = Lies("p.dat", "Name\r\n100 0\r\n0 0\r\n100 -1\r\n\r\n");
  EXPECT_EQ(d.LetzterPunkt, 3);
  EXPECT_EQ(d.NasenIndex, 3);
  EXPECT_EQ(d.bezeichnung, "Name");
}

TEST(ProfilLesen, FewerThanTwoPointsOrEndingAtTheNoseAreFaulty) {
  EXPECT_TRUE(ProfilFehlerhaft(Lies("p.dat", "")));
  EXPECT_TRUE(ProfilFehlerhaft(Lies("p.koo", "-5\r\n")));
  EXPECT_TRUE(ProfilFehlerhaft(Lies("p.koo", "0\r\n100 0\r\n")));  // one point, not the nose
  EXPECT_TRUE(ProfilFehlerhaft(Lies("p.dat", "N\r\n100 0\r\n50 1\r\n0 0\r\n")));
  EXPECT_FALSE(ProfilFehlerhaft(Lies("p.dat", "N\r\n100 0\r\n0 0\r\n100 -1\r\n")));
  // Reversed order: lower side first, the upper side ends the file.
  EXPECT_FALSE(ProfilFehlerhaft(Lies("p.dat", "N\r\n100 0\r\n50 -1\r\n0 0\r\n50 1\r\n100 0\r\n")));
}

TEST(ProfilLesen, RefusesAbsurdPointCountsBeforeAllocating) {
  EXPECT_EQ(FehlerBeimLesen("p.koo", "100000\r\n"), kZuGross);
  EXPECT_EQ(FehlerBeimLesen("p.koo", "2147483647\r\n"), kZuGross);
  EXPECT_EQ(Lies("p.koo", "99999\r\n").ProfilX.size(), 100000u);
  // A .dat of 100001 point lines.
  EXPECT_EQ(FehlerBeimLesen("p.dat", std::string(100002, '\n')), kZuGross);
  EXPECT_EQ(Lies("p.dat", std::string(100001, '\n')).LetzterPunkt, 99999);
}

TEST(ProfilLesen, NumbersBeyondFloatRangeAreOverflow) {
  EXPECT_EQ(FehlerBeimLesen("p.dat", "N\r\n1e39 0\r\n"), "Gleitkommaüberlauf");
  EXPECT_EQ(FehlerBeimLesen("p.dat", "N\r\n50 -1e99999\r\n"), "Gleitkommaüberlauf");
  // Fine as read, beyond the range once a fraction file is scaled by 100.
  EXPECT_EQ(FehlerBeimLesen("p.dat", "N\r\n1 3e37\r\n"), "Gleitkommaüberlauf");
  ProfilDaten d;
  EXPECT_THROW(ProfilLesen("p.dat", "N\r\n50 1\r\n40 1e39\r\n", d), Fehler);
  EXPECT_EQ(d.LetzterPunkt, 1);  // what was read before the fault stays
  EXPECT_EQ(d.ProfilX[0], 50);
}

TEST(AnzeigeName, RebuildsNameFromItsFrontAPointAndLastThreeCharacters) {
  EXPECT_EQ(AnzeigeName("naca2412.dat"), "naca2412.dat");
  EXPECT_EQ(AnzeigeName("Flügel.koo"), "Flügel.koo");
  EXPECT_EQ(AnzeigeName("profil.da"), "profi..da");
  EXPECT_EQ(AnzeigeName("profil"), "pr.fil");
  EXPECT_EQ(AnzeigeName("ab"), ".ab");
}

}  // namespace
}  // namespace tarolin
