// Runs the calculation on a form of its own, with nothing but the core.
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "core/form_create.h"
#include "core/rechenlauf.h"

namespace {

// Dialogs that never show anything: every message, error and warning text is appended to
// meldungen, questions are answered no or cancel, and every file choice is empty.
class StilleDialoge : public tarolin::Dialogs {
 public:
  void Meldung(const std::string& text) override { meldungen += text; }
  void Fehlermeldung(const std::string& text) override { meldungen += text; }
  void Warnung(const std::string&, const std::string& text) override { meldungen += text; }
  tarolin::SpeichernAntwort Speichernfrage(const std::string&) override {
    // Cancel, so any request to save during the run stops rather than waits for a user.
    return tarolin::SpeichernAntwort::Abbrechen;
  }
  bool Frage(const std::string&) override { return false; }
  std::optional<tarolin::DateiWahl> Oeffnen(const tarolin::DateiDialog&) override { return {}; }
  std::optional<tarolin::DateiWahl> SpeichernUnter(const tarolin::DateiDialog&) override {
    return {};
  }
  std::optional<tarolin::DateiWahl> Exportieren(const tarolin::DateiDialog&) override { return {}; }
  std::optional<tarolin::DateiWahl> Importieren(const tarolin::DateiDialog&) override { return {}; }
  void DruckerEinstellen() override {}
  // Stays empty when the run reported nothing, which main reads as part of its success test.
  std::string meldungen;
};

// A form whose controls are plain maps: texts by control name, cells by grid name, column and row;
// anything never set reads as an empty string.
class KleineForm : public tarolin::Form {
 public:
  std::string Text(std::string_view c) const override {
    const auto it = texte.find(std::string(c));
    return it == texte.end() ? "" : it->second;
  }
  void SetText(std::string_view c, std::string_view t) override { texte[std::string(c)] = t; }
  std::string Zelle(std::string_view g, int col, int row) const override {
    const auto it = zellen.find({std::string(g), col, row});
    return it == zellen.end() ? "" : it->second;
  }
  void SetZelle(std::string_view g, int col, int row, std::string_view t) override {
    zellen[{std::string(g), col, row}] = t;
  }
  // Every row counts as visible and selections are neither kept nor reported.
  bool ZeileSichtbar(std::string_view, int) const override { return true; }
  void SetZeileSichtbar(std::string_view, int, bool) override {}
  std::optional<tarolin::Auswahl> Markierung(std::string_view) const override { return {}; }
  void SetMarkierung(std::string_view, std::optional<tarolin::Auswahl>) override {}
  tarolin::Dialogs& Dialoge() override { return dialoge; }

  std::map<std::string, std::string> texte;
  std::map<std::tuple<std::string, int, int>, std::string> zellen;
  StilleDialoge dialoge;
};

}  // namespace

int main() {
  KleineForm form;
  // FormCreate runs first so that the values set below replace its start values instead of being
  // overwritten by them.
  tarolin::FormCreate(form);
  form.SetText("Edit1", "1");
  form.SetText("Edit2", "1");
  form.SetText("Edit3", "0");
  form.SetZelle("StringGrid1", 2, 1, "200");
  form.SetZelle("StringGrid1", 1, 2, "1000");
  form.SetZelle("StringGrid1", 2, 2, "150");
  form.SetZelle("StringGrid1", 3, 2, "0");
  tarolin::Zustand z;
  // Runs the calculation on the form's inputs and writes its results back into the form's cells.
  tarolin::Button1MouseDown(z, form);
  // The tapered flying wing of the tests: area 17.50 dm².
  const bool gut = form.dialoge.meldungen.empty() && form.Zelle("StringGrid3", 2, 1) == " 17.50";
  std::printf("%s\n", gut ? "Kern allein: gut" : "Kern allein: FALSCH");
  // The exit code carries the result: 0 when the run succeeded, 1 otherwise.
  return gut ? 0 : 1;
}
