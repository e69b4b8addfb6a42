// The commands of the "Datei" menu that work on the model: "Neu", "Öffnen", "Speichern" and
// "Speichern unter". They copy the 29 input texts between the window and a model file, and the
// model extras between their owner and the extras file beside it (modell_zusatz_datei.h); they
// never touch the calculation's state. Errors are thrown as Fehler for the caller's default
// error report (Ausfuehren); a cancelled dialog is no error.
#pragma once

#include <string>

#include "core/form.h"
#include "core/modell_zusatz.h"
#include "core/texte.h"
#include "modelfile/modell_datei.h"
#include "modelfile/modell_zusatz_datei.h"

namespace tarolin {

class ModellDateien {
 public:
  // "Neu": empties the inputs, the geometry results and the trim table (and its selection) and
  // Label18 to Label20. Captions, kink-row visibility, the other result labels, Edit8 to
  // Edit10 and both file names stay. The extras get their defaults.
  void Neu1Click(Form& form, ModellZusatz& zusatz);
  // "Öffnen": the chosen file becomes the open name (also when it cannot be read), its texts
  // go into the controls, and the kink rows follow the loaded counts.
  void ffnen1Click(Form& form, ModellZusatz& zusatz);
  // What "Öffnen" does once a file is chosen: also for a file named on the command line. Once
  // the model file is read, it is the model's own file, and the extras come from the file
  // beside it field by field: the defaults when there is none; a notice names every field that
  // got its default, and the next save keeps the old extras file (ZusatzAufbewahren).
  void Laden(Form& form, ModellZusatz& zusatz, const std::string& pfad);
  // "Speichern": writes to the model's own file without a dialog; a model that has none (after
  // "Neu", at start) is saved through "Speichern unter". The extras file follows the model
  // file. True when both were written.
  bool Speichern1Click(Form& form, const ModellZusatz& zusatz);
  // "Speichern unter": writes to the chosen file, which becomes the model's own file and the
  // dialog's next preset. An existing file is replaced only after the question kErsetzenFrage;
  // "Nein" brings the dialog back. True when the model was written (false for a cancelled
  // dialog).
  bool Speichernunter1Click(Form& form, const ModellZusatz& zusatz);

  // Asked before "Neu", "Öffnen" and ending: when the texts or the extras differ from the model
  // last opened, saved or newly started, asks whether to save them. "Speichern" saves as
  // "Speichern" does (through "Speichern unter" for a model without file). True when the
  // command may go on: nothing changed, the changes were discarded, or they were saved. A
  // cancelled question or dialog gives false; a failed save throws its Fehler.
  bool AenderungenSichern(Form& form, const ModellZusatz& zusatz);
  // Takes the current model as the one last opened, saved or newly started (the window at
  // start, after a model from the command line, and whenever the commands above say so).
  void StandMerken(const Form& form, const ModellZusatz& zusatz);
  bool Geaendert(const Form& form, const ModellZusatz& zusatz) const;

  // A model that came from elsewhere (an import) is not the model of the last file: like
  // after "Neu", "Speichern" asks for a name instead of replacing that file.
  void OhneEigeneDatei() {
    modellName_.clear();
    zusatzAufbewahren_.clear();
  }

  const std::string& OeffnenName() const { return oeffnenName_; }
  const std::string& SpeichernName() const { return speichernName_; }
  // The model's own file: last opened or last chosen in "Speichern unter", whichever came
  // later; empty at start and after "Neu".
  const std::string& ModellName() const { return modellName_; }

 private:
  // Writes the model file and then its extras file, and takes what was written as saved.
  void Schreiben(const Form& form, const ModellZusatz& zusatz, const std::string& pfad);

  std::string oeffnenName_;    // file last chosen in the open dialog
  std::string speichernName_;  // preset of the save dialog
  std::string modellName_;     // the model's own file
  // The model file whose extras file was not read completely: the next save to it keeps that
  // file before writing a new one. Empty when there is none.
  std::string zusatzAufbewahren_;
  int filterIndex_ = 1;       // open dialog's filter from its last confirmed run
  ModellTexte stand_{};       // the texts last opened, saved or newly started
  ModellZusatz zusatzStand_;  // and the extras with them
};

// Writes the model of the form to `pfad`, all or nothing (the old file survives any failure).
// The commands then write the extras file beside it (ZusatzSchreiben), likewise.
void ModellSchreiben(const Form& form, const std::string& pfad);

// The caption of the notice about an extras file that cannot be used.
inline constexpr char kZusatzTitel[] = "Tarolin";

// The question before "Speichern unter" replaces a file; %1 is the file's name.
inline constexpr char kErsetzenFrage[] =
    QT_TRANSLATE_NOOP("Tarolin", "Die Datei %1 existiert bereits. Soll sie ersetzt werden?");

// The question asked before a changed model would be lost.
inline constexpr char kSpeichernFrage[] = QT_TRANSLATE_NOOP(
    "Tarolin", "Das Modell wurde geändert. Sollen die Änderungen gespeichert werden?");

}  // namespace tarolin
