// The program's texts in the language chosen at start (ui/application.h). German is the source:
// with no translation loaded every function here gives the German text unchanged. English comes
// from translations/tarolin_en.ts, compiled by lrelease and embedded in this library.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

class QCoreApplication;

namespace tarolin {

// A German text of the program in the loaded language. The core hands finished texts to the
// seams (core/texte.h): a text that is no source text itself is matched against the templates
// with placeholders ("Anzahl der Trapeze max. %1"); the translated template is then filled with
// the values found, each of them translated in turn when it is a text of the program. Several
// sentences in a row that are each a text of the program are translated one by one. Anything
// else (numbers, names, file paths) comes back as it is.
QString Uebersetzt(std::string_view deutsch);

// Loads the program's English texts into `app`; false when they cannot be read.
bool EnglischLaden(QCoreApplication& app);

// `deutsch`, a text of the program, in English, read from the translation itself: for what the
// program says before its application exists or while it fails to start. The German text when
// the translation cannot be read.
QString EnglischVorDemStart(const char* deutsch);

// The German source texts as lupdate found them, and those of them with placeholders (%1 ..).
const QStringList& Quelltexte();
const QStringList& Vorlagen();

}  // namespace tarolin
