// The German messages for failed file operations, from the system's error code (errno).
#pragma once

#include <string>

namespace tarolin {

// The message for error `fehlerNr` on the file `pfad`:
//   missing file                      "Datei nicht gefunden"
//   missing folder, invalid name      "Ungültiger Dateiname"
//   too many open files               "Zu viele geöffnete Dateien"
//   no permission, read-only, folder  "Dateizugriff verweigert"
//   disk or quota full                "Zu wenig Speicherplatz"
//   anything else                     "E/A-Fehler <fehlerNr>"
// ENOENT is told apart by looking at the folder of `pfad`: if it exists, the file is missing.
std::string Dateifehlertext(int fehlerNr, const std::string& pfad);

// Throws Fehler with that message.
[[noreturn]] void Dateifehler(int fehlerNr, const std::string& pfad);

}  // namespace tarolin
