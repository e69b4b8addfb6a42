#include "airfoil/profile_command.h"

#include "core/fehlerbericht.h"
#include "core/steuerelemente.h"
#include "core/texte.h"
#include "core/zahlen.h"
#include "files/offene_datei.h"
#include "files/pfad.h"

namespace tarolin {

namespace {

// A file of 100000 points takes a few megabytes; anything far beyond is not an airfoil.
constexpr std::size_t kHoechsteBytes = 64u << 20;

}  // namespace

KonturBefund ProfilDateiLesen(std::string_view dateiName, std::string_view bytes,
                              ProfilDaten& daten) {
  const TextLeser leser(bytes);
  return KonturLesen(ProfilArtVon(dateiName), leser.Zeilen(), daten, AnzeigeText);
}

std::optional<ProfilDaten> ProfilDateiLaden(Dialogs& dialoge, const ProfilFelder& felder) {
  const auto wahl = dialoge.Oeffnen(DateiDialog{std::string(kProfilFilter), 2, "", ""});
  if (!wahl) return std::nullopt;

  OffeneDatei datei(wahl->pfad);
  const std::string dateiName = OhneOrdner(wahl->pfad);
  ProfilDaten daten;
  daten.name = AnzeigeName(dateiName);
  felder.name(daten.name);
  bool werteGeschrieben = false;
  Ausfuehren(dialoge, [&] {
    const KonturBefund befund =
        ProfilDateiLesen(dateiName, datei.AllesLesen(kHoechsteBytes, kZuGross), daten);
    if (befund.problem) {
      dialoge.Warnung(QT_TRANSLATE_NOOP("Tarolin", "Problem"), std::string(kProfilProblem));
      daten.warnungGezeigt = true;
    }
    if (befund.fehler) {
      // No numbers from a file that is no airfoil: the view says why instead of drawing it.
      daten.konturFehler = *befund.fehler;
      throw Fehler(*befund.fehler);
    }
    daten.konturHinweis = befund.hinweis;
    felder.cm0(FormatFixed(Momentenbeiwert(daten), 6, 4));
    werteGeschrieben = true;
    felder.a0(FormatFixed(Nullauftriebswinkel(daten), 5, 3));
  });
  // A refused file, or one whose cm0 could not be computed, leaves cm0 and a0 as they were:
  // Edit4 gets back the name they belong to.
  if (!werteGeschrieben) felder.name(felder.bisherigerName);
  return daten;
}

std::optional<ProfilDaten> Button2MouseDown(Form& form) {
  return ProfilDateiLaden(form.Dialoge(),
                          {[&](const std::string& t) { form.SetText(kProfilname, t); },
                           [&](const std::string& t) { form.SetText(kMomentenbeiwert, t); },
                           [&](const std::string& t) { form.SetText(kNullauftriebswinkel, t); },
                           form.Text(kProfilname)});
}

}  // namespace tarolin
