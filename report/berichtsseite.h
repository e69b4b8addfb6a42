// The printed report as data: the ordered list of texts that make up its one page. Drawing the
// list on a printer is the job of druckauftrag.h; this part needs no windowing toolkit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/empfehlung.h"
#include "core/form.h"
#include "core/zustand.h"

namespace tarolin {

enum class Schriftstil { Normal, Fett, FettUnterstrichen };

// One text of the page. Units are 0.1 mm; the origin is the top-left corner of the printable
// area, y grows downwards. (x, y) is the top-left corner of the text's first character cell and
// `hoehe` the cell height (ascent plus descent), not the em size. `zeile` is the line number n of
// the 5 mm line pitch, y = 100 + 50 n.
struct Platzierung {
  int zeile = 0;
  int x = 0;
  int y = 0;
  int hoehe = 0;
  Schriftstil stil = Schriftstil::Normal;
  std::string text;  // UTF-8, drawn as it is; an empty text leaves its place blank
  // The widest the text may be drawn, 0 for no limit. A wider text is drawn whole in a smaller
  // font, at the same top-left corner.
  int breite = 0;
  // A text of the program (German, printed in the user's language), or the user's data (the
  // model's and the airfoil's names, the typed and computed cells), printed as it is even when
  // it happens to read like a text of the program.
  bool programmtext = true;
  friend bool operator==(const Platzierung&, const Platzierung&) = default;
};

// The page for the window's current texts and the results the last calculation run stored, in
// drawing order: line by line, each line left to right. A stored distance greater than zero
// gives the layout of a model with a tail (with the trim table), zero the flying-wing layout. A
// negative distance (a canard) gives the flying-wing layout with the canard's neutral point and
// CG range from `empfehlung` (the published run's, with the lattice; without it the run's own,
// which knows no lattice and leaves them blank with a line saying why).
std::vector<Platzierung> Berichtsseite(const Zustand& z, const Form& form,
                                       const std::optional<Empfehlung>& empfehlung = std::nullopt);

// The first n characters (code points) of a UTF-8 text; never splits a character.
std::string ErsteZeichen(const std::string& text, std::size_t n);

}  // namespace tarolin
