// Reading an XFLR5 plane file ("explane" version 1.0) into the model: the main wing and the
// tail (the elevator, or a V-tail written as a double fin on the axis), each as stations.
//
// The file is read as XFLR5's own reader reads it: the root element exactly "explane" with
// version "1.0", other element names in any case, children in any order, roles by `Type` and
// else by `isFin` and order, lengths times `length_unit_to_meter`, y_position along the
// surface, numbers with a decimal point. Unlike XFLR5 a number it cannot read is refused, not
// taken as 0. Sections closer than 0.1 mm (XFLR5 skips such panels) are one station; a surface
// with more trapezoids than the window holds loses its interior sections that lie on a straight
// line between their neighbours, and is refused if that is not enough.
//
// What the window cannot hold is listed (fins, a fuselage, masses, a second wing, incidence,
// twist on a model with a tail); a file whose planform cannot be mapped gives no model at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/austausch_modell.h"

namespace tarolin {

// Largest plane file read; a longer one is refused (XFLR5 writes a few kB per wing).
inline constexpr std::size_t kXflr5Groesste = 8 << 20;

struct Xflr5Gelesen {
  std::optional<AustauschModell> modell;  // none when `fehler` says why
  std::string fehler;                     // German, without the file's name
  std::vector<std::string> verloren;      // German, what the model leaves out, each once
};

// Never throws for any bytes.
Xflr5Gelesen Xflr5Lesen(std::string_view bytes);

// The one message after reading the file named `datei`: why it was refused, or what was left
// out; empty for a file taken whole.
std::string Xflr5Meldung(const Xflr5Gelesen& gelesen, const std::string& datei);

}  // namespace tarolin
