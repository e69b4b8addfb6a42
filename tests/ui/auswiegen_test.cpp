// The weighing window as part of the program: opened from the menu, fed by every run, its
// measured CG handed to the calculator and marked in the view.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "core/trimm.h"
#include "core/zahlen.h"
#include "flyingwing/nurfluegel_fenster.h"
#include "lauf/lauf_stand.h"
#include "support/modelle.h"
#include "view/ansicht_fenster.h"
#include "view/farben.h"
#include "weighing/auswiege_fenster.h"
#include "widgets/ergebnis_feld.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

bool HatFarbe(const QImage& bild, QRgb farbe) {
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixel(x, y) == farbe) return true;
  return false;
}

class AuswiegenTest : public FensterTest {
 protected:
  // Chooses "Ansicht" -> `eintrag` with the mouse, as the user does.
  void Menue(const char* eintrag) {
    auto* leiste = w<QMenuBar>("MainMenu1");
    auto* ansicht = w<QMenu>("Ansicht1");
    auto* aktion = w<QAction>(eintrag);
    ASSERT_TRUE(leiste && ansicht && aktion);
    QTest::mouseClick(leiste, Qt::LeftButton, {},
                      leiste->actionGeometry(ansicht->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
    QTest::mouseClick(ansicht, Qt::LeftButton, {}, ansicht->actionGeometry(aktion).center());
  }

  AuswiegeFenster* Waage() { return fenster.findChild<AuswiegeFenster*>("AuswiegeFenster"); }

  // The weighing window, driven as the main window is.
  FensterTreiber waage{[this] { return static_cast<QWidget*>(Waage()); }};

  // Supports at -50 and 250 mm, scales reading 600 and 200 g: 800 g with the CG at 25 mm.
  void Wiegen() {
    waage.Tippen("Auflage vorn", "-50");
    waage.Tippen("Auflage hinten", "250");
    waage.Tippen("Waage vorn", "600");
    waage.Tippen("Waage hinten", "200");
  }

  void Uebernehmen() { waage.Druecken("Uebernehmen"); }

  void ModellRechnen() {
    ZweiTrapezModell(fenster.Formular());
    inFeld("Edit5", "-0.05");
    inFeld("Edit6", "-2");
    QTest::mousePress(w("Button1"), Qt::LeftButton);
  }
};

TEST_F(AuswiegenTest, MeasuredCgGoesIntoTheCalculatorAsIfTypedThere) {
  Menue("SchwerpunktAuswiegen1");
  ASSERT_TRUE(Waage());
  EXPECT_TRUE(Waage()->isVisible());
  EXPECT_TRUE(Waage()->isWindow());
  EXPECT_FALSE(Waage()->isModal());
  EXPECT_EQ(Waage()->windowTitle().toStdString(), "Schwerpunkt auswiegen");
  EXPECT_TRUE(Waage()->screen()->availableGeometry().contains(Waage()->frameGeometry().topLeft()));
  EXPECT_EQ(waage.Finden<QLabel>("Empfohlener Bereich")->text().toStdString(),
            "erst nach „Rechnen“ im Hauptfenster");

  // A run with the window open reaches it: its range, and the middle of it as the target.
  ModellRechnen();
  ASSERT_TRUE(meldungen().empty());
  EXPECT_EQ(waage.Finden<QLabel>("Empfohlener Bereich")->text().toStdString(),
            "90.7 bis 108.3 mm, NP des Wirbelgitters mit η 0.85 bei 125.8 mm");
  EXPECT_EQ(waage.Finden<QLineEdit>("Zielschwerpunkt")->text().toStdString(), "99.5");

  Wiegen();
  EXPECT_EQ(waage.Finden<QLabel>("Schwerpunkt")->text().toStdString(), "25.0 mm");
  Uebernehmen();

  // The same as pressing on Edit8 and typing the value in the calculator's format by hand.
  MemoryApp referenz;
  ZweiTrapezModell(referenz.form);
  referenz.form.SetText("Edit5", "-0.05");
  referenz.form.SetText("Edit6", "-2");
  referenz.Ausfuehren(Button1MouseDown);
  referenz.Ausfuehren(Edit8MouseDown);
  referenz.form.SetText("Edit8", "25.00");
  EXPECT_EQ(text("Edit8"), "25.00");
  for (auto feld : {"Edit9", "Edit10"}) {
    EXPECT_EQ(text(feld), referenz.form.Text(feld)) << feld;
    EXPECT_FALSE(text(feld).empty() || text(feld) == " ") << feld;
  }
  EXPECT_TRUE(fehler().empty());

  // The choice of Edit8 as the input holds: a value typed into it afterwards computes too.
  inFeld("Edit8", "\b\b\b\b\b120");
  referenz.form.SetText("Edit8", "120");
  EXPECT_EQ(text("Edit9"), referenz.form.Text("Edit9"));

  // A failed run reaches it too: the range stays, with a note.
  inFeld("Edit1", "\b0");
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  ASSERT_FALSE(meldungen().empty());
  EXPECT_EQ(meldungen().back(), "Fehler bei den Eingabewerten!");
  EXPECT_TRUE(waage.Finden<QLabel>("Empfohlener Bereich")->text().contains("brachte einen Fehler"));

  // The window goes with the main window, and choosing the menu again makes no second one.
  Menue("SchwerpunktAuswiegen1");
  EXPECT_EQ(fenster.findChildren<AuswiegeFenster*>().size(), 1u);
  dialoge.fragenAntworten.push_back(SpeichernAntwort::Verwerfen);  // the typed model
  fenster.close();
  EXPECT_FALSE(Waage()->isVisible());
}

// The calculator needs a tail ("Gleitkommadivision durch Null." for a flying wing): after a
// flying-wing run the button hands the CG to "Nurflügel auslegen" instead, which shows the
// margin and the lift coefficient at which the wing trims with it.
TEST_F(AuswiegenTest, FlyingWingCgGoesToTheDesignWindowNotTheCalculator) {
  TrapezNurfluegel(fenster.Formular());
  inFeld("Edit5", "-0.02");
  inFeld("Edit6", "-1.5");
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  ASSERT_TRUE(meldungen().empty());
  Menue("SchwerpunktAuswiegen1");
  Wiegen();
  auto* knopf = Waage()->findChild<QPushButton*>("Uebernehmen");
  ASSERT_TRUE(knopf);
  EXPECT_EQ(knopf->text(), QString::fromUtf8("An \u201eNurflügel auslegen\u201c übergeben"));
  Uebernehmen();
  EXPECT_TRUE(fehler().empty());
  EXPECT_EQ(text("Edit8"), "");

  auto* entwurf = fenster.findChild<NurfluegelFenster*>();
  ASSERT_TRUE(entwurf);
  EXPECT_TRUE(entwurf->isVisible());
  const auto wert = [&](const char* titel) {
    for (auto* f : entwurf->findChildren<ErgebnisFeld*>())
      if (f->Titel() == QString::fromUtf8(titel)) return f->Wert().toStdString();
    return std::string("(kein Feld)");
  };
  EXPECT_EQ(wert("Gewogener Schwerpunkt"), "25.0 mm");
  EXPECT_EQ(wert("cm0 innen"), "-0.0200");  // the main window's airfoil is the root's
  EXPECT_FALSE(wert("Stabilitätsmaß dort").empty());
  EXPECT_FALSE(wert("Trimmt bei ca").empty());

  // The menu opens the same window; a model with a tail gets the calculator again.
  Menue("NurfluegelAuslegen1");
  EXPECT_EQ(fenster.findChildren<NurfluegelFenster*>().size(), 1u);
  ModellRechnen();
  EXPECT_EQ(knopf->text(), QString::fromUtf8("In den Rechner übernehmen"));
  dialoge.fragenAntworten.push_back(SpeichernAntwort::Verwerfen);
  fenster.close();
  EXPECT_FALSE(entwurf->isVisible());
}

// One weighed CG gets one margin: the weighing window and "Nurflügel auslegen" both measure it
// from the recommended neutral point of the published run.
TEST_F(AuswiegenTest, FlyingWingMarginIsTheSameInBothWindows) {
  PfeilNurfluegel(fenster.Formular());
  inFeld("Edit5", "-0.02");
  inFeld("Edit6", "-1.5");
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  ASSERT_TRUE(meldungen().empty());
  Menue("SchwerpunktAuswiegen1");
  waage.Tippen("Auflage vorn", "100");
  waage.Tippen("Auflage hinten", "400");
  waage.Tippen("Waage vorn", "392.67");  // 1000 g with the CG at 282.2 mm
  waage.Tippen("Waage hinten", "607.33");
  EXPECT_EQ(waage.Finden<QLabel>("Schwerpunkt")->text().toStdString(), "282.2 mm");
  EXPECT_EQ(waage.Finden<QLabel>("Stabilitätsmaß")->text().toStdString(), "4.2 %");
  EXPECT_NE(waage.Finden<QLabel>("Empfohlener Bereich")
                ->text()
                .toStdString()
                .find("NP des Wirbelgitters bei 295.1 mm"),
            std::string::npos);
  Uebernehmen();
  auto* entwurf = fenster.findChild<NurfluegelFenster*>();
  ASSERT_TRUE(entwurf);
  for (auto* f : entwurf->findChildren<ErgebnisFeld*>()) {
    if (f->Titel() == QString::fromUtf8("Stabilitätsmaß dort")) {
      EXPECT_EQ(f->Wert().toStdString(), "4.2 % vor dem NP des Wirbelgitters");
    }
  }
  dialoge.fragenAntworten.push_back(SpeichernAntwort::Verwerfen);
}

// A canard: the main window shows the lattice's neutral point of the whole model with a tailed
// model's margins, the weighing window the same range, and no calculator (no trim table).
TEST_F(AuswiegenTest, CanardShowsTheLatticesNeutralPointAndOffersNoCalculator) {
  ZweiTrapezModell(fenster.Formular());
  fenster.Formular().SetText("Edit3", "-700");
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  ASSERT_TRUE(meldungen().empty());
  ASSERT_TRUE(fenster.Lauf().Empfohlen() && fenster.Lauf().Empfohlen()->bereich);
  const SchwerpunktBereich b = *fenster.Lauf().Empfohlen()->bereich;
  EXPECT_EQ(text("Label36"), "( Ente )");
  EXPECT_EQ(text("Label18"), FormatFixed(fenster.Lauf().Wirbelgitter()->werte.neutralpunkt, 6, 1));
  EXPECT_EQ(text("Label30"), "Schwerpkt bei 8%");
  EXPECT_EQ(text("Label21"), FormatFixed(b.hinten, 6, 1));
  EXPECT_EQ(text("Label32"), FormatFixed(b.vorn, 6, 1));
  EXPECT_LT(b.hinten, b.neutralpunkt);

  Menue("SchwerpunktAuswiegen1");
  EXPECT_EQ(waage.Finden<QLabel>("Empfohlener Bereich")->text().toStdString(),
            FormatFixed(b.vorn, 0, 1) + " bis " + FormatFixed(b.hinten, 0, 1) +
                " mm, NP des Wirbelgitters bei " + FormatFixed(b.neutralpunkt, 0, 1) + " mm");
  Wiegen();
  EXPECT_FALSE(Waage()->findChild<QPushButton*>("Uebernehmen")->isEnabled());
  dialoge.fragenAntworten.push_back(SpeichernAntwort::Verwerfen);
}

TEST_F(AuswiegenTest, WithoutARunTheCalculatorReportsWhatATypedValueWould) {
  Menue("SchwerpunktAuswiegen1");
  ASSERT_TRUE(Waage());
  Wiegen();
  Uebernehmen();

  MemoryApp referenz;
  referenz.Ausfuehren(Edit8MouseDown);
  referenz.form.SetText("Edit8", "25.00");
  ASSERT_FALSE(referenz.form.dialoge.Texte(Art::Fehler).empty());
  EXPECT_EQ(fehler(), referenz.form.dialoge.Texte(Art::Fehler));
  for (auto feld : {"Edit8", "Edit9", "Edit10"})
    EXPECT_EQ(text(feld), referenz.form.Text(feld)) << feld;
}

TEST_F(AuswiegenTest, ViewMarksTheMeasuredCgAndTheBallastAsTheyChange) {
  ModellRechnen();
  Menue("GrundrissUndProfil1");
  AnsichtFenster& ansicht = fenster.Ansicht();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ansicht));  // laid out as shown
  const auto hatFarbe = [&](QRgb farbe) { return HatFarbe(ansicht.Bild(), farbe); };
  const QImage ohne = ansicht.Bild();

  Menue("SchwerpunktAuswiegen1");
  Wiegen();
  EXPECT_TRUE(hatFarbe(farben::kGewogen));
  EXPECT_FALSE(hatFarbe(farben::kBallast));  // no ballast place yet
  waage.Tippen("Ballastort", "850");
  EXPECT_TRUE(hatFarbe(farben::kBallast));

  // A reading that is no weighing takes both marks away again.
  waage.Tippen("Waage vorn", "-1");
  EXPECT_FALSE(hatFarbe(farben::kGewogen));
  EXPECT_FALSE(hatFarbe(farben::kBallast));
  EXPECT_EQ(ansicht.Bild(), ohne);
}

// Each window made after the other's news shows it from the start.
TEST_F(AuswiegenTest, WindowsOpenedLaterShowTheRunAndTheWeighingAlready) {
  ModellRechnen();
  Menue("SchwerpunktAuswiegen1");
  EXPECT_EQ(waage.Finden<QLabel>("Empfohlener Bereich")->text().toStdString(),
            "90.7 bis 108.3 mm, NP des Wirbelgitters mit η 0.85 bei 125.8 mm");
  Wiegen();
  Menue("GrundrissUndProfil1");
  EXPECT_TRUE(HatFarbe(fenster.Ansicht().Bild(), farben::kGewogen));
}

// The run is published once per "Rechnen": its lattice exists before any view was opened, and
// the tail height typed into the view's panel goes into the model's extras.
TEST_F(AuswiegenTest, LatticeIsComputedWithoutTheViewAndItsHeightGoesIntoTheExtras) {
  ModellRechnen();
  EXPECT_EQ(fenster.findChild<AnsichtFenster*>("AnsichtFenster"), nullptr);
  const LaufStand& lauf = fenster.Lauf();
  ASSERT_TRUE(lauf.Stand().letzter);
  ASSERT_TRUE(lauf.Wirbelgitter() && lauf.Wirbelgitter()->Ok());
  const Real eben = *lauf.Wirbelgitter()->werte.abwindGradient;

  Menue("GrundrissUndProfil1");
  auto* hoehe = fenster.Ansicht().findChild<QLineEdit*>("Leitwerkshoehe");
  ASSERT_TRUE(hoehe);
  hoehe->setFocus();
  Tippen(hoehe, "40");
  EXPECT_EQ(lauf.Zusatz().leitwerksHoehe, 40.0f);
  EXPECT_LT(*lauf.Wirbelgitter()->werte.abwindGradient, eben);

  // "( Nurflügel )" stands after its heading, whatever this platform's font makes of it.
  const QWidget* ueberschrift = w("Label14");
  const QWidget* hinweis = w("Label36");
  ASSERT_TRUE(ueberschrift && hinweis);
  EXPECT_GT(hinweis->x(), ueberschrift->geometry().right());
}

}  // namespace
}  // namespace tarolin::testing
