#include "files/dateifehler.h"

#include <cerrno>

#include "core/texte.h"
#include "core/zahlen.h"
#include "files/pfad.h"

namespace tarolin {

std::string Dateifehlertext(int fehlerNr, std::string_view pfad) {
  switch (fehlerNr) {
    case ENOENT:
      return !pfad.empty() && OrdnerVorhanden(pfad)
                 ? QT_TRANSLATE_NOOP("Tarolin", "Datei nicht gefunden")
                 : QT_TRANSLATE_NOOP("Tarolin", "Ungültiger Dateiname");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EILSEQ:
      return QT_TRANSLATE_NOOP("Tarolin", "Ungültiger Dateiname");
    case EMFILE:
    case ENFILE:
      return QT_TRANSLATE_NOOP("Tarolin", "Zu viele geöffnete Dateien");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:  // a folder chosen as a file: the system refuses access to it as a file
      return QT_TRANSLATE_NOOP("Tarolin", "Dateizugriff verweigert");
    case ENOSPC:
#ifdef EDQUOT  // no disk quotas in the Windows C runtime
    case EDQUOT:
#endif
      return QT_TRANSLATE_NOOP("Tarolin", "Zu wenig Speicherplatz");
    default:
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "E/A-Fehler %1"), {std::to_string(fehlerNr)});
  }
}

void Dateifehler(int fehlerNr, std::string_view pfad) {
  throw Fehler(Dateifehlertext(fehlerNr, pfad));
}

}  // namespace tarolin
