// How the lattice fuzz target turns bytes into a lattice model; shared with the aero tests that
// bound its worst case, so that a saved fuzz input means there what it meant to the fuzzer.
//
// The bytes: the number of wing and tail stations, a byte of switches (1 uniform spacing,
// 4 one lattice only, 2 both halves as unknowns of their own, with one lattice only), the
// division across the span and along the chord, the tail's distance and height, the stations
// (span, chord, offset each), the number of dihedral angles, the angles and the tail's V angle.
// Numbers are single precision, as the run stores its inputs, any bit pattern (NaN, infinity,
// huge); a missing byte reads as 0.
//
// What one input can cost is bounded by what the program itself can ask for: at most the stations
// the main window accepts (four wing and two tail trapezoids), a division no finer than the
// program's own (WirbelgitterModell::gitter) and, for the whole result, both halves by symmetry,
// as the program solves them. The worst case is then the program's own: the regular three not
// monotone, and the finer three solved up to the solver's limit of 640 unknowns
// (testing::GroessterProgrammfall, about 30 ms in the release build, a quarter of a second in the
// instrumented one); the regular three of the most stations stay at 400 unknowns, and one lattice
// of both halves of those stations at 160. The aero tests compute these from the solver's own rules
// (WirbelgitterGroessen) and hold them at kFuzzHoechsteUnbekannte. Left out: the full solve of
// both halves through all lattices, a cross-check the program never makes, whose finer three may
// reach twice the unknowns and eight times the solve (such an input took 1.3 s).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "aero/wirbelgitter.h"
#include "core/steuerelemente.h"

namespace tarolin::testing {

// Stations the main window accepts: root and tip and three kinks of the wing, one of the tail.
inline constexpr int kFuzzFluegelStationen = kFluegelTrapezeMax + 1;
inline constexpr int kFuzzLeitwerkStationen = kLeitwerkTrapezeMax + 1;
// The most unknowns of any lattice an input may cause.
inline constexpr int kFuzzHoechsteUnbekannte = 640;

class WirbelgitterLeser {
 public:
  WirbelgitterLeser(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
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

struct WirbelgitterFuzzEingabe {
  WirbelgitterModell modell;
  // WirbelgitterEinzeln instead of Wirbelgitter.
  bool einzeln = false;
};

inline WirbelFlaeche FuzzFlaeche(WirbelgitterLeser& l, int anzahl) {
  WirbelFlaeche f;
  for (int i = 0; i < anzahl; ++i) f.stationen.push_back({l.Zahl(), l.Zahl(), l.Zahl()});
  return f;
}

// An angle in degrees: mostly whole degrees from -100 to 100 (inside and just outside the
// accepted ranges), sometimes any bit pattern.
inline double FuzzWinkel(WirbelgitterLeser& l) {
  const std::uint8_t b = l.Byte();
  return b >= 201 ? l.Zahl() : b - 100.0;
}

inline WirbelgitterFuzzEingabe WirbelgitterEingabeAus(const std::uint8_t* data, std::size_t size) {
  WirbelgitterLeser l(data, size);
  WirbelgitterFuzzEingabe e;
  WirbelgitterModell& m = e.modell;
  // 0 .. 5 wing stations and 0 .. 3 tail stations (0: a flying wing); too few on purpose.
  const int anzahlFluegel = l.Byte() % (kFuzzFluegelStationen + 1);
  const int anzahlLeitwerk = l.Byte() % (kFuzzLeitwerkStationen + 1);
  const std::uint8_t schalter = l.Byte();
  // Up to the program's division; 0 is refused on purpose. The spacing does not change a
  // lattice's size.
  const Gitterteilung programm = WirbelgitterModell{}.gitter;
  m.gitter.spannweise = l.Byte() % (programm.spannweise + 1);
  m.gitter.tiefe = l.Byte() % (programm.tiefe + 1);
  m.gleichverteilt = schalter & 1;
  e.einzeln = schalter & 4;
  m.ohneSymmetrie = e.einzeln && (schalter & 2);
  m.abstand = l.Zahl();
  m.leitwerksHoehe = l.Zahl();
  m.fluegel = FuzzFlaeche(l, anzahlFluegel);
  if (anzahlLeitwerk > 0) m.leitwerk = FuzzFlaeche(l, anzahlLeitwerk);
  const int anzahlWinkel = l.Byte() % 8;  // also more than the wing has trapezoids
  for (int i = 0; i < anzahlWinkel; ++i) m.vFormFluegel.push_back(FuzzWinkel(l));
  m.vWinkelLeitwerk = FuzzWinkel(l);
  return e;
}

}  // namespace tarolin::testing
