// The German messages of failed file operations, chosen by the system error code (errno).
// The texts are those the user knows from the program's file commands; a code without a text
// of its own shows as "E/A-Fehler <code>".
#pragma once

#include <string>
#include <string_view>

namespace tarolin {

// The message for a failed open, read or write that set `errnoValue`.
std::string DateiFehlertext(int errnoValue);

// As above for an operation on `pfad`: a missing file whose folder is missing too is an invalid
// name ("Ungültiger Dateiname"), not a missing file.
std::string DateiFehlertext(int errnoValue, std::string_view pfad);

}  // namespace tarolin
