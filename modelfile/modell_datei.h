// The model file (.dam): the 29 input texts of the window, one per line, in Windows-1252 with
// CR LF after every line. Nothing computed is stored, and there is no header or version.
#pragma once

#include <QByteArray>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/form.h"
#include "files/zeilen_leser.h"

namespace tarolin {

inline constexpr int kModellZeilen = 29;

// The control behind one line: an edit field (spalte < 0) or a cell of a station grid.
struct ModellZeile {
  std::string_view control;  // an edit field or a station grid
  int spalte;
  int zeile;
  std::string_view bezeichnung;  // the field's German name for messages
};

// The lines in file order: grids column by column (spans, chords, offsets), rows ascending;
// the root's span placeholder (1, 1) is not stored, kink cells are stored whether used or not.
extern const std::array<ModellZeile, kModellZeilen> kModellZeilenfolge;

// The 29 texts in file order, UTF-8.
using ModellTexte = std::array<std::string, kModellZeilen>;

ModellTexte TexteAusFormular(const Form& form);
void TexteInsFormular(Form& form, const ModellTexte& texte);

// The bytes of a model file. A text that cannot be stored as one Windows-1252 line (a
// character outside the set, a line break, character 26) is refused with a Fehler that names
// the field and the character: a substitute would silently change the model.
QByteArray ModellBytes(const ModellTexte& texte);

// Reads a model file block by block. Lines end at CR, at CR LF, and at a lone LF; character 26
// ends the file. Lines are read in passes of 29 while the file is not at its end, so a longer
// file is read again from line 30 into the same controls: what remains is the last pass, whose
// lines beyond the end of the file are empty. Memory holds one pass, however long the file.
class ModellLeser {
 public:
  // Takes the next block of the file. Returns false once character 26 has ended the file.
  bool Weiter(std::string_view bytes);
  // The texts after the last pass, or nothing for a file without any line (an empty file).
  std::optional<ModellTexte> Abschluss();

 private:
  void ZeileFertig(std::string_view zeile);

  std::array<std::string, kModellZeilen> durchgang_;  // Windows-1252 bytes of the current pass
  ZeilenLeser leser_;
  unsigned long long zeilen_ = 0;  // lines completed so far
};

// The whole file at once (tests and fuzzing).
std::optional<ModellTexte> ModellLesen(std::string_view bytes);

// The kink rows after loading, from the loaded counts: all kink rows are shown, then the rows
// beyond the count are emptied and hidden. A count below 1 acts like 1; a count that is no
// integer is reported ("'%s' ist kein gültiger Integerwert") - the wing's before any row
// changes, the tail's after the wing rows are set. Row captions are not rewritten.
void KnickZeilenNachLaden(Form& form);

}  // namespace tarolin
