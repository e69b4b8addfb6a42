#include "files/dateifehler.h"

#include <cerrno>

#include "core/zahlen.h"
#include "files/pfad.h"

namespace tarolin {

std::string Dateifehlertext(int fehlerNr, std::string_view pfad) {
  switch (fehlerNr) {
    case ENOENT:
      return !pfad.empty() && OrdnerVorhanden(pfad) ? "Datei nicht gefunden"
                                                    : "Ungültiger Dateiname";
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EILSEQ:
      return "Ungültiger Dateiname";
    case EMFILE:
    case ENFILE:
      return "Zu viele geöffnete Dateien";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:  // a folder chosen as a file: the system refuses access to it as a file
      return "Dateizugriff verweigert";
    case ENOSPC:
#ifdef EDQUOT  // no disk quotas in the Windows C runtime
    case EDQUOT:
#endif
      return "Zu wenig Speicherplatz";
    default:
      return "E/A-Fehler " + std::to_string(fehlerNr);
  }
}

void Dateifehler(int fehlerNr, std::string_view pfad) {
  throw Fehler(Dateifehlertext(fehlerNr, pfad));
}

}  // namespace tarolin
