// The window's menu reaches the model file commands and the report, and its inputs hold only
// what a model file can store.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "support/testdaten.h"
#include "view/ansicht_fenster.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

// Saving writes the file and Neu1 clears the form. Opening it again must bring back the name, the
// count fields and the grid cell with no error box. The round trip only proves the file kept the
// values because the fields were empty between the two steps.
TEST_F(FensterTest, SaveNewAndOpenThroughTheFileMenu) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  // toStdString gives UTF-8, so the umlaut in the file name checks that saving and opening both
  // handle a non-ASCII path.
  const std::string pfad = (ordner.path() + "/übung.dam").toStdString();
  inFeld("Edit7", "Übungssegler");
  inFeld("Edit1", "3");
  inFeld("Edit2", "1");
  inZelle("StringGrid1", 2, 1, "250");

  // The recording dialogs answer the file choice from this queue, so a choice is pushed before
  // each file command that asks for one.
  dialoge.antworten.push_back(DateiWahl{pfad, 1});
  w<QAction>("Speichernunter1")->trigger();
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pfad)));

  w<QAction>("Neu1")->trigger();
  EXPECT_EQ(text("Edit7"), "");
  EXPECT_EQ(Zelle("StringGrid1", 2, 1), "");

  dialoge.antworten.push_back(DateiWahl{pfad, 1});
  w<QAction>("ffnen1")->trigger();
  EXPECT_EQ(text("Edit7"), "Übungssegler");
  EXPECT_EQ(text("Edit1"), "3");
  EXPECT_EQ(Zelle("StringGrid1", 2, 1), "250");
  // Edit1 was 3 when saved, so after opening, row 5 of the wing grid stays hidden.
  EXPECT_FALSE(gitter("StringGrid1")->ZeileSichtbar(5));
  EXPECT_EQ(fehler(), std::vector<std::string>{});
}

TEST_F(FensterTest, PrintGoesToTheCurrentPrinter) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString pdf = ordner.path() + "/bericht.pdf";
  // The current printer writes a PDF into the temporary folder, so printing can be checked by the
  // file's "%PDF-" header without a real printer.
  drucker.Drucker().setOutputFormat(QPrinter::PdfFormat);
  drucker.Drucker().setOutputFileName(pdf);
  inFeld("Edit1", "1");
  inFeld("Edit2", "1");
  inZelle("StringGrid1", 2, 1, "200");
  inZelle("StringGrid1", 1, 2, "1000");
  inZelle("StringGrid1", 2, 2, "150");
  QTest::mousePress(w("Button1"), Qt::RightButton);
  w<QAction>("ErgebnisDrucken1")->trigger();
  EXPECT_TRUE(fehler().empty());
  QFile datei(pdf);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  EXPECT_TRUE(datei.read(5) == "%PDF-");
}

TEST_F(FensterTest, ModelFileFieldsRefuseCharactersTheFileCannotHold) {
  QLineEdit* name = edit("Edit7");
  name->setFocus();
  // Each character arrives as typed text with no key code; the field keeps ä and € and drops Ω.
  for (QChar c : QString("äΩ€"))
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), {});
  EXPECT_EQ(text("Edit7"), "ä€");
  // Pasting is checked as well as typing.
  name->insert("Ω");
  EXPECT_EQ(text("Edit7"), "ä€");
  // Edit8 to Edit10 are not saved: no such limit there.
  edit("Edit9")->insert("Ω");
  EXPECT_EQ(text("Edit9"), "Ω");
}

// Profile files are looked up under airfoil/ in the test data.
std::string Profilfixture(const char* name) {
  return testing::Testdaten(std::string("airfoil/") + name);
}

TEST_F(FensterTest, ProfileFileButtonReadsTheChosenFileOnAnyMouseButton) {
  dialoge.antworten.push_back(DateiWahl{Profilfixture("naca2412.dat"), 1});
  QTest::mousePress(w("Button2"), Qt::RightButton);
  EXPECT_EQ(text("Edit4"), "naca2412.dat");
  EXPECT_EQ(text("Edit5"), "-0.0530");
  EXPECT_EQ(text("Edit6"), "-2.072");
  EXPECT_TRUE(fehler().empty());

  // Keyboard activation does nothing: no dialog is asked for.
  const auto vorher = dialoge.eintraege.size();
  // The recorded dialog entries are counted before Space and Return are sent; an equal count
  // afterwards shows neither key asked for a file.
  w("Button2")->setFocus();
  QTest::keyClick(w("Button2"), Qt::Key_Space);
  QTest::keyClick(w("Button2"), Qt::Key_Return);
  EXPECT_EQ(dialoge.eintraege.size(), vorher);
}

TEST_F(FensterTest, ViewWindowOpensBesideTheMainWindowAndFollowsEachRun) {
  w<QAction>("GrundrissUndProfil1")->trigger();
  AnsichtFenster& ansicht = fenster.Ansicht();
  EXPECT_TRUE(ansicht.isVisible());
  EXPECT_TRUE(ansicht.isWindow());
  EXPECT_FALSE(ansicht.isModal());
  // The empty picture is taken before any run, so the next comparison shows that a run draws
  // something.
  const QImage leer = ansicht.Bild();

  inFeld("Edit1", "1");
  inFeld("Edit2", "1");
  inZelle("StringGrid1", 2, 1, "200");
  inZelle("StringGrid1", 1, 2, "1000");
  inZelle("StringGrid1", 2, 2, "150");
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  ASSERT_TRUE(meldungen().empty());
  const QImage nachLauf = ansicht.Bild();
  EXPECT_NE(nachLauf, leer);  // the planform of this run is drawn

  // A failing run keeps the drawing and adds its note: the picture changes again.
  inFeld("Edit1", "\b0");
  // The backspace removed the 1, so Edit1 holds 0 and the run fails.
  QTest::mousePress(w("Button1"), Qt::LeftButton);
  EXPECT_EQ(meldungen().back(), "Fehler bei den Eingabewerten!");
  EXPECT_NE(ansicht.Bild(), nachLauf);

  // Choosing the menu again does not make a second window.
  w<QAction>("GrundrissUndProfil1")->trigger();
  // Only the main window's children named AnsichtFenster are counted; a second trigger must reuse
  // the first view.
  EXPECT_EQ(fenster.findChildren<QWidget*>(QStringLiteral("AnsichtFenster")).size(), 1);
}

TEST_F(FensterTest, ProfileViewShowsTheLastFileEvenWhenItsWarningCame) {
  dialoge.antworten.push_back(DateiWahl{Profilfixture("nase_ende.koo"), 1});
  QTest::mousePress(w("Button2"), Qt::LeftButton);
  EXPECT_EQ(dialoge.Texte(Art::Warnung).size(), 1u);
  w<QAction>("GrundrissUndProfil1")->trigger();
  AnsichtFenster& ansicht = fenster.Ansicht();
  ansicht.ZeigeSeite(AnsichtFenster::Seite::Profil);
  const QImage mitProfil = ansicht.Bild();
  // The second view has no run and no profile file. It gets the same size, so the two pictures
  // differ only by what is drawn, not by their dimensions.
  LaufStand ohneLauf;
  AnsichtFenster ohne(dialoge, ohneLauf);
  ohne.resize(ansicht.size());
  ohne.ZeigeSeite(AnsichtFenster::Seite::Profil);
  EXPECT_NE(mitProfil, ohne.Bild());
}

}  // namespace
}  // namespace tarolin::testing
