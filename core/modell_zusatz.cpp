#include "core/modell_zusatz.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tarolin {

std::string GrenzText(double wert) {
  std::array<char, 32> puffer{};
  // Fixed: the shortest form of 100000 would be "1e+05".
  const auto [ende, fehler] =
      std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed);
  return fehler == std::errc() ? std::string(puffer.data(), ende) : std::string("?");
}

std::string ZusatzBezeichnung(const ZusatzGrenze& grenze, std::string_view teil) {
  std::string text(grenze.bezeichnung);
  if (const auto stelle = text.find("%1"); stelle != std::string::npos)
    text.replace(stelle, 2, teil);
  return text;
}

std::string ZusatzPruefen(const ZusatzGrenze& grenze, double wert, std::string_view teil) {
  const bool unten =
      grenze.kleinsteAusgeschlossen ? wert > grenze.kleinste : wert >= grenze.kleinste;
  if (std::isfinite(wert) && unten && wert <= grenze.groesste) return {};
  const std::string einheit(grenze.einheit);
  const std::string kleinste = GrenzText(grenze.kleinste) + einheit;
  const std::string groesste = GrenzText(grenze.groesste) + einheit;
  return ZusatzBezeichnung(grenze, teil) +
         (grenze.kleinsteAusgeschlossen
              ? " muss größer als " + kleinste + " und höchstens " + groesste + " sein."
              : " muss zwischen " + kleinste + " und " + groesste + " liegen.");
}

std::string ZusatzKeineZahl(const ZusatzGrenze& grenze, std::string_view teil) {
  return ZusatzBezeichnung(grenze, teil) + " ist keine Zahl.";
}

}  // namespace tarolin
