// The command of the button "Profildatei": reads an airfoil coordinate file chosen in the open
// dialog and writes the derived cm0 and a0 into Edit5 and Edit6.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "airfoil/kontur_leser.h"
#include "airfoil/profile.h"
#include "core/dialogs.h"
#include "core/form.h"
#include "core/texte.h"

namespace tarolin {

inline constexpr std::string_view kProfilFilter = QT_TRANSLATE_NOOP(
    "Tarolin", "Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro");
inline constexpr std::string_view kProfilProblem = QT_TRANSLATE_NOOP(
    "Tarolin", "Fehlerhafte Profildaten !\rBitte Konventionen für\rProfildateien beachten.");

// The bytes of a file named `dateiName` (without folder; its ending gives the kind) read into
// the point table of `daten`, in whichever layout the content has (see kontur_leser.h); texts
// from the file are decoded from Windows-1252. Never throws for any content.
KonturBefund ProfilDateiLesen(std::string_view dateiName, std::string_view bytes,
                              ProfilDaten& daten);

// The command for any airfoil taken from a file (the main window's Edit4 to Edit6, or the tip
// airfoil of the flying-wing design): the same dialog, reading, messages and error reports as
// below. The three are handed over in the order and at the moments given there: the name shown
// for the file once it is open, then cm0, then a0, each as soon as it is computed, as numbers
// (ProfilWertText gives the texts Edit5 and Edit6 show).
struct ProfilFelder {
  std::function<void(const std::string&)> name;
  std::function<void(float)> cm0;
  std::function<void(float)> a0;
  // The name shown before: it comes back when the file gives no cm0 and a0, so that the name
  // shown belongs to the values shown.
  std::string bisherigerName;
};
std::optional<ProfilDaten> ProfilDateiLaden(Dialogs& dialoge, const ProfilFelder& felder);

// How "Profildatei" shows a file's figures: cm0 with four decimals in Edit5, a0 with three in
// Edit6 (padded on the left to the fields' widths).
enum class ProfilWert { Cm0, A0 };
std::string ProfilWertText(ProfilWert art, float wert);
// A file's figure as it is shown, so that what a window computes with is what it shows: the
// value of ProfilWertText's text, before it is narrowed to a float (so that the extras' limits
// see a value beyond the float's range); nothing for a text that is no number.
std::optional<double> ProfilWertGezeigt(ProfilWert art, float wert);

// Open dialog (the .koo filter preselected); the file is opened, Edit4 := the file's name, then
// the file is read: the points, the warning "Problem" for points that break the conventions,
// cm0 into Edit5 and a0 into Edit6. Returns the point table, nothing when the dialog was
// cancelled. A file that cannot be opened throws Fehler and changes nothing. A file that is no
// usable airfoil goes to the error report with the reason, which is also kept in
// `konturFehler`; Edit5 and Edit6 then keep their text, and Edit4 gets back its previous text,
// so that the name shown belongs to the cm0 and a0 shown. Once the file is open, any error goes
// to the error report and leaves what was already written (Edit4 back as before unless cm0 was
// written); the table is returned as far as it was read and computed.
std::optional<ProfilDaten> Button2MouseDown(Form& form);

}  // namespace tarolin
