#include "files/pfad.h"

#include <sys/stat.h>

#include "files/systemaufrufe.h"

namespace tarolin {

namespace {

// The separators between folder and name: on Windows also the backslash, and a drive letter
// ("C:") stands before the first folder.
#ifdef _WIN32
constexpr std::string_view kTrenner = "/\\";
#else
constexpr std::string_view kTrenner = "/";
#endif

// The length of the drive ("C:") at the start of a Windows path, else 0.
std::size_t Laufwerk(std::string_view pfad) {
#ifdef _WIN32
  const bool buchstabe =
      !pfad.empty() && ((pfad[0] >= 'A' && pfad[0] <= 'Z') || (pfad[0] >= 'a' && pfad[0] <= 'z'));
  if (buchstabe && pfad.size() >= 2 && pfad[1] == ':') return 2;
#else
  (void)pfad;
#endif
  return 0;
}

}  // namespace

std::string OhneOrdner(std::string_view pfad) {
  pfad.remove_prefix(Laufwerk(pfad));
  const auto schnitt = pfad.find_last_of(kTrenner);
  return std::string(schnitt == std::string_view::npos ? pfad : pfad.substr(schnitt + 1));
}

std::string Ordner(std::string_view pfad) {
  const std::size_t laufwerk = Laufwerk(pfad);
  const auto schnitt = pfad.find_last_of(kTrenner);
  if (schnitt == std::string_view::npos || schnitt < laufwerk) {
    // "C:name" lies in the current folder of drive C.
    return laufwerk > 0 ? std::string(pfad.substr(0, laufwerk)) : ".";
  }
  // The root keeps its separator: "/", "C:/", "C:\".
  if (schnitt == laufwerk) return std::string(pfad.substr(0, laufwerk + 1));
  return std::string(pfad.substr(0, schnitt));
}

bool OrdnerVorhanden(std::string_view pfad) {
  Dateistatus st{};
  return PfadStatus(Ordner(pfad), st) == 0 && S_ISDIR(st.st_mode);
}

bool Vorhanden(std::string_view pfad) {
  Dateistatus st{};
  const std::string name(pfad);
  if (PfadStatus(name, st) == 0) return true;
#ifndef _WIN32
  struct stat link {};
  if (::lstat(name.c_str(), &link) == 0) return true;
#endif
  return false;
}

std::string MitEndung(std::string pfad, std::string_view endung) {
  const auto name = pfad.find_last_of(kTrenner);
  const auto punkt = pfad.find_last_of('.');
  if (punkt == std::string::npos || (name != std::string::npos && punkt < name)) pfad += endung;
  return pfad;
}

}  // namespace tarolin
