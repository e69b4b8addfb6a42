/*
 * Opens a file for reading without blocking, uses fstat to refuse a folder and to note whether the
 * file is regular and how large it is, then reads it whole against a byte limit. DateiLesen
 * instead streams the file in blocks to a callback. Reads interrupted by a signal are retried in
 * both.
 */
#include "files/offene_datei.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "core/zahlen.h"
#include "files/dateifehler.h"
#include "files/systemaufrufe.h"

namespace tarolin {

OffeneDatei::OffeneDatei(const std::string& pfad)
    : pfad_(pfad), fd_(PfadOeffnen(pfad, Zugriff::LesenOhneWarten)) {
  // Dateifehler turns errno into the thrown Fehler, so the steps below run only on an open
  // descriptor.
  if (fd_.get() < 0) Dateifehler(errno, pfad_);
  Dateistatus info{};
  if (DeskriptorStatus(fd_.get(), info) != 0) Dateifehler(errno, pfad_);
  // Reading a folder's descriptor is refused by hand with EISDIR, so the message is the one the
  // system gives for a folder.
  if (S_ISDIR(info.st_mode)) Dateifehler(EISDIR, pfad_);
  regulaer_ = S_ISREG(info.st_mode);
  // Only a regular file's size is trusted; a pipe or device gets 0 and is read until its data
  // ends.
  groesse_ = regulaer_ ? static_cast<std::size_t>(info.st_size) : 0;
}

std::string OffeneDatei::AllesLesen(std::size_t grenze, std::string_view zuGross) {
  std::string bytes;
  if (regulaer_) {
    // A regular file over the limit fails before any byte is read.
    if (groesse_ > grenze) throw Fehler(std::string(zuGross));
    bytes.reserve(groesse_);
  }
  char puffer[65536];
  for (;;) {
    const ssize_t gelesen = ::read(fd_.get(), puffer, sizeof puffer);
    if (gelesen == 0) break;
    if (gelesen < 0) {
      if (errno == EINTR) continue;
      Dateifehler(errno, pfad_);
    }
    // Checked per block as well, because a non-regular file has no size. With grenze 100, 80 bytes
    // read and a block of 30, the total is 110 and this throws.
    if (bytes.size() + static_cast<std::size_t>(gelesen) > grenze)
      throw Fehler(std::string(zuGross));
    bytes.append(puffer, static_cast<std::size_t>(gelesen));
  }
  return bytes;
}

void DateiLesen(const std::string& pfad, const std::function<bool(std::string_view)>& block) {
  Deskriptor fd(PfadOeffnen(pfad, Zugriff::Lesen));
  if (fd.get() < 0) Dateifehler(errno, pfad);
  char puffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.get(), puffer, sizeof puffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      Dateifehler(errno, pfad);
    }
    if (n == 0 || !block(std::string_view(puffer, static_cast<std::size_t>(n)))) break;
  }
  // Closed by hand through Loslassen so a close error is reported; the guard's destructor would
  // drop it.
  if (::close(fd.Loslassen()) != 0 && errno != EINTR) Dateifehler(errno, pfad);
}

}  // namespace tarolin
