#include "modelfile/modell_dateien.h"

#include "core/steuerelemente.h"
#include "core/texte.h"
#include "core/zahlen.h"
#include "files/datei_ersetzen.h"
#include "files/offene_datei.h"
#include "files/pfad.h"
#include "modelfile/modell_datei.h"
#include "modelfile/modell_zusatz_datei.h"

namespace tarolin {

namespace {

constexpr const char* kOeffnenFilter =
    QT_TRANSLATE_NOOP("Tarolin", "Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*");
constexpr const char* kSpeichernFilter = QT_TRANSLATE_NOOP("Tarolin", "Modelldatei(*.dam)|*.dam");

void Leeren(Form& form, std::string_view grid, int vonSpalte, int bisSpalte, int bisZeile) {
  for (int row = 1; row <= bisZeile; ++row)
    for (int col = vonSpalte; col <= bisSpalte; ++col) form.SetZelle(grid, col, row, "");
}

}  // namespace

void ModellSchreiben(const Form& form, const std::string& pfad) {
  const QByteArray bytes = ModellBytes(TexteAusFormular(form));
  DateiErsetzen(pfad, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void ModellDateien::Neu1Click(Form& form, ModellZusatz& zusatz) {
  for (const char* edit : {kAnzahlFluegel, kAnzahlLeitwerk, kAbstand, kProfilname, kMomentenbeiwert,
                           kNullauftriebswinkel, kModellname})
    form.SetText(edit, "");
  Leeren(form, kFluegelGitter, 1, 3, 5);  // also the root's "-----" and "0"
  Leeren(form, kLeitwerkGitter, 1, 3, 3);
  Leeren(form, kErgebnisGitter, 2, 3, 4);
  Leeren(form, kTrimmGitter, 1, 12, 3);
  form.SetMarkierung(kTrimmGitter, std::nullopt);
  for (const char* label : {kNPSchenk, kNPAltenkirch, kNPRussow}) form.SetText(label, "");
  zusatz = ModellZusatz{};
  // The new model is no longer the one of the last file: "Speichern" asks for a name.
  modellName_.clear();
  zusatzAufbewahren_.clear();
  StandMerken(form, zusatz);
}

void ModellDateien::ffnen1Click(Form& form, ModellZusatz& zusatz) {
  const auto wahl =
      form.Dialoge().Oeffnen(DateiDialog{kOeffnenFilter, filterIndex_, "", oeffnenName_});
  if (!wahl) return;
  filterIndex_ = wahl->filterIndex;
  Laden(form, zusatz, wahl->pfad);
}

void ModellDateien::Laden(Form& form, ModellZusatz& zusatz, const std::string& pfad) {
  oeffnenName_ = pfad;
  // The whole file is read before any control changes, so a read error leaves the form as it was.
  ModellLeser leser;
  DateiLesen(oeffnenName_, [&](std::string_view block) { return leser.Weiter(block); });
  const ZusatzGelesen gelesen = ZusatzDateiLesen(oeffnenName_);
  if (const auto texte = leser.Abschluss()) TexteInsFormular(form, *texte);
  zusatz = gelesen.zusatz;
  modellName_ = pfad;
  zusatzAufbewahren_ = gelesen.Vollstaendig() ? std::string() : pfad;
  if (!gelesen.Vollstaendig())
    form.Dialoge().Warnung(kZusatzTitel, ZusatzMeldung(ZusatzPfad(pfad), gelesen));
  // The model counts as opened also when a count refuses: its texts are in the controls.
  try {
    KnickZeilenNachLaden(form);
  } catch (...) {
    StandMerken(form, zusatz);
    throw;
  }
  StandMerken(form, zusatz);
}

bool ModellDateien::Speichern1Click(Form& form, const ModellZusatz& zusatz) {
  if (modellName_.empty()) return Speichernunter1Click(form, zusatz);
  speichernName_ = modellName_;
  Schreiben(form, zusatz, modellName_);
  return true;
}

bool ModellDateien::Speichernunter1Click(Form& form, const ModellZusatz& zusatz) {
  std::string vorgabe = speichernName_;
  std::string pfad;
  for (;;) {
    const auto wahl =
        form.Dialoge().SpeichernUnter(DateiDialog{kSpeichernFilter, 1, "dam", vorgabe});
    if (!wahl) return false;
    // A name typed without extension gets ".dam", whatever the dialog did about it.
    pfad = MitEndung(wahl->pfad, ".dam");
    // Another model's file is replaced only when the user says so; its extras file goes with
    // it (and stands for it when only that one is left).
    const std::string zusatzPfad = ZusatzPfad(pfad);
    const std::string vorhanden = Vorhanden(pfad) ? pfad : Vorhanden(zusatzPfad) ? zusatzPfad : "";
    if (vorhanden.empty()) break;
    std::string frage = kErsetzenFrage;
    frage.replace(frage.find("%1"), 2, OhneOrdner(vorhanden));
    if (form.Dialoge().Frage(frage)) break;
    vorgabe = pfad;  // "Nein": the dialog again, at the name just refused
  }
  speichernName_ = pfad;
  Schreiben(form, zusatz, pfad);
  modellName_ = pfad;
  return true;
}

void ModellDateien::Schreiben(const Form& form, const ModellZusatz& zusatz,
                              const std::string& pfad) {
  // A value the extras file may not hold stops the save before anything is written.
  if (std::string p = ZusatzWertePruefen(zusatz); !p.empty()) throw Fehler(p);
  ModellSchreiben(form, pfad);
  if (pfad == zusatzAufbewahren_) {
    ZusatzAufbewahren(pfad);
    zusatzAufbewahren_.clear();
  }
  ZusatzSchreiben(zusatz, pfad);
  StandMerken(form, zusatz);
}

bool ModellDateien::AenderungenSichern(Form& form, const ModellZusatz& zusatz) {
  if (!Geaendert(form, zusatz)) return true;
  switch (form.Dialoge().Speichernfrage(kSpeichernFrage)) {
    case SpeichernAntwort::Verwerfen:
      return true;
    case SpeichernAntwort::Abbrechen:
      return false;
    case SpeichernAntwort::Speichern:
      break;
  }
  return Speichern1Click(form, zusatz);
}

void ModellDateien::StandMerken(const Form& form, const ModellZusatz& zusatz) {
  stand_ = TexteAusFormular(form);
  zusatzStand_ = zusatz;
}

bool ModellDateien::Geaendert(const Form& form, const ModellZusatz& zusatz) const {
  return TexteAusFormular(form) != stand_ || !(zusatz == zusatzStand_);
}

}  // namespace tarolin
