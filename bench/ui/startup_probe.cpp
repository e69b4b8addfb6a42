// Starts exactly as the program does and quits after the main window's first paint.
#include "first_paint.h"
#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  const int rc = tarolin::Starten(argc, argv,
                                  [](tarolin::MainWindow& w) { bench::NachErstemBildBeenden(&w); });
  bench::SpitzenspeicherAusgeben();
  return rc;
}
