// Any bytes as an XFLR5 plane file. Beyond crashes and hangs this checks that a refused file
// gives no model and says why, that a taken model is one the window holds (counts, spans
// growing from the root, positive chords, angles within their limits), and that writing it
// and reading it back gives the same counts and stations.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange/xflr5_datei.h"
#include "exchange/xflr5_leser.h"

namespace {

void Pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

void FlaechePruefen(const tarolin::AustauschFlaeche& f, int hoechstens) {
  Pruefen(f.anzahl >= 1 && f.anzahl <= hoechstens);
  for (int i = 0; i <= f.anzahl; ++i) {
    Pruefen(std::isfinite(f.spannweite[i]) && std::isfinite(f.pfeilung[i]));
    Pruefen(f.tiefe[i] > 0 && std::isfinite(f.tiefe[i]));
    if (i > 0) Pruefen(f.spannweite[i] > f.spannweite[i - 1]);
  }
}

bool Nahe(float a, float b) {
  return std::abs(a - b) <= 0.002f + 2e-6f * std::abs(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view datei(reinterpret_cast<const char*>(data), size);
  const tarolin::Xflr5Gelesen g = tarolin::Xflr5Lesen(datei);
  if (!g.modell) {
    Pruefen(!g.fehler.empty());
    return 0;
  }
  const tarolin::AustauschModell& m = *g.modell;
  FlaechePruefen(m.fluegel, tarolin::kFluegelTrapezeMax);
  if (m.leitwerk) {
    FlaechePruefen(*m.leitwerk, tarolin::kLeitwerkTrapezeMax);
    Pruefen(m.abstand != 0 && m.vWinkelLeitwerk >= 0 && m.vWinkelLeitwerk <= 90);
  }
  for (float v : m.vForm) Pruefen(std::abs(v) <= 90);
  for (float s : m.schraenkung) Pruefen(std::abs(s) <= 30);

  // Written to the micrometre: a trapezoid much shorter than a millimetre may come back merged
  // with its neighbour (as XFLR5 merges sections closer than 0.1 mm), which is no loss.
  for (int i = 1; i <= m.fluegel.anzahl; ++i)
    if (m.fluegel.spannweite[i] - m.fluegel.spannweite[i - 1] < 2) return 0;
  if (m.leitwerk)
    for (int i = 1; i <= m.leitwerk->anzahl; ++i)
      if (m.leitwerk->spannweite[i] - m.leitwerk->spannweite[i - 1] < 2) return 0;
  const tarolin::Xflr5Gelesen wieder = tarolin::Xflr5Lesen(tarolin::Xflr5Text(m));
  Pruefen(wieder.modell.has_value() && wieder.verloren.empty());
  Pruefen(wieder.modell->fluegel.anzahl == m.fluegel.anzahl);
  Pruefen(wieder.modell->leitwerk.has_value() == m.leitwerk.has_value());
  for (int i = 0; i <= m.fluegel.anzahl; ++i)
    Pruefen(Nahe(wieder.modell->fluegel.spannweite[i], m.fluegel.spannweite[i]) &&
            Nahe(wieder.modell->fluegel.tiefe[i], m.fluegel.tiefe[i]));
  return 0;
}
