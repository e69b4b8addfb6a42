/*
 * Links the file commands to the exchange writers and reader. The CG for an export comes from the
 * last run's recommendation, and only when that run matched the planform. Export asks for a name
 * and replaces the file with the chosen writer's text. Import reads the whole file, maps it and
 * puts any model into the window. The remembered names and the import filter carry over from one
 * dialog to the next.
 */
#include "exchange/austausch_befehle.h"

#include "core/texte.h"
#include "core/waegung.h"
#include "exchange/avl_datei.h"
#include "exchange/xflr5_datei.h"
#include "exchange/xflr5_leser.h"
#include "files/datei_ersetzen.h"
#include "files/offene_datei.h"
#include "files/pfad.h"

namespace tarolin {

std::optional<Real> ExportSchwerpunkt(const GrundrissStand& stand,
                                      const std::optional<Empfehlung>& empfohlen,
                                      const AustauschModell& modell) {
  // A missing last run, a later failed run or a changed planform each give no CG, so an export
  // never names a figure computed from other inputs.
  if (!stand.letzter || stand.spaeterFehler || !GleicherGrundriss(modell, *stand.letzter))
    return std::nullopt;
  if (!empfohlen || !empfohlen->bereich) return std::nullopt;
  return BereichsMitte(*empfohlen->bereich);
}

bool AustauschDateien::Exportieren(Form& form, const AustauschModell& modell,
                                   Austauschformat format) {
  const bool xflr5 = format == Austauschformat::Xflr5;
  // This is a reference, so the name chosen below is what the next dialog of the same format
  // offers.
  std::string& name = xflr5 ? xflr5Name_ : avlName_;
  const auto wahl = form.Dialoge().Exportieren(
      DateiDialog{xflr5 ? kXflr5Filter : kAvlFilter, 1, xflr5 ? "xml" : "avl", name});
  if (!wahl) return false;
  name = MitEndung(wahl->pfad, xflr5 ? ".xml" : ".avl");
  DateiErsetzen(name, xflr5 ? Xflr5Text(modell) : AvlText(modell));
  return true;
}

bool AustauschDateien::Importieren(Form& form, ModellZusatz& zusatz) {
  const auto wahl =
      form.Dialoge().Importieren(DateiDialog{kXflr5OeffnenFilter, importFilter_, "", importName_});
  if (!wahl) return false;
  importFilter_ = wahl->filterIndex;
  importName_ = wahl->pfad;
  const std::string bytes =
      OffeneDatei(importName_)
          .AllesLesen(
              kXflr5Groesste,
              QT_TRANSLATE_NOOP("Tarolin", "Die Datei ist zu groß für ein XFLR5-Flugzeug."));
  const Xflr5Gelesen gelesen = Xflr5Lesen(bytes);
  const std::string meldung = Xflr5Meldung(gelesen, OhneOrdner(importName_));
  if (gelesen.modell) ModellInsFormular(*gelesen.modell, form, zusatz);
  // The message is shown whether or not the model was taken, so a mapped model can still report
  // what it leaves out.
  if (!meldung.empty()) form.Meldung(meldung);
  return gelesen.modell.has_value();
}

}  // namespace tarolin
