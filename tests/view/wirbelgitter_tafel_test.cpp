// The vortex lattice in the view "Grundriss und Profil": the panel's figures against the
// solver's, the tail height typed into its field, the lattice's marks in the top view, and its
// message instead of figures.
#include "view/wirbelgitter_tafel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "bild_pruefung.h"
#include "core/empfehlung.h"
#include "core/rechenlauf.h"
#include "lauf/lauf_stand.h"
#include "support/abgeschnitten.h"
#include "support/fenster_treiber.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "view/ansicht_fenster.h"
#include "view/draufsicht.h"
#include "view/farben.h"
#include "view/grundriss_szene.h"
#include "widgets/ergebnis_feld.h"

namespace tarolin {
namespace {

// A swept flying wing: 3.2 m span, chord 280 to 160 mm, 30 degrees at the leading edge. The
// grid's second row is the tip, the third the station between.
void PfeilNurfluegel(MemoryForm& f) {
  f.SetText("Edit1", "2");
  f.SetText("Edit2", "1");
  f.SetText("Edit3", "0");
  f.SetZelle("StringGrid1", 2, 1, "280");
  f.SetZelle("StringGrid1", 1, 2, "3200");
  f.SetZelle("StringGrid1", 2, 2, "160");
  f.SetZelle("StringGrid1", 3, 2, "923.8");
  f.SetZelle("StringGrid1", 1, 3, "1800");
  f.SetZelle("StringGrid1", 2, 3, "230");
  f.SetZelle("StringGrid1", 3, 3, "519.6");
}

// The worked model with its tail moved forward onto the wing.
void LeitwerkAufDemFluegel(MemoryForm& f) {
  testing::ZweiTrapezModell(f);
  f.SetText("Edit3", "100");
}

// The worked model with its tail 700 mm ahead of the wing's root leading edge: a canard.
void EntenModell(MemoryForm& f) {
  testing::ZweiTrapezModell(f);
  f.SetText("Edit3", "-700");
}

// The canard reaching back over the wing's leading edge.
void EnteAufDemFluegel(MemoryForm& f) {
  testing::ZweiTrapezModell(f);
  f.SetText("Edit3", "-100");
}

using Modell = void (*)(MemoryForm&);
const Modell kZweiTrapeze = testing::ZweiTrapezModell;

GrundrissStand NachRechnung(void (*modell)(MemoryForm&)) {
  MemoryApp app;
  modell(app.form);
  app.Ausfuehren(Button1MouseDown);
  EXPECT_TRUE(app.zustand.grundriss.letzter);
  return app.zustand.grundriss;
}

// The solver's model of each typed planform, written out by hand from the typed stations.
WirbelgitterModell VonHand(void (*modell)(MemoryForm&), double hoehe = 0) {
  WirbelgitterModell m;
  if (modell == PfeilNurfluegel) {
    m.fluegel = {{{0, 280, 0}, {1800, 230, 519.6f}, {3200, 160, 923.8f}}};
  } else {
    m.fluegel = {{{0, 250, 0}, {1200, 230, 10}, {2400, 150, 60}}};
    m.leitwerk = WirbelFlaeche{{{0, 150, 0}, {600, 110, 20}}};
    m.abstand = modell == LeitwerkAufDemFluegel ? 100
                : modell == EntenModell         ? -700
                : modell == EnteAufDemFluegel   ? -100
                                                : 900;
    m.leitwerksHoehe = hoehe;
  }
  return m;
}

std::string F(double wert, int dezimalen) {
  return FormatFixed(wert, 0, dezimalen);
}

class WirbelgitterFenster : public ::testing::Test {
 protected:
  WirbelgitterFenster() : fenster(dialoge, lauf) {}

