// Every input of the model extras from the window where it is typed into the extras file and
// back: what a window keeps is saved and read back to the last bit; what it refuses never
// reaches the file, and the window, the file's reader and the solver refuse it with the same
// sentence.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "aero/nurfluegel_eingabe.h"
#include "aero/wirbelgitter.h"
#include "core/modell_zusatz.h"
#include "core/rechenlauf.h"
#include "flyingwing/nurfluegel_fenster.h"
#include "lauf/lauf_stand.h"
#include "lauf/nurfluegel_stand.h"
#include "lauf/wirbelgitter_eingabe.h"
#include "modelfile/modell_dateien.h"
#include "modelfile/modell_zusatz_datei.h"
#include "support/fenster_treiber.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "support/temp_ordner.h"
#include "view/wirbelgitter_tafel.h"

namespace tarolin {
namespace {

// A glider with a wing of four trapezoids (so every dihedral field is open) and a tail.
void VierTrapezModell(Form& f) {
  f.SetText("Edit1", "4");
  f.SetText("Edit2", "1");
  f.SetText("Edit3", "900");
  f.SetZelle("StringGrid1", 2, 1, "250");
  const char* stationen[][4] = {{"2", "2400", "120", "75"},
                                {"3", "600", "230", "8"},
                                {"4", "1200", "210", "22"},
                                {"5", "1800", "180", "41"}};
  for (const auto& s : stationen)
    for (int spalte = 1; spalte <= 3; ++spalte)
      f.SetZelle("StringGrid1", spalte, std::stoi(s[0]), s[spalte]);
  f.SetZelle("StringGrid2", 2, 1, "150");
  f.SetZelle("StringGrid2", 1, 2, "600");
  f.SetZelle("StringGrid2", 2, 2, "95");
  f.SetZelle("StringGrid2", 3, 2, "30");
}

// One input of the extras: where it is typed, where it is kept, how the file names it, and
// what the solvers say about a value.
struct Extra {
  const char* feld;  // the field's accessible name
  bool tafel;        // in the lattice panel; else in the flying-wing window
  std::function<float&(ModellZusatz&)> wert;
  const char* schluessel;  // the member in the extras file
  int element;             // its element in a list there, or -1
  const ZusatzGrenze& grenze;
  std::string teil;
};

const Extra kExtras[] = {
    {kLeitwerksHoeheName, true, [](ModellZusatz& z) -> float& { return z.leitwerksHoehe; },
     "leitwerksHoehe", -1, kLeitwerksHoeheGrenze, ""},
    {kVWinkelName, true, [](ModellZusatz& z) -> float& { return z.vWinkelLeitwerk; },
     "vWinkelLeitwerk", -1, kVWinkelGrenze, ""},
    {"V-Form Trapez 1", true, [](ModellZusatz& z) -> float& { return z.vForm[0]; }, "vForm", 0,
     kVFormGrenze, "1"},
    {"V-Form Trapez 4", true, [](ModellZusatz& z) -> float& { return z.vForm[3]; }, "vForm", 3,
     kVFormGrenze, "4"},
    {"cm0 außen", false, [](ModellZusatz& z) -> float& { return z.cm0Aussen; }, "cm0Aussen", -1,
     kMomentenbeiwertGrenze, "außen"},
    {"a0 außen", false, [](ModellZusatz& z) -> float& { return z.a0Aussen; }, "a0Aussen", -1,
     kNullauftriebswinkelGrenze, "außen"},
    {"Auftriebsbeiwert", false, [](ModellZusatz& z) -> float& { return z.auftriebsbeiwert; },
     "auftriebsbeiwert", -1, kAuftriebsbeiwertGrenze, ""},
    {"Stabilitätsmaß", false, [](ModellZusatz& z) -> float& { return z.stabilitaetsmass; },
     "stabilitaetsmass", -1, kStabilitaetsmassGrenze, ""},
    {"Schränkung Station 1", false, [](ModellZusatz& z) -> float& { return z.schraenkung[1]; },
     "schraenkung", 1, kSchraenkungGrenze, "1"},
    {"Schränkung Station 4", false, [](ModellZusatz& z) -> float& { return z.schraenkung[4]; },
     "schraenkung", 4, kSchraenkungGrenze, "4"},
};

struct Fall {
  const char* feld;
  const char* text;  // pasted into the field
  bool gehalten;     // kept by the window
};

// A typical value, each limit and a value just beyond it, for every extra. These are the
// limits as they stand: a change of a limit shows here.
const Fall kFaelle[] = {
    {kLeitwerksHoeheName, "35.5", true},
    {kLeitwerksHoeheName, "-10000", true},
    {kLeitwerksHoeheName, "10000", true},
    {kLeitwerksHoeheName, "-10000.01", false},
    {kLeitwerksHoeheName, "10000.01", false},
    {kLeitwerksHoeheName, "1e4", true},
    {kLeitwerksHoeheName, "1e5", false},
    {kLeitwerksHoeheName, "-0", true},
    {kLeitwerksHoeheName, "0.1", true},
    {kVWinkelName, "40", true},
    {kVWinkelName, "0", true},
    {kVWinkelName, "90", true},
    {kVWinkelName, "-0.01", false},
    {kVWinkelName, "90.01", false},
    {"V-Form Trapez 1", "2.5", true},
    {"V-Form Trapez 1", "-90", true},
    {"V-Form Trapez 1", "90", true},
    {"V-Form Trapez 1", "-90.01", false},
    {"V-Form Trapez 1", "90.01", false},
    {"V-Form Trapez 4", "7.25", true},
    {"V-Form Trapez 4", "90.01", false},
    {"cm0 außen", "-0.0123", true},
    {"cm0 außen", "-0.5", true},
    {"cm0 außen", "0.5", true},
    {"cm0 außen", "-0.501", false},
    {"cm0 außen", "0.501", false},
    {"a0 außen", "1.73", true},
    {"a0 außen", "-20", true},
    {"a0 außen", "20", true},
    {"a0 außen", "-20.01", false},
    {"a0 außen", "20.01", false},
    {"Auftriebsbeiwert", "0.35", true},
    {"Auftriebsbeiwert", "0", false},
    {"Auftriebsbeiwert", "0.001", true},
    {"Auftriebsbeiwert", "2", true},
    {"Auftriebsbeiwert", "2.001", false},
    {"Stabilitätsmaß", "4.5", true},
    {"Stabilitätsmaß", "0", true},
    {"Stabilitätsmaß", "50", true},
    {"Stabilitätsmaß", "-0.01", false},
    {"Stabilitätsmaß", "50.01", false},
    {"Schränkung Station 1", "-1.85", true},
    {"Schränkung Station 1", "-30", true},
    {"Schränkung Station 1", "30", true},
    {"Schränkung Station 1", "-30.01", false},
    {"Schränkung Station 1", "30.01", false},
    {"Schränkung Station 4", "-3.4", true},
    {"Schränkung Station 4", "-30.01", false},
};

const Extra& ExtraZu(const char* feld) {
  for (const Extra& e : kExtras)
    if (std::string(e.feld) == feld) return e;
  throw std::logic_error(feld);
}

std::uint32_t Bits(float f) {
  return std::bit_cast<std::uint32_t>(f);
}

// The extras file with one value as its text, the others as the defaults write them.
std::string DateiMit(const Extra& e, const std::string& text) {
  std::string wert = text;
  if (e.element >= 0) {
    wert = "[";
    const int anzahl = std::string(e.schluessel) == "vForm" ? 4 : 5;
    for (int i = 0; i < anzahl; ++i) wert += (i ? ", " : "") + (i == e.element ? text : "0");
    wert += "]";
  }
  return "{\"format\": 1, \"" + std::string(e.schluessel) + "\": " + wert + "}";
}

class ZusatzRundreise : public ::testing::Test {
 protected:
  void SetUp() override { Neu(); }

