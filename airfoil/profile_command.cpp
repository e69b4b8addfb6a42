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
    felder.cm0(Momentenbeiwert(daten));
    werteGeschrieben = true;
    felder.a0(Nullauftriebswinkel(daten));
  });
  // A refused file, or one whose cm0 could not be computed, leaves cm0 and a0 as they were:
  // Edit4 gets back the name they belong to.
  if (!werteGeschrieben) felder.name(felder.bisherigerName);
  return daten;
}

std::string ProfilWertText(ProfilWert art, float wert) {
  return art == ProfilWert::Cm0 ? FormatFixed(wert, 6, 4) : FormatFixed(wert, 5, 3);
}

std::optional<double> ProfilWertGezeigt(ProfilWert art, float wert) {
  std::string text = ProfilWertText(art, wert);
  text.erase(0, text.find_first_not_of(' '));
  const std::optional<Real> zahl = VollstaendigeZahl(text);
  if (!zahl) return std::nullopt;
  return static_cast<double>(*zahl + Real{0});  // no negative zero: the extras file drops it
}

std::optional<ProfilDaten> Button2MouseDown(Form& form) {
  return ProfilDateiLaden(
      form.Dialoge(),
      {[&](const std::string& t) { form.SetText(kProfilname, t); },
       [&](float w) { form.SetText(kMomentenbeiwert, ProfilWertText(ProfilWert::Cm0, w)); },
       [&](float w) { form.SetText(kNullauftriebswinkel, ProfilWertText(ProfilWert::A0, w)); },
       form.Text(kProfilname)});
}

}  // namespace tarolin
