/*
 * Each call exists twice. On Windows, the UTF-8 path is turned into UTF-16 for the wide C runtime
 * and Win32 functions. Elsewhere, the call passes straight to POSIX. Both report failure as -1
 * with errno, and a Win32 error code is first mapped to an errno value. The Zugriff value picks
 * the open flags, and a value outside the enum gives EINVAL.
 */
#include "files/systemaufrufe.h"

#include <fcntl.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tarolin {

#ifdef _WIN32

namespace {

// UTF-8 to the UTF-16 of the Windows file functions. Malformed UTF-8 (never produced by the
// window or the dialogs) becomes an empty name, which the system refuses as invalid.
std::wstring Breit(const std::string& pfad) {
  if (pfad.empty()) return {};
  // The first call, with no buffer, only measures the UTF-16 length, and the second fills the
  // string. MB_ERR_INVALID_CHARS makes malformed input fail with 0 instead of substituting
  // characters.
  const int laenge = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, pfad.data(),
                                           static_cast<int>(pfad.size()), nullptr, 0);
  if (laenge <= 0) return {};
  std::wstring breit(static_cast<std::size_t>(laenge), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, pfad.data(), static_cast<int>(pfad.size()),
                        breit.data(), laenge);
  return breit;
}

// The errno a failed Win32 call stands for (the C runtime maps its own calls the same way).
int FehlerNr(DWORD fehler) {
  switch (fehler) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
      return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    default:
      // Any code not listed above is reported as EIO.
      return EIO;
  }
}

}  // namespace

int PfadOeffnen(const std::string& pfad, Zugriff zugriff) {
  const std::wstring name = Breit(pfad);
  // An empty name means either an empty path, which gets ENOENT as a POSIX open of "" would, or
  // malformed UTF-8, which gets EINVAL.
  if (name.empty()) {
    errno = pfad.empty() ? ENOENT : EINVAL;
    return -1;
  }
  switch (zugriff) {
    case Zugriff::Lesen:
    // Both reading modes open the same way here, since no non-blocking open flag is passed on
    // Windows.
    case Zugriff::LesenOhneWarten:
      return ::_wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    case Zugriff::NeuAnlegen:
      // _O_EXCL with _O_CREAT fails when the name exists, so an existing file is never
      // overwritten.
      return ::_wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                      _S_IREAD | _S_IWRITE);
  }
  // Reached only for a Zugriff value outside the enum.
  errno = EINVAL;
  return -1;
}

int PfadStatus(const std::string& pfad, Dateistatus& status) {
  const std::wstring name = Breit(pfad);
  if (name.empty()) {
    errno = pfad.empty() ? ENOENT : EINVAL;
    return -1;
  }
  return ::_wstat64(name.c_str(), &status);
}

int DeskriptorStatus(int fd, Dateistatus& status) {
  return ::_fstat64(fd, &status);
}

int AufDiePlatte(int fd) {
  return ::_commit(fd);
}

int SchreibrechtPruefen(const std::string& pfad) {
  // Mode 2 asks for write permission; a malformed name becomes empty and fails.
  return ::_waccess(Breit(pfad).c_str(), 2);
}

int Umbenennen(const std::string& von, const std::string& nach) {
  // The C runtime's rename refuses an existing target; MoveFileEx replaces it.
  if (::MoveFileExW(Breit(von).c_str(), Breit(nach).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  // MoveFileExW reports through GetLastError rather than errno, so the code is mapped.
  errno = FehlerNr(::GetLastError());
  return -1;
}

void Entfernen(const std::string& pfad) {
  ::_wunlink(Breit(pfad).c_str());
}

#else

int PfadOeffnen(const std::string& pfad, Zugriff zugriff) {
  switch (zugriff) {
    case Zugriff::Lesen:
      return ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    case Zugriff::LesenOhneWarten:
      // O_NONBLOCK lets opening a FIFO without a writer return at once instead of waiting.
      return ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    case Zugriff::NeuAnlegen:
      // O_EXCL makes the open fail with EEXIST when the name exists; 0666 is reduced by the umask.
      return ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  errno = EINVAL;
  return -1;
}

int PfadStatus(const std::string& pfad, Dateistatus& status) {
  return ::stat(pfad.c_str(), &status);
}

int DeskriptorStatus(int fd, Dateistatus& status) {
  return ::fstat(fd, &status);
}

int AufDiePlatte(int fd) {
  return ::fsync(fd);
}

int SchreibrechtPruefen(const std::string& pfad) {
  // The effective user, as opening for writing would be checked.
  return ::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS);
}

int Umbenennen(const std::string& von, const std::string& nach) {
  // POSIX rename replaces an existing target in one step within one file system.
  return ::rename(von.c_str(), nach.c_str());
}

void Entfernen(const std::string& pfad) {
  ::unlink(pfad.c_str());
}

#endif

}  // namespace tarolin
