// Whole-file reading and replacing with the system's error codes kept (see file_errors.h).
// A file is open only inside one call.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarolin {

// Reads the file in blocks and hands each to `block` until the file ends or `block` returns
// false. Throws Fehler with the message of file_errors.h on any failure.
void DateiLesen(const std::string& pfad, const std::function<bool(std::string_view)>& block);

// Replaces the file at `pfad` (or creates it) with `inhalt`, all or nothing: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and only then is it renamed over
// the target. On any failure the old file stays exactly as it was, the temporary file is
// removed, and Fehler is thrown. A write-protected target is refused as the system would
// refuse writing into it. A symbolic link is followed: the file it points to is replaced.
// The mode of an existing file is kept.
void DateiErsetzen(const std::string& pfad, std::string_view inhalt);

}  // namespace tarolin
