// The form model on the real window: finds each control by its object name ("Edit1",
// "Label18", "StringGrid3") among the window's children.
#pragma once

#include <QString>

#include "core/form.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace tarolin {

class Gitter;

class QtForm : public Form {
 public:
  QtForm(QWidget& fenster, Dialogs& dialoge) : fenster_(fenster), dialoge_(dialoge) {}

  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  std::string Zelle(std::string_view grid, int col, int row) const override;
  void SetZelle(std::string_view grid, int col, int row, std::string_view text) override;
  bool ZeileSichtbar(std::string_view grid, int row) const override;
  void SetZeileSichtbar(std::string_view grid, int row, bool sichtbar) override;
  std::optional<Auswahl> Markierung(std::string_view grid) const override;
  void SetMarkierung(std::string_view grid, std::optional<Auswahl> auswahl) override;
  Dialogs& dialogs() override { return dialoge_; }

 private:
  Gitter& GitterZu(std::string_view name) const;

  QWidget& fenster_;
  Dialogs& dialoge_;
};

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarolin
