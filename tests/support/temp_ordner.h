// A temporary folder per test, removed with everything in it when the test ends.
#pragma once

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>

namespace tarolin::testing {

class TempOrdner {
 public:
  bool Gueltig() const { return dir_.isValid(); }
  // The path of `name` inside the folder.
  std::string Pfad(const std::string& name) const {
    return (dir_.path() + "/").toStdString() + name;
  }
  std::string Wurzel() const { return dir_.path().toStdString(); }
  // Writes a file with exactly these bytes and returns its path.
  std::string Datei(const std::string& name, const std::string& inhalt) const {
    const std::string pfad = Pfad(name);
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
  }

 private:
  QTemporaryDir dir_;
};

// All bytes of the file at `pfad` (empty if it cannot be read).
inline std::string Bytes(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void Schreiben(const std::string& pfad, const std::string& bytes) {
  std::ofstream(pfad, std::ios::binary) << bytes;
}

}  // namespace tarolin::testing
