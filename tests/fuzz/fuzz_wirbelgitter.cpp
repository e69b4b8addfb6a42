// Solves the lattice for arbitrary stations, distances, heights, divisions, dihedrals and V angles,
// including values that are not numbers, infinite or huge. The solver must answer with either
// finite figures or a message, never crash or hang. What the bytes mean, and why no input can
// take long, is in fuzz_wirbelgitter_eingabe.h.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz_wirbelgitter_eingabe.h"

namespace {

bool Endlich(const tarolin::WirbelgitterWerte& w) {
  return std::isfinite(w.anstiegModell) && std::isfinite(w.anstiegFluegel) &&
         std::isfinite(w.neutralpunkt) && std::isfinite(w.neutralpunktProzent) &&
         std::isfinite(w.anstiegLeitwerk.value_or(0)) &&
         std::isfinite(w.abwindGradient.value_or(0)) && std::isfinite(w.aufwindFluegel.value_or(0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto eingabe = tarolin::testing::WirbelgitterEingabeAus(data, size);
  const tarolin::WirbelgitterErgebnis e = eingabe.einzeln
                                              ? tarolin::WirbelgitterEinzeln(eingabe.modell)
                                              : tarolin::Wirbelgitter(eingabe.modell);
  if (e.Ok() ? !Endlich(e.werte) || !std::isfinite(e.leitwerkFlaecheFlach.value_or(0))
             : e.fehler.empty())
    std::abort();
  return 0;
}
