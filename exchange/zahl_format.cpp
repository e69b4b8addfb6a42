/*
 * Converts numbers to and from text with a decimal point, independent of the locale. ZahlText
 * rounds and trims, and ZahlLesen accepts only a plain decimal number.
 */
#include "exchange/zahl_format.h"

#include <charconv>
#include <cmath>

namespace tarolin {

// For example, 12.50 with two decimals gives "12.5", and 3 gives "3", or "3.0" with `punkt`. A
// value of −0.04 rounded to one decimal becomes "-0.0", then "-0", then "0".
std::string ZahlText(double wert, int dezimalen, bool punkt) {
  char puffer[64];
  const auto [ende, fehler] =
      std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, dezimalen);
  std::string text =
      fehler == std::errc() ? std::string(puffer, ende) : std::string(punkt ? "0.0" : "0");
  // Zeros are trimmed only after a point, so "100" keeps its zeros.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  if (punkt && text.find('.') == std::string::npos) text += ".0";
  return text;
}

std::optional<double> ZahlLesen(std::string_view text) {
  const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && leer(text.front())) text.remove_prefix(1);
  while (!text.empty() && leer(text.back())) text.remove_suffix(1);
  // from_chars refuses a leading '+', so it is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Only digits, signs, a point and an exponent: from_chars would also take "inf" and "nan".
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  // "1.2.3" passes the character test but stops parsing early, so the end check refuses it.
  // "1e999" is out of range and is refused as well.
  if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert))
    return std::nullopt;
  return wert;
}

}  // namespace tarolin
