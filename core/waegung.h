// Weighing the built model: where its centre of gravity lies, measured on two supports, how it
// stands against the recommended range of the last run, and how much ballast, placed where,
// brings it to a target.
//
// Positions are mm on the wing's axis: behind the leading edge of the wing's root rib, negative
// in front of it (the nose). Masses are grams. As everywhere in the core, inputs and results are
// stored as 32-bit floats and formulas are evaluated in extended precision; every fault is a
// Fehler with a German message for the user, never an infinity or not-a-number.
#pragma once

#include <optional>
#include <string>

#include "core/grundriss.h"
#include "core/zahlen.h"

namespace tarolin {

// One weighing: the model rests on two supports, each on a scale (or one scale used twice).
// The values are as ParseReal read them from the fields, not yet stored.
struct Waegung {
  Real auflageVorn = 0;    // x1, mm
  Real auflageHinten = 0;  // x2, mm
  Real waageVorn = 0;      // m1, g
  Real waageHinten = 0;    // m2, g
  bool operator==(const Waegung&) const = default;
};

struct Schwerpunktmessung {
  float masse = 0;        // m = m1 + m2, g
  float schwerpunkt = 0;  // x = (m1 x1 + m2 x2) / m, mm
  bool operator==(const Schwerpunktmessung&) const = default;
};

// Throws Fehler for a negative reading, supports at the same place, a total mass of 0 or less,
// and a value too large for a float.
Schwerpunktmessung Auswerten(const Waegung& w);

// Where a centre of gravity lies against the recommended range; `abstand` is the distance to the
// nearer end of the range in mm, 0 inside it (both ends belong to the range).
enum class Bereichslage { Davor, Innerhalb, Dahinter };
struct LageZumBereich {
  Bereichslage lage = Bereichslage::Innerhalb;
  Real abstand = 0;
};
LageZumBereich LageGegen(Real schwerpunkt, const SchwerpunktBereich& bereich);
// As the window and the data sheet say it: "im Bereich", "12.0 mm vor dem Bereich (kopflastig)",
// "3.5 mm hinter dem Bereich (schwanzlastig)".
std::string LageText(const LageZumBereich& l);

// Static margin in % of the wing's mean chord against the recommended neutral point
// (core/empfehlung.h): (NP - x) / chord × 100. Only shown, so not rounded to a float. Throws
// Fehler for a mean chord of 0 and for a canard without lattice figures (no neutral point).
Real Stabilitaetsmass(Real schwerpunkt, const Grundriss& g);

// The middle of the recommended range: the default target for the ballast.
Real BereichsMitte(const SchwerpunktBereich& bereich);

// Ballast of mass mb at position xb that moves the centre of gravity from x to the target xz:
// (m x + mb xb) / (m + mb) = xz, so mb = m (xz - x) / (xb - xz).
struct Ballast {
  float ort = 0;        // xb, mm
  float masse = 0;      // mb, g
  float neueMasse = 0;  // m + mb, g
  bool operator==(const Ballast&) const = default;
};

// Throws Fehler when the ballast position equals the target, when it lies on the side of the
// target that cannot bring the centre of gravity there, and for values too large for a float.
// A target equal to the measured centre of gravity needs no ballast: mass 0.
Ballast BallastFuer(const Schwerpunktmessung& messung, Real ziel, Real ort);

// What the last weighing found, for whoever shows it (the window, the marks in the drawing, the
// data sheet): the measured CG with the readings it came from, and the ballast with the target
// it is for.
struct AuswiegeErgebnis {
  std::optional<Schwerpunktmessung> messung;
  std::optional<Ballast> ballast;
  std::optional<Waegung> waegung;  // set with messung
  std::optional<Real> ziel;        // set with ballast
  bool operator==(const AuswiegeErgebnis&) const = default;
};

}  // namespace tarolin
