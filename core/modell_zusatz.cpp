/*
 * Builds the German sentences for the extras' limit table. ZusatzPruefen tests a value against a
 * ZusatzGrenze. When the value fails, it fills the range sentence with the subject from
 * ZusatzBezeichnung and with both limits as GrenzText writes them, each followed by the unit.
 * ZusatzKeineZahl reuses the same subject.
 */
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
  // If the fixed form does not fit the buffer, "?" stands in the sentence in place of the limit.
  return fehler == std::errc() ? std::string(puffer.data(), ende) : std::string("?");
}

std::string ZusatzBezeichnung(const ZusatzGrenze& grenze, std::string_view teil) {
  return Einsetzen(grenze.bezeichnung, {teil});
}

std::string ZusatzPruefen(const ZusatzGrenze& grenze, double wert, std::string_view teil) {
  // With an excluded lower limit the value must lie above it, so a mass of 0 g fails. NaN fails
  // every comparison and infinity fails isfinite, so both get the sentence.
  const bool unten =
      grenze.kleinsteAusgeschlossen ? wert > grenze.kleinste : wert >= grenze.kleinste;
  if (std::isfinite(wert) && unten && wert <= grenze.groesste) return {};
  const std::string einheit(grenze.einheit);
  const std::string kleinste = GrenzText(grenze.kleinste) + einheit;
  const std::string groesste = GrenzText(grenze.groesste) + einheit;
  return Einsetzen(
      grenze.kleinsteAusgeschlossen
          ? QT_TRANSLATE_NOOP("Tarolin", "%1 muss größer als %2 und höchstens %3 sein.")
          : QT_TRANSLATE_NOOP("Tarolin", "%1 muss zwischen %2 und %3 liegen."),
      {ZusatzBezeichnung(grenze, teil), kleinste, groesste});
}

std::string ZusatzKeineZahl(const ZusatzGrenze& grenze, std::string_view teil) {
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 ist keine Zahl."),
                   {ZusatzBezeichnung(grenze, teil)});
}

}  // namespace tarolin
