// Renders the window "Schwerpunkt auswiegen" after a run of the worked two-trapezoid model, with
// the worked weighing typed in, into a PNG to look at by eye; a second PNG shows an error:
//   weighing_look <file.png> [<error.png>]
//   weighing_look --offen <seconds>   (stays open for scripts/zugaenglichkeit.sh)
// Settings go to a temporary file, never the user's.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <QTimer>
#include <cstdlib>

#include "core/rechenlauf.h"
#include "lauf/lauf_stand.h"
#include "support/fenster_treiber.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "weighing/auswiege_fenster.h"

int main(int argc, char** argv) {
  using namespace tarolin;
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  MemoryApp lauf;
  tarolin::testing::ZweiTrapezModell(lauf.form);
  lauf.Ausfuehren(Button1MouseDown);

  QTemporaryDir ordner;
  LaufStand stand;
  AuswiegeFenster fenster(stand, ordner.filePath("tarolin.ini"));
  stand.Veroeffentlichen(lauf.zustand.grundriss);
  fenster.Zeigen();
  if (!QTest::qWaitForWindowExposed(&fenster)) return 1;
  const tarolin::testing::FensterTreiber treiber(&fenster);
  treiber.Tippen("Auflage vorn", "-50");
  treiber.Tippen("Auflage hinten", "250");
  treiber.Tippen("Waage vorn", "600");
  treiber.Tippen("Waage hinten", "200");
  treiber.Tippen("Ballastort", "850");
  QTest::qWait(100);
  // "--offen SEKUNDEN": stays open that long for an accessibility client to read it.
  if (QString::fromLocal8Bit(argv[1]) == QStringLiteral("--offen")) {
    QTimer::singleShot(argc > 2 ? 1000 * std::atoi(argv[2]) : 10000, &app, &QApplication::quit);
    return app.exec();
  }
  if (!fenster.grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
  if (argc > 2) {
    treiber.Tippen("Ballastort", "300");
    treiber.Tippen("Waage hinten", "-5");
    QTest::qWait(100);
    if (!fenster.grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
  }
  return 0;
}
