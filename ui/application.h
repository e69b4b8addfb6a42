// Start of the program: application title, main window, Info box, event loop.
#pragma once

#include <functional>

#include "ui/anwendungs_titel.h"

class QStyle;

namespace tarolin {

class MainWindow;

// The platform's usual style, for the whole application. Only the arrow of the menu bar's
// extension button (shown when the window is too narrow for the menu) is read when first drawn:
// reading it loads Qt's image format plugins, which start-up need not wait for.
QStyle* ProgrammStil();

// Runs the program and returns its exit code: Qt's German texts, the command line
// (ui/befehlszeile.h), the main window with the model named there. `gestartet` runs once the main
// window is shown, before the event loop (the start-up benchmark quits from there after the first
// paint).
int Starten(int argc, char** argv, const std::function<void(MainWindow&)>& gestartet = {});

}  // namespace tarolin
