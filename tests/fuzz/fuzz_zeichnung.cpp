// Paints both views from arbitrary geometry into a small picture. Painting must neither crash
// nor hang, however wild the coordinates; a slow input is a finding too (scripts/fuzz.sh runs
// with a time limit per input).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

#include "fuzz_zeichnung_eingabe.h"
#include "view/zeichnung.h"

// Font and display set-up leak inside system libraries, as in the sanitizer test run.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6\nleak:libglib\nleak:libdbus\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication* app = new QGuiApplication(*argc, *argv);
  (void)app;
  // Load the fonts once outside the inputs, so their caches do not look like leaks.
  QImage bild(64, 64, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&bild);
  tarolin::ZeichneProfil(p, QRectF(0, 0, 64, 64), tarolin::ProfilDaten{});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto eingabe = tarolin::testing::EingabeAus(data, size);
  QImage bild(240, 180, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&bild);
  tarolin::ZeichneGrundriss(p, QRectF(0, 0, 240, 180), eingabe.stand);
  tarolin::ZeichneProfil(p, QRectF(0, 0, 240, 180), eingabe.profil);
  return 0;
}
