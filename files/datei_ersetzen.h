// Replacing a whole file, all or nothing, with the system's error codes kept (see
// files/dateifehler.h). The model files and the image export both write through it.
#pragma once

#include <string>
#include <string_view>

namespace tarolin {

// Replaces the file at `pfad` (or creates it) with `inhalt`, all or nothing: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and only then is it renamed over
// the target. On any failure the old file stays exactly as it was, the temporary file is
// removed, and Fehler is thrown. A write-protected target is refused as the system would
// refuse writing into it. A symbolic link is followed: the file it points to is replaced.
// The mode of an existing file is kept.
void DateiErsetzen(const std::string& pfad, std::string_view inhalt);

}  // namespace tarolin
