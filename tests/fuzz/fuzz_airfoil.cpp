// Reads arbitrary bytes as an airfoil file and, where there is a contour, computes cm0 and a0.
// The first byte picks the file name's ending; the rest is the file. Any outcome but a value
// or a Fehler (crash, other exception, out-of-bounds access, "inf"/"nan" text) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
  static const char* const kNamen[] = {"p.dat", "p.koo", "p.pro", "P.DAT", "p.txt"};
  const std::string_view name = kNamen[data[0] % 5];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  tarolin::ProfilDaten daten;
  try {
    tarolin::ProfilLesen(name, bytes, daten);
  } catch (const tarolin::Fehler&) {
    return 0;
  }
  Pruefen(daten.LetzterPunkt + 1 <= tarolin::kHoechstePunktzahl);
  Pruefen(daten.ProfilX.size() ==
          static_cast<std::size_t>(daten.LetzterPunkt < 0 ? 0 : daten.LetzterPunkt + 1));
  Pruefen(daten.ProfilY.size() == daten.ProfilX.size());
  Pruefen(daten.NasenIndex >= 0 &&
          (daten.LetzterPunkt < 0 || daten.NasenIndex <= daten.LetzterPunkt));
  if (daten.LetzterPunkt < 1) {
    Pruefen(tarolin::ProfilFehlerhaft(daten));
    return 0;
  }
  try {
    TextPruefen(tarolin::FormatFixed(tarolin::Momentenbeiwert(daten), 6, 4));
    TextPruefen(tarolin::FormatFixed(tarolin::Nullauftriebswinkel(daten), 5, 3));
  } catch (const tarolin::Fehler&) {
  }
  return 0;
}
