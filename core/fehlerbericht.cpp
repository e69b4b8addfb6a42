/*
 * Turns an exception that escapes an event handler into the text of the error box.
 */
#include "core/fehlerbericht.h"
#include "core/texte.h"

#include <exception>

namespace tarolin {

std::string Fehlerberichtstext(const std::string& message) {
  // Compared as unsigned, so the last byte of a multibyte UTF-8 character counts as above "." and
  // gets a point.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > 0x2E)
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1."), {message});
  return message;
}

void Ausfuehren(Dialogs& dialoge, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    dialoge.Fehlermeldung(Fehlerberichtstext(e.what()));
  }
}

void Ausfuehren(Form& form, const std::function<void()>& handler) {
  Ausfuehren(form.Dialoge(), handler);
}

}  // namespace tarolin
