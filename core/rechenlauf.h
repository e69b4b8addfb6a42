// "Rechnen": the whole calculation run, from the input texts to every result the window shows.
#pragma once

#include <string_view>

#include "core/empfehlung.h"
#include "core/form.h"
#include "core/texte.h"
#include "core/zustand.h"

namespace tarolin {

// The message for a missing or too small station count.
inline constexpr std::string_view kAnzahlMin =
    QT_TRANSLATE_NOOP("Tarolin", "Anzahl der Trapeze min. 1");

void Button1MouseDown(Zustand& z, Form& form);

// The result labels of a canard (Abstand < 0), which the three methods do not know: Label36
// "( Ente )", Label18 the recommended neutral point (the lattice's, of the whole model) and the
// CG labels at a tailed model's margins from it; without lattice figures the CG labels stay empty
// and Label36 says why. The run writes it without lattice; the published run, once it has the
// lattice, writes it again (with the recommendation of core/empfehlung.h).
void EnteAnzeige(const Zustand& z, Form& form, const Empfehlung& e);

}  // namespace tarolin
