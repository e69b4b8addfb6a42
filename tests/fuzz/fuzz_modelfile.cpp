// Any bytes as a model file: read in blocks of a size taken from the first byte, loaded into a
// form with the kink-row rules, then saved and read again. Beyond crashes and hangs this checks
// that block boundaries do not change the texts and that a loaded model saves and reloads
// exactly.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/zahlen.h"
#include "modelfile/modell_datei.h"
#include "support/memory_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t block = data[0] % 64 + 1;
  const std::string_view datei(reinterpret_cast<const char*>(data) + 1, size - 1);

  tarolin::ModellLeser leser;
  for (std::size_t i = 0; i < datei.size(); i += block)
    if (!leser.Weiter(datei.substr(i, block))) break;
  const auto texte = leser.Abschluss();
  if (texte != tarolin::ModellLesen(datei)) std::abort();

  tarolin::MemoryForm form;
  form.SetText("Edit1", "2");
  form.SetText("Edit2", "1");
  if (texte) tarolin::TexteInsFormular(form, *texte);
  try {
    tarolin::KnickZeilenNachLaden(form);
  } catch (const tarolin::Fehler&) {
    // A count that is no integer: reported to the user, the loaded texts stay.
  }

  const auto geladen = tarolin::TexteAusFormular(form);
  const QByteArray gespeichert = tarolin::ModellBytes(geladen);  // must not refuse read text
  const auto wieder = tarolin::ModellLesen(
      std::string_view(gespeichert.constData(), static_cast<std::size_t>(gespeichert.size())));
  if (!wieder || *wieder != geladen) std::abort();
  return 0;
}
