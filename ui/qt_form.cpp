/*
 * Maps the core's form interface, which names every control by a string, onto the real Qt window.
 * SteuerelementeMerken walks the window's children once and files each named edit field, label and
 * grid under its object name; every accessor then goes through Suchen, which throws
 * std::out_of_range for a name that is not in that table. Text and SetText prefer an edit field to
 * a label of the same name, and the grid calls are forwarded to the Gitter found. The table is a
 * snapshot, so a control made after SteuerelementeMerken is only found once it is called again.
 */
#include "ui/qt_form.h"

#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

#include "language/uebersetzung.h"
#include "ui/gitter.h"

namespace tarolin {

namespace {

// Every failed lookup ends here, so callers see the same exception for an unknown name and for a
// name bound to the wrong kind of control.
[[noreturn]] void Unbekannt(std::string_view control) {
  throw std::out_of_range("unbekanntes Steuerelement " + std::string(control));
}

}  // namespace

void QtForm::SteuerelementeMerken() {
  // Clearing first makes a repeated call a fresh table, not a merge with pointers to widgets that
  // may be gone.
  steuerelemente_.clear();
  // The first child of a name wins, as a search would find it.
  for (auto* w : fenster_.findChildren<QLineEdit*>())
    if (!w->objectName().isEmpty()) steuerelemente_[w->objectName().toStdString()].edit = w;
  // An edit field and a label carrying the same name share one entry, with both pointers set.
  for (auto* w : fenster_.findChildren<QLabel*>())
    if (!w->objectName().isEmpty()) steuerelemente_[w->objectName().toStdString()].label = w;
  // Unnamed widgets are skipped in all three loops and cannot be addressed at all.
  for (auto* w : fenster_.findChildren<Gitter*>())
    if (!w->objectName().isEmpty()) steuerelemente_[w->objectName().toStdString()].gitter = w;
}

// The returned reference points into the table and is only valid until the next
// SteuerelementeMerken clears it.
const QtForm::Steuerelement& QtForm::Suchen(std::string_view name) const {
  const auto it = steuerelemente_.find(name);
  if (it == steuerelemente_.end()) Unbekannt(name);
  return it->second;
}

// A name that belongs only to a grid throws here rather than returning an empty text.
std::string QtForm::Text(std::string_view control) const {
  const Steuerelement& s = Suchen(control);
  if (s.edit) return s.edit->text().toStdString();
  if (s.label) return s.label->text().toStdString();
  Unbekannt(control);
}

// Edit fields get the text unchanged through Q, labels get the translated text, so only fixed
// wording passes through Uebersetzt.
void QtForm::SetText(std::string_view control, std::string_view text) {
  const Steuerelement& s = Suchen(control);
  if (s.edit) {
    s.edit->setText(Q(text));  // signals textChanged only when the text really changes
  } else if (s.label) {
    s.label->setText(Uebersetzt(text));
    s.label->adjustSize();  // labels are sized to their text
  } else {
    Unbekannt(control);
  }
}

// A name in the table without a grid, such as a label's name, throws like an unknown name.
Gitter& QtForm::GitterZu(std::string_view name) const {
  Gitter* gitter = Suchen(name).gitter;
  if (!gitter) Unbekannt(name);
  return *gitter;
}

std::string QtForm::Zelle(std::string_view grid, int col, int row) const {
  return GitterZu(grid).Zelle(col, row).toStdString();
}

void QtForm::SetZelle(std::string_view grid, int col, int row, std::string_view text) {
  // Headings are the program's texts, in the user's language; numbers pass unchanged.
  GitterZu(grid).SetZelle(col, row, Uebersetzt(text));
}

bool QtForm::ZeileSichtbar(std::string_view grid, int row) const {
  return GitterZu(grid).ZeileSichtbar(row);
}

void QtForm::SetZeileSichtbar(std::string_view grid, int row, bool sichtbar) {
  GitterZu(grid).SetZeileSichtbar(row, sichtbar);
}

std::optional<Auswahl> QtForm::Markierung(std::string_view grid) const {
  return GitterZu(grid).Markierung();
}

void QtForm::SetMarkierung(std::string_view grid, std::optional<Auswahl> auswahl) {
  GitterZu(grid).SetMarkierung(auswahl);
}

}  // namespace tarolin
