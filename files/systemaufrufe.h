// The system calls of the file code, with UTF-8 paths on every system. Elsewhere these are the
// POSIX calls; on Windows the UTF-16 ("wide") functions of the C runtime and of Win32, so that
// names with umlauts reach the disk as typed, and files are always opened in binary mode (no
// CR LF translation, no end at character 26). Failures set errno as the POSIX calls would.
#pragma once

#include <sys/stat.h>

#include <string>

namespace tarolin {

#ifdef _WIN32
using Dateistatus = struct _stat64;
#else
using Dateistatus = struct stat;
#endif

enum class Zugriff {
  Lesen,            // read only
  LesenOhneWarten,  // read only; a pipe or device without a writer does not block the open
  NeuAnlegen,       // write only, a new file that must not exist yet (mode 0666 before umask)
};

// A descriptor for `pfad` (not inherited by started programs), or -1 with errno.
int PfadOeffnen(const std::string& pfad, Zugriff zugriff);
// stat() and fstat(): 0, or -1 with errno.
int PfadStatus(const std::string& pfad, Dateistatus& status);
int DeskriptorStatus(int fd, Dateistatus& status);
// Writes the file's data through to the disk: 0, or -1 with errno.
int AufDiePlatte(int fd);
// 0 when the caller may write to `pfad`, or -1 with errno (EACCES for a read-only file).
int SchreibrechtPruefen(const std::string& pfad);
// Gives `von` the name `nach`, replacing a file of that name in one step: 0, or -1 with errno.
int Umbenennen(const std::string& von, const std::string& nach);
// Removes the file `pfad`; failures are not reported.
void Entfernen(const std::string& pfad);

}  // namespace tarolin
