// Number conventions of the whole program: every text of the window becomes a number through
// ParseReal or ParseCount, every number becomes a text through FormatFixed. The checked
// arithmetic below is the one place where floating-point faults become errors.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/texte.h"

namespace tarolin {

// Formulas are evaluated in x87 extended precision; stored values are 32-bit floats.
using Real = long double;

// An error that ends the current action and carries the German message the user sees.
class Fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kDivisionDurchNull =
    QT_TRANSLATE_NOOP("Tarolin", "Gleitkommadivision durch Null");
inline constexpr std::string_view kUngueltigeOperation =
    QT_TRANSLATE_NOOP("Tarolin", "Ungültige Gleitkommaoperation");
inline constexpr std::string_view kUeberlauf = QT_TRANSLATE_NOOP("Tarolin", "Gleitkommaüberlauf");

[[noreturn]] void Gleitkommafehler(std::string_view message);

// Checked arithmetic. The faults are tested explicitly rather than read from the FPU flags,
// which the optimiser may move or drop.
inline Real Endlich(Real r) {
  if (r != r) Gleitkommafehler(kUngueltigeOperation);
  if (r > 0x1.fffffffffffffffep16383L || r < -0x1.fffffffffffffffep16383L)
    Gleitkommafehler(kUeberlauf);
  return r;
}

inline Real Div(Real a, Real b) {
  if (b == 0) Gleitkommafehler(a == 0 || a != a ? kUngueltigeOperation : kDivisionDurchNull);
  return Endlich(a / b);
}

Real Wurzel(Real x);

// Rounds to the nearest 32-bit float; a value beyond the float range is an overflow.
inline float Speichern(Real v) {
  Endlich(v);
  // Half an ulp above FLT_MAX: from here on rounding to float would give infinity.
  constexpr Real kGrenze = 0x1.ffffffp127L;
  if (v >= kGrenze || v <= -kGrenze) Gleitkommafehler(kUeberlauf);
  return static_cast<float>(v);
}

// Text to real, never fails; see the .cpp for the rules on malformed text.
Real ParseReal(std::string_view text);

// The value of a text that is one complete number and nothing else: an optional sign, digits
// with at most one decimal point (at least one digit), an optional exponent (e or E, an
// optional sign, digits); no blanks. Its value is ParseReal's to the last bit. Any other text,
// which ParseReal would read only in part, gives nothing.
std::optional<Real> VollstaendigeZahl(std::string_view text);

// Text to 32-bit integer; throws Fehler("'<text>' ist kein gültiger Integerwert").
int ParseCount(std::string_view text);
std::string IntegerFehlertext(std::string_view text);

// Fixed-point text with `decimals` places, right-aligned in `width` characters (never cut).
std::string FormatFixed(Real x, int width, int decimals);

// The first n characters of a text (the texts here are ASCII digits, signs and points).
std::string Anfang(std::string text, std::size_t n);

}  // namespace tarolin
