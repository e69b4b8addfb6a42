// Renders the main window after a calculation run of the worked two-trapezoid model into a
// PNG, to compare by eye with the intended layout:  ui_look <file.png> [<info.png>]
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/steuerelemente.h"
#include "modell_tippen.h"
#include "ui/about_box.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

int main(int argc, char** argv) {
  using namespace tarolin;
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  // In the language the program would speak here (LANG=en_US.UTF-8 for English).
  SpracheLaden(app, SpracheWaehlen(QCoreApplication::arguments(), Gebietsschema()));
  RecordingDialogs dialoge;
  AktuellerDrucker drucker;
  MainWindow fenster(dialoge, drucker);
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster)) return 1;

  ModellTippen(fenster);
  QTest::mousePress(fenster.findChild<QWidget*>(kRechnenKnopf), Qt::RightButton);
  QTest::mouseClick(fenster.findChild<QWidget*>(kEinzelStabi), Qt::LeftButton);
  QTest::keyClicks(fenster.findChild<QWidget*>(kEinzelStabi), "10");
  QTest::qWait(100);
  if (!fenster.grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
  if (argc > 2) {
    fenster.InfoBox().Zeigen();
    QTest::qWait(100);
    if (!fenster.InfoBox().grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
  }
  return dialoge.eintraege.empty() ? 0 : 3;
}
