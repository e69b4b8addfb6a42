// The commands of the "Datei" menu that work on the model: "Neu", "Öffnen", "Speichern" and
// "Speichern unter". They copy the 29 input texts between the window and a model file and
// never touch the calculation's state. Errors are thrown as Fehler for the caller's default
// error report (Ausfuehren); a cancelled dialog is no error.
#pragma once

#include <string>

#include "core/form.h"

namespace tarolin {

class ModellDateien {
 public:
  // "Neu": empties the inputs, the geometry results and the trim table (and its selection) and
  // Label18 to Label20. Captions, kink-row visibility, the other result labels, Edit8 to
  // Edit10 and both file names stay.
  void Neu1Click(Form& form);
  // "Öffnen": the chosen file becomes the open name (also when it cannot be read), its texts
  // go into the controls, and the kink rows follow the loaded counts.
  void ffnen1Click(Form& form);
  // What "Öffnen" does once a file is chosen: also for a file named on the command line.
  void Laden(Form& form, const std::string& pfad);
  // "Speichern": writes to the file last opened, without a dialog; nothing before any "Öffnen".
  void Speichern1Click(Form& form);
  // "Speichern unter": writes to the chosen file, which becomes the dialog's next preset.
  void Speichernunter1Click(Form& form);

  const std::string& OeffnenName() const { return oeffnenName_; }
  const std::string& SpeichernName() const { return speichernName_; }

 private:
  std::string oeffnenName_;    // file last chosen in the open dialog
  std::string speichernName_;  // preset of the save dialog
  int filterIndex_ = 1;        // open dialog's filter from its last confirmed run
};

// Writes the model of the form to `pfad`, all or nothing (the old file survives any failure).
void ModellSchreiben(const Form& form, const std::string& pfad);

}  // namespace tarolin
