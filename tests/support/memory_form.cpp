#include "support/memory_form.h"

#include <stdexcept>

#include "core/fehlerbericht.h"
#include "core/form_create.h"
#include "core/steuerelemente.h"
#include "core/trimm.h"

namespace tarolin {

void RecordingDialogs::Meldung(const std::string& text) {
  eintraege.push_back({Art::Meldung, "Tarolin", text, {}});
}
void RecordingDialogs::Fehlermeldung(const std::string& text) {
  eintraege.push_back({Art::Fehler, "Tarolin", text, {}});
}
void RecordingDialogs::Warnung(const std::string& caption, const std::string& text) {
  eintraege.push_back({Art::Warnung, caption, text, {}});
}
SpeichernAntwort RecordingDialogs::Speichernfrage(const std::string& text) {
  eintraege.push_back({Art::Speichernfrage, "Tarolin", text, {}});
  // An empty queue answers Abbrechen, so a test that queues no answer stops the command instead of
  // saving or discarding.
  if (fragenAntworten.empty()) return SpeichernAntwort::Abbrechen;
  const SpeichernAntwort antwort = fragenAntworten.front();
  fragenAntworten.pop_front();
  return antwort;
}
bool RecordingDialogs::Frage(const std::string& text) {
  eintraege.push_back({Art::Frage, "Tarolin", text, {}});
  // With no queued answer the question counts as answered no.
  if (jaNeinAntworten.empty()) return false;
  const bool antwort = jaNeinAntworten.front();
  jaNeinAntworten.pop_front();
  return antwort;
}
std::optional<DateiWahl> RecordingDialogs::Datei(Art art, const DateiDialog& dialog) {
  // The entry keeps the dialog's settings in place of a caption and text; an empty queue returns
  // nullopt, as a cancelled file dialog would.
  eintraege.push_back({art, "", "", dialog});
  if (antworten.empty()) return std::nullopt;
  auto antwort = antworten.front();
  antworten.pop_front();
  return antwort;
}
std::optional<DateiWahl> RecordingDialogs::Oeffnen(const DateiDialog& dialog) {
  return Datei(Art::Oeffnen, dialog);
}
std::optional<DateiWahl> RecordingDialogs::SpeichernUnter(const DateiDialog& dialog) {
  return Datei(Art::SpeichernUnter, dialog);
}
std::optional<DateiWahl> RecordingDialogs::Exportieren(const DateiDialog& dialog) {
  return Datei(Art::Exportieren, dialog);
}
std::optional<DateiWahl> RecordingDialogs::Importieren(const DateiDialog& dialog) {
  return Datei(Art::Importieren, dialog);
}
void RecordingDialogs::DruckerEinstellen() {
  eintraege.push_back({Art::DruckerEinstellen, "", "", {}});
}
std::vector<std::string> RecordingDialogs::Texte(Art art) const {
  std::vector<std::string> texte;
  for (const auto& e : eintraege)
    if (e.art == art) texte.push_back(e.text);
  return texte;
}

std::string& MemoryForm::Gitter::at(int col, int row) {
  // Both axes are checked before the row-major index row * spalten + col is formed; in a 4-column
  // grid, cell (2, 1) is element 6.
  if (col < 0 || col >= spalten || row < 0 || row >= zeilen)
    throw std::out_of_range("Zelle außerhalb des Gitters");
  return zellen[static_cast<std::size_t>(row * spalten + col)];
}

namespace {

// The number behind a control's prefix ("Edit", "Label", "StringGrid"), or -1.
int Nummer(std::string_view name, std::string_view prefix) {
  // Only one to three digits may follow the prefix, so "Edit10" gives 10 while "Edit", "Edit1000"
  // and "Edita" give -1, and the result stays below 1000.
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 3 ||
      name.compare(0, prefix.size(), prefix) != 0)
    return -1;
  int n = 0;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (c < '0' || c > '9') return -1;
    n = 10 * n + (c - '0');
  }
  return n;
}

int TextIndex(std::string_view control) {
  // Names starting with 'E' are edits, kept only for 1..10; every other name is tried as a label,
  // "LabelN" going to 100 + N (e.g. "Label42" to 142), and anything else gives -1.
  if (!control.empty() && control[0] == 'E') {
    const int edit = Nummer(control, "Edit");
    return edit >= 1 && edit <= 10 ? edit : -1;
  }
  const int label = Nummer(control, "Label");
  return label >= 0 && label < 100 ? 100 + label : -1;
}

}  // namespace

