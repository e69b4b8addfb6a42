// Solves the lattice for arbitrary stations, distances, heights, divisions, dihedrals and V angles,
// including values that are not numbers, infinite or huge. The solver must answer with either
// finite figures or a message, never crash or hang.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "aero/wirbelgitter.h"

namespace {

class Leser {
 public:
  Leser(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Single precision, as the run stores its inputs; any bit pattern, also NaN and infinity.
  double Zahl() {
    float f = 0;
    if (pos_ + sizeof f <= size_) {
      std::memcpy(&f, data_ + pos_, sizeof f);
      pos_ += sizeof f;
    }
    return f;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

tarolin::WirbelFlaeche Flaeche(Leser& l, int anzahl) {
  tarolin::WirbelFlaeche f;
  for (int i = 0; i < anzahl; ++i) f.stationen.push_back({l.Zahl(), l.Zahl(), l.Zahl()});
  return f;
}

// An angle in degrees: mostly whole degrees from -100 to 100 (inside and just outside the
// accepted ranges), sometimes any bit pattern.
double Winkel(Leser& l) {
  const std::uint8_t b = l.Byte();
  return b >= 201 ? l.Zahl() : b - 100.0;
}

bool Endlich(const tarolin::WirbelgitterWerte& w) {
  return std::isfinite(w.anstiegModell) && std::isfinite(w.anstiegFluegel) &&
         std::isfinite(w.neutralpunkt) && std::isfinite(w.neutralpunktProzent) &&
         std::isfinite(w.anstiegLeitwerk.value_or(0)) &&
         std::isfinite(w.abwindGradient.value_or(0)) && std::isfinite(w.aufwindFluegel.value_or(0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Leser l(data, size);
  tarolin::WirbelgitterModell m;
  const int anzahlFluegel = l.Byte() % 8;   // 0 .. 7 stations
  const int anzahlLeitwerk = l.Byte() % 5;  // 0 .. 4, 0 = flying wing
  const std::uint8_t schalter = l.Byte();
  // Small divisions keep one input well under the fuzzer's second in its instrumented build
  // (the finest of the three lattices doubles both, the full solve doubles the unknowns again: 16 x
  // 2 gives at most about 600); 0 is inside the range on purpose. The solver's own limit of 1600
  // unknowns is held by the table tests.
  m.gitter = {l.Byte() % 17, l.Byte() % 3};
  m.gleichverteilt = schalter & 1;
  m.ohneSymmetrie = schalter & 2;
  m.abstand = l.Zahl();
  m.leitwerksHoehe = l.Zahl();
  m.fluegel = Flaeche(l, anzahlFluegel);
  if (anzahlLeitwerk > 0) m.leitwerk = Flaeche(l, anzahlLeitwerk);
  const int anzahlWinkel = l.Byte() % 8;  // also more than the wing has trapezoids
  for (int i = 0; i < anzahlWinkel; ++i) m.vFormFluegel.push_back(Winkel(l));
  m.vWinkelLeitwerk = Winkel(l);

  const tarolin::WirbelgitterErgebnis e =
      (schalter & 4) ? tarolin::WirbelgitterEinzeln(m) : tarolin::Wirbelgitter(m);
  if (e.Ok() ? !Endlich(e.werte) || !std::isfinite(e.leitwerkFlaecheFlach.value_or(0))
             : e.fehler.empty())
    std::abort();
  return 0;
}
