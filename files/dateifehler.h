// The German messages for failed file operations, from the system's error code (errno).
#pragma once

#include <string>
#include <string_view>

namespace tarolin {

// The message for error `fehlerNr` on the file `pfad`:
//   missing file                      "Datei nicht gefunden"
//   missing folder, invalid name      "Ungültiger Dateiname" (also an empty name)
//   too many open files               "Zu viele geöffnete Dateien"
//   no permission, read-only, folder  "Dateizugriff verweigert"
//   disk or quota full                "Zu wenig Speicherplatz"
//   anything else                     "E/A-Fehler <fehlerNr>"
// ENOENT is told apart by looking at the folder of `pfad`: if it exists, the file is missing.
std::string Dateifehlertext(int fehlerNr, std::string_view pfad);

// Throws Fehler with that message.
[[noreturn]] void Dateifehler(int fehlerNr, std::string_view pfad);

}  // namespace tarolin
