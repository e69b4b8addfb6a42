// Renders the window "Flugerprobung" after a run of the worked model with tail, with flights of
// four CGs from the trim generator (a little noise), into a PNG to look at by eye; with --offen
// it stays open instead (for a screen reader's view through the accessibility bus):
//   flighttest_look <file.png> | --offen [<seconds>]
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "core/rechenlauf.h"
#include "flighttest/flugerprobung_fenster.h"
#include "lauf/lauf_stand.h"
#include "support/erprobungsfluege.h"
#include "support/memory_form.h"
#include "support/modelle.h"

int main(int argc, char** argv) {
  using namespace tarolin;
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  MemoryApp rechner;
  testing::ZweiTrapezModell(rechner.form);
  rechner.Ausfuehren(Button1MouseDown);

  LaufStand stand;
  stand.Veroeffentlichen(rechner.zustand.grundriss);
  ModellZusatz zusatz;
  zusatz.fluege =
      testing::Fluege(testing::TrimmModell{}, {95, 105, 115, 122}, {32, 42, 55, 70}, 0.05, 2);
  zusatz.fluege.push_back({110, 1800, 50, std::nullopt});  // half filled
  stand.ZusatzSetzen(zusatz);
  FlugerprobungFenster fenster(stand);
  fenster.Zeigen();
  if (!QTest::qWaitForWindowExposed(&fenster)) return 1;
  QTest::qWait(100);
  if (QString::fromLocal8Bit(argv[1]) == QStringLiteral("--offen")) {
    if (argc > 2) QTimer::singleShot(1000 * std::atoi(argv[2]), &app, &QApplication::quit);
    return app.exec();
  }
  return fenster.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
