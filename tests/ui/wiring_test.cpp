// The window's menu reaches the model file commands and the report, and its inputs hold only
// what a model file can store.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "window_fixture.h"

namespace tarolin::testing {
namespace {

TEST_F(FensterTest, SaveNewAndOpenThroughTheFileMenu) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const std::string pfad = (ordner.path() + "/übung.dam").toStdString();
  inFeld("Edit7", "Übungssegler");
  inFeld("Edit1", "3");
  inFeld("Edit2", "1");
  inZelle("StringGrid1", 2, 1, "250");

  dialoge.antworten.push_back(DateiWahl{pfad, 1});
  w<QAction>("Speichernunter1")->trigger();
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pfad)));

  w<QAction>("Neu1")->trigger();
  EXPECT_EQ(text("Edit7"), "");
  EXPECT_EQ(zelle("StringGrid1", 2, 1), "");

  dialoge.antworten.push_back(DateiWahl{pfad, 1});
  w<QAction>("ffnen1")->trigger();
  EXPECT_EQ(text("Edit7"), "Übungssegler");
  EXPECT_EQ(text("Edit1"), "3");
  EXPECT_EQ(zelle("StringGrid1", 2, 1), "250");
  EXPECT_FALSE(gitter("StringGrid1")->zeileSichtbar(5));
  EXPECT_EQ(fehler(), std::vector<std::string>{});
}

TEST_F(FensterTest, PrintGoesToTheCurrentPrinter) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString pdf = ordner.path() + "/bericht.pdf";
  drucker.drucker().setOutputFormat(QPrinter::PdfFormat);
  drucker.drucker().setOutputFileName(pdf);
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

}  // namespace
}  // namespace tarolin::testing
