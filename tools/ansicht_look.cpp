// Opens the window "Grundriss und Profil" from the main window after a run of the worked model,
// with the lattice's angles typed into its panel, to look at by eye; with --offen it stays open
// for that many seconds instead (for a screenshot of the screen and a screen reader's view
// through the accessibility bus):
//   ansicht_look v|ente <file.png> | --offen <seconds>
// "v": a V-tail of 40 degrees and 5 degrees of dihedral on both wing trapezoids; "ente": the
// tail 700 mm ahead of the wing, a canard.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "core/steuerelemente.h"
#include "modell_tippen.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "view/ansicht_fenster.h"

namespace {

void Tippen(QWidget& fenster, const char* name, const char* text) {
  for (QLineEdit* feld : fenster.findChildren<QLineEdit*>())
    if (feld->accessibleName() == QString::fromUtf8(name)) {
      feld->setFocus();
      feld->selectAll();
      QTest::keyClicks(feld, text);
    }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarolin;
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const bool ente = std::strcmp(argv[1], "ente") == 0;
  RecordingDialogs dialoge;
  AktuellerDrucker drucker;
  MainWindow fenster(dialoge, drucker);
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster)) return 1;

  ModellTippen(fenster, ente ? "-700" : "900");
  QTest::mousePress(fenster.findChild<QWidget*>(kRechnenKnopf), Qt::RightButton);
  fenster.findChild<QAction*>("GrundrissUndProfil1")->trigger();
  AnsichtFenster& ansicht = fenster.Ansicht();
  if (!QTest::qWaitForWindowExposed(&ansicht)) return 1;
  if (!ente) {
    Tippen(ansicht, "V-Winkel des Leitwerks", "40");
    Tippen(ansicht, "V-Form Trapez 1", "5");
    Tippen(ansicht, "V-Form Trapez 2", "5");
  }
  QTest::qWait(200);
  if (std::strcmp(argv[2], "--offen") == 0) {
    QTimer::singleShot(argc > 3 ? std::atoi(argv[3]) * 1000 : 30000, &app, &QApplication::quit);
    return app.exec();
  }
  if (!ansicht.grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
  return dialoge.eintraege.empty() ? 0 : 3;
}
