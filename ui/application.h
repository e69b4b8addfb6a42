// Start of the program: application title, main window, Info box, event loop.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ui/anwendungs_titel.h"

class QCoreApplication;
class QStyle;

namespace tarolin {

class MainWindow;

// The platform's usual style, for the whole application. Only the arrow of the menu bar's
// extension button (shown when the window is too narrow for the menu) is read when first drawn:
// reading it loads Qt's image format plugins, which start-up need not wait for.
QStyle* ProgrammStil();

// The language of every text: German (the source, nothing loaded but Qt's German texts for its
// own dialogs) or English (the program's translation; Qt's own texts are English built in).
enum class Sprache { Deutsch, Englisch };

// The language for a locale name as the environment gives it ("de_AT.UTF-8", "en_GB", "C"):
// German for every German locale and for C/POSIX (no locale chosen), English for any other.
Sprache SpracheFuerGebietsschema(const QString& name);

// The locale whose messages the user asked for: LC_ALL, LC_MESSAGES or LANG, the first one set
// (on Windows the user's locale); "C" when none is.
QString Gebietsschema();

// The language for the arguments (the program's name first): "--sprache de|en" (also
// "--language", "--sprache=en") chooses it, else the locale does. A value other than de and en
// is left to the command line (ui/befehlszeile.h), which refuses it.
Sprache SpracheWaehlen(const QStringList& argumente, const QString& gebietsschema);

// Installs the texts of `sprache` into `app` before the first widget exists. Either may be
// missing (Qt's German texts are a package of their own): the program then speaks German.
void SpracheLaden(QCoreApplication& app, Sprache sprache);

// Runs the program and returns its exit code: the language (SpracheWaehlen), the command line
// (ui/befehlszeile.h), the main window with the model named there. `gestartet` runs once the main
// window is shown, before the event loop (the start-up benchmark quits from there after the first
// paint).
int Starten(int argc, char** argv, const std::function<void(MainWindow&)>& gestartet = {});

}  // namespace tarolin
