// Paints both views from arbitrary geometry: any stations a run can accept, any points a
// profile file can produce (also infinite or not a number after scaling), into a small picture.
// Painting must neither crash nor hang, however wild the coordinates.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "view/zeichnung.h"

namespace {

class Leser {
 public:
  Leser(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  float Zahl() {
    float f = 0;
    if (pos_ + sizeof f <= size_) {
      std::memcpy(&f, data_ + pos_, sizeof f);
      pos_ += sizeof f;
    }
    return f;
  }
  // The run stores only finite values: the core turns anything else into an error.
  float Endlich() {
    const float f = Zahl();
    return std::isfinite(f) ? f : 0;
  }
  bool Ende() const { return pos_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

void Flaeche(Leser& l, tarolin::Flaeche& f) {
  f.anzahl = static_cast<int>(l.Byte() % 8) - 1;  // -1 .. 6, beyond the arrays on purpose
  for (int i = 0; i < 5; ++i) {
    f.spannweite[i] = l.Endlich();
    f.tiefe[i] = l.Endlich();
    f.pfeilung[i] = l.Endlich();
  }
}

}  // namespace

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
  tarolin::ZeichneProfil(p, QRectF(0, 0, 64, 64), tarolin::ProfilBild{});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Leser l(data, size);
  tarolin::GrundrissStand stand;
  tarolin::Grundriss g;
  Flaeche(l, g.fluegel);
  Flaeche(l, g.leitwerk);
  g.mitLeitwerk = l.Byte() & 1;
  stand.spaeterFehler = l.Byte() & 1;
  for (float* wert : {&g.abstand, &g.mittlTiefeF, &g.npF, &g.mittlTiefeHLW, &g.npHLW, &g.npSchenk,
                      &g.npAltenkirch, &g.npRussow})
    *wert = l.Endlich();
  stand.letzter = g;

  tarolin::ProfilBild profil;
  profil.nasenIndex = static_cast<int>(l.Byte()) - 8;
  profil.warnung = l.Byte() & 1;
  profil.warnungstext = "Fehlerhafte Profildaten !\rBitte Konventionen";
  const int stellen = l.Byte() % 20;
  for (int i = 0; i < stellen; ++i)
    profil.stellen.push_back({l.Zahl(), l.Zahl(), l.Zahl(), l.Zahl()});
  while (!l.Ende() && profil.punkte.size() < 250) profil.punkte.push_back({l.Zahl(), l.Zahl()});
  if (l.Byte() & 1) profil.cm0 = l.Zahl();

  QImage bild(240, 180, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&bild);
  tarolin::ZeichneGrundriss(p, QRectF(0, 0, 240, 180), stand);
  tarolin::ZeichneProfil(p, QRectF(0, 0, 240, 180), profil);
  return 0;
}