  void Zeigen(void (*modell)(MemoryForm&)) {
    lauf.Veroeffentlichen(NachRechnung(modell));
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  }
  // The panel has no meta-object of its own: found by name.
  const WirbelgitterTafel& Tafel() {
    auto* tafel = dynamic_cast<WirbelgitterTafel*>(fenster.findChild<QWidget*>("Wirbelgitter"));
    EXPECT_TRUE(tafel);
    return *tafel;
  }
  // The panel's results as a screen reader hears them, one per line.
  std::string Werte() {
    std::string text;
    for (const ErgebnisFeld* feld : Tafel().findChildren<ErgebnisFeld*>())
      if (!feld->Titel().isEmpty())
        text += (feld->Titel() + ": " + feld->Wert()).toStdString() + "\n";
    return text;
  }
  std::string Meldung() {
    return fenster.findChild<QLabel*>("WirbelgitterMeldung")->text().toStdString();
  }
  QLineEdit* Hoehe() { return fenster.findChild<QLineEdit*>("Leitwerkshoehe"); }
  // A field of the panel by the name a screen reader hears.
  QLineEdit* Feld(const QString& name) { return tafel.Finden<QLineEdit>(name); }
  void Tippen(const QString& name, const char* text) {
    QLineEdit* feld = Feld(name);
    ASSERT_TRUE(feld);
    feld->setFocus();
    testing::FensterTreiber::Tippen(feld, QString::fromUtf8(text));
  }
  std::string Grenzen() {
    return fenster.findChild<QLabel*>("WirbelgitterGrenzen")->text().toStdString();
  }
  bool MitMarke() { return !testing::Bereich(fenster.Bild(), farben::kWirbelgitter, 40).isEmpty(); }

