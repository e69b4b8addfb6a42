// Splitting file paths ('/' separated, as the dialogs hand them over; on Windows also '\\',
// after a drive letter such as "C:", as typed on a command line).
#pragma once

#include <string>
#include <string_view>

namespace tarolin {

// The name after the last separator, or the whole path.
std::string OhneOrdner(std::string_view pfad);

// The folder of a path: "." for a bare name, "/" (or "C:/") for a name in the root.
std::string Ordner(std::string_view pfad);

// True when the folder of `pfad` exists and is a folder.
bool OrdnerVorhanden(std::string_view pfad);

// True when something has this name: a file, a folder, or a symbolic link (also one that
// points nowhere).
bool Vorhanden(std::string_view pfad);

// The path with `endung` (e.g. ".dam") appended when its name has no point at all.
std::string MitEndung(std::string pfad, std::string_view endung);

}  // namespace tarolin
