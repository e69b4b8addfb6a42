// Opens the window "Grundriss und Profil" after a run of the worked two-trapezoid model with a
// weighing, and keeps it open for an accessibility client (scripts/zugaenglichkeit.sh):
//   view_look --offen <seconds>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "core/rechenlauf.h"
#include "lauf/lauf_stand.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "view/ansicht_fenster.h"

int main(int argc, char** argv) {
  using namespace tarolin;
  QApplication app(argc, argv);
  if (argc < 2 || QString::fromLocal8Bit(argv[1]) != QStringLiteral("--offen")) return 2;
  MemoryApp rechner;
  testing::ZweiTrapezModell(rechner.form);
  rechner.Ausfuehren(Button1MouseDown);
  RecordingDialogs dialoge;
  LaufStand lauf;
  AnsichtFenster fenster(dialoge, lauf);
  lauf.Veroeffentlichen(rechner.zustand.grundriss);
  AuswiegeErgebnis wiegung;
  wiegung.messung = Schwerpunktmessung{800, 25};
  lauf.AuswiegungSetzen(wiegung);
  fenster.Zeigen();
  if (!QTest::qWaitForWindowExposed(&fenster)) return 1;
  QTimer::singleShot(argc > 2 ? 1000 * std::atoi(argv[2]) : 10000, &app, &QApplication::quit);
  return app.exec();
}
