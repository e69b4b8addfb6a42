#include "files/datei_ersetzen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "files/dateifehler.h"
#include "files/deskriptor.h"
#include "files/pfad.h"
#include "files/systemaufrufe.h"

namespace tarolin {

namespace {

// The file a path names, through a symbolic link if it is one (a dangling link stays itself).
// Windows programs meet no symbolic links here: the path is the file.
std::string Ziel(const std::string& pfad) {
#ifdef _WIN32
  return pfad;
#else
  struct stat st {};
  if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
  std::unique_ptr<char, decltype(&std::free)> echt(::realpath(pfad.c_str(), nullptr), &std::free);
  return echt ? std::string(echt.get()) : pfad;
#endif
}

std::string TemporaerName(const std::string& ordner, int nummer) {
  return ordner + "/.tarolin-" + std::to_string(::getpid()) + "-" + std::to_string(nummer) + ".tmp";
}

// Creates a new, empty, named temporary file in `ordner`; its name goes to `name`.
int TemporaerAnlegen(const std::string& ordner, std::string& name) {
  for (int nummer = 0;; ++nummer) {
    name = TemporaerName(ordner, nummer);
    const int fd = PfadOeffnen(name, Zugriff::NeuAnlegen);
    if (fd >= 0 || errno != EEXIST || nummer >= 1000) return fd;
  }
}

#ifndef _WIN32
// Gives an unnamed file (O_TMPFILE) a temporary name in `ordner`. Needs /proc.
bool Benennen(int fd, const std::string& ordner, std::string& name) {
  const std::string quelle = "/proc/self/fd/" + std::to_string(fd);
  for (int nummer = 0; nummer <= 1000; ++nummer) {
    name = TemporaerName(ordner, nummer);
    if (::linkat(AT_FDCWD, quelle.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST) break;
  }
  name.clear();
  return false;
}

// Keeps owner and mode of the file being replaced, as far as allowed (changing the owner needs
// privileges; without them the new file is the user's own, as a fresh file would be).
void EigenschaftenUebernehmen(int fd, const struct stat& alt) {
  if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) errno = 0;
  if (::fchmod(fd, alt.st_mode & 07777) != 0) errno = 0;
}
#endif

bool AllesSchreiben(int fd, std::string_view inhalt) {
  while (!inhalt.empty()) {
    const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {  // the system stored nothing and gave no reason: the disk is full
      errno = ENOSPC;
      return false;
    }
    inhalt.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

void DateiErsetzen(const std::string& pfad, std::string_view inhalt) {
  const std::string ziel = Ziel(pfad);
  Dateistatus alt{};
  const bool vorhanden = PfadStatus(ziel, alt) == 0;
  if (vorhanden && S_ISDIR(alt.st_mode)) Dateifehler(EISDIR, ziel);
  // Renaming would replace a write-protected file; refuse it as opening it for writing would.
  if (vorhanden && SchreibrechtPruefen(ziel) != 0) Dateifehler(errno, ziel);

  const std::string ordner = Ordner(ziel);
  std::string temporaer;
  auto scheitern = [&](Deskriptor& fd, int fehlerNr) {
    fd.Schliessen();
    if (!temporaer.empty()) Entfernen(temporaer);
    Dateifehler(fehlerNr, ziel);
  };

  Deskriptor fd;
#ifndef _WIN32
  const bool eigenschaften = vorhanden && S_ISREG(alt.st_mode);
  // First an unnamed file that gets its name only when complete and on the disk: a program
  // killed while writing leaves nothing behind.
  fd.Uebernehmen(::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (fd.get() >= 0) {
    if (eigenschaften) EigenschaftenUebernehmen(fd.get(), alt);
    if (!AllesSchreiben(fd.get(), inhalt) || AufDiePlatte(fd.get()) != 0) scheitern(fd, errno);
    if (!Benennen(fd.get(), ordner, temporaer)) fd.Schliessen();
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    Dateifehler(errno, ziel);
  }
#endif

  // Where the file system has no unnamed files (or /proc is missing), and on Windows: a named
  // one.
  if (temporaer.empty()) {
    Deskriptor benannt(TemporaerAnlegen(ordner, temporaer));
    if (benannt.get() < 0) {
      temporaer.clear();
      scheitern(benannt, errno);
    }
#ifndef _WIN32
    if (eigenschaften) EigenschaftenUebernehmen(benannt.get(), alt);
#endif
    if (!AllesSchreiben(benannt.get(), inhalt) || AufDiePlatte(benannt.get()) != 0)
      scheitern(benannt, errno);
    fd.Uebernehmen(benannt.Loslassen());
  }
  if (::close(fd.Loslassen()) != 0) scheitern(fd, errno);
  if (Umbenennen(temporaer, ziel) != 0) scheitern(fd, errno);

#ifndef _WIN32
  // Make the rename itself durable; the data is complete either way, so failures are ignored.
  // (The move on Windows is written through by itself.)
  Deskriptor verzeichnis(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (verzeichnis.get() >= 0) ::fsync(verzeichnis.get());
#endif
}

}  // namespace tarolin
