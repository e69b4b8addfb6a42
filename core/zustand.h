// The calculation core's state: one value, owned by whoever owns the window, zero at start.
// All stored quantities are 32-bit floats; formulas read them and round their results back.
#pragma once

#include <array>

#include "core/grundriss.h"

namespace tarolin {

// Lengths in mm along the flight direction (positive backwards), origin at the leading edge of
// the wing's root rib; the tail's own axis starts at the tail's root leading edge.
struct Ergebnis {
  float FlaecheF = 0;       // dm²
  float FlaechenSumme = 0;  // mm², running sum of the current pass
  float StreckungF = 0;
  float MittlTiefeF = 0;  // mm
  float NPF = 0;          // mm, wing axis
  float Hebelarm = 0;     // mm
  float FlaecheHLW = 0;   // dm²
  float StreckungHLW = 0;
  float MittlTiefeHLW = 0;  // mm
  float NPHLW = 0;          // mm, tail axis
  float Cm0 = 0;
  float SpannweiteF = 0;    // mm
  float SpannweiteHLW = 0;  // mm
};

struct Zustand {
  // Where the station arrays keep the tip as read from the grid; also the most trapezoids
  // they hold.
  static constexpr int kSpitze = 4;
  // Stations of the surface being processed: 0 root, 1..N-1 kinks, N tip (also held at kSpitze).
  // Spannweite is the full span at the station.
  std::array<float, kSpitze + 1> Spannweite{};
  std::array<float, kSpitze + 1> Profiltiefe{};
  std::array<float, kSpitze + 1> Pfeilung{};
  int AnzahlTrapeze = 0;
  int Durchgang = 0;  // 1: wing pass, anything else: tail pass

  Ergebnis ergebnis;

  float Abstand = 0;  // mm, wing axis; 0 means a flying wing
  float NPSchenk = 0;
  float NPAltenkirch = 0;
  float NPRussow = 0;
  float VorderkanteF = 0;  // leading edge of the wing's mean chord
  float A0 = 0;            // degrees

  // Trim relations: the values of the current table column or the last calculator change.
  float Ca = 0;
  float SP = 0;
  float EWD = 0;
  float Stabi = 0;

  // Single-value calculator: which field is the input (at most one is 1), and its values.
  int EingabeSP = 0;
  int EingabeEWD = 0;
  int EingabeStabi = 0;
  float EWDFaktor1 = 0;
  float EWDFaktor2 = 0;
  float EWDFaktor3 = 0;
  float EinzelSP = 0;
  float EinzelEWD = 0;
  float EinzelStabi = 0;

  // For the planform view: the stations and results of the last run that reached its results.
  GrundrissStand grundriss;
};

}  // namespace tarolin
