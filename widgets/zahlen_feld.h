// The number field of the windows beyond the main window. It takes the characters of a number
// in the exponent form too ("1e3" is 1000, "2.5E-1" is 0.25); a "," becomes ".". A typed
// character that cannot stand in a number is refused visibly: the field beeps and says so
// under it (Hinweis), instead of dropping the key unseen and leaving another number ("1x9" is
// never quietly 19). Typed or pasted text that is not one complete number ("1e", "1.2.3") stays
// as typed, is shown in red with a tip saying so, and has no value (Zahl).
#pragma once

#include <QLineEdit>
#include <optional>

#include "core/zahlen.h"

namespace tarolin {

// Applies the character rule to `text` in place: true when every character may stand in a
// number (a "," is then a "."), false when one may not.
bool ZahlenText(QString& text);

// The tip of a field whose text is no complete number, and the note for a refused key
// (%1 the character).
inline constexpr const char* kKeineVollstaendigeZahl =
    "Keine vollständige Zahl. Zahlen schreiben sich wie 12.5, -3 oder 1e3.";
inline constexpr const char* kZeichenAbgelehnt =
    "„%1“ kann in keiner Zahl stehen. Zahlen schreiben sich wie 12.5, -3 oder 1e3.";

// The text a field shows for a value: with `dezimalen` places when that text gives `wert` back
// exactly, otherwise (and for dezimalen < 0) the fewest digits that do. So a value shown and
// read back unchanged is never altered.
QString FeldText(float wert, int dezimalen = -1);

class ZahlenFeld : public QLineEdit {
 public:
  // `name` is the accessible name, heard by a screen reader with the field's text.
  explicit ZahlenFeld(const QString& name, QWidget* parent = nullptr);

  // The text as a number: 0 for an empty text, as in the main window, and for "-0"; nothing
  // for a text that is not one complete number.
  std::optional<Real> Zahl() const;
  // The text as the main window reads its fields (ParseReal), also when it is incomplete.
  Real Wert() const;
  // What the field last said about a refused key; empty once the text changes again.
  const QString& Hinweis() const { return hinweis_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Kennzeichnen();

  QString hinweis_;
};

}  // namespace tarolin
