// The workshop sheets from the "Datei" menu: right after "Drucken", on the current printer,
// printing what the run and the other windows hold at the moment of the click.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "sheets/datenblatt_daten.h"
#include "support/modelle.h"
#include "support/pdf_ablage.h"
#include "support/testdaten.h"
#include "weighing/auswiege_fenster.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

// Every print in this fixture goes to a PDF in a temporary folder, so a test can inspect the sheet
// or prove that nothing was printed.
class BlattMenueTest : public FensterTest {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp ends the test before any printer output is set to a folder that
    // does not exist.
    ASSERT_TRUE(ordner.isValid());
    drucker.Drucker().setOutputFormat(QPrinter::PdfFormat);
    // This default target is what WithoutARunBothSheetsSayWhyInsteadOfPrinting checks for absence.
    // Drucken replaces it before every real print.
    drucker.Drucker().setOutputFileName(Pfad());
  }
  QString Pfad() const { return ordner.filePath("blatt.pdf"); }
  // Prints a sheet from the menu into a file of its own; the PDF to check.
  QString Drucken(const char* aktion) {
    // The counter comes first, so two prints of the same action get separate files. In
    // OnlyAFlyingWingsSheetCarriesItsTwist they are 1-DatenblattDrucken1.pdf and
    // 2-DatenblattDrucken1.pdf.
    const QString pfad = ordner.filePath(QString("%1-%2.pdf").arg(++drucke).arg(aktion));
    drucker.Drucker().setOutputFileName(pfad);
    w<QAction>(aktion)->trigger();
    return pdfs.Gedruckt(pfad);
  }
  // The PDF's text (the face's fi and fl ligatures as letters), or none without pdftotext.
  static QString Text(const QString& pdf) {
    // If the program cannot start, the output stays empty and so does the returned text. The tests
    // call Text only after pdfs.Pruefbar() has passed.
    QProcess p;
    p.start("pdftotext", {pdf, "-"});
    p.waitForFinished(30000);
    // Without the replacements a face that sets "fi" as one glyph would make "Profiltiefe 250.0
    // mm" fail to match, since "Profil" holds an fi.
    return QString::fromUtf8(p.readAllStandardOutput())
        .replace(QChar(0xFB01), "fi")
        .replace(QChar(0xFB02), "fl");
  }
  // A weighing typed into its window: 800 g with the CG at 25 mm.
  void Wiegen() {
    const FensterTreiber waage(&fenster.Auswiegen());
    // The scale readings add up to 600 + 200 = 800 g. Their moments, 600·(−50) + 200·250 = 20000,
    // divided by 800 give 25 mm. The data sheet test expects these as "800.0 g" and "25.0 mm".
    for (auto [name, wert] : {std::pair{"Auflage vorn", "-50"}, std::pair{"Auflage hinten", "250"},
                              std::pair{"Waage vorn", "600"}, std::pair{"Waage hinten", "200"}})
      waage.Tippen(name, wert);
  }

  // The folder lives as long as the fixture, so each test starts with no PDFs and leaves none
  // behind.
  QTemporaryDir ordner;
  PdfAblage pdfs;
  int drucke = 0;
};

// Both sheet entries must sit directly between "Drucken" and "Drucker einstellen", in this order.
TEST_F(BlattMenueTest, BothSheetsFollowPrintInTheFileMenu) {
  const QList<QAction*> eintraege = w<QMenu>("Datei1")->actions();
  const auto stelle = eintraege.indexOf(w<QAction>("ErgebnisDrucken1"));
  ASSERT_GE(stelle, 0);
  // This makes index stelle + 3 valid before the three lookups below. The ASSERT stops the test
  // instead of reading past the list.
  ASSERT_GT(eintraege.size(), stelle + 3);
  EXPECT_EQ(eintraege[stelle + 1]->text(), "Datenblatt drucken");
  EXPECT_EQ(eintraege[stelle + 2]->text(), "Schwerpunktschablone drucken");
  EXPECT_EQ(eintraege[stelle + 3]->text(), "Drucker einstellen");
}

