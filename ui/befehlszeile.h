// The command line: `tarolin [MODELL.dam]`, with --help and --version. Qt's own options
// (-platform, -style, -geometry, ...) are taken out by QApplication before this sees the rest.
#pragma once

#include <QString>
#include <QStringList>

namespace tarolin {

struct Befehlszeile {
  // False when the program ends right away: after the help, the version or a wrong option.
  bool starten = true;
  QString modell;     // the model file to open at start, as typed; empty for none
  QString ausgabe;    // text for stdout (help, version) or, with rueckgabe != 0, for stderr
  int rueckgabe = 0;  // the exit code when the program does not start
};

// Reads the arguments (the program's name first) as QCoreApplication::arguments() gives them.
// Qt's translations should be loaded before, for the German headings of the help text.
Befehlszeile BefehlszeileLesen(const QStringList& argumente);

}  // namespace tarolin
