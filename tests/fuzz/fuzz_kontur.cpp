// Reads arbitrary bytes as an airfoil file with the contour reader and, when it accepts the
// file, computes cm0 and a0. The first byte picks the kind (.dat or .koo); the rest is the
// file. A crash, an exception other than Fehler, an accepted table outside the chord or with
// inconsistent sizes, or an "inf"/"nan" text is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "airfoil/kontur_leser.h"
#include "airfoil/profile.h"
#include "core/zahlen.h"

namespace {

void Pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

void TextPruefen(const std::string& text) {
  Pruefen(text.find("inf") == std::string::npos && text.find("nan") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const tarolin::ProfilArt art =
      data[0] % 2 == 0 ? tarolin::ProfilArt::Dat : tarolin::ProfilArt::KooPro;
  const tarolin::TextLeser leser(
      std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  tarolin::ProfilDaten daten;
  const tarolin::KonturBefund befund = tarolin::KonturLesen(art, leser.Zeilen(), daten);
  if (befund.fehler) {
    Pruefen(!befund.fehler->empty());
    Pruefen(daten.LetzterPunkt == -1 && daten.ProfilX.empty() && daten.ProfilY.empty());
    return 0;
  }
  const int n = daten.LetzterPunkt;
  Pruefen(n >= 4 && n < tarolin::kHoechstePunktzahl);
  Pruefen(daten.ProfilX.size() == static_cast<std::size_t>(n) + 1);
  Pruefen(daten.ProfilY.size() == daten.ProfilX.size());
  Pruefen(daten.NasenIndex >= 0 && daten.NasenIndex <= n);
  Pruefen(befund.problem == tarolin::ProfilFehlerhaft(daten));
  // An accepted contour lies within the chord (up to 1 % beyond nose and trailing edge, as the
  // check allows) and no further above or below it than half.
  for (int i = 0; i <= n; ++i) {
    Pruefen(daten.ProfilX[i] >= -1 && daten.ProfilX[i] <= 101);
    Pruefen(daten.ProfilY[i] >= -50 && daten.ProfilY[i] <= 50);
  }
  Pruefen(daten.ProfilX[0] >= 80 && daten.ProfilX[n] >= 80);
  try {
    TextPruefen(tarolin::FormatFixed(tarolin::Momentenbeiwert(daten), 6, 4));
    TextPruefen(tarolin::FormatFixed(tarolin::Nullauftriebswinkel(daten), 5, 3));
  } catch (const tarolin::Fehler&) {
  }
  return 0;
}
