// Reads arbitrary bytes as an airfoil file the way "Profildatei" does (line reader, Windows-1252
// texts, contour reader) and, when the file is accepted, computes cm0 and a0. The first byte
// picks the file name's ending; the rest is the file. Any outcome but a value, a refusal or a
// Fehler (crash, other exception, out-of-bounds access, an accepted table outside the chord,
// a text that is no UTF-8, "inf"/"nan" text) is a finding.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "airfoil/profile_command.h"
#include "core/zahlen.h"

namespace {

void Pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

void TextPruefen(const std::string& text) {
  Pruefen(text.find("inf") == std::string::npos && text.find("nan") == std::string::npos);
}

// Display texts reach message boxes and the form: valid UTF-8 without NUL.
void AnzeigePruefen(const std::string& text) {
  Pruefen(text.find('\0') == std::string::npos);
  Pruefen(QString::fromStdString(text).toStdString() == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kNamen[] = {"p.dat", "p.koo", "p.pro", "P.DAT", "p.txt"};
  const std::string_view name = kNamen[data[0] % 5];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  tarolin::ProfilDaten daten;
  const tarolin::KonturBefund befund = tarolin::ProfilDateiLesen(name, bytes, daten);
  AnzeigePruefen(daten.bezeichnung);
  if (befund.fehler) {
    AnzeigePruefen(*befund.fehler);
    Pruefen(!befund.fehler->empty());
    Pruefen(daten.LetzterPunkt == -1 && daten.ProfilX.empty() && daten.ProfilY.empty());
    return 0;
  }
  const int n = daten.LetzterPunkt;
  Pruefen(n >= 4 && n < tarolin::kHoechstePunktzahl);
  Pruefen(daten.ProfilX.size() == static_cast<std::size_t>(n) + 1);
  Pruefen(daten.ProfilY.size() == daten.ProfilX.size());
  Pruefen(daten.NasenIndex >= 0 && daten.NasenIndex <= n);
  for (int i = 0; i <= n; ++i) {
    Pruefen(daten.ProfilX[i] >= -1 && daten.ProfilX[i] <= 101);
    Pruefen(daten.ProfilY[i] >= -50 && daten.ProfilY[i] <= 50);
  }
  try {
    TextPruefen(tarolin::FormatFixed(tarolin::Momentenbeiwert(daten), 6, 4));
    TextPruefen(tarolin::FormatFixed(tarolin::Nullauftriebswinkel(daten), 5, 3));
  } catch (const tarolin::Fehler&) {
  }
  return 0;
}
