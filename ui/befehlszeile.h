// The command line: `tarolin [MODELL.dam]`, with --help, --version and --sprache de|en. Qt's own
// options
// (-platform, -style, -geometry, ...) are taken out by QApplication before this sees the rest;
// the help, the version and a wrong option are answered before, without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

// The arguments without Qt's own options (-platform offscreen, -style=fusion, --reverse, ...),
// for reading the command line before QApplication exists. Nothing when an argument looks like
// an option of Qt's that this list does not know (a word after a single dash): the command line
// is then left to QApplication and read after it.
std::optional<QStringList> OhneQtOptionen(const QStringList& argumente);

}  // namespace tarolin
