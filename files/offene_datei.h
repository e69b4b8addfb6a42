// Reading files with the system's error codes kept (see files/dateifehler.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/deskriptor.h"

namespace tarolin {

// A file opened for reading. Opening does not block (a pipe or device chosen by mistake cannot
// stall the window) and refuses a folder as the system refuses access to it as a file.
// Throws Fehler with the file error message.
class OffeneDatei {
 public:
  explicit OffeneDatei(const std::string& pfad);

  // All bytes from here to the end. A file longer than `grenze` bytes throws Fehler(zuGross).
  std::string AllesLesen(std::size_t grenze, std::string_view zuGross);

 private:
  std::string pfad_;
  Deskriptor fd_;
  bool regulaer_ = false;
  std::size_t groesse_ = 0;
};

// Reads the file in blocks and hands each to `block` until the file ends or `block` returns
// false. Throws Fehler with the file error message on any failure.
void DateiLesen(const std::string& pfad, const std::function<bool(std::string_view)>& block);

}  // namespace tarolin
