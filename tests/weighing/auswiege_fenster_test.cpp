// The window "Schwerpunkt auswiegen", driven as a user drives it: key presses into the fields,
// found by their accessible names, and the results read from the labels screen readers read.
#include "weighing/auswiege_fenster.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "lauf/lauf_stand.h"
#include "support/abgeschnitten.h"
#include "support/fenster_treiber.h"

namespace tarolin {
namespace {

// Model with tail: mean chord 200, Russow's neutral point 130 the front of the three methods;
// range 98 to 114, middle 106.
GrundrissStand MitLeitwerk() {
  Grundriss g;
  g.mitLeitwerk = true;
  g.abstand = 800;
  g.mittlTiefeF = 200;
  g.npF = 100;
  g.npRussow = 130;
  g.npSchenk = 140;
  g.npAltenkirch = 135;
  return {g, false};
}

// Flying wing: mean chord 200, wing neutral point 50; range 34 to 42, middle 38.
GrundrissStand Nurfluegel() {
  Grundriss g;
  g.mittlTiefeF = 200;
  g.npF = 50;
  return {g, false};
}

const QString kRechnenZuerst = QString::fromUtf8("erst nach \u201eRechnen\u201c im Hauptfenster");

class AuswiegeFensterTest : public ::testing::Test, public testing::FensterTreiber {
 protected:
  AuswiegeFensterTest() : FensterTreiber([this] { return fenster.get(); }) { Oeffnen(); }

  void Oeffnen() {
    fenster.reset();  // the old window writes its settings before the new one reads them
    fenster = std::make_unique<AuswiegeFenster>(lauf, einstellungen);
  }

  void Wiegen(const char* vorn, const char* hinten, const char* waageVorn,
              const char* waageHinten) {
    Tippen("Auflage vorn", vorn);
    Tippen("Auflage hinten", hinten);
    Tippen("Waage vorn", waageVorn);
    Tippen("Waage hinten", waageHinten);
  }

