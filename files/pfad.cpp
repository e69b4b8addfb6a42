#include "files/pfad.h"

#include <sys/stat.h>

namespace tarolin {

std::string OhneOrdner(std::string_view pfad) {
  const auto schnitt = pfad.find_last_of('/');
  return std::string(schnitt == std::string_view::npos ? pfad : pfad.substr(schnitt + 1));
}

std::string Ordner(std::string_view pfad) {
  const auto schnitt = pfad.find_last_of('/');
  if (schnitt == std::string_view::npos) return ".";
  if (schnitt == 0) return "/";
  return std::string(pfad.substr(0, schnitt));
}

bool OrdnerVorhanden(std::string_view pfad) {
  struct stat st {};
  return ::stat(Ordner(pfad).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string MitEndung(std::string pfad, std::string_view endung) {
  const auto name = pfad.find_last_of('/');
  const auto punkt = pfad.find_last_of('.');
  if (punkt == std::string::npos || (name != std::string::npos && punkt < name)) pfad += endung;
  return pfad;
}

}  // namespace tarolin