  // The run published, the extras at their defaults, both windows made anew.
  void Neu() {
    MemoryApp app;
    VierTrapezModell(app.form);
    app.Ausfuehren(Button1MouseDown);
    ASSERT_TRUE(app.zustand.grundriss.letzter);
    ASSERT_EQ(app.zustand.grundriss.letzter->fluegel.anzahl, 4);
    lauf.ZusatzSetzen(ModellZusatz{});
    lauf.Veroeffentlichen(app.zustand.grundriss);
    tafel = std::make_unique<WirbelgitterTafel>(lauf);
    nurfluegel = std::make_unique<NurfluegelFenster>(lauf, dialoge);
  }

  QLineEdit* Feld(const Extra& e) {
    QWidget* fenster = e.tafel ? static_cast<QWidget*>(tafel.get()) : nurfluegel.get();
    return testing::FensterTreiber(fenster).Finden<QLineEdit>(e.feld);
  }

  std::string Meldung(const Extra& e) {
    if (e.tafel) return tafel->findChild<QLabel*>("WirbelgitterMeldung")->text().toStdString();
    return testing::FensterTreiber(nurfluegel.get()).Wert("Meldung").toStdString();
  }

  // What the solver behind the window says about these extras.
  std::string Loeser(const Extra& e, const ModellZusatz& z) {
    const Grundriss& g = *lauf.Stand().letzter;
    if (e.tafel) return Wirbelgitter(WirbelgitterEingabe(g, z)).fehler;
    return NurfluegelEingabePruefen(NurfluegelModell(g, z, lauf.Wurzelprofil()));
  }

