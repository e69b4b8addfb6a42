// An in-memory form model for tests and tools: every control of the window as a text, the
// grids with their row visibility and selection, and a recording stand-in for the dialogs.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/zustand.h"

namespace tarolin {

// Records every modal box instead of showing it; file dialogs answer from a queue of replies,
// the question about unsaved changes and the yes-or-no question each from one of their own (an
// empty queue answers as if the user cancelled, or said "Nein").
class RecordingDialogs : public Dialogs {
 public:
  enum class Art {
    Meldung,
    Fehler,
    Warnung,
    Speichernfrage,
    Frage,
    Oeffnen,
    SpeichernUnter,
    Exportieren,
    Importieren,
    DruckerEinstellen
  };
  struct Eintrag {
    Art art;
    std::string caption;
    std::string text;
    DateiDialog dialog;  // for the file dialogs
  };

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

  // The texts of the boxes of one kind, in order.
  std::vector<std::string> Texte(Art art) const;

  std::vector<Eintrag> eintraege;
  // Answers of the file dialogs of every kind, in order.
  std::deque<std::optional<DateiWahl>> antworten;
  std::deque<SpeichernAntwort> fragenAntworten;
  std::deque<bool> jaNeinAntworten;

 private:
  std::optional<DateiWahl> Datei(Art art, const DateiDialog& dialog);
};

class MemoryForm : public Form {
 public:
  // All controls of the main window with their start texts; grids empty, all rows shown.
  MemoryForm();

  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  std::string Zelle(std::string_view grid, int col, int row) const override;
  void SetZelle(std::string_view grid, int col, int row, std::string_view text) override;
  bool ZeileSichtbar(std::string_view grid, int row) const override;
  void SetZeileSichtbar(std::string_view grid, int row, bool sichtbar) override;
  std::optional<Auswahl> Markierung(std::string_view grid) const override;
  void SetMarkierung(std::string_view grid, std::optional<Auswahl> auswahl) override;
  Dialogs& Dialoge() override { return dialoge; }

  // Called after every change of an edit field's text, as the window's change events are.
  std::function<void(std::string_view control)> textGeaendert;

  RecordingDialogs dialoge;

 private:
  struct Gitter {
    int spalten = 0;
    int zeilen = 0;
    std::vector<std::string> zellen;
    std::vector<bool> sichtbar;
    std::optional<Auswahl> auswahl;
    std::string& at(int col, int row);
  };
  Gitter& GitterZu(std::string_view name);
  const Gitter& GitterZu(std::string_view name) const;
  std::string& TextZu(std::string_view control);

  // Edits "Edit1".."Edit10" at 1..10, labels "LabelN" at 100 + N; unknown names throw.
  std::array<std::optional<std::string>, 200> texte_;
  std::array<Gitter, 5> gitter_;  // "StringGrid1".."StringGrid4" at 1..4
};

// The core's handlers bound to an in-memory form, wired as the window wires them: change
// handlers run on every change of Edit8 to Edit10, errors go to the recorded error report.
struct MemoryApp {
  MemoryApp();
  MemoryApp(const MemoryApp&) = delete;
  MemoryApp& operator=(const MemoryApp&) = delete;

  // Runs a handler as the window does, through the default error report.
  void Ausfuehren(const std::function<void(Zustand&, Form&)>& handler);

  Zustand zustand;
  MemoryForm form;
};

}  // namespace tarolin
