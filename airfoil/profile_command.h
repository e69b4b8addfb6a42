// The command of the button "Profildatei": reads an airfoil coordinate file chosen in the open
// dialog and writes the derived cm0 and a0 into Edit5 and Edit6.
#pragma once

#include <optional>
#include <string_view>

#include "airfoil/profile.h"
#include "core/form.h"

namespace tarolin {

inline constexpr std::string_view kProfilFilter =
    "Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro";
inline constexpr std::string_view kProfilProblem =
    "Fehlerhafte Profildaten !\rBitte Konventionen für\rProfildateien beachten.";

// Open dialog (the .koo filter preselected); the file is opened, Edit4 := the file's name, then
// the file is read: the points, the warning "Problem" for points that break the conventions,
// cm0 into Edit5 and a0 into Edit6. Returns the point table, nothing when the dialog was
// cancelled. A file that cannot be opened throws Fehler and changes nothing. Once it is open,
// an error goes to the error report and leaves what was already written; the table is then
// returned as far as it was read and computed. With fewer than two points Edit5 and Edit6 keep
// their text.
std::optional<ProfilDaten> Button2MouseDown(Form& form);

}  // namespace tarolin
