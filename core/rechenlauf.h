// "Rechnen": the whole calculation run, from the input texts to every result the window shows.
#pragma once

#include <string_view>

#include "core/form.h"
#include "core/zustand.h"

namespace tarolin {

// The message for a missing or too small station count.
inline constexpr std::string_view kAnzahlMin = "Anzahl der Trapeze min. 1";

void Button1MouseDown(Zustand& z, Form& form);

}  // namespace tarolin
