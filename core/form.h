// The form model: the named controls of the main window, each holding a text. The core reads
// and writes the window only through this interface; the Qt window and the in-memory form used
// by tests and tools implement it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/dialogs.h"

namespace tarolin {

// A rectangle of grid cells, (column, row) counted from 0, corners inclusive.
struct Auswahl {
  int links = 0;
  int oben = 0;
  int rechts = 0;
  int unten = 0;
  friend bool operator==(const Auswahl&, const Auswahl&) = default;
};

class Form {
 public:
  virtual ~Form() = default;

  // Edit fields and labels, by the names in core/steuerelemente.h.
  virtual std::string Text(std::string_view control) const = 0;
  virtual void SetText(std::string_view control, std::string_view text) = 0;

  // Grid cells, (column, row), of the grids named in core/steuerelemente.h.
  virtual std::string Zelle(std::string_view grid, int col, int row) const = 0;
  virtual void SetZelle(std::string_view grid, int col, int row, std::string_view text) = 0;

  // Hiding a row takes it out of view; showing it gives it its height of 20 again.
  virtual bool ZeileSichtbar(std::string_view grid, int row) const = 0;
  virtual void SetZeileSichtbar(std::string_view grid, int row, bool sichtbar) = 0;

  // Selection: a rectangle of cells, or none (no current cell, nothing highlighted).
  virtual std::optional<Auswahl> Markierung(std::string_view grid) const = 0;
  virtual void SetMarkierung(std::string_view grid, std::optional<Auswahl> auswahl) = 0;

  // Every modal box and dialog goes through this seam.
  virtual Dialogs& Dialoge() = 0;

  void Meldung(const std::string& text) { Dialoge().Meldung(text); }
};

}  // namespace tarolin
