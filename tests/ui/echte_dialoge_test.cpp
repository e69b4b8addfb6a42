// Qt's real file and printer dialogs behind the seam, worked by a timer as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/qt_dialogs.h"

namespace tarolin::testing {
namespace {

// Closes whatever modal window is still open after a while, so that a dialog which refuses its
// input with a box of its own fails the test instead of blocking it. Ends with its scope.
class Notbremse {
 public:
  Notbremse() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      for (int i = 0; i < 5; ++i)  // a refusing box over its dialog, then the dialog
        if (QWidget* offen = QApplication::activeModalWidget()) offen->close();
    });
    timer_.start(3000);
  }

 private:
  QTimer timer_;
};

TEST(EchteDialoge, OpenDialogHandsATypedMissingFileOrFolderToTheProgram) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  for (const QString name : {"fehlt.dam", "kein/ordner.dam"}) {
    SCOPED_TRACE(name.toStdString());
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(feld, nullptr);
      feld->setText(name);
      QTest::keyClick(feld, Qt::Key_Return);  // the default button "Öffnen"
    });
    Notbremse notbremse;
    const auto wahl = dialoge.Oeffnen(
        {"Modelldatei(*.dam)|*.dam", 1, "", (ordner.path() + "/x.dam").toStdString()});
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->pfad, (ordner.path() + "/" + name).toStdString());
  }
}

TEST(EchteDialoge, PrinterSetUpAcceptsWithOkNotPrint) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows zeigt seinen eigenen Druckdialog, kein Qt-Fenster";
#endif
  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  QString titel;
  QStringList knoepfe;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    titel = dialog->windowTitle();
    for (QAbstractButton* knopf : dialog->findChild<QDialogButtonBox*>()->buttons())
      knoepfe << knopf->text();
    dialog->reject();
  });
  Notbremse notbremse;
  dialoge.DruckerEinstellen();
  EXPECT_EQ(titel.toStdString(), "Drucker einstellen");
  EXPECT_TRUE(knoepfe.contains("OK")) << knoepfe.join('|').toStdString();
  for (const QString& text : knoepfe)
    EXPECT_FALSE(text.contains("Print") || text.contains("Druck"));
}

}  // namespace
}  // namespace tarolin::testing