MemoryForm::MemoryForm() {
  // Only slots given a start text here exist; TextZu rejects every other slot, so a control
  // missing from these lists throws on access.
  for (auto name : steuerelemente::kEdits) texte_[static_cast<std::size_t>(TextIndex(name))] = "";
  // Written after the edits' loop, so this one space wins over any empty start text given there.
  texte_[static_cast<std::size_t>(TextIndex(kEinzelStabi))] = " ";
  for (auto name : steuerelemente::kErgebnisLabels)
    texte_[static_cast<std::size_t>(TextIndex(name))] = "";
  for (const auto& g : steuerelemente::kGitter) {
    // Each grid is stored at its own number, so slot 0 of gitter_ stays unused; every row starts
    // visible.
    Gitter& gitter = gitter_[static_cast<std::size_t>(Nummer(g.name, "StringGrid"))];
    gitter.spalten = g.spalten;
    gitter.zeilen = g.zeilen;
    gitter.zellen.assign(static_cast<std::size_t>(g.spalten * g.zeilen), "");
    gitter.sichtbar.assign(static_cast<std::size_t>(g.zeilen), true);
  }
}

std::string& MemoryForm::TextZu(std::string_view control) {
  const int i = TextIndex(control);
  // Both an unparsable name and a slot never given a start text throw, so a mistyped control name
  // fails at once instead of creating a new field.
  if (i < 0 || !texte_[static_cast<std::size_t>(i)])
    throw std::out_of_range("unbekanntes Feld " + std::string(control));
  return *texte_[static_cast<std::size_t>(i)];
}

std::string MemoryForm::Text(std::string_view control) const {
  // Reuses the throwing lookup through const_cast; the const overload only reads and returns a
  // copy.
  return const_cast<MemoryForm*>(this)->TextZu(control);
}

void MemoryForm::SetText(std::string_view control, std::string_view text) {
  std::string& alt = TextZu(control);
  // Equal text returns before the callback, so setting the same text twice runs the change
  // handlers only once.
  if (alt == text) return;
  alt = text;
  if (textGeaendert) textGeaendert(control);
}

MemoryForm::Gitter& MemoryForm::GitterZu(std::string_view name) {
  const int i = Nummer(name, "StringGrid");
  // Only StringGrid1 to StringGrid4 are accepted, matching the five slots with slot 0 unused.
  if (i < 1 || i > 4) throw std::out_of_range("unbekanntes Gitter " + std::string(name));
  return gitter_[static_cast<std::size_t>(i)];
}

const MemoryForm::Gitter& MemoryForm::GitterZu(std::string_view name) const {
  return const_cast<MemoryForm*>(this)->GitterZu(name);
}

std::string MemoryForm::Zelle(std::string_view grid, int col, int row) const {
  return const_cast<MemoryForm*>(this)->GitterZu(grid).at(col, row);
}

void MemoryForm::SetZelle(std::string_view grid, int col, int row, std::string_view text) {
  // Cell writes do not call textGeaendert; only SetText does.
  GitterZu(grid).at(col, row) = text;
}

bool MemoryForm::ZeileSichtbar(std::string_view grid, int row) const {
  const Gitter& g = GitterZu(grid);
  if (row < 0 || row >= g.zeilen) throw std::out_of_range("Zeile außerhalb des Gitters");
  return g.sichtbar[static_cast<std::size_t>(row)];
}

void MemoryForm::SetZeileSichtbar(std::string_view grid, int row, bool sichtbar) {
  Gitter& g = GitterZu(grid);
  if (row < 0 || row >= g.zeilen) throw std::out_of_range("Zeile außerhalb des Gitters");
  g.sichtbar[static_cast<std::size_t>(row)] = sichtbar;
}

std::optional<Auswahl> MemoryForm::Markierung(std::string_view grid) const {
  return GitterZu(grid).auswahl;
}

void MemoryForm::SetMarkierung(std::string_view grid, std::optional<Auswahl> auswahl) {
  GitterZu(grid).auswahl = auswahl;
}

MemoryApp::MemoryApp() {
  // The callback captures this, which is why MemoryApp cannot be copied: a copy's form would still
  // call into the original.
  form.textGeaendert = [this](std::string_view control) {
    const std::string name(control);
    // The name is copied into an owned string before the handler runs through the form's error
    // handling.
    tarolin::Ausfuehren(form, [&] { TextGeaendert(zustand, form, name); });
  };
  FormCreate(form);
}

void MemoryApp::Ausfuehren(const std::function<void(Zustand&, Form&)>& handler) {
  // Handlers run here take the same error path as those started by a text change.
  tarolin::Ausfuehren(form, [&] { handler(zustand, form); });
}

}  // namespace tarolin
