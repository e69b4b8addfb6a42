// The floor for the start-up benchmark: an empty main window that quits after its first paint.
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char** argv) {
  int rc = 0;
  {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.resize(1013, 570);
    fenster.show();
    bench::NachErstemBildBeenden(&fenster);
    rc = QApplication::exec();
  }
  bench::SpitzenspeicherAusgeben();
  return rc;
}
