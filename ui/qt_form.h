// The form model on the real window: each control by its object name (the names in
// core/steuerelemente.h), looked up in a table built once after the window made its controls.
#pragma once

#include <QString>
#include <map>
#include <string>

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
  Dialogs& Dialoge() override { return dialoge_; }

  // Notes every edit field, label and grid of the window by object name; called once the
  // window has made them.
  void SteuerelementeMerken();

 private:
  struct Steuerelement {
    QLineEdit* edit = nullptr;
    QLabel* label = nullptr;
    Gitter* gitter = nullptr;
  };
  const Steuerelement& Suchen(std::string_view name) const;
  Gitter& GitterZu(std::string_view name) const;

  QWidget& fenster_;
  Dialogs& dialoge_;
  std::map<std::string, Steuerelement, std::less<>> steuerelemente_;
};

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarolin
