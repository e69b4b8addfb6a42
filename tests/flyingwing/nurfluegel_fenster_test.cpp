// The window "Nurflügel auslegen", driven as a user drives it: keys into the fields found by
// their accessible names, results read from the fields a screen reader reads.
#include "flyingwing/nurfluegel_fenster.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <numbers>

#include "airfoil/profile_command.h"
#include "core/steuerelemente.h"
#include "core/zahlen.h"
#include "lauf/lauf_stand.h"
#include "support/fenster_treiber.h"
#include "support/memory_form.h"
#include "support/testdaten.h"
#include "widgets/ergebnis_feld.h"

namespace tarolin {
namespace {

using testing::Testdaten;

// A swept flying wing of one trapezoid: 2.4 m, chords 260 and 150, quarter-chord line 20
// degrees back.
Grundriss Pfeilnurfluegel() {
  Grundriss g;
  g.fluegel.anzahl = 1;
  g.fluegel.spannweite = {0, 2400};
  g.fluegel.tiefe = {260, 150};
  g.fluegel.pfeilung = {
      0, static_cast<float>(1200 * std::tan(20 * std::numbers::pi / 180) + 260 / 4.0 - 150 / 4.0)};
  // The run's mean chord and the wing's neutral point (a quarter of the mean chord behind its
  // leading edge at y = 546.4 mm), which the margins are measured on.
  g.mittlTiefeF = 209.9f;
  g.npF = 263.9f;
  return g;
}

class NurfluegelFensterTest : public ::testing::Test, public testing::FensterTreiber {
 protected:
  NurfluegelFensterTest() : FensterTreiber([this] { return fenster.get(); }) {
    lauf.WurzelprofilSetzen({-0.03, -2});
    fenster = std::make_unique<NurfluegelFenster>(lauf, dialoge);
  }

  QTableWidget* Tabelle() { return fenster->findChild<QTableWidget*>("Trimmtabelle"); }

  // Every text the window shows, for the check that no "inf" or "nan" reaches the user.
  QString AlleTexte() {
    QString s;
    for (QLabel* l : fenster->findChildren<QLabel*>()) s += l->text() + '\n';
    for (QLineEdit* e : fenster->findChildren<QLineEdit*>()) s += e->text() + '\n';
    for (int r = 0; r < Tabelle()->rowCount(); ++r)
      for (int c = 0; c < Tabelle()->columnCount(); ++c) s += Tabelle()->item(r, c)->text() + ' ';
    return s;
  }

  RecordingDialogs dialoge;
  LaufStand lauf;
  std::unique_ptr<NurfluegelFenster> fenster;
};

TEST_F(NurfluegelFensterTest, FlyingWingRunShowsTwistPankninCgAndTrimTable) {
  lauf.Veroeffentlichen({Pfeilnurfluegel(), false});
  EXPECT_TRUE(Wert("Schränkung (Wirbelgitter)").endsWith(QString::fromUtf8("°")))
      << Wert("Schränkung (Wirbelgitter)").toStdString();
  EXPECT_TRUE(Wert("Schränkung (Wirbelgitter)").startsWith('-'));
  EXPECT_TRUE(Wert("Schränkung (Panknin)").endsWith(QString::fromUtf8("°")));
  EXPECT_TRUE(Wert("Anstellwinkel der Wurzel").endsWith(QString::fromUtf8("°")));
  EXPECT_TRUE(Wert("Schwerpunkt").contains(" mm"));
  EXPECT_EQ(Wert("cm0 innen"), "-0.0300");
  EXPECT_EQ(Wert("a0 innen"), QString::fromUtf8("-2.000°"));

  // The untwisted wing with a cambered airfoil is unstable at every lift coefficient: no
  // column highlighted. Its twist typed in makes the 4-to-8 % columns light up, and only those.
  const auto markiert = [&] {
    std::vector<int> spalten;
    for (int c = 1; c < 13; ++c) {
      const double stabi = Tabelle()->item(2, c)->text().toDouble();  // as shown
      const bool hell = Tabelle()->item(2, c)->background().color() == QColor(0, 0, 128);
      EXPECT_EQ(hell, stabi >= 4 && stabi <= 8) << "column " << c << " margin " << stabi;
      if (hell) spalten.push_back(c);
    }
    return spalten;
  };
  EXPECT_TRUE(markiert().empty());
  QTest::mouseClick(fenster->findChild<QPushButton*>("SchraenkungEintragen"), Qt::LeftButton);
  EXPECT_NE(lauf.Zusatz().schraenkung[1], 0);
  // Design point CL 0.4, margin 6 %: column 4 trims with 6.0 %.
  EXPECT_EQ(Tabelle()->item(2, 4)->text(), "6.0");
  EXPECT_FALSE(markiert().empty());
  EXPECT_FALSE(AlleTexte().contains("inf") || AlleTexte().contains("nan"));
}

TEST_F(NurfluegelFensterTest, InputsGoIntoTheExtrasAndComeBackFromThem) {
  lauf.Veroeffentlichen({Pfeilnurfluegel(), false});
  Tippen("cm0 außen", "0.01");
  Tippen("a0 außen", "-0,5");  // the comma becomes a point
  Tippen("Auftriebsbeiwert", "0.35");
  Tippen("Stabilitätsmaß", "5");
  Tippen("Schränkung Station 1", "-4.5");
  const ModellZusatz& z = lauf.Zusatz();
  EXPECT_FLOAT_EQ(z.cm0Aussen, 0.01f);
  EXPECT_FLOAT_EQ(z.a0Aussen, -0.5f);
  EXPECT_FLOAT_EQ(z.auftriebsbeiwert, 0.35f);
  EXPECT_FLOAT_EQ(z.stabilitaetsmass, 5);
  EXPECT_FLOAT_EQ(z.schraenkung[1], -4.5f);

  // Opening a model brings its extras: the fields follow.
  ModellZusatz geoeffnet;
  geoeffnet.auftriebsbeiwert = 0.6f;
  geoeffnet.schraenkung[1] = -2;
  lauf.ZusatzSetzen(geoeffnet);
  EXPECT_EQ(Finden<QLineEdit>(QString::fromUtf8("Auftriebsbeiwert"))->text(), "0.6");
  EXPECT_EQ(Finden<QLineEdit>(QString::fromUtf8("Schränkung Station 1"))->text(), "-2");
  EXPECT_EQ(Finden<QLineEdit>(QString::fromUtf8("cm0 außen"))->text(), "0");
}

TEST_F(NurfluegelFensterTest, BadInputIsSaidInTheWindowAndNotKept) {
  lauf.Veroeffentlichen({Pfeilnurfluegel(), false});
  const ModellZusatz vorher = lauf.Zusatz();
  struct Fall {
    const char* feld;
    const char* text;
    const char* meldung;
    const char* gut;
  };
  // Five thousand digits: beyond the range of every floating-point type.
  const std::string riesig(5000, '9');
  for (const Fall& f :
       {Fall{"Auftriebsbeiwert", riesig.c_str(), "Auftriebsbeiwert", "0.4"},
        Fall{"Stabilitätsmaß", "-3", "Stabilitätsmaß", "6"}, Fall{"cm0 außen", "7", "cm0", "0"},
        Fall{"Schränkung Station 1", "400", "Schränkung", "0"}}) {
    Einfuegen(f.feld, f.text);
    const QString meldung = Finden<QLabel>(QString::fromUtf8("Meldung"))->text();
    EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.meldung))) << meldung.toStdString();
    EXPECT_EQ(lauf.Zusatz(), vorher) << f.feld;
    EXPECT_TRUE(Wert("Schränkung (Wirbelgitter)").isEmpty()) << f.feld;
    EXPECT_FALSE(AlleTexte().contains("inf") || AlleTexte().contains("nan")) << f.feld;
    Einfuegen(f.feld, f.gut);
    EXPECT_TRUE(Finden<QLabel>(QString::fromUtf8("Meldung"))->text().isEmpty()) << f.feld;
  }
}

TEST_F(NurfluegelFensterTest, SaysWhenThereIsNoFlyingWing) {
  EXPECT_TRUE(AlleTexte().contains(QString::fromUtf8("Rechnen")));
  EXPECT_TRUE(Wert("Schränkung (Wirbelgitter)").isEmpty());
  Grundriss mitLeitwerk = Pfeilnurfluegel();
  mitLeitwerk.mitLeitwerk = true;
  mitLeitwerk.abstand = 900;
  mitLeitwerk.leitwerk = mitLeitwerk.fluegel;
  lauf.Veroeffentlichen({mitLeitwerk, false});
  EXPECT_TRUE(AlleTexte().contains(QString::fromUtf8("Dieses Fenster ist für Nurflügel")));
  EXPECT_TRUE(Wert("Schränkung (Wirbelgitter)").isEmpty());
  EXPECT_TRUE(Tabelle()->item(1, 1)->text().isEmpty());

  // A canard: the main window's methods see a flying wing, but the tailless design is not one.
  Grundriss ente = mitLeitwerk;
  ente.mitLeitwerk = false;
  ente.abstand = -700;
  lauf.Veroeffentlichen({ente, false});
  EXPECT_FALSE(lauf.Nurfluegel().has_value());
  EXPECT_TRUE(AlleTexte().contains(QString::fromUtf8("das gerechnete Modell ist eine Ente")));
  EXPECT_TRUE(Wert("Schränkung (Wirbelgitter)").isEmpty());
  EXPECT_TRUE(Tabelle()->item(1, 1)->text().isEmpty());
}

