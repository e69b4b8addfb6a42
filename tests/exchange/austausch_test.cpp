// The exchange files: models of every kind written as XFLR5 and AVL files and the XFLR5 file
// read back; the reference examples (tests/data/exchange, each loaded by AVL or XFLR5's reader)
// reproduced; numbers with a point whatever the locale.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <locale>
#include <map>
#include <numbers>
#include <sstream>

#include "core/steuerelemente.h"
#include "exchange/austausch_geometrie.h"
#include "exchange/avl_datei.h"
#include "exchange/xflr5_datei.h"
#include "exchange/xflr5_leser.h"
#include "exchange/zahl_format.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "support/testdaten.h"

namespace tarolin::testing {
namespace {

std::string Datei(const std::string& name) {
  QFile datei(QString::fromStdString(Testdaten("exchange/" + name)));
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name;
  return datei.readAll().toStdString();
}

// Types a surface into its grid as the user does: root in row 1, tip in row 2, kinks from row 3.
struct Station {
  float spannweite, tiefe, pfeilung;
};
void Typen(Form& f, std::string_view grid, std::string_view anzahl,
           const std::vector<Station>& stationen) {
  const int n = static_cast<int>(stationen.size()) - 1;
  f.SetText(anzahl, std::to_string(n));
  f.SetZelle(grid, 1, 1, "-----");
  f.SetZelle(grid, 3, 1, "0");
  f.SetZelle(grid, 2, 1, ZahlText(stationen[0].tiefe, 4));
  for (int i = 1; i <= n; ++i) {
    const int row = i == n ? 2 : i + 2;
    f.SetZelle(grid, 1, row, ZahlText(stationen[i].spannweite, 4));
    f.SetZelle(grid, 2, row, ZahlText(stationen[i].tiefe, 4));
    f.SetZelle(grid, 3, row, ZahlText(stationen[i].pfeilung, 4));
  }
}

struct Fall {
  const char* name;
  std::function<void(Form&, ModellZusatz&)> eintragen;
};

// The five kinds of model: the worked model, a glider of four trapezoids with polyhedral (and a
// two-trapezoid tail, high), a flying wing with dihedral and twist, a 40° V-tail, a canard.
const std::vector<Fall>& Faelle() {
  static const std::vector<Fall> faelle = {
      {"worked model", [](Form& f, ModellZusatz&) { ZweiTrapezModell(f); }},
      {"four-trapezoid glider with polyhedral",
       [](Form& f, ModellZusatz& z) {
         Typen(f, kFluegelGitter, kAnzahlFluegel,
               {{0, 220, 0}, {1000, 215, 2}, {2200, 200, 8}, {3200, 170, 20}, {3800, 110, 45}});
         Typen(f, kLeitwerkGitter, kAnzahlLeitwerk, {{0, 140, 0}, {400, 130, 5}, {650, 90, 25}});
         f.SetText(kAbstand, "1100");
         z.vForm = {2, 4, 8, 12.5f};
         z.leitwerksHoehe = 30;
       }},
      {"flying wing with twist",
       [](Form& f, ModellZusatz& z) {
         Typen(f, kFluegelGitter, kAnzahlFluegel, {{0, 280, 0}, {900, 220, 150}, {1800, 150, 330}});
         f.SetText(kAnzahlLeitwerk, "1");
         f.SetText(kAbstand, "0");
         z.vForm = {1, 3};
         z.schraenkung = {0, -1.5f, -3.5f};
       }},
      {"40 degree V-tail",
       [](Form& f, ModellZusatz& z) {
         Typen(f, kFluegelGitter, kAnzahlFluegel, {{0, 200, 0}, {1600, 150, 10}});
         Typen(f, kLeitwerkGitter, kAnzahlLeitwerk, {{0, 130, 0}, {500, 90, 30}});
         f.SetText(kAbstand, "850");
         z.leitwerksHoehe = 20;
         z.vWinkelLeitwerk = 40;
       }},
      {"canard",
       [](Form& f, ModellZusatz& z) {
         Typen(f, kFluegelGitter, kAnzahlFluegel, {{0, 180, 0}, {1400, 120, 40}});
         Typen(f, kLeitwerkGitter, kAnzahlLeitwerk, {{0, 100, 0}, {500, 80, 10}});
         f.SetText(kAbstand, "-600");
         z.leitwerksHoehe = -15;
         z.vForm = {4};
       }},
  };
  return faelle;
}

AustauschModell Modell(const Fall& fall) {
  MemoryForm form;
  ModellZusatz zusatz;
  fall.eintragen(form, zusatz);
  AustauschModell m = AustauschModellAusFormular(form, zusatz);
  m.schwerpunkt = 87.5;
  return m;
}

void ExpectFlaecheNahe(const AustauschFlaeche& ist, const AustauschFlaeche& soll) {
  ASSERT_EQ(ist.anzahl, soll.anzahl);
  for (int i = 0; i <= soll.anzahl; ++i) {
    EXPECT_NEAR(ist.spannweite[i], soll.spannweite[i], 0.002) << "station " << i;
    EXPECT_NEAR(ist.tiefe[i], soll.tiefe[i], 0.002) << "station " << i;
    EXPECT_NEAR(ist.pfeilung[i], soll.pfeilung[i], 0.002) << "station " << i;
  }
}

TEST(Austausch, Xflr5ExportThenImportGivesTheSameModel) {
  for (const Fall& fall : Faelle()) {
    SCOPED_TRACE(fall.name);
    const AustauschModell m = Modell(fall);
    const Xflr5Gelesen gelesen = Xflr5Lesen(Xflr5Text(m));
    ASSERT_TRUE(gelesen.modell) << gelesen.fehler;
    EXPECT_TRUE(gelesen.verloren.empty()) << gelesen.verloren.front();

    // Into a fresh window, and read from there as the next export reads it.
    MemoryForm form;
    ModellZusatz zusatz;
    zusatz.auftriebsbeiwert = 0.7f;  // an input of the flying-wing design: not the file's
    ModellInsFormular(*gelesen.modell, form, zusatz);
    EXPECT_EQ(zusatz.auftriebsbeiwert, 0.7f);
    const AustauschModell wieder = AustauschModellAusFormular(form, zusatz);
    ExpectFlaecheNahe(wieder.fluegel, m.fluegel);
    ASSERT_EQ(wieder.leitwerk.has_value(), m.leitwerk.has_value());
    if (m.leitwerk) ExpectFlaecheNahe(*wieder.leitwerk, *m.leitwerk);
    EXPECT_NEAR(wieder.abstand, m.abstand, 0.002);
    EXPECT_NEAR(wieder.leitwerksHoehe, m.leitwerksHoehe, 0.002);
    EXPECT_NEAR(wieder.vWinkelLeitwerk, m.vWinkelLeitwerk, 1e-4);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(wieder.vForm[k], m.vForm[k], 1e-4) << k;
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(wieder.schraenkung[i], m.schraenkung[i], 1e-4) << i;
    // The window's kink rows follow the counts.
    for (int row = 3; row <= 5; ++row)
      EXPECT_EQ(form.ZeileSichtbar(kFluegelGitter, row), row <= m.fluegel.anzahl + 1) << row;
  }
}

// ---- AVL files as AVL reads them -------------------------------------------------------------

// One significant line: a keyword or name (wort), or the numbers of a data line.
struct AvlZeile {
  std::string wort;
  std::vector<double> zahlen;
  std::string kontext;  // the keyword the data line belongs to ("kopf3" .. for the header)
};

// The file as AVL's reader sees it: comments (column 1 '#' or '!') and blank lines dropped,
// every line cut at '!', blanks and commas separating numbers. TRANSLATE is folded into the
// sections that follow it, as AVL does, so that where the offset is written does not matter.
std::vector<AvlZeile> AvlLesen(const std::string& text) {
  std::vector<AvlZeile> zeilen;
  std::istringstream in(text);
  std::string zeile;
  std::string kontext = "titel";
  int kopf = 0;
  std::vector<double> verschiebung{0, 0, 0};
  while (std::getline(in, zeile)) {
    if (zeile.empty() || zeile[0] == '#' || zeile[0] == '!') continue;
    if (const auto p = zeile.find('!'); p != std::string::npos) zeile.resize(p);
    if (zeile.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (kopf < 5) {
      AvlZeile z{kopf == 0 ? "<title>" : "", {}, "kopf" + std::to_string(kopf)};
      if (kopf > 0) {
        std::istringstream zahlen(zeile);
        for (double x; zahlen >> x;) z.zahlen.push_back(x);
      }
      zeilen.push_back(z);
      ++kopf;
      continue;
    }
    std::string s = zeile;
    for (char& c : s)
      if (c == ',') c = ' ';
    std::istringstream zahlen(s);
    std::vector<double> werte;
    for (double x; zahlen >> x;) werte.push_back(x);
    if (werte.empty() || kontext == "SURF") {
      std::string wort = zeile.substr(0, zeile.find_last_not_of(" \t\r") + 1);
      if (kontext == "SURF") {
        zeilen.push_back({wort, {}, "name"});
        kontext = "panel";
        verschiebung = {0, 0, 0};
        continue;
      }
      std::string k = wort.substr(0, 4);
      for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      kontext = k;
      if (k != "TRAN") zeilen.push_back({k, {}, "wort"});
      continue;
    }
    if (kontext == "TRAN") {
      verschiebung = {werte.at(0), werte.at(1), werte.at(2)};
      continue;
    }
    if (kontext == "SECT")
      for (int i = 0; i < 3; ++i) werte.at(i) += verschiebung[i];
    zeilen.push_back({"", werte, kontext});
  }
  return zeilen;
}

struct AvlFlaeche {
  std::string name;
  std::vector<std::vector<double>> sektionen;
};
std::vector<AvlFlaeche> AvlFlaechen(const std::vector<AvlZeile>& zeilen) {
  std::vector<AvlFlaeche> flaechen;
  for (const AvlZeile& z : zeilen) {
    if (z.kontext == "name") flaechen.push_back({z.wort, {}});
    if (z.kontext == "SECT") flaechen.back().sektionen.push_back(z.zahlen);
  }
  return flaechen;
}

// The stations of one AVL surface along the surface again: developed full spans from the
// projected leading edges, and each trapezoid's angle above the horizontal.
void ExpectAvlFlaeche(const AvlFlaeche& f, const AustauschFlaeche& soll,
                      const std::vector<double>& vForm, double x0, double z0) {
  ASSERT_EQ(static_cast<int>(f.sektionen.size()), soll.anzahl + 1) << f.name;
  double s = 0;
  EXPECT_NEAR(f.sektionen[0][0], x0, 1e-3);
  EXPECT_NEAR(f.sektionen[0][1], 0, 1e-3);
  EXPECT_NEAR(f.sektionen[0][2], z0, 1e-3);
  for (int i = 0; i <= soll.anzahl; ++i) {
    const auto& sek = f.sektionen[i];
    if (i > 0) {
      const auto& vor = f.sektionen[i - 1];
      s += 2 * std::hypot(sek[1] - vor[1], sek[2] - vor[2]);
      EXPECT_NEAR(std::atan2(sek[2] - vor[2], sek[1] - vor[1]) * 180 / std::numbers::pi,
                  vForm[i - 1], 1e-4)
          << f.name << " trapezoid " << i;
    }
    EXPECT_NEAR(s, soll.spannweite[i], 2e-3) << f.name << " station " << i;
    EXPECT_NEAR(sek[0] - x0, soll.pfeilung[i], 1e-3) << f.name << " station " << i;
    EXPECT_NEAR(sek[3], soll.tiefe[i], 1e-3) << f.name << " station " << i;
  }
}

TEST(Austausch, AvlFileHoldsTheStationsAlongTheSurface) {
  for (const Fall& fall : Faelle()) {
    SCOPED_TRACE(fall.name);
    const AustauschModell m = Modell(fall);
    const std::vector<AvlZeile> zeilen = AvlLesen(AvlText(m));
    // Header: Mach, symmetry, reference values, moment reference.
    ASSERT_GE(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[2].zahlen, (std::vector<double>{0, 0, 0}));
    EXPECT_NEAR(zeilen[3].zahlen.at(0), m.flaeche, 0.05);
    EXPECT_NEAR(zeilen[3].zahlen.at(1), m.mittlTiefe, 1e-3);
    EXPECT_NEAR(zeilen[3].zahlen.at(2), m.spannweite, 1e-3);
    EXPECT_EQ(zeilen[4].zahlen, (std::vector<double>{87.5, 0, 0}));
    const std::vector<AvlFlaeche> flaechen = AvlFlaechen(zeilen);
    ASSERT_EQ(flaechen.size(), m.leitwerk ? 2u : 1u);
    ExpectAvlFlaeche(flaechen[0], m.fluegel, FluegelVForm(m), 0, 0);
    for (int i = 0; i <= m.fluegel.anzahl; ++i)
      EXPECT_NEAR(flaechen[0].sektionen[i][4], m.leitwerk ? 0 : m.schraenkung[i], 1e-4);
    if (m.leitwerk)
      ExpectAvlFlaeche(flaechen[1], *m.leitwerk, LeitwerkVForm(m), m.abstand, m.leitwerksHoehe);
    // Every surface with its mirror image, and spanwise panels on every trapezoid.
    int yduplicate = 0;
    for (const AvlZeile& z : zeilen) {
      yduplicate += z.wort == "YDUP";
      if (z.kontext == "panel" && z.zahlen.size() == 4) {
        EXPECT_GE(z.zahlen[2], 1);
      }
    }
    EXPECT_EQ(yduplicate, static_cast<int>(flaechen.size()));
  }
}

TEST(Austausch, WorkedModelFilesHoldItsFigures) {
  AustauschModell m = Modell(Faelle()[0]);
  // Wing 250 / 230 at 1200 (10 back) / 150 at 2400 (60 back); its area, both halves, in mm².
  EXPECT_EQ(m.flaeche, 516000);
  const std::string avl = AvlText(m);
  EXPECT_NE(avl.find("\nSECTION\n0.0  0.0  0.0  250.0  0.0  12  1.0\n"), std::string::npos) << avl;
  EXPECT_NE(avl.find("\nSECTION\n10.0  600.0  0.0  230.0  0.0  12  1.0\n"), std::string::npos);
  EXPECT_NE(avl.find("\nSECTION\n60.0  1200.0  0.0  150.0  0.0  0  0.0\n"), std::string::npos);
  EXPECT_NE(avl.find("\nTRANSLATE\n900.0  0.0  0.0\n"), std::string::npos);
  EXPECT_NE(avl.find("\n87.5  0.0  0.0\n"), std::string::npos);
  EXPECT_NE(avl.find("Lengths in mm"), std::string::npos);
  const std::string xml = Xflr5Text(m);
  EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE explane>\n"));
  EXPECT_NE(xml.find("<length_unit_to_meter>1</length_unit_to_meter>"), std::string::npos);
  EXPECT_NE(xml.find("<y_position>0.6</y_position>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Position>0.9, 0, 0</Position>"), std::string::npos);
  EXPECT_NE(xml.find("Lengths in metres"), std::string::npos);
  EXPECT_EQ(xml.find("INVERSE SINE"), std::string::npos);
}

// The airfoil: a NACA code or a .dat file where the name gives one, else a flat plate said so.
TEST(Austausch, AvlNamesTheAirfoilWhereTaroinKnowsOne) {
  struct Profil {
    const char* name;
    const char* zeilen;  // after every wing section; empty: none
  };
  for (const Profil& p :
       {Profil{"NACA 2412", "NACA\n2412\n"}, Profil{"naca4415.dat", "NACA\n4415\n"},
        Profil{"clark y.dat", "AFILE\n\"clark y.dat\"\n"}, Profil{"rg15.DAT", "AFILE\nrg15.DAT\n"},
        Profil{"mh32.koo", ""}, Profil{"", ""}}) {
    SCOPED_TRACE(p.name);
    AustauschModell m = Modell(Faelle()[0]);
    m.profilname = p.name;
    const std::string avl = AvlText(m);
    const std::string zeilen = p.zeilen;
    if (zeilen.empty()) {
      EXPECT_EQ(avl.find("\nNACA\n"), std::string::npos);
      EXPECT_EQ(avl.find("\nAFILE\n"), std::string::npos);
      EXPECT_NE(avl.find("so AVL takes a flat plate"), std::string::npos);
    } else {
      std::size_t n = 0;
      for (auto pos = avl.find(zeilen); pos != std::string::npos; pos = avl.find(zeilen, pos + 1))
        ++n;
      EXPECT_EQ(n, 3u) << avl;  // every wing section, none on the tail
    }
  }
}

// Comments only where AVL takes them: whole lines with '#' in column 1; no line over 128
// characters; the title neither a comment nor cut by '!'.
TEST(Austausch, AvlCommentsOnlyWhereAvlTakesThem) {
  AustauschModell m = Modell(Faelle()[1]);
  m.name = "#Segler! (Entwurf)";
  m.profilname = "NACA 2412";
  std::istringstream in(AvlText(m));
  std::string zeile;
  std::getline(in, zeile);
  EXPECT_EQ(zeile, "Segler");
  while (std::getline(in, zeile)) {
    EXPECT_LE(zeile.size(), 128u) << zeile;
    if (!zeile.empty() && zeile[0] == '#') continue;
    EXPECT_EQ(zeile.find('#'), std::string::npos) << zeile;
    EXPECT_EQ(zeile.find('!'), std::string::npos) << zeile;
  }
}

// A decimal comma would be read as a separator by both programs, without a word.
TEST(Austausch, NumbersKeepTheirPointWhateverTheLocale) {
  struct Komma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new Komma));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  for (const Fall& fall : Faelle()) {
    SCOPED_TRACE(fall.name);
    const AustauschModell m = Modell(fall);
    for (const std::string& text : {AvlText(m), Xflr5Text(m)}) {
      std::istringstream in(text);
      for (std::string zeile; std::getline(in, zeile);) {
        // A triple's commas separate its numbers; a comment may say anything.
        if (zeile.find("<Position>") != std::string::npos || zeile.starts_with("#")) continue;
        for (std::size_t k = 1; k + 1 < zeile.size(); ++k) {
          const bool ziffern = std::isdigit(static_cast<unsigned char>(zeile[k - 1])) &&
                               std::isdigit(static_cast<unsigned char>(zeile[k + 1]));
          EXPECT_FALSE(zeile[k] == ',' && ziffern) << zeile;
        }
      }
    }
    EXPECT_TRUE(Xflr5Lesen(Xflr5Text(m)).modell);
  }
  QLocale::setDefault(QLocale::c());
  std::locale::global(vorher);
}

// ---- The reference examples -------------------------------------------------------------------

struct Beispiel {
  const char* name;
  const char* avl;
  const char* xml;
  const char* xmlPrefix;  // where the example's element sits in the whole file
  bool bezugFest;         // the example's reference values are Tarolin's (no dihedral)
  std::function<void(Form&, ModellZusatz&)> eintragen;
};

std::vector<Beispiel> Beispiele() {
  return {
      {"Example A", "beispiel_a.avl", "beispiel_a.xml", "", false,
       [](Form& f, ModellZusatz& z) {
         // 400 mm across at 5° is 400 / cos 5° along the surface.
         const float spitze =
             static_cast<float>(2 * (600 + 400 / std::cos(5 * std::numbers::pi / 180)));
         Typen(f, kFluegelGitter, kAnzahlFluegel, {{0, 200, 0}, {1200, 180, 5}, {spitze, 120, 30}});
         Typen(f, kLeitwerkGitter, kAnzahlLeitwerk, {{0, 120, 0}, {600, 90, 15}});
         f.SetText(kAbstand, "900");
         z.vForm = {0, 5};
         z.leitwerksHoehe = 40;
       }},
      {"Example B", "beispiel_b.avl", "beispiel_b.xml", "", true,
       [](Form& f, ModellZusatz& z) {
         Typen(f, kFluegelGitter, kAnzahlFluegel, {{0, 250, 0}, {1400, 150, 300}});
         f.SetText(kAnzahlLeitwerk, "1");
         f.SetText(kAbstand, "0");
         z.schraenkung = {0, -3};
       }},
      {"Example C", "beispiel_c.avl", "beispiel_c_leitwerk.xml", "explane/Plane/wing[1]/", true,
       [](Form& f, ModellZusatz& z) {
         Typen(f, kFluegelGitter, kAnzahlFluegel, {{0, 200, 0}, {1600, 150, 10}});
         Typen(f, kLeitwerkGitter, kAnzahlLeitwerk, {{0, 130, 0}, {500, 90, 30}});
         f.SetText(kAbstand, "850");
         z.leitwerksHoehe = 20;
         z.vWinkelLeitwerk = 40;
       }},
  };
}

AustauschModell BeispielModell(const Beispiel& b, double schwerpunkt) {
  MemoryForm form;
  ModellZusatz zusatz;
  b.eintragen(form, zusatz);
  AustauschModell m = AustauschModellAusFormular(form, zusatz);
  m.name = b.name;
  m.schwerpunkt = schwerpunkt;
  return m;
}

bool Nahe(double a, double b) {
  return std::abs(a - b) <= 1e-3 + 1e-6 * std::abs(b);
}

// Line for line as AVL reads them. Not fixed by the examples, so not compared: the title, the
// panel counts (Nchord, Nspan), where a tail's offset is written (TRANSLATE is folded in) and,
// for a wing with dihedral, the reference values (the example takes projected ones).
TEST(Austausch, AvlFilesOfTheReferenceExamplesMatchLineForLine) {
  for (const Beispiel& b : Beispiele()) {
    SCOPED_TRACE(b.name);
    const std::vector<AvlZeile> soll = AvlLesen(Datei(b.avl));
    const double schwerpunkt = soll.at(4).zahlen.at(0);
    const AustauschModell m = BeispielModell(b, schwerpunkt);
    const std::vector<AvlZeile> ist = AvlLesen(AvlText(m));
    ASSERT_EQ(ist.size(), soll.size()) << AvlText(m);
    for (std::size_t i = 1; i < soll.size(); ++i) {
      SCOPED_TRACE("significant line " + std::to_string(i + 1));
      EXPECT_EQ(ist[i].kontext, soll[i].kontext);
      EXPECT_EQ(ist[i].wort, soll[i].wort);
      ASSERT_EQ(ist[i].zahlen.size(), soll[i].zahlen.size());
      for (std::size_t k = 0; k < soll[i].zahlen.size(); ++k) {
        const bool panels =
            (soll[i].kontext == "panel" && k != 1) || (soll[i].kontext == "SECT" && k == 5);
        if (panels || (soll[i].kontext == "kopf3" && !b.bezugFest)) continue;
        EXPECT_PRED2(Nahe, ist[i].zahlen[k], soll[i].zahlen[k]) << "field " << k + 1;
      }
    }
    if (!b.bezugFest) {
      // Tarolin's own figures: the area and span along the surface.
      const auto& bezug = ist.at(3).zahlen;
      EXPECT_NEAR(bezug.at(0), 348458.3, 0.2);
      EXPECT_NEAR(bezug.at(2), 2003.056, 1e-3);
    }
  }
}

// The leaf elements of an XML file, by path ("explane/Plane/wing[1]/Sections/Section[0]/Chord").
std::vector<std::pair<std::string, std::string>> Blaetter(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> blaetter;
  QXmlStreamReader r(QString::fromStdString(text));
  std::vector<std::string> pfad;
  std::vector<std::map<std::string, int>> zaehler(1);
  std::string text_;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      const std::string name = r.name().toString().toStdString();
      const int n = zaehler.back()[name]++;
      pfad.push_back(name + (n > 0 || name == "wing" || name == "Section"
                                 ? "[" + std::to_string(n) + "]"
                                 : ""));
      zaehler.emplace_back();
      text_.clear();
    } else if (r.isCharacters()) {
      text_ += r.text().toString().toStdString();
    } else if (r.isEndElement()) {
      if (zaehler.back().empty()) {
        std::string p;
        for (const std::string& teil : pfad) p += (p.empty() ? "" : "/") + teil;
        blaetter.emplace_back(p, QString::fromStdString(text_).trimmed().toStdString());
      }
      pfad.pop_back();
      zaehler.pop_back();
      text_.clear();
    }
  }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return blaetter;
}

