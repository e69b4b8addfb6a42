// An open POSIX file descriptor, closed when the scope ends (error paths included). The file
// code works on descriptors rather than QFile because its messages depend on the system's
// error code, which QFile does not report.
#pragma once

#include <unistd.h>

#include <utility>

namespace tarolin {

class Deskriptor {
 public:
  explicit Deskriptor(int fd = -1) : fd_(fd) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  ~Deskriptor() { Schliessen(); }

  int get() const { return fd_; }
  // Hands the descriptor back; the guard no longer closes it.
  int Loslassen() { return std::exchange(fd_, -1); }
  void Schliessen() {
    if (fd_ >= 0) ::close(Loslassen());
  }
  void Uebernehmen(int fd) {
    Schliessen();
    fd_ = fd;
  }

 private:
  int fd_;
};

}  // namespace tarolin
