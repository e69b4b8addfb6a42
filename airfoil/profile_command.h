// The command of the button "Profildatei": reads an airfoil coordinate file chosen in the open
// dialog and writes the derived cm0 and a0 into Edit5 and Edit6.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "airfoil/profile.h"
#include "core/form.h"

namespace tarolin {

inline constexpr std::string_view kProfilFilter =
    "Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro";
inline constexpr std::string_view kProfilProblem =
    "Fehlerhafte Profildaten !\rBitte Konventionen für\rProfildateien beachten.";

// Open dialog (the .koo filter preselected), then Edit4 := the file's name, the points, the
// warning "Problem" for points that break the conventions, cm0 into Edit5 and a0 into Edit6.
// Cancelling changes nothing. Errors are thrown as Fehler and leave what was already written;
// with fewer than two points Edit5 and Edit6 keep their text. If `ausgabe` is given it
// receives what was read and computed, even when a later step fails.
void Button2MouseDown(Form& form, ProfilDaten* ausgabe = nullptr);

// The bytes of the file at `pfad`. `geoeffnet` runs once the file is open, before it is read.
// Throws Fehler with the file error message, or kZuGross for a file beyond any airfoil.
std::string ProfildateiLesen(const std::string& pfad, const std::function<void()>& geoeffnet);

}  // namespace tarolin
