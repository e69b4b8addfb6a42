// Renders the window "Nurflügel auslegen" after a run of a swept flying wing of two trapezoids,
// with the computed twist put into the stations, into a PNG to look at by eye; with --offen it
// stays open instead (for a screen reader's view through the accessibility bus):
//   flyingwing_look <file.png> | --offen
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "flyingwing/nurfluegel_fenster.h"
#include "lauf/lauf_stand.h"
#include "support/memory_form.h"

int main(int argc, char** argv) {
  using namespace tarolin;
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  // 2.4 m, chords 260, 240 and 140, leading edge 60 and 330 mm back at the stations.
  MemoryApp lauf;
  lauf.form.SetText(kAnzahlFluegel, "2");
  lauf.form.SetText(kAnzahlLeitwerk, "1");
  lauf.form.SetText(kAbstand, "0");
  lauf.form.SetZelle(kFluegelGitter, 2, 1, "260");
  lauf.form.SetZelle(kFluegelGitter, 1, 2, "2400");
  lauf.form.SetZelle(kFluegelGitter, 2, 2, "140");
  lauf.form.SetZelle(kFluegelGitter, 3, 2, "330");
  lauf.form.SetZelle(kFluegelGitter, 1, 3, "1000");
  lauf.form.SetZelle(kFluegelGitter, 2, 3, "240");
  lauf.form.SetZelle(kFluegelGitter, 3, 3, "60");
  lauf.Ausfuehren(Button1MouseDown);

  RecordingDialogs dialoge;
  LaufStand stand;
  stand.WurzelprofilSetzen({-0.025, -1.8});
  NurfluegelFenster fenster(stand, dialoge);
  stand.Veroeffentlichen(lauf.zustand.grundriss);
  fenster.Zeigen();
  if (!QTest::qWaitForWindowExposed(&fenster)) return 1;
  QTest::mouseClick(fenster.findChild<QPushButton*>("SchraenkungEintragen"), Qt::LeftButton);
  fenster.GewogenerSchwerpunkt(stand.Nurfluegel()->ergebnis.neutralpunkt - 15);
  QTest::qWait(100);
  if (QString::fromLocal8Bit(argv[1]) == QStringLiteral("--offen")) return app.exec();
  return fenster.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