TEST_F(BlattMenueTest, WithoutARunBothSheetsSayWhyInsteadOfPrinting) {
  w<QAction>("DatenblattDrucken1")->trigger();
  w<QAction>("SchwerpunktschabloneDrucken1")->trigger();
  EXPECT_EQ(meldungen(), (std::vector<std::string>{kKeinLauf, kKeinLauf}));
  EXPECT_TRUE(fehler().empty());
  // Neither action may have written the default file from SetUp.
  EXPECT_FALSE(QFile::exists(Pfad()));
}

TEST_F(BlattMenueTest, SheetsPrintTheRunTheLatticeTheWeighingAndTheLastAirfoil) {
  if (!pdfs.Pruefbar()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  ZweiTrapezModell(fenster.Formular());
  inFeld("Edit7", "Werkstattmodell");
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  // The file choice is queued before the press on Button2 that asks for it.
  dialoge.antworten.push_back(DateiWahl{Testdaten("airfoil/naca2412.dat"), 1});
  QTest::mousePress(w("Button2"), Qt::LeftButton);
  Wiegen();
  ASSERT_TRUE(fehler().empty());

  const QString datenblatt = Drucken("DatenblattDrucken1");
  // The streamed message is only built when the assertion fails, that is when fehler() holds at
  // least one entry, so front() has an element to read.
  ASSERT_TRUE(fehler().empty()) << fehler().front();
  const QString schablonenblatt = Drucken("SchwerpunktschabloneDrucken1");
  ASSERT_TRUE(fehler().empty()) << fehler().front();
  EXPECT_TRUE(meldungen().empty());
  // This skip comes after both prints and their error checks, so only the text comparisons are
  // left out.
  if (pdfs.NurAblegen()) GTEST_SKIP() << PdfAblage::kNurAbgelegt;

  const QString blatt = Text(datenblatt);
  for (const char* text : {"Werkstattmodell", "Neutralpunktband", "Wirbelgitter, η 0.85 (vorn)",
                           "Abwindgradient", "Auswiegen", "800.0 g", "25.0 mm", "Maßstab 1:"})
    EXPECT_TRUE(blatt.contains(QString::fromUtf8(text))) << text;

  const QString schablone = Text(schablonenblatt);
  for (const char* text : {"Schwerpunktschablone Werkstattmodell", "Profiltiefe 250.0 mm",
                           "NACA 2412", "NP nach Rußow", "NP Wirbelgitter"})
    EXPECT_TRUE(schablone.contains(QString::fromUtf8(text))) << text;
}

// The same action prints twice: first for the model with tail, then for the flying wing. The twist
// section may appear only in the second sheet.
TEST_F(BlattMenueTest, OnlyAFlyingWingsSheetCarriesItsTwist) {
  if (!pdfs.Pruefbar()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString abschnitt = QString::fromUtf8("Nurflügel: Schränkung und Trimmung");
  ZweiTrapezModell(fenster.Formular());
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  const QString mitLeitwerk = Drucken("DatenblattDrucken1");
  ASSERT_TRUE(fehler().empty()) << fehler().front();

  TrapezNurfluegel(fenster.Formular());
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  // && stops before ergebnis is read when no flying-wing result exists.
  ASSERT_TRUE(fenster.Lauf().Nurfluegel() && fenster.Lauf().Nurfluegel()->ergebnis.Ok());
  const QString nurfluegel = Drucken("DatenblattDrucken1");
  ASSERT_TRUE(fehler().empty()) << fehler().front();
  if (pdfs.NurAblegen()) GTEST_SKIP() << PdfAblage::kNurAbgelegt;

  EXPECT_FALSE(Text(mitLeitwerk).contains(abschnitt));
  const QString blatt = Text(nurfluegel);
  EXPECT_TRUE(blatt.contains(abschnitt));
  EXPECT_TRUE(blatt.contains(QString::fromUtf8("Schränkung (Wirbelgitter)")));
  EXPECT_TRUE(blatt.contains(QString::fromUtf8("Schränkung (Panknin)")));
}

}  // namespace
}  // namespace tarolin::testing
