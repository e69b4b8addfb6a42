#include "airfoil/profile_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/file_errors.h"
#include "core/numbers.h"

namespace tarolin {

namespace {

// A file of 100000 points takes a few megabytes; anything far beyond is not an airfoil.
constexpr std::size_t kHoechsteBytes = 64u << 20;

class Deskriptor {
 public:
  explicit Deskriptor(int fd) : fd_(fd) {}
  ~Deskriptor() { ::close(fd_); }
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string OhneOrdner(const std::string& pfad) {
  const auto schnitt = pfad.find_last_of('/');
  return schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
}

}  // namespace

std::string ProfildateiLesen(const std::string& pfad, const std::function<void()>& geoeffnet) {
  // Plain POSIX calls: the message depends on the system error code, which QFile does not
  // report.
  // Non-blocking, so that a pipe or device chosen by mistake cannot stall the window.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) Dateifehler(errno, pfad);
  Deskriptor datei(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) Dateifehler(errno, pfad);
  // A folder cannot be opened as a file.
  if (S_ISDIR(info.st_mode)) Dateifehler(EISDIR, pfad);
  geoeffnet();

  std::string bytes;
  if (S_ISREG(info.st_mode)) {
    if (static_cast<std::size_t>(info.st_size) > kHoechsteBytes) {
      throw Fehler(std::string(kZuGross));
    }
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  char puffer[65536];
  for (;;) {
    const ssize_t gelesen = ::read(fd, puffer, sizeof puffer);
    if (gelesen == 0) break;
    if (gelesen < 0) {
      if (errno == EINTR) continue;
      Dateifehler(errno, pfad);
    }
    if (bytes.size() + static_cast<std::size_t>(gelesen) > kHoechsteBytes) {
      throw Fehler(std::string(kZuGross));
    }
    bytes.append(puffer, static_cast<std::size_t>(gelesen));
  }
  return bytes;
}

void Button2MouseDown(Form& form, ProfilDaten* ausgabe) {
  const auto wahl = form.dialogs().Oeffnen(DateiDialog{std::string(kProfilFilter), 2, "", ""});
  if (!wahl) return;

  ProfilDaten lokal;
  ProfilDaten& daten = ausgabe != nullptr ? *ausgabe : lokal;
  daten = ProfilDaten{};
  const std::string dateiName = OhneOrdner(wahl->pfad);
  const std::string bytes = ProfildateiLesen(wahl->pfad, [&] {
    daten.name = AnzeigeName(dateiName);
    form.SetText("Edit4", daten.name);
  });
  ProfilLesen(dateiName, bytes, daten);

  if (ProfilFehlerhaft(daten)) {
    form.dialogs().Warnung("Problem", std::string(kProfilProblem));
    daten.warnungGezeigt = true;
  }
  // Fewer than two points leave no contour to interpolate.
  if (daten.LetzterPunkt < 1) return;

  form.SetText("Edit5", FormatFixed(Momentenbeiwert(daten), 6, 4));
  form.SetText("Edit6", FormatFixed(Nullauftriebswinkel(daten), 5, 3));
}

}  // namespace tarolin
