// How the drawing fuzz target turns bytes into what the two views draw; shared with the view
// tests and benchmarks, so that a saved fuzz input can be painted there as the fuzzer did.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "airfoil/profile.h"
#include "core/grundriss.h"

namespace tarolin::testing {

class FuzzLeser {
 public:
  FuzzLeser(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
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

struct ZeichnungEingabe {
  GrundrissStand stand;
  ProfilDaten profil;
};

inline void FlaecheLesen(FuzzLeser& l, Flaeche& f) {
  f.anzahl = static_cast<int>(l.Byte() % 8) - 1;  // -1 .. 6, beyond the arrays on purpose
  for (int i = 0; i < 5; ++i) {
    f.spannweite[i] = l.Endlich();
    f.tiefe[i] = l.Endlich();
    f.pfeilung[i] = l.Endlich();
  }
}

// Any stations a run can accept, and any points a profile file can produce (also infinite or
// not a number after scaling), up to the reader's point limit.
inline ZeichnungEingabe EingabeAus(const std::uint8_t* data, std::size_t size) {
  FuzzLeser l(data, size);
  ZeichnungEingabe e;
  Grundriss g;
  FlaecheLesen(l, g.fluegel);
  FlaecheLesen(l, g.leitwerk);
  g.mitLeitwerk = l.Byte() & 1;
  e.stand.spaeterFehler = l.Byte() & 1;
  for (float* wert : {&g.abstand, &g.mittlTiefeF, &g.npF, &g.mittlTiefeHLW, &g.npHLW, &g.npSchenk,
                      &g.npAltenkirch, &g.npRussow})
    *wert = l.Endlich();
  e.stand.letzter = g;

  ProfilDaten& p = e.profil;
  p.name = "fuzz.dat";
  p.NasenIndex = static_cast<int>(l.Byte()) - 8;
  p.warnungGezeigt = l.Byte() & 1;
  const int stellen = l.Byte() % 20;
  for (int i = 0; i < stellen; ++i) {
    Stuetzwert w;
    w.zeile = i;
    w.x = l.Zahl();
    w.oben = l.Zahl();
    w.unten = l.Zahl();
    w.woelbung = l.Zahl();
    p.stuetzwerte.push_back(w);
  }
  while (!l.Ende() && p.ProfilX.size() < static_cast<std::size_t>(kHoechstePunktzahl)) {
    p.ProfilX.push_back(l.Zahl());
    p.ProfilY.push_back(l.Zahl());
  }
  p.LetzterPunkt = static_cast<int>(p.ProfilX.size()) - 1;
  if (l.Byte() & 1) p.cm0 = l.Zahl();
  return e;
}

}  // namespace tarolin::testing
