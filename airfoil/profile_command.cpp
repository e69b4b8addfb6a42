#include "airfoil/profile_command.h"

#include "core/fehlerbericht.h"
#include "core/zahlen.h"
#include "files/offene_datei.h"
#include "files/pfad.h"

namespace tarolin {

namespace {

// A file of 100000 points takes a few megabytes; anything far beyond is not an airfoil.
constexpr std::size_t kHoechsteBytes = 64u << 20;

}  // namespace

std::optional<ProfilDaten> Button2MouseDown(Form& form) {
  const auto wahl = form.dialogs().Oeffnen(DateiDialog{std::string(kProfilFilter), 2, "", ""});
  if (!wahl) return std::nullopt;

  OffeneDatei datei(wahl->pfad);
  const std::string dateiName = OhneOrdner(wahl->pfad);
  ProfilDaten daten;
  daten.name = AnzeigeName(dateiName);
  form.SetText("Edit4", daten.name);
  Ausfuehren(form, [&] {
    ProfilLesen(dateiName, datei.AllesLesen(kHoechsteBytes, kZuGross), daten);
    if (ProfilFehlerhaft(daten)) {
      form.dialogs().Warnung("Problem", std::string(kProfilProblem));
      daten.warnungGezeigt = true;
    }
    // Fewer than two points leave no contour to interpolate.
    if (daten.LetzterPunkt < 1) return;
    form.SetText("Edit5", FormatFixed(Momentenbeiwert(daten), 6, 4));
    form.SetText("Edit6", FormatFixed(Nullauftriebswinkel(daten), 5, 3));
  });
  return daten;
}

}  // namespace tarolin