  // Saves the extras with a model through "Speichern unter" and opens the model again.
  ModellZusatz GespeichertUndGeoeffnet(const ModellZusatz& zusatz) {
    testing::TempOrdner ordner;
    MemoryForm form;
    testing::ZweiTrapezModell(form);
    ModellDateien dateien;
    form.dialoge.antworten.push_back(DateiWahl{ordner.Pfad("m.dam"), 1});
    EXPECT_TRUE(dateien.Speichernunter1Click(form, zusatz));
    ModellZusatz gelesen;
    gelesen.leitwerksHoehe = 1234;  // anything but what was saved
    ModellDateien wieder;
    wieder.Laden(form, gelesen, ordner.Pfad("m.dam"));
    EXPECT_TRUE(form.dialoge.Texte(RecordingDialogs::Art::Warnung).empty());
    return gelesen;
  }

  RecordingDialogs dialoge;
  LaufStand lauf;
  std::unique_ptr<WirbelgitterTafel> tafel;
  std::unique_ptr<NurfluegelFenster> nurfluegel;
};

TEST_F(ZusatzRundreise, WhatTheWindowKeepsComesBackBitForBitAndWhatItRefusesNeverReachesTheFile) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(std::string(f.feld) + " = " + f.text);
    Neu();
    const Extra& e = ExtraZu(f.feld);
    const ModellZusatz vorher = lauf.Zusatz();
    QLineEdit* feld = Feld(e);
    ASSERT_TRUE(feld);
    feld->selectAll();
    feld->insert(QString::fromUtf8(f.text));  // pasted: one change
    ASSERT_EQ(feld->text(), QString::fromUtf8(f.text));

    ModellZusatz gehalten = lauf.Zusatz();
    // A typed "-0" is kept as 0 (the file could not give its sign back).
    const float getippt = static_cast<float>(*VollstaendigeZahl(f.text)) + 0.0f;
    const std::string satz =
        ZusatzPruefen(e.grenze, static_cast<double>(*VollstaendigeZahl(f.text)), e.teil);
    if (f.gehalten) {
      EXPECT_EQ(Bits(e.wert(gehalten)), Bits(getippt));
      EXPECT_EQ(satz, "");
      EXPECT_EQ(Meldung(e), Loeser(e, gehalten));  // nothing of the window's own
    } else {
      // Not kept: the window says why, as the file's reader and the solver do.
      EXPECT_EQ(gehalten, vorher);
      ASSERT_NE(satz, "");
      EXPECT_EQ(Meldung(e), satz);
      ModellZusatz abgelehnt = vorher;
      e.wert(abgelehnt) = getippt;
      EXPECT_EQ(Loeser(e, abgelehnt), satz);
      const std::string element =
          e.element < 0 ? std::string(e.schluessel)
                        : std::string(e.schluessel) + "[" + std::to_string(e.element) + "]";
      EXPECT_EQ(ZusatzLesen(DateiMit(e, f.text)).verworfen,
                std::vector<std::string>{"„" + element + "“: " + satz});
    }
    ModellZusatz zurueck = GespeichertUndGeoeffnet(gehalten);
    EXPECT_EQ(Bits(e.wert(zurueck)), Bits(e.wert(gehalten)));
    EXPECT_EQ(zurueck, gehalten);
  }
}

// Typed key by key, the exponent form is a number like any other.
TEST_F(ZusatzRundreise, ExponentTypedKeyByKeyIsTheNumberItSays) {
  const Extra& e = ExtraZu(kLeitwerksHoeheName);
  QLineEdit* feld = Feld(e);
  ASSERT_TRUE(feld);
  feld->selectAll();
  QTest::keyClick(feld, Qt::Key_Backspace);
  QTest::keyClicks(feld, "2.5e3");
  EXPECT_EQ(lauf.Zusatz().leitwerksHoehe, 2500);
  QTest::keyClicks(feld, "0");  // 2.5e30: refused, said, and the last good value stays
  EXPECT_EQ(feld->text(), "2.5e30");
  EXPECT_EQ(lauf.Zusatz().leitwerksHoehe, 2500);
  EXPECT_EQ(Meldung(e), "Die Leitwerkshöhe muss zwischen -10000 mm und 10000 mm liegen.");
}

}  // namespace
}  // namespace tarolin