  RecordingDialogs dialoge;
  LaufStand lauf;
  AnsichtFenster fenster;
  testing::FensterTreiber tafel{[this] { return fenster.findChild<QWidget*>("Wirbelgitter"); }};
};

TEST_F(WirbelgitterFenster, PanelListsTheNeutralPointsAndTheSolversFigures) {
  struct Fall {
    const char* name;
    void (*modell)(MemoryForm&);
    std::vector<std::string> methoden;  // the textbook neutral points, as the panel lists them
  };
  const Fall faelle[] = {
      {"worked model",
       kZweiTrapeze,
       {"nach Schenk: 140.1 mm", "nach Altenkirch: 136.0 mm", "nach Russow: 132.6 mm"}},
      {"swept flying wing", PfeilNurfluegel, {"Neutralpunkt des Flügels: "}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Zeigen(f.modell);
    const WirbelgitterErgebnis soll = Wirbelgitter(VonHand(f.modell));
    ASSERT_TRUE(soll.Ok()) << soll.fehler;
    ASSERT_TRUE(lauf.Wirbelgitter());
    EXPECT_EQ(lauf.Wirbelgitter()->werte.neutralpunkt, soll.werte.neutralpunkt);

    const std::string text = Werte();
    const bool mitLeitwerk = soll.werte.abwindGradient.has_value();
    std::vector<std::string> zeilen = f.methoden;
    zeilen.push_back("Wirbelgitter: " + F(soll.werte.neutralpunkt, 1) + " mm (bei " +
                     F(soll.werte.neutralpunktProzent, 1) + " % der mittleren Flügeltiefe)");
    zeilen.push_back("Auftriebsanstieg des Modells: " + F(soll.werte.anstiegModell, 3) +
                     " je rad (" + F(soll.werte.anstiegModell * 3.14159265358979 / 180, 4) +
                     " je Grad)");
    zeilen.push_back(std::string("Flügel ") + std::to_string(soll.grob.streifenFluegel) + " × " +
                     std::to_string(soll.grob.tiefe));
    if (mitLeitwerk)
      zeilen.push_back("Abwindgradient am Leitwerk: " + F(*soll.werte.abwindGradient, 3));
    for (const auto& z : zeilen) EXPECT_NE(text.find(z), std::string::npos) << z << "\n" << text;
    EXPECT_EQ(text.find("Abwindgradient") != std::string::npos, mitLeitwerk) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);

    // The height only means something with a tail; the limits are always stated.
    EXPECT_EQ(Hoehe()->isEnabled(), mitLeitwerk);
    EXPECT_EQ(Hoehe()->accessibleName(), QString::fromUtf8(kLeitwerksHoeheName));
    const QString grenzen = fenster.findChild<QLabel*>("WirbelgitterGrenzen")->text();
    EXPECT_FALSE(grenzen.contains("V-Form"));  // the lattice takes dihedral and V-tails
    // A flying wing has one approximation, not three.
    EXPECT_EQ(grenzen.contains(QString::fromUtf8("die drei Näherungen")), mitLeitwerk);
    EXPECT_EQ(grenzen.contains(QString::fromUtf8("die Näherung für den Flügel")), !mitLeitwerk);
    EXPECT_TRUE(MitMarke());
    testing::Ablegen(fenster.grab().toImage(), mitLeitwerk
                                                   ? "wirbelgitter_fenster_zwei_trapeze"
                                                   : "wirbelgitter_fenster_pfeilnurfluegel");
  }
}

TEST_F(WirbelgitterFenster, TypedTailHeightGivesTheSolversResultForThatHeight) {
  Zeigen(kZweiTrapeze);
  const double abwindEben = *lauf.Wirbelgitter()->werte.abwindGradient;
  QLineEdit* feld = Hoehe();
  feld->setFocus();
  feld->selectAll();
  QTest::keyClicks(feld, "x8,5");  // the letter is refused, the comma becomes a point
  EXPECT_EQ(feld->text(), QString("8.5"));

  const WirbelgitterErgebnis soll = Wirbelgitter(VonHand(kZweiTrapeze, 8.5));
  ASSERT_TRUE(lauf.Wirbelgitter() && lauf.Wirbelgitter()->Ok());
  EXPECT_EQ(lauf.Wirbelgitter()->werte.neutralpunkt, soll.werte.neutralpunkt);
  EXPECT_EQ(*lauf.Wirbelgitter()->werte.abwindGradient, *soll.werte.abwindGradient);
  EXPECT_LT(*soll.werte.abwindGradient, abwindEben);  // farther from the wake, less downwash
  EXPECT_NE(Werte().find("Abwindgradient am Leitwerk: " + F(*soll.werte.abwindGradient, 3)),
            std::string::npos);
}

TEST_F(WirbelgitterFenster, TailOnTheWingGivesTheMessageAndNoMarkUntilAHeightIsTyped) {
  Zeigen(LeitwerkAufDemFluegel);
  const WirbelgitterErgebnis soll = Wirbelgitter(VonHand(LeitwerkAufDemFluegel));
  ASSERT_FALSE(soll.Ok());
  EXPECT_EQ(Meldung(), soll.fehler);
  EXPECT_NE(Meldung().find("überdeckt im Grundriss den Flügel"), std::string::npos);
  const std::string text = Werte();
  EXPECT_NE(text.find("nach Russow: "), std::string::npos) << text;
  EXPECT_EQ(text.find("Wirbelgitter: keine Werte."), text.find("Wirbelgitter:")) << text;
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
  EXPECT_FALSE(Tafel().Marke());
  EXPECT_FALSE(MitMarke());
  testing::Ablegen(fenster.grab().toImage(), "wirbelgitter_fenster_ueberdeckt");

  Hoehe()->setFocus();
  Hoehe()->selectAll();
  QTest::keyClicks(Hoehe(), "40");
  EXPECT_TRUE(Tafel().Marke());
  EXPECT_TRUE(MitMarke());
  EXPECT_EQ(Meldung(), "");

  // A height beyond any number: the limits' sentence, no figures, and the last good height
  // stays in the extras.
  Hoehe()->clear();
  QTest::keyClicks(Hoehe(), QString(400, '9'));
  EXPECT_EQ(Meldung(), "Die Leitwerkshöhe muss zwischen -10000 mm und 10000 mm liegen.");
  EXPECT_FALSE(MitMarke());
  EXPECT_EQ(lauf.Zusatz().leitwerksHoehe, 9999);
}

TEST_F(WirbelgitterFenster, VTailAndDihedralGiveTheTailsSlopeAndItsProjectedFlatArea) {
  Zeigen(kZweiTrapeze);
  Tippen("V-Winkel des Leitwerks", "40");
  Tippen("V-Form Trapez 1", "5");
  Tippen("V-Form Trapez 2", "5");
  // The worked wing has two trapezoids: the other two fields are shut.
  EXPECT_FALSE(Feld("V-Form Trapez 3")->isEnabled());
  EXPECT_FALSE(Feld("V-Form Trapez 4")->isEnabled());
  EXPECT_EQ(lauf.Zusatz().vWinkelLeitwerk, 40);
  EXPECT_EQ(lauf.Zusatz().vForm, (std::array<float, 4>{5, 5, 0, 0}));

  WirbelgitterModell m = VonHand(kZweiTrapeze);
  m.vWinkelLeitwerk = 40;
  m.vFormFluegel = {5, 5};
  const WirbelgitterErgebnis soll = Wirbelgitter(m);
  ASSERT_TRUE(soll.Ok()) << soll.fehler;
  ASSERT_TRUE(lauf.Wirbelgitter());
  EXPECT_EQ(lauf.Wirbelgitter()->werte.neutralpunkt, soll.werte.neutralpunkt);
  const std::string text = Werte();
  for (const std::string& z :
       {"Wirbelgitter: " + F(soll.werte.neutralpunkt, 1) + " mm",
        "Abwindgradient am Leitwerk: " + F(*soll.werte.abwindGradient, 3),
        "Auftriebsanstieg des V-Leitwerks: " + F(*soll.werte.anstiegLeitwerk, 3) + " je rad",
        "Leitwerksfläche projiziert (× cos²): " + F(*soll.leitwerkFlaecheFlach / 1e4, 2) +
            " dm² eben statt " + F(*soll.leitwerkFlaeche / 1e4, 2) + " dm² als V-Leitwerk (40.0°)"})
    EXPECT_NE(text.find(z), std::string::npos) << z << "\n" << text;
  // 2 × 600 mm × 130 mm of tail, times cos² 40°.
  EXPECT_NEAR(*soll.leitwerkFlaecheFlach, 78000 * std::pow(std::cos(40 * M_PI / 180), 2), 1);
  EXPECT_EQ(text.find("Ente"), std::string::npos);
  // Russow's CG at 8 % lies behind the lattice's neutral point: the panel says so, with both.
  EXPECT_NE(text.find("Achtung"), std::string::npos) << text;
  EXPECT_NE(text.find("nach Russow (115.1 mm)"), std::string::npos) << text;
  EXPECT_TRUE(MitMarke());
  // The window's layout takes the panel's new height in the next turn of the event loop.
  QTest::qWait(0);
  EXPECT_EQ(testing::AbgeschnitteneTexte(fenster), QStringList());
  testing::Ablegen(fenster.grab().toImage(), "wirbelgitter_fenster_v_leitwerk");

  // Flat again: the V-tail's lines go.
  Tippen("V-Winkel des Leitwerks", "0");
  EXPECT_EQ(Werte().find("V-Leitwerk"), std::string::npos) << Werte();
}

TEST_F(WirbelgitterFenster, TailAheadOfTheWingIsACanardWithItsUpwashAndTheTailsCgMargins) {
  Zeigen(EntenModell);
  const WirbelgitterErgebnis soll = Wirbelgitter(VonHand(EntenModell));
  ASSERT_TRUE(soll.Ok()) << soll.fehler;
  ASSERT_TRUE(soll.ente && soll.werte.aufwindFluegel);
  const Grundriss& g = *lauf.Stand().letzter;
  // Ahead of the wing's own neutral point, which the panel lists first.
  EXPECT_LT(soll.werte.neutralpunkt, g.npF);
  const auto sp = [&](int prozent) {
    return F(soll.werte.neutralpunkt - prozent / 100.0 * g.mittlTiefeF, 1);
  };
  const std::string text = Werte();
  for (const std::string& z :
       {"Neutralpunkt des Flügels: " + F(g.npF, 1) + " mm",
        std::string("Bauart: Ente, das Leitwerk vor dem Flügel (ab -700.0 mm)"),
        "Wirbelgitter: " + F(soll.werte.neutralpunkt, 1) + " mm",
        "Aufwindgradient am Flügel: " + F(*soll.werte.aufwindFluegel, 3),
        "Schwerpunkt nach dem Wirbelgitter (Umriss): " + sp(16) + " bis " + sp(8) +
            " mm (16 bis 8 % vor seinem NP)"})
    EXPECT_NE(text.find(z), std::string::npos) << z << "\n" << text;
  EXPECT_EQ(text.find("Abwindgradient"), std::string::npos) << text;
  EXPECT_NE(Grenzen().find("für die Ente"), std::string::npos);
  // Height and V angle count for the canard as for a tail.
  EXPECT_TRUE(Hoehe()->isEnabled());
  EXPECT_TRUE(Feld("V-Winkel des Leitwerks")->isEnabled());
  EXPECT_TRUE(MitMarke());
  EXPECT_EQ(testing::AbgeschnitteneTexte(fenster), QStringList());
  testing::Ablegen(fenster.grab().toImage(), "wirbelgitter_fenster_ente");
}

TEST_F(WirbelgitterFenster, CanardOnTheWingGivesTheOverlapMessageUntilAHeightIsTyped) {
  Zeigen(EnteAufDemFluegel);
  const WirbelgitterErgebnis soll = Wirbelgitter(VonHand(EnteAufDemFluegel));
  ASSERT_FALSE(soll.Ok());
  EXPECT_NE(Meldung().find("überdeckt im Grundriss den Flügel"), std::string::npos);
  EXPECT_EQ(Meldung(), soll.fehler);
  EXPECT_NE(Werte().find("Bauart: Ente"), std::string::npos);
  Tippen(QString::fromUtf8(kLeitwerksHoeheName), "40");
  EXPECT_EQ(Meldung(), "");
  EXPECT_TRUE(Tafel().Marke());
}

TEST_F(WirbelgitterFenster, AngleOutOfRangeOrNoNumberIsNamedAndKeepsTheLastGoodOne) {
  Zeigen(kZweiTrapeze);
  Tippen("V-Winkel des Leitwerks", "30");
  struct Fall {
    const char* feld;
    const char* text;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"V-Winkel des Leitwerks", "95",
       "Der V-Winkel des Leitwerks muss zwischen 0° und 90° liegen."},
      {"V-Winkel des Leitwerks", "-5",
       "Der V-Winkel des Leitwerks muss zwischen 0° und 90° liegen."},
      {"V-Form Trapez 2", "-90.5", "Die V-Form von Trapez 2 muss zwischen -90° und 90° liegen."},
      {"V-Form Trapez 1", "9999999999999999999999999999999999999999999",
       "Die V-Form von Trapez 1 muss zwischen -90° und 90° liegen."},
      {"V-Form Trapez 1", "5-", "Die V-Form von Trapez 1 ist keine Zahl."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const ModellZusatz gut = lauf.Zusatz();
    QLineEdit* feld = Feld(QString::fromUtf8(f.feld));
    feld->selectAll();
    feld->insert(f.text);  // pasted: one change, through the field's character rule
    EXPECT_EQ(Feld(QString::fromUtf8(f.feld))->text(), QString(f.text));  // kept as typed
    EXPECT_EQ(Meldung(), f.meldung);
    EXPECT_EQ(lauf.Zusatz(), gut);
    const std::string text = Werte();
    EXPECT_NE(text.find("Wirbelgitter: keine Werte."), std::string::npos) << text;
    EXPECT_EQ(text.find("Auftriebsanstieg"), std::string::npos) << text;
    EXPECT_FALSE(MitMarke());
    Tippen(QString::fromUtf8(f.feld), "0");  // good again: figures, no message
    EXPECT_EQ(Meldung(), "");
    EXPECT_TRUE(MitMarke());
  }
  // Angles of another model's extras come into the fields.
  ModellZusatz andere = lauf.Zusatz();
  andere.vWinkelLeitwerk = 45;
  andere.vForm = {2, 3, 4, 6};
  lauf.ZusatzSetzen(andere);
  EXPECT_EQ(Feld("V-Winkel des Leitwerks")->text(), "45.0");
  EXPECT_EQ(Feld("V-Form Trapez 4")->text(), "6.0");
}

// The band's line, its member at the efficiency bound with how it is found, and the recommended
// range of every window, for the worked model, the flying wing and the canard.
TEST_F(WirbelgitterFenster, PanelShowsTheBandOfEachKindOfModel) {
  struct Fall {
    const char* name;
    void (*modell)(MemoryForm&);
    std::vector<std::string> zeilen;
    bool mitEta;
  };
  const Fall faelle[] = {
      {"worked model",
       kZweiTrapeze,
       {"Wirbelgitter, η 0.85: 125.8 mm (Leitwerkslast × η, aus den Flächenlasten des Gitters)",
        "Neutralpunktband: Neutralpunkt zwischen 125.8 und 140.1 mm, Schwerpunkt bis 108.3 mm",
        "Empfohlener Schwerpunkt: 90.7 bis 108.3 mm (16 bis 8 % vor dem NP des Wirbelgitters mit "
        "η 0.85)"},
       true},
      {"swept flying wing",
       [](MemoryForm& f) { testing::PfeilNurfluegel(f); },
       {"Neutralpunktband: Neutralpunkt zwischen 295.1 und 309.0 mm, Schwerpunkt bis 282.9 mm",
        "Empfohlener Schwerpunkt: 270.7 bis 282.9 mm (8 bis 4 % vor dem NP des Wirbelgitters)"},
       false},
      {"canard",
       EntenModell,
       {"Wirbelgitter, η 0.85: ", "Neutralpunktband: Neutralpunkt zwischen "},
       true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zeigen(f.modell);
    const std::string text = Werte();
    for (const std::string& z : f.zeilen)
      EXPECT_NE(text.find(z), std::string::npos) << z << "\n" << text;
    EXPECT_EQ(text.find("Wirbelgitter, η") != std::string::npos, f.mitEta) << text;
    // The same band as every other window reads.
    EXPECT_NE(text.find("Neutralpunktband: " + BandSatz(lauf.Empfohlen()->band)),
              std::string::npos);
    EXPECT_EQ(Feld(QString::fromUtf8(kEtaUntergrenzeName))->isEnabled(), f.mitEta);
  }
}

// The efficiency's lower bound typed into the panel: kept in the extras within the band's
// limits, moving the band's member; a refused value gets the limits' sentence and changes
// nothing; a value from elsewhere (a model opened) comes into the field.
TEST_F(WirbelgitterFenster, EfficiencyBoundIsAnInputWithinTheBandsLimits) {
  Zeigen(kZweiTrapeze);
  const QString eta = QString::fromUtf8(kEtaUntergrenzeName);
  EXPECT_EQ(Feld(eta)->text(), "0.85");
  Tippen(eta, "0.7");
  EXPECT_DOUBLE_EQ(lauf.Zusatz().etaUntergrenze, 0.7);
  EXPECT_EQ(Meldung(), "");
  EXPECT_NE(Werte().find("Wirbelgitter, η 0.70: "), std::string::npos) << Werte();
  EXPECT_EQ(lauf.Empfohlen()->band.vorne.bezeichnung, "Wirbelgitter, η 0.70");
  const std::string grenzen =
      "Die Untergrenze des Leitwerkswirkungsgrads η muss zwischen 0.5 und 1 liegen.";
  const std::pair<const char*, std::string> faelle[] = {
      {"0.49", grenzen},
      {"1.01", grenzen},
      {"0.5-", "Die Untergrenze des Leitwerkswirkungsgrads η ist keine Zahl."},
  };
  for (const auto& [eingabe, meldung] : faelle) {
    SCOPED_TRACE(eingabe);
    QLineEdit* feld = Feld(eta);
    feld->selectAll();
    feld->insert(eingabe);
    EXPECT_EQ(Meldung(), meldung);
    EXPECT_DOUBLE_EQ(lauf.Zusatz().etaUntergrenze, 0.7);
  }
  // At 1 the member is the lattice's own: the band holds the other four.
  Tippen(eta, "1");
  EXPECT_EQ(Meldung(), "");
  EXPECT_EQ(lauf.Empfohlen()->band.glieder.size(), 4u);
  EXPECT_EQ(Werte().find("Wirbelgitter, η"), std::string::npos) << Werte();
  ModellZusatz andere = lauf.Zusatz();
  andere.etaUntergrenze = 0.9;
  lauf.ZusatzSetzen(andere);
  EXPECT_EQ(Feld(eta)->text(), "0.90");
}

// The window made after the run (the panel's first texts set before it has its width): the
// panel takes the height of its lines at the window's width, the drawing keeps its room.
TEST(WirbelgitterTafelHoehe, WindowMadeAfterTheRunLeavesTheDrawingItsRoom) {
  for (Modell modell : {kZweiTrapeze, Modell{EntenModell}}) {
    RecordingDialogs dialoge;
    LaufStand lauf;
    lauf.Veroeffentlichen(NachRechnung(modell));
    AnsichtFenster fenster(dialoge, lauf);
    fenster.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const QWidget* tafel = fenster.findChild<QWidget*>("Wirbelgitter");
    EXPECT_GT(tafel->y(), tafel->parentWidget()->height() / 2);
    EXPECT_FALSE(testing::Bereich(fenster.Bild(), farben::kLeitwerk).isEmpty());
    EXPECT_EQ(testing::AbgeschnitteneTexte(fenster), QStringList());
  }
}

// The lattice's neutral point and its CG outline in the top view, at picture rows measured
// from the recommended band with the scene's scale.
TEST(WirbelgitterSzene, MarkAndOutlineLieWhereTheirValuesAreOnTheAxis) {
  for (Modell modell : {kZweiTrapeze, Modell{PfeilNurfluegel}}) {
    const GrundrissStand stand = NachRechnung(modell);
    const Grundriss& g = *stand.letzter;
    const auto marke = WirbelgitterMarkeVon(g, Wirbelgitter(VonHand(modell)));
    ASSERT_TRUE(marke);
    const SchwerpunktBereich sp = *EmpfehlungVon(g).bereich;
    EXPECT_NEAR(static_cast<double>(marke->hinten - marke->vorn),
                static_cast<double>(sp.hinten - sp.vorn), 1e-3);

    const QRectF rahmen(0, 0, 1200, 800);
    const Draufsicht d = DraufsichtVon(stand, rahmen, QFont(), {}, marke);
    const GrundrissSzene& s = d.grundriss;
    ASSERT_TRUE(s.band && d.wirbelgitter && d.wirbelgitter->marke && d.wirbelgitter->bereich);
    const auto zeile = [&](Real x) {
      return static_cast<double>(s.band->top() + (x - sp.vorn) * s.massstab);
    };
    const QLineF m = *d.wirbelgitter->marke;
    const QRectF r = *d.wirbelgitter->bereich;
    EXPECT_NEAR(m.y1(), zeile(marke->neutralpunkt), 0.01);
    EXPECT_NEAR(m.center().x(), s.band->center().x(), 0.01);  // across the axis
    EXPECT_NEAR(r.top(), zeile(marke->vorn), 0.01);
    EXPECT_NEAR(r.bottom(), zeile(marke->hinten), 0.01);
    EXPECT_LT(r.left(), s.band->left());  // an outline around, not on, the band's edges
    EXPECT_GT(r.right(), s.band->right());

    // Labelled like the methods' neutral points, in its own colour, pointing at its mark.
    const auto b = std::find_if(s.links.begin(), s.links.end(), [](const Beschriftung& l) {
      return l.text.startsWith("Wirbelgitter: ");
    });
    ASSERT_NE(b, s.links.end());
    EXPECT_EQ(b->text.toStdString(), "Wirbelgitter: " + F(marke->neutralpunkt, 1) + " mm");
    EXPECT_EQ(b->farbe, QColor(farben::kWirbelgitter));
    EXPECT_NEAR(b->ziel.y(), m.y1(), 0.01);

    // Without lattice figures the scene is the one it always was.
    const Draufsicht ohne = DraufsichtVon(stand, rahmen, QFont());
    EXPECT_FALSE(ohne.wirbelgitter);
    EXPECT_EQ(ohne.grundriss.links.size() + 1, s.links.size());
  }
}

}  // namespace
}  // namespace tarolin
