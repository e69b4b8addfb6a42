// Numbers in the exchange files: always with a decimal point, whatever the locale of the user's
// system (a decimal comma is read by both programs as a separator, silently). Written and read
// through std::to_chars / std::from_chars, which know no locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarolin {

// `wert` rounded to at most `dezimalen` decimals, trailing zeros dropped; with `punkt` at least
// one decimal stays ("600.0", as AVL's own samples write reals). Never "-0".
std::string ZahlText(double wert, int dezimalen, bool punkt = false);

// One number and nothing else but blanks around it: optional sign, digits with at most one
// decimal point, optional exponent. Nothing for any other text or a value that is not finite.
std::optional<double> ZahlLesen(std::string_view text);

}  // namespace tarolin
