#include "ui/application.h"

#include <QApplication>

#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

namespace tarolin {

QFont Schrift(int pixel) {
  // The classic "MS Sans Serif" is missing on Linux; Liberation Sans has nearly its widths.
  QFont schrift(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                            QStringLiteral("DejaVu Sans")});
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(pixel);
  return schrift;
}

int Starten(int argc, char** argv, const std::function<void(MainWindow&)>& gestartet) {
  int nurName = argc > 0 ? 1 : 0;
  QApplication app(nurName, argv);
  QApplication::setApplicationName(QString::fromUtf8(kAnwendungsTitel));
  QApplication::setWindowIcon(ProgrammSymbol());

  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  MainWindow fenster(dialoge, drucker);  // creates the Info box, hidden
  fenster.show();
  if (gestartet) gestartet(fenster);
  return QApplication::exec();
}

}  // namespace tarolin
