/*
 * Creates a translator owned by the application, deletes it if qtbase_de fails to load, otherwise
 * installs it and reports whether that succeeded.
 */
#include "ui/qt_uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarolin {

bool QtUebersetzungLaden(QCoreApplication& app) {
  auto* qt = new QTranslator(&app);
  if (!qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qt;
    return false;
  }
  return QCoreApplication::installTranslator(qt);
}

}  // namespace tarolin
