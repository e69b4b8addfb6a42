/*
 * Turns a system error code into a German message for a failed file operation. The overload with a
 * path reports a missing file as an invalid name when its folder is missing or is not a folder.
 */
#include "airfoil/file_errors.h"

#include <sys/stat.h>

#include <cerrno>

namespace tarolin {

std::string DateiFehlertext(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return "Datei nicht gefunden";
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
    // A folder opened as a file: the desktop systems the users know call this access denied.
    case EISDIR:
      return "Dateizugriff verweigert";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "Zu wenig Speicherplatz";
    default:
      return "E/A-Fehler " + std::to_string(errnoValue);
  }
}

std::string DateiFehlertext(int errnoValue, std::string_view pfad) {
  if (errnoValue == ENOENT) {
    const auto schnitt = pfad.find_last_of('/');
    // A path without a slash, or whose only slash is the first character (a file in the root),
    // stays a missing file.
    if (schnitt != std::string_view::npos && schnitt > 0) {
      const std::string ordner(pfad.substr(0, schnitt));
      struct stat info {};
      // The folder is judged by stat: it must exist and be a directory.
      if (::stat(ordner.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return DateiFehlertext(ENOTDIR);
      }
    }
  }
  return DateiFehlertext(errnoValue);
}

}  // namespace tarolin
