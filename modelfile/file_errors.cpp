/*
 * Maps a system error code to a German message, and Dateifehler throws that message as Fehler.
 * ENOENT alone needs a look at the disk: a missing file in an existing folder is told apart from a
 * path whose folder does not exist.
 */
#include "modelfile/file_errors.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/numbers.h"

namespace tarolin {

namespace {

// The folder is everything before the last '/': "a.dam" checks ".", "/a.dam" checks "/",
// "x/y/a.dam" checks "x/y". Any stat failure counts as no folder.
bool OrdnerVorhanden(const std::string& pfad) {
  const auto schnitt = pfad.find_last_of('/');
  std::string ordner;
  if (schnitt == std::string::npos)
    ordner = ".";
  else if (schnitt == 0)
    ordner = "/";
  else
    ordner = pfad.substr(0, schnitt);
  struct stat st {};
  return ::stat(ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string Dateifehlertext(int fehlerNr, const std::string& pfad) {
  switch (fehlerNr) {
    case ENOENT:
      return !pfad.empty() && OrdnerVorhanden(pfad) ? "Datei nicht gefunden"
                                                    : "Ungültiger Dateiname";
    case ENOTDIR:
    case ENAMETOOLONG:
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
    case EDQUOT:
      return "Zu wenig Speicherplatz";
    default:
      return "E/A-Fehler " + std::to_string(fehlerNr);
  }
}

void Dateifehler(int fehlerNr, const std::string& pfad) {
  throw Fehler(Dateifehlertext(fehlerNr, pfad));
}

}  // namespace tarolin
