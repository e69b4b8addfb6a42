/*
 * Tests that Dateifehlertext turns a system error number and a path into a German message. For
 * ENOENT the message depends on the path: a missing file whose folder exists reads "Datei nicht
 * gefunden", while a missing folder or an empty path reads "Ungültiger Dateiname". Codes without a
 * message of their own read "E/A-Fehler" followed by the number.
 */
#include "files/dateifehler.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace tarolin {
namespace {

TEST(Dateifehlertext, NamesTheCauseOfEachSystemError) {
  // mkdtemp creates a real folder, so "fehlt.dam" has a parent that exists, while "fehlt/x.dam"
  // does not.
  char vorlage[] = "/tmp/tarolin-fehlerXXXXXX";
  ASSERT_NE(::mkdtemp(vorlage), nullptr);
  const std::string ordner = vorlage;
  struct Fall {
    int fehlerNr;
    std::string pfad;
    const char* text;
  };
  const Fall faelle[] = {
      {ENOENT, ordner + "/fehlt.dam", "Datei nicht gefunden"},
      {ENOENT, ordner + "/fehlt/x.dam", "Ungültiger Dateiname"},
      {ENOENT, "gibt-es-nicht.dat", "Datei nicht gefunden"},  // relative: the working folder
      {ENOENT, "", "Ungültiger Dateiname"},
      {ENOTDIR, ordner + "/x", "Ungültiger Dateiname"},
      {ENAMETOOLONG, ordner + "/x", "Ungültiger Dateiname"},
      {ELOOP, "x", "Ungültiger Dateiname"},
      {EMFILE, "x", "Zu viele geöffnete Dateien"},
      {ENFILE, "x", "Zu viele geöffnete Dateien"},
      {EACCES, "x", "Dateizugriff verweigert"},
      {EPERM, "x", "Dateizugriff verweigert"},
      {EROFS, "x", "Dateizugriff verweigert"},
      {EISDIR, "x", "Dateizugriff verweigert"},
      {ENOSPC, "x", "Zu wenig Speicherplatz"},
      {EDQUOT, "x", "Zu wenig Speicherplatz"},
      {EIO, "x", "E/A-Fehler 5"},
      {EAGAIN, "x", "E/A-Fehler 11"},
      {EFBIG, "x", "E/A-Fehler 27"},
  };
  // Naming the number and the path shows which case failed.
  for (const auto& f : faelle)
    EXPECT_EQ(Dateifehlertext(f.fehlerNr, f.pfad), f.text) << f.fehlerNr << " " << f.pfad;
  ::rmdir(vorlage);
}

}  // namespace
}  // namespace tarolin
