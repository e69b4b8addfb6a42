#include "files/datei_ersetzen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>

#include "core/zahlen.h"
#include "support/temp_ordner.h"

namespace tarolin {
namespace {

using testing::Bytes;
using testing::Schreiben;
using testing::TempOrdner;

std::string Fehlertext(const std::function<void()>& aktion) {
  try {
    aktion();
  } catch (const Fehler& e) {
    return e.what();
  }
  return "";
}

QStringList Inhalt(const std::string& ordner) {
  return QDir(QString::fromStdString(ordner))
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A small tmpfs at `ordner`, mounted in a mount namespace of this test process alone, so it
// vanishes with the process. Returns false where the system allows no such mount.
bool TmpfsEinhaengen(const std::string& ordner, const char* optionen) {
  static bool eigenerNamensraum = false;
  if (!eigenerNamensraum) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
      if (::unshare(CLONE_NEWNS) != 0) return false;
    } else {
      // Without privileges: a user namespace of our own, mapped onto our own ids.
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    eigenerNamensraum = true;
  }
  return ::mount("tarolin-test", ordner.c_str(), "tmpfs", 0, optionen) == 0;
}

// Saving into a read-only folder (a read-only mount: root ignores permission bits).
TEST(DateiErsetzen, ReadOnlyFolderKeepsTheOldFile) {
  TempOrdner ordner;
  if (!TmpfsEinhaengen(ordner.Wurzel(), "size=64k"))
    GTEST_SKIP() << "no mount namespace for a read-only folder here";
  const std::string alt = ordner.Datei("alt.dam", "alt\r\n");
  ASSERT_EQ(
      ::mount("tarolin-test", ordner.Wurzel().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
      0);
  const std::string text = Fehlertext([&] { DateiErsetzen(alt, "neu\r\n"); });
  EXPECT_EQ(text, "Dateizugriff verweigert");
  EXPECT_EQ(Bytes(alt), "alt\r\n");
  ::umount2(ordner.Wurzel().c_str(), MNT_DETACH);
}

// Saving onto a full file system: the write fails, the old file and only it remains.
TEST(DateiErsetzen, FullDiskKeepsTheOldFileAndRemovesTheTemporaryFile) {
  TempOrdner ordner;
  if (!TmpfsEinhaengen(ordner.Wurzel(), "size=64k"))
    GTEST_SKIP() << "no mount namespace for a small file system here";
  const std::string alt = ordner.Datei("alt.dam", "alt\r\n");
  {
    // Fill every remaining block.
    const int fd = ::open(ordner.Pfad("fuellung").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
  }
  const std::string text = Fehlertext([&] { DateiErsetzen(alt, std::string(8192, 'n')); });
  EXPECT_EQ(text, "Zu wenig Speicherplatz");
  EXPECT_EQ(Bytes(alt), "alt\r\n");
  EXPECT_EQ(Inhalt(ordner.Wurzel()), QStringList({"alt.dam", "fuellung"}));
  ::umount2(ordner.Wurzel().c_str(), MNT_DETACH);
}

// A write that fails midway for another reason (here the file size limit): "E/A-Fehler" with
// the system's code, the old file untouched, no temporary file left. Needs no privileges.
TEST(DateiErsetzen, WriteFailingMidwayKeepsTheOldFile) {
  TempOrdner ordner;
  const std::string alt = ordner.Pfad("alt.dam");
  const std::string altBytes = "alt\r\n";
  Schreiben(alt, altBytes);
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit grenze{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &grenze), 0);
  rlimit eng = grenze;
  eng.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
  const std::string text = Fehlertext([&] { DateiErsetzen(alt, std::string(1000, 'x')); });
  ::setrlimit(RLIMIT_FSIZE, &grenze);
  std::signal(SIGXFSZ, signal);
  EXPECT_EQ(text, "E/A-Fehler " + std::to_string(EFBIG));
  EXPECT_EQ(Bytes(alt), altBytes);
  EXPECT_EQ(Inhalt(ordner.Wurzel()), QStringList({"alt.dam"}));
}

// Without /proc an unnamed temporary file cannot be given a name; a named one takes its place.
TEST(DateiErsetzen, WithoutProcSavesThroughANamedTemporaryFile) {
  TempOrdner ordner;
  if (!TmpfsEinhaengen("/proc", "size=4k")) GTEST_SKIP() << "no mount namespace to hide /proc";
  const std::string pfad = ordner.Pfad("m.dam");
  Schreiben(pfad, "alt\r\n");
  const std::string text = Fehlertext([&] { DateiErsetzen(pfad, "neu\r\n"); });
  ::umount2("/proc", MNT_DETACH);
  EXPECT_EQ(text, "");
  EXPECT_EQ(Bytes(pfad), "neu\r\n");
  EXPECT_EQ(Inhalt(ordner.Wurzel()), QStringList({"m.dam"}));
}

TEST(DateiErsetzen, KeepsTheModeAndReplacesTheFileALinkPointsTo) {
  TempOrdner ordner;
  const std::string echt = ordner.Pfad("echt.dam");
  const std::string verweis = ordner.Pfad("verweis.dam");
  Schreiben(echt, "alt\r\n");
  ASSERT_EQ(::chmod(echt.c_str(), 0640), 0);
  ASSERT_EQ(::symlink("echt.dam", verweis.c_str()), 0);
  DateiErsetzen(verweis, "neu\r\n");
  EXPECT_EQ(Bytes(echt), "neu\r\n");
  struct stat st {};
  ASSERT_EQ(::lstat(verweis.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat(echt.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Inhalt(ordner.Wurzel()), QStringList({"echt.dam", "verweis.dam"}));
}

}  // namespace
}  // namespace tarolin
