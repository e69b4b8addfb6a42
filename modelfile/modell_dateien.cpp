#include "modelfile/modell_dateien.h"

#include "core/steuerelemente.h"
#include "files/datei_ersetzen.h"
#include "files/offene_datei.h"
#include "files/pfad.h"
#include "modelfile/modell_datei.h"

namespace tarolin {

namespace {

constexpr const char* kOeffnenFilter = "Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*";
constexpr const char* kSpeichernFilter = "Modelldatei(*.dam)|*.dam";

void Leeren(Form& form, std::string_view grid, int vonSpalte, int bisSpalte, int bisZeile) {
  for (int row = 1; row <= bisZeile; ++row)
    for (int col = vonSpalte; col <= bisSpalte; ++col) form.SetZelle(grid, col, row, "");
}

}  // namespace

void ModellSchreiben(const Form& form, const std::string& pfad) {
  const QByteArray bytes = ModellBytes(TexteAusFormular(form));
  DateiErsetzen(pfad, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void ModellDateien::Neu1Click(Form& form) {
  for (const char* edit : {kAnzahlFluegel, kAnzahlLeitwerk, kAbstand, kProfilname, kMomentenbeiwert,
                           kNullauftriebswinkel, kModellname})
    form.SetText(edit, "");
  Leeren(form, kFluegelGitter, 1, 3, 5);  // also the root's "-----" and "0"
  Leeren(form, kLeitwerkGitter, 1, 3, 3);
  Leeren(form, kErgebnisGitter, 2, 3, 4);
  Leeren(form, kTrimmGitter, 1, 12, 3);
  form.SetMarkierung(kTrimmGitter, std::nullopt);
  for (const char* label : {kNPSchenk, kNPAltenkirch, kNPRussow}) form.SetText(label, "");
}

void ModellDateien::ffnen1Click(Form& form) {
  const auto wahl =
      form.Dialoge().Oeffnen(DateiDialog{kOeffnenFilter, filterIndex_, "", oeffnenName_});
  if (!wahl) return;
  filterIndex_ = wahl->filterIndex;
  Laden(form, wahl->pfad);
}

void ModellDateien::Laden(Form& form, const std::string& pfad) {
  oeffnenName_ = pfad;
  // The whole file is read before any control changes, so a read error leaves the form as it was.
  ModellLeser leser;
  DateiLesen(oeffnenName_, [&](std::string_view block) { return leser.Weiter(block); });
  if (const auto texte = leser.Abschluss()) TexteInsFormular(form, *texte);
  KnickZeilenNachLaden(form);
}

void ModellDateien::Speichern1Click(Form& form) {
  speichernName_ = oeffnenName_;
  if (speichernName_.empty()) return;
  ModellSchreiben(form, speichernName_);
}

void ModellDateien::Speichernunter1Click(Form& form) {
  const auto wahl =
      form.Dialoge().SpeichernUnter(DateiDialog{kSpeichernFilter, 1, "dam", speichernName_});
  if (!wahl) return;
  // A name typed without extension gets ".dam", whatever the dialog did about it.
  speichernName_ = MitEndung(wahl->pfad, ".dam");
  ModellSchreiben(form, speichernName_);
}

}  // namespace tarolin
