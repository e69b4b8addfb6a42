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

namespace tarolin {

namespace {

// The file a path names, through a symbolic link if it is one (a dangling link stays itself).
std::string Ziel(const std::string& pfad) {
  struct stat st {};
  if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
  std::unique_ptr<char, decltype(&std::free)> echt(::realpath(pfad.c_str(), nullptr), &std::free);
  return echt ? std::string(echt.get()) : pfad;
}

std::string TemporaerName(const std::string& ordner, int nummer) {
  return ordner + "/.tarolin-" + std::to_string(::getpid()) + "-" + std::to_string(nummer) + ".tmp";
}

// Creates a new, empty, named temporary file in `ordner`; its name goes to `name`.
int TemporaerAnlegen(const std::string& ordner, std::string& name) {
  for (int nummer = 0;; ++nummer) {
    name = TemporaerName(ordner, nummer);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || nummer >= 1000) return fd;
  }
}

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
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
  if (vorhanden && S_ISDIR(alt.st_mode)) Dateifehler(EISDIR, ziel);
  // Renaming would replace a write-protected file; refuse it as opening it for writing would.
  if (vorhanden && ::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0)
    Dateifehler(errno, ziel);

  const std::string ordner = Ordner(ziel);
  const bool eigenschaften = vorhanden && S_ISREG(alt.st_mode);
  std::string temporaer;
  auto scheitern = [&](Deskriptor& fd, int fehlerNr) {
    fd.Schliessen();
    if (!temporaer.empty()) ::unlink(temporaer.c_str());
    Dateifehler(fehlerNr, ziel);
  };

  // First an unnamed file that gets its name only when complete and on the disk: a program
  // killed while writing leaves nothing behind.
  Deskriptor fd(::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (fd.get() >= 0) {
    if (eigenschaften) EigenschaftenUebernehmen(fd.get(), alt);
    if (!AllesSchreiben(fd.get(), inhalt) || ::fsync(fd.get()) != 0) scheitern(fd, errno);
    if (!Benennen(fd.get(), ordner, temporaer)) fd.Schliessen();
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    Dateifehler(errno, ziel);
  }
  // Where the file system has no unnamed files (or /proc is missing): a named one.
  if (temporaer.empty()) {
    Deskriptor benannt(TemporaerAnlegen(ordner, temporaer));
    if (benannt.get() < 0) {
      temporaer.clear();
      scheitern(benannt, errno);
    }
    if (eigenschaften) EigenschaftenUebernehmen(benannt.get(), alt);
    if (!AllesSchreiben(benannt.get(), inhalt) || ::fsync(benannt.get()) != 0)
      scheitern(benannt, errno);
    fd.Uebernehmen(benannt.Loslassen());
  }
  if (::close(fd.Loslassen()) != 0) scheitern(fd, errno);
  if (::rename(temporaer.c_str(), ziel.c_str()) != 0) scheitern(fd, errno);

  // Make the rename itself durable; the data is complete either way, so failures are ignored.
  Deskriptor verzeichnis(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (verzeichnis.get() >= 0) ::fsync(verzeichnis.get());
}

}  // namespace tarolin
