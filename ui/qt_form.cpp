#include "ui/qt_form.h"

#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

#include "ui/gitter.h"

namespace tarolin {

namespace {

[[noreturn]] void Unbekannt(std::string_view control) {
  throw std::out_of_range("unbekanntes Steuerelement " + std::string(control));
}

}  // namespace

std::string QtForm::Text(std::string_view control) const {
  const QString name = Q(control);
  if (auto* edit = fenster_.findChild<QLineEdit*>(name)) return edit->text().toStdString();
  if (auto* label = fenster_.findChild<QLabel*>(name)) return label->text().toStdString();
  Unbekannt(control);
}

void QtForm::SetText(std::string_view control, std::string_view text) {
  const QString name = Q(control);
  if (auto* edit = fenster_.findChild<QLineEdit*>(name)) {
    edit->setText(Q(text));  // signals textChanged only when the text really changes
  } else if (auto* label = fenster_.findChild<QLabel*>(name)) {
    label->setText(Q(text));
    label->adjustSize();  // labels are sized to their text
  } else {
    Unbekannt(control);
  }
}

Gitter& QtForm::GitterZu(std::string_view name) const {
  auto* gitter = fenster_.findChild<Gitter*>(Q(name));
  if (!gitter) Unbekannt(name);
  return *gitter;
}

std::string QtForm::Zelle(std::string_view grid, int col, int row) const {
  return GitterZu(grid).Zelle(col, row).toStdString();
}

void QtForm::SetZelle(std::string_view grid, int col, int row, std::string_view text) {
  GitterZu(grid).SetZelle(col, row, Q(text));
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
