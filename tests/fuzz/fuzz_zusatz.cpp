// Any bytes as a model extras file. Beyond crashes and hangs this checks that a refused file
// gives exactly the defaults, and that what was taken is written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "modelfile/modell_zusatz_datei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view datei(reinterpret_cast<const char*>(data), size);
  const tarolin::ZusatzGelesen gelesen = tarolin::ZusatzLesen(datei);
  if (!gelesen.problem.empty()) {
    if (!(gelesen.zusatz == tarolin::ModellZusatz{})) std::abort();
    return 0;
  }
  const QByteArray geschrieben = tarolin::ZusatzBytes(gelesen.zusatz);
  const tarolin::ZusatzGelesen wieder = tarolin::ZusatzLesen(
      std::string_view(geschrieben.constData(), static_cast<std::size_t>(geschrieben.size())));
  if (!wieder.problem.empty() || !(wieder.zusatz == gelesen.zusatz)) std::abort();
  return 0;
}
