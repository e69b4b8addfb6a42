// Qt's own texts (the buttons of its boxes and dialogs, the context menus of edit fields, the
// file and printer dialogs) in German when the program speaks German; in English they are
// built into Qt.
#pragma once

class QCoreApplication;

namespace tarolin {

// Loads Qt's German translations (qtbase_de from Qt's translations folder) into `app`, to be
// called before the first widget exists. Returns false when they are not installed; Qt's texts
// then stay English and the program works on.
bool QtUebersetzungLaden(QCoreApplication& app);

}  // namespace tarolin
