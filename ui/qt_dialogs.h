// The modal seam on Qt's own boxes and dialogs.
#pragma once

#include <QStringList>
#include <memory>

#include "core/dialogs.h"

class QPrinter;

namespace tarolin {

// The printer that "Drucker einstellen" configures and the report prints on. It lives as long
// as the program; the printer system is loaded only when first needed, not at start.
class AktuellerDrucker {
 public:
  AktuellerDrucker();
  ~AktuellerDrucker();
  QPrinter& Drucker();

 private:
  std::unique_ptr<QPrinter> drucker_;
};

// "Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*" in Qt's form: one entry per pair,
// "Modelldatei (*.dam)"; several patterns "*.a;*.b" become "*.a *.b".
QStringList QtFilterListe(const std::string& filter);

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(AktuellerDrucker& drucker) : drucker_(drucker) {}

  void Meldung(const std::string& text) override;
  void Fehlermeldung(const std::string& text) override;
  void Warnung(const std::string& caption, const std::string& text) override;
  SpeichernAntwort Speichernfrage(const std::string& text) override;
  bool Frage(const std::string& text) override;
  std::optional<DateiWahl> Oeffnen(const DateiDialog& dialog) override;
  std::optional<DateiWahl> SpeichernUnter(const DateiDialog& dialog) override;
  std::optional<DateiWahl> Exportieren(const DateiDialog& dialog) override;
  std::optional<DateiWahl> Importieren(const DateiDialog& dialog) override;
  void DruckerEinstellen() override;

 private:
  AktuellerDrucker& drucker_;
};

}  // namespace tarolin
