// The report page for arbitrary window texts (any bytes, not only valid UTF-8) and any finite
// stored results: no crash, the title never splits a character nor passes 68 characters, and
// every text stands on its line of the 5 mm pitch, in drawing order.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "report/berichtsseite.h"
#include "support/memory_form.h"

namespace {

std::size_t Zeichen(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

float Endlich(FuzzedDataProvider& in) {
  const float x = in.ConsumeFloatingPoint<float>();
  return std::isfinite(x) ? x : 0.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  tarolin::Zustand z;
  z.Abstand = Endlich(in);
  z.NPSchenk = Endlich(in);
  z.NPAltenkirch = Endlich(in);
  z.NPRussow = Endlich(in);
  z.ergebnis.NPF = Endlich(in);
  z.ergebnis.MittlTiefeF = Endlich(in);

  tarolin::MemoryForm form;
  for (const char* edit : {"Edit1", "Edit3", "Edit4"})
    form.SetText(edit, in.ConsumeRandomLengthString(40));
  form.SetZelle("StringGrid1", 1, 5, in.ConsumeRandomLengthString(40));
  form.SetZelle("StringGrid4", 12, 3, in.ConsumeRandomLengthString(40));
  const std::string name = in.ConsumeRemainingBytesAsString();
  form.SetText("Edit7", name);

  const auto seite = tarolin::Berichtsseite(z, form);
  const std::string& titel = seite.at(0).text;
  if (name.compare(0, titel.size(), titel) != 0) std::abort();
  if (Zeichen(titel) != std::min<std::size_t>(Zeichen(name), 68)) std::abort();
  if (titel.size() < name.size() && (static_cast<unsigned char>(name[titel.size()]) & 0xC0) == 0x80)
    std::abort();
  int zeile = 0;
  for (const auto& p : seite) {
    if (p.zeile < zeile || p.y != 100 + 50 * p.zeile) std::abort();
    zeile = p.zeile;
  }
  return 0;
}