  QTemporaryDir ordner;
  QString einstellungen = ordner.filePath("tarolin.ini");
  LaufStand lauf;
  std::unique_ptr<AuswiegeFenster> fenster;
};

TEST_F(AuswiegeFensterTest, WorkedWeighingWithoutARunGivesMassAndCgAndAsksForARun) {
  fenster->Zeigen();
  EXPECT_TRUE(fenster->isWindow());
  EXPECT_EQ(fenster->windowModality(), Qt::NonModal);
  EXPECT_EQ(fenster->windowTitle(), QString::fromUtf8("Schwerpunkt auswiegen"));
  QSignalSpy geaendert(fenster.get(), &AuswiegeFenster::ergebnisGeaendert);

  Tippen("Auflage vorn", "-50");
  Tippen("Auflage hinten", "250");
  Tippen("Waage vorn", "600");
  EXPECT_EQ(Wert("Gesamtmasse"), "");
  EXPECT_EQ(Wert("Meldung Wiegen"),
            QString::fromUtf8("Bitte beide Auflagen und beide Waagen eintragen."));
  EXPECT_EQ(geaendert.count(), 0);

  Tippen("Waage hinten", "200");
  EXPECT_EQ(Wert("Gesamtmasse"), "800.0 g");
  EXPECT_EQ(Wert("Schwerpunkt"), "25.0 mm");
  EXPECT_EQ(Wert("Meldung Wiegen"), "");
  EXPECT_EQ(fenster->Ergebnis().messung, (Schwerpunktmessung{800, 25}));
  EXPECT_FALSE(fenster->Ergebnis().ballast);
  EXPECT_EQ(geaendert.count(), 3);  // 602 g, 620 g, 800 g: one change per key
  for (const char* n : {"Empfohlener Bereich", "Lage zum Bereich", "Stabilitätsmaß"})
    EXPECT_EQ(Wert(n), kRechnenZuerst) << n;
  EXPECT_TRUE(Wert("Meldung Ballast").contains(QString::fromUtf8("\u201eRechnen\u201c")));
  EXPECT_EQ(Wert("Ballastmasse"), "");

  // Results follow every key: a comma becomes the point, letters and blanks do not enter.
  Tippen("Waage hinten", "2a0 0,5");
  EXPECT_EQ(Feld("Waage hinten"), "200.5");
  EXPECT_EQ(Wert("Gesamtmasse"), "800.5 g");
  EXPECT_EQ(fenster->Ergebnis().messung->masse, 800.5f);
}

TEST_F(AuswiegeFensterTest, WithARunShowsRangeMarginAndBallastToTheMiddleByDefault) {
  lauf.Veroeffentlichen(MitLeitwerk());
  EXPECT_EQ(Feld("Zielschwerpunkt"), "106.0");
  Wiegen("-50", "250", "600", "200");
  EXPECT_EQ(Wert("Empfohlener Bereich"),
            QString::fromUtf8("98.0 bis 114.0 mm, NP nach Russow bei 130.0 mm"));
  EXPECT_EQ(Wert("Lage zum Bereich"), "73.0 mm vor dem Bereich (kopflastig)");
  EXPECT_EQ(Wert("Stabilitätsmaß"), "52.5 %");  // (130 - 25) / 200 × 100
  EXPECT_EQ(Wert("Meldung Ballast"),
            QString::fromUtf8("Bitte Zielschwerpunkt und Ballastort eintragen."));

  // 800 × (106 - 25) / (400 - 106) = 220.41 g into the tail.
  Tippen("Ballastort", "400");
  EXPECT_EQ(Wert("Ballastmasse"), "220.4 g");
  EXPECT_EQ(Wert("Neue Gesamtmasse"), "1020.4 g");

  // A target of one's own: 800 × (50 - 25) / (250 - 50) = 100 g.
  Tippen("Zielschwerpunkt", "50");
  Tippen("Ballastort", "250");
  EXPECT_EQ(Wert("Ballastmasse"), "100.0 g");
  EXPECT_EQ(Wert("Neue Gesamtmasse"), "900.0 g");
  EXPECT_EQ(fenster->Ergebnis().ballast, (Ballast{250, 100, 900}));
  // What the data sheet prints beside them: the readings and the target.
  EXPECT_EQ(fenster->Ergebnis().waegung, (Waegung{-50, 250, 600, 200}));
  EXPECT_EQ(fenster->Ergebnis().ziel, 50);

  // A new run keeps the typed target; an emptied one takes the new run's middle.
  lauf.Veroeffentlichen(Nurfluegel());
  EXPECT_EQ(Feld("Zielschwerpunkt"), "50");
  EXPECT_EQ(Wert("Lage zum Bereich"), "9.0 mm vor dem Bereich (kopflastig)");
  EXPECT_EQ(Wert("Stabilitätsmaß"), "12.5 %");  // (50 - 25) / 200 × 100, the wing's own NP
  Tippen("Zielschwerpunkt", "");
  lauf.Veroeffentlichen(Nurfluegel());
  EXPECT_EQ(Feld("Zielschwerpunkt"), "38.0");
  // A CG inside, then behind the range; the stand of a failed later run is marked.
  Wiegen("0", "100", "60", "40");
  EXPECT_EQ(Wert("Lage zum Bereich"), "im Bereich");
  Wiegen("0", "100", "50", "50");
  EXPECT_EQ(Wert("Lage zum Bereich"), "8.0 mm hinter dem Bereich (schwanzlastig)");
  lauf.Veroeffentlichen({Nurfluegel().letzter, true});
  EXPECT_TRUE(Wert("Empfohlener Bereich").contains("letzte brachte einen Fehler"));
}

TEST_F(AuswiegeFensterTest, ImpossibleInputsGiveAGermanMessageAndNoNumber) {
  lauf.Veroeffentlichen(MitLeitwerk());
  struct Fall {
    const char* vorn;
    const char* hinten;
    const char* waageVorn;
    const char* waageHinten;
    const char* ziel;
    const char* ort;
    const char* meldungWiegen;  // empty: the weighing is good, the ballast is not
    const char* meldungBallast;
  };
  const Fall faelle[] = {
      {"-50", "250", "-1", "200", "50", "250",
       "Waage vorn zeigt weniger als 0 g an: bitte die Anzeige prüfen.",
       "Dazu erst den Schwerpunkt auswiegen."},
      {"100", "100.0", "600", "200", "50", "250",
       "Auflage vorn und Auflage hinten liegen an derselben Stelle: so lässt sich der "
       "Schwerpunkt nicht bestimmen.",
       "Dazu erst den Schwerpunkt auswiegen."},
      {"-50", "250", "0", "0", "50", "250", "Die Gesamtmasse muss größer als 0 g sein.",
       "Dazu erst den Schwerpunkt auswiegen."},
      {"-50", "250", "1000000000000000000000000000000000000000", "200", "50", "250",
       "Waage vorn: die Zahl ist zu groß.", "Dazu erst den Schwerpunkt auswiegen."},
      {"-50", "250", "600", "200", "50", "50", "",
       "Zielschwerpunkt und Ballastort sind gleich: der Ballast muss weiter vom Schwerpunkt "
       "entfernt liegen als das Ziel."},
      {"-50", "250", "600", "200", "50", "-100", "",
       "Der Ballastort muss hinter dem Zielschwerpunkt liegen: Ballast an dieser Stelle bringt "
       "den Schwerpunkt nicht dorthin."},
      {"-50", "250", "600", "200", "10", "100", "",
       "Der Ballastort muss vor dem Zielschwerpunkt liegen (die Nase ist negativ): Ballast an "
       "dieser Stelle bringt den Schwerpunkt nicht dorthin."},
  };
  const QRegularExpression ziffer("[0-9]");
  for (const auto& f : faelle) {
    Wiegen(f.vorn, f.hinten, f.waageVorn, f.waageHinten);
    Tippen("Zielschwerpunkt", f.ziel);
    Tippen("Ballastort", f.ort);
    EXPECT_EQ(Wert("Meldung Wiegen"), QString::fromUtf8(f.meldungWiegen)) << f.meldungBallast;
    EXPECT_EQ(Wert("Meldung Ballast"), QString::fromUtf8(f.meldungBallast)) << f.meldungWiegen;
    const bool gewogen = *f.meldungWiegen == '\0';
    for (const char* n : {"Gesamtmasse", "Schwerpunkt", "Lage zum Bereich", "Stabilitätsmaß"})
      EXPECT_EQ(Wert(n).contains(ziffer), gewogen) << n << " " << f.meldungWiegen;
    for (const char* n : {"Ballastmasse", "Neue Gesamtmasse"})
      EXPECT_EQ(Wert(n), "") << n << " " << f.meldungBallast;
    EXPECT_FALSE(fenster->Ergebnis().ballast);
    EXPECT_EQ(fenster->Ergebnis().messung.has_value(), gewogen);
    EXPECT_EQ(fenster->findChild<QPushButton*>("Uebernehmen")->isEnabled(), gewogen);
  }
}

TEST_F(AuswiegeFensterTest, ButtonHandsTheMeasuredCgToTheCalculator) {
  QSignalSpy uebernommen(fenster.get(), &AuswiegeFenster::schwerpunktUebernehmen);
  auto* knopf = fenster->findChild<QPushButton*>("Uebernehmen");
  ASSERT_TRUE(knopf);
  EXPECT_EQ(knopf->text(), QString::fromUtf8("In den Rechner übernehmen"));
  EXPECT_FALSE(knopf->isEnabled());
  QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_EQ(uebernommen.count(), 0);

  Wiegen("-30.5", "180", "412.5", "87.5");  // (412.5 × -30.5 + 87.5 × 180) / 500 = 6.3375
  EXPECT_EQ(Wert("Schwerpunkt"), "6.3 mm");
  ASSERT_TRUE(knopf->isEnabled());
  QTest::mouseClick(knopf, Qt::LeftButton);
  ASSERT_EQ(uebernommen.count(), 1);
  EXPECT_EQ(uebernommen.front().front().toFloat(), 6.3375f);
}

TEST_F(AuswiegeFensterTest, RemembersTheSupportPositionsButNotTheReadings) {
  Wiegen("-50", "25,5", "600", "200");
  Oeffnen();
  EXPECT_EQ(Feld("Auflage vorn"), "-50");
  EXPECT_EQ(Feld("Auflage hinten"), "25.5");
  EXPECT_EQ(Feld("Waage vorn"), "");
  EXPECT_EQ(Feld("Waage hinten"), "");
  EXPECT_EQ(Wert("Gesamtmasse"), "");

  Tippen("Auflage hinten", "");
  Oeffnen();
  EXPECT_EQ(Feld("Auflage vorn"), "-50");
  EXPECT_EQ(Feld("Auflage hinten"), "");

  // A settings file edited by hand: what is no number text is not put into a field.
  fenster.reset();
  QFile datei(einstellungen);
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
  datei.write("[Auswiegen]\nAuflageVorn=12 mm\nAuflageHinten=\"3,5\"\n");
  datei.close();
  Oeffnen();
  EXPECT_EQ(Feld("Auflage vorn"), "");
  EXPECT_EQ(Feld("Auflage hinten"), "3.5");
}

TEST_F(AuswiegeFensterTest, OpensAtASizeThatShowsEveryTextUncut) {
  lauf.Veroeffentlichen(MitLeitwerk());
  Wiegen("-50", "250", "600", "200");
  Tippen("Ballastort", "400");
  fenster->Zeigen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
  EXPECT_EQ(testing::AbgeschnitteneTexte(*fenster), QStringList());
}

TEST_F(AuswiegeFensterTest, OpensBesideTheMainWindowThenWhereItWas) {
  QWidget haupt;
  const QRect frei = haupt.screen()->availableGeometry();
  const int breite = AuswiegeFenster(lauf, einstellungen).width();
  const int schmal = AuswiegeFenster(lauf, einstellungen).minimumSizeHint().width();
  ASSERT_LT(schmal, breite);
  // Where the main window stands, and on which side of it the weighing window opens.
  enum Seite { Links, Rechts, Darueber };
  struct Fall {
    const char* name;
    int links, breiteHaupt;  // the main window's left edge and width
    Seite seite;
  };
  const Fall faelle[] = {
      {"more room on the left", breite + 20, 200, Links},
      {"less room on the left: narrowed", (schmal + breite) / 2, 200, Links},
      {"room on the right only", 0, 200, Rechts},
      {"no room on either side", 10, frei.width() - 20, Darueber},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    haupt.setGeometry(frei.left() + f.links, frei.top() + 40, f.breiteHaupt, frei.height() / 2);
    haupt.show();
    AuswiegeFenster waage(lauf, einstellungen, &haupt);
    waage.Zeigen();
    const QRect platz = waage.frameGeometry();
    const QRect neben = haupt.frameGeometry();
    EXPECT_TRUE(frei.contains(platz)) << platz.x() << "," << platz.width();
    EXPECT_GE(waage.width(), schmal);
    switch (f.seite) {
      case Links:
        EXPECT_LT(platz.right(), neben.left()) << platz.x() << "," << platz.width();
        break;
      case Rechts:
        EXPECT_GT(platz.left(), neben.right()) << platz.x() << "," << platz.width();
        break;
      case Darueber:  // at the screen's right edge, covering as little of it as it can
        EXPECT_EQ(platz.right(), frei.right());
        EXPECT_EQ(waage.width(), waage.minimumSizeHint().width());
        break;
    }
  }

  // Moved by the user, closed and shown again: where it was.
  AuswiegeFenster waage(lauf, einstellungen, &haupt);
  waage.Zeigen();
  waage.move(frei.left() + 17, frei.top() + 23);
  const QPoint verschoben = waage.pos();
  waage.close();
  waage.Zeigen();
  EXPECT_EQ(waage.pos(), verschoben);
}

}  // namespace
}  // namespace tarolin
