// The worked two-trapezoid model typed into the main window as a user would bring it: the
// texts as a model file holds them, then both counts typed, with the distance `abstand`.
#pragma once

#include <QLineEdit>
#include <QTest>

#include "core/steuerelemente.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "ui/main_window.h"

namespace tarolin {

inline void ModellTippen(MainWindow& fenster, const char* abstand = "900") {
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
  fenster.Formular().SetText(kAbstand, abstand);
  fenster.Formular().SetText(kProfilname, "Clark Y");
  fenster.Formular().SetText(kMomentenbeiwert, "-0.08");
  fenster.Formular().SetText(kNullauftriebswinkel, "-3.5");
  fenster.Formular().SetText(kModellname, "Übungssegler");
  for (const char* edit : {kAnzahlFluegel, kAnzahlLeitwerk}) {
    auto* feld = fenster.findChild<QLineEdit*>(edit);
    feld->setFocus();
    QTest::keyClick(feld, modell.Text(edit)[0]);
  }
}

}  // namespace tarolin
