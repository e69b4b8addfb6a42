// The number field of the windows beyond the main window: typed and pasted text alike may hold
// only the characters of a number, a "," becomes ".", and the value is read as the main window
// reads its fields (ParseReal).
#pragma once

#include <QLineEdit>

#include "core/zahlen.h"

namespace tarolin {

// Applies the number rule to `text` in place: true when every character may stand in a number
// (a "," is then a "."), false when one may not.
bool ZahlenText(QString& text);

class ZahlenFeld : public QLineEdit {
 public:
  // `name` is the accessible name, heard by a screen reader with the field's text.
  explicit ZahlenFeld(const QString& name, QWidget* parent = nullptr);

  // The text as a number; 0 for an empty text, as in the main window.
  Real Wert() const;
};

}  // namespace tarolin