TEST_F(NurfluegelFensterTest, UnsweptWingGetsSentencesInsteadOfNumbers) {
  Grundriss g = Pfeilnurfluegel();
  g.fluegel.pfeilung[1] = (260 - 150) / 4.0f;  // straight quarter-chord line
  lauf.WurzelprofilSetzen({0, 0});
  lauf.Veroeffentlichen({g, false});
  EXPECT_TRUE(Wert("Schränkung (Wirbelgitter)").contains("nicht gepfeilt"));
  EXPECT_TRUE(Wert("Schränkung (Panknin)").contains("teilt durch die Pfeilung"));
  EXPECT_FALSE(fenster->findChild<QPushButton*>("SchraenkungEintragen")->isEnabled());
  EXPECT_FALSE(AlleTexte().contains("inf") || AlleTexte().contains("nan"));
}

TEST_F(NurfluegelFensterTest, TipAirfoilFromAFileAsProfildateiReadsIt) {
  lauf.Veroeffentlichen({Pfeilnurfluegel(), false});
  QPushButton* knopf = fenster->findChild<QPushButton*>("ProfilAussen");
  dialoge.antworten.push_back(DateiWahl{Testdaten("airfoil/naca2412.dat"), 1});
  QTest::mouseClick(knopf, Qt::LeftButton);
  ASSERT_EQ(dialoge.eintraege.at(0).art, RecordingDialogs::Art::Oeffnen);
  EXPECT_EQ(lauf.Zusatz().profilAussen, "naca2412.dat");
  EXPECT_LT(lauf.Zusatz().cm0Aussen, -0.03);  // a 2 % camber
  EXPECT_LT(lauf.Zusatz().a0Aussen, -1.5);
  // The same figures as the main window's "Profildatei" shows for that file, and the field
  // shows what is computed with.
  MemoryForm hauptfenster;
  hauptfenster.dialoge.antworten.push_back(DateiWahl{Testdaten("airfoil/naca2412.dat"), 1});
  ASSERT_TRUE(Button2MouseDown(hauptfenster).has_value());
  EXPECT_EQ(lauf.SpitzenprofilName(), hauptfenster.Text(kProfilname));
  EXPECT_EQ(lauf.Spitzenprofil().cm0,
            static_cast<float>(ParseReal(hauptfenster.Text(kMomentenbeiwert))));
  EXPECT_EQ(lauf.Spitzenprofil().a0,
            static_cast<float>(ParseReal(hauptfenster.Text(kNullauftriebswinkel))));
  EXPECT_EQ(Finden<QLineEdit>(QString::fromUtf8("cm0 außen"))->text().toStdString(),
            FormatFixed(lauf.Spitzenprofil().cm0, 0, 4));
  EXPECT_EQ(Finden<QLineEdit>(QString::fromUtf8("a0 außen"))->text().toStdString(),
            FormatFixed(lauf.Spitzenprofil().a0, 0, 3));

  // A file that is no airfoil: the error report as for "Profildatei", a sentence here, and the
  // values stay.
  const ModellZusatz vorher = lauf.Zusatz();
  dialoge.antworten.push_back(DateiWahl{Testdaten("airfoil/leer.koo"), 2});
  QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_EQ(dialoge.Texte(RecordingDialogs::Art::Fehler).size(), 1u);
  EXPECT_TRUE(Finden<QLabel>(QString::fromUtf8("Meldung"))->text().contains("Profildatei außen"));
  EXPECT_EQ(lauf.Zusatz(), vorher);

  // A file that is not there.
  dialoge.antworten.push_back(DateiWahl{Testdaten("airfoil/gibt_es_nicht.dat"), 1});
  QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_EQ(dialoge.Texte(RecordingDialogs::Art::Fehler).size(), 2u);
  EXPECT_EQ(lauf.Zusatz(), vorher);
}

TEST_F(NurfluegelFensterTest, WeighedCgShowsMarginAndTrimLift) {
  lauf.Veroeffentlichen({Pfeilnurfluegel(), false});
  Tippen("Schränkung Station 1", "-12");
  const double np = Wert("Neutralpunkt (Wirbelgitter)").split(' ')[0].toDouble();
  fenster->GewogenerSchwerpunkt(np - 20);
  // Against the recommended neutral point, named, as the weighing window measures it.
  EXPECT_TRUE(Wert("Stabilitätsmaß dort").contains(QString::fromUtf8(" % vor dem NP des ")))
      << Wert("Stabilitätsmaß dort").toStdString();
  const double ca = Wert("Trimmt bei ca").toDouble();
  EXPECT_GT(ca, 0.05);
  EXPECT_LT(ca, 2);
  fenster->GewogenerSchwerpunkt(np + 20);
  EXPECT_TRUE(Wert("Trimmt bei ca").contains("instabil"));
}

}  // namespace
}  // namespace tarolin
