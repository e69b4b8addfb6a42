// Renders the main window after a calculation run of the worked two-trapezoid model into a
// PNG, to compare by eye with the intended layout:  ui_look <file.png>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/steuerelemente.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

int main(int argc, char** argv) {
  using namespace tarolin;
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  RecordingDialogs dialoge;
  AktuellerDrucker drucker;
  MainWindow fenster(dialoge, drucker);
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster)) return 1;

  // The model's texts as a model file would bring them, then counts typed and a right press.
  MemoryForm modell;
  testing::ZweiTrapezModell(modell);
  for (const char* grid : {kFluegelGitter, kLeitwerkGitter})
    for (int row = 1; row < (grid[10] == '1' ? 6 : 4); ++row)
      for (int col = 1; col < 4; ++col)
        if (!(row == 1 && col != 2))  // the root keeps its "-----" and "0"
          fenster.Formular().SetZelle(grid, col, row, modell.Zelle(grid, col, row));
  for (const char* edit :
       {kAbstand, kProfilname, kMomentenbeiwert, kNullauftriebswinkel, kModellname})
    fenster.Formular().SetText(edit, modell.Text(edit));
  fenster.Formular().SetText(kProfilname, "Clark Y");
  fenster.Formular().SetText(kMomentenbeiwert, "-0.08");
  fenster.Formular().SetText(kNullauftriebswinkel, "-3.5");
  fenster.Formular().SetText(kModellname, "Übungssegler");
  for (const char* edit : {kAnzahlFluegel, kAnzahlLeitwerk}) {
    auto* feld = fenster.findChild<QLineEdit*>(edit);
    feld->setFocus();
    QTest::keyClick(feld, modell.Text(edit)[0]);
  }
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