// Metres per length unit; the element of example C stands for a file in mm.
double Einheit(const std::vector<std::pair<std::string, std::string>>& blaetter, double sonst) {
  for (const auto& [pfad, text] : blaetter)
    if (pfad.ends_with("length_unit_to_meter")) return std::stod(text);
  return sonst;
}

// Every element the example files hold is in the exported file at the same place with the same
// value (lengths in metres there, mm in the examples). Not fixed by the examples: the units chosen,
// foil names and panel counts (which must be there), and the mass (Tarolin knows none).
TEST(Austausch, Xflr5FilesOfTheReferenceExamplesMatchElementForElement) {
  const std::set<std::string> laengen = {"y_position", "Chord", "xOffset"};
  for (const Beispiel& b : Beispiele()) {
    SCOPED_TRACE(b.name);
    const auto soll = Blaetter(Datei(b.xml));
    const auto ist = Blaetter(Xflr5Text(BeispielModell(b, 60)));
    const double einheitSoll = Einheit(soll, 0.001);
    const double einheitIst = Einheit(ist, 1);
    std::map<std::string, std::string> istNach(ist.begin(), ist.end());
    for (const auto& [pfad, text] : soll) {
      SCOPED_TRACE(pfad);
      if (pfad.find("Units/") != std::string::npos || pfad.find("Inertia") != std::string::npos)
        continue;
      const std::string voll =
          b.xmlPrefix + (*b.xmlPrefix ? pfad.substr(pfad.find('/') + 1) : pfad);
      ASSERT_TRUE(istNach.count(voll)) << voll;
      const std::string& wert = istNach[voll];
      const std::string blatt = pfad.substr(pfad.rfind('/') + 1);
      if (blatt.ends_with("FoilName") || blatt.ends_with("number_of_panels")) {
        EXPECT_FALSE(wert.empty());
        if (blatt.ends_with("number_of_panels")) {
          EXPECT_GE(std::stoi(wert), 1);
        }
      } else if (blatt == "Position") {
        std::vector<double> a, e;
        std::istringstream sa(wert), se(text);
        for (std::string t; std::getline(sa, t, ',');) a.push_back(std::stod(t) * einheitIst);
        for (std::string t; std::getline(se, t, ',');) e.push_back(std::stod(t) * einheitSoll);
        ASSERT_EQ(a.size(), 3u);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], e[k], 1e-6);
      } else if (laengen.count(blatt)) {
        EXPECT_NEAR(std::stod(wert) * einheitIst, std::stod(text) * einheitSoll, 1e-6);
      } else if (ZahlLesen(text)) {
        EXPECT_NEAR(std::stod(wert), std::stod(text), 1e-4);
      } else {
        EXPECT_EQ(wert, text);
      }
    }
  }
}

}  // namespace
}  // namespace tarolin::testing
