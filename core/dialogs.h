// The one seam for everything modal: message boxes, file dialogs and the printer set-up.
// The window uses Qt's boxes and dialogs; tests use a recording fake that never blocks.
#pragma once

#include <optional>
#include <string>

namespace tarolin {

struct DateiDialog {
  // Filter list in the form "Beschreibung(*.ext)|*.ext|...", filter index counted from 1.
  std::string filter;
  int filterIndex = 1;
  std::string defaultExt;  // without the point; empty for none
  std::string dateiName;   // preset file name
};

// The answer to the question asked before changed work would be lost.
enum class SpeichernAntwort { Speichern, Verwerfen, Abbrechen };

struct DateiWahl {
  std::string pfad;
  int filterIndex = 1;  // the filter in use when the user confirmed
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Plain message box: caption "Tarolin", the text, no icon, one "OK" button.
  virtual void Meldung(const std::string& text) = 0;
  // Default error report: caption "Tarolin", error icon, "OK"; the text as it is to be shown.
  virtual void Fehlermeldung(const std::string& text) = 0;
  // Warning box with its own caption, warning icon and "OK".
  virtual void Warnung(const std::string& caption, const std::string& text) = 0;
  // Question before changes would be lost: caption "Tarolin", question icon, the text, buttons
  // "Speichern" (the default), "Verwerfen" and "Abbrechen"; Escape and the close box cancel.
  virtual SpeichernAntwort Speichernfrage(const std::string& text) = 0;
  // Yes-or-no question: caption "Tarolin", question icon, the text, buttons "Ja" and "Nein"
  // (the default); Escape and the close box answer "Nein". True for "Ja".
  virtual bool Frage(const std::string& text) = 0;
  virtual std::optional<DateiWahl> Oeffnen(const DateiDialog& dialog) = 0;
  virtual std::optional<DateiWahl> SpeichernUnter(const DateiDialog& dialog) = 0;
  // The same dialogs under the captions "Exportieren" (a file in another program's format)
  // and "Importieren".
  virtual std::optional<DateiWahl> Exportieren(const DateiDialog& dialog) = 0;
  virtual std::optional<DateiWahl> Importieren(const DateiDialog& dialog) = 0;
  virtual void DruckerEinstellen() = 0;
};

}  // namespace tarolin
