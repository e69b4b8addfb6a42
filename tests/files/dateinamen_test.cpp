// What the file code must do on every system, Windows included: names with umlauts and the
// bytes of a model file (CR LF, character 26) go to the disk and come back unchanged.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "core/zahlen.h"
#include "files/datei_ersetzen.h"
#include "files/offene_datei.h"
#include "support/temp_ordner.h"

namespace tarolin {
namespace {

using testing::TempOrdner;

// The bytes of a file, read through Qt (UTF-16 names on Windows), independent of the code tested.
std::string QtBytes(const std::string& pfad) {
  QFile datei(QString::fromStdString(pfad));
  if (!datei.open(QIODevice::ReadOnly)) return "<fehlt>";
  return datei.readAll().toStdString();
}

TEST(Dateinamen, UmlautNamesAreSavedReplacedAndReadUnderTheirOwnName) {
  TempOrdner ordner;
  ASSERT_TRUE(ordner.Gueltig());
  // CR LF and character 26 must not be translated or end the file early (binary mode).
  const std::string inhalt = std::string(
      "Höhenleitwerk\r\nZeile 2\n\x1a"
      "danach\r",
      26);
  for (const std::string name : {"Flügel.dam", "Größe ß.dam", "Ärger über Öl.dam"}) {
    const std::string pfad = ordner.Pfad(name);
    DateiErsetzen(pfad, "alt");
    DateiErsetzen(pfad, inhalt);  // replaces the existing file
    EXPECT_EQ(QtBytes(pfad), inhalt) << name;
    EXPECT_EQ(OffeneDatei(pfad).AllesLesen(1000, "zu groß"), inhalt) << name;
    std::string gelesen;
    DateiLesen(pfad, [&](std::string_view block) {
      gelesen.append(block);
      return true;
    });
    EXPECT_EQ(gelesen, inhalt) << name;
  }
  // The names on the disk are the names given, and no temporary file is left.
  const QStringList namen = QDir(QString::fromStdString(ordner.Wurzel()))
                                .entryList(QDir::Files | QDir::Hidden, QDir::Name);
  EXPECT_EQ(namen, QStringList({QStringLiteral("Flügel.dam"), QStringLiteral("Größe ß.dam"),
                                QStringLiteral("Ärger über Öl.dam")}));
}

#ifdef _WIN32
TEST(Dateinamen, WindowsPathsWithBackslashesAreSavedWhereTheyPoint) {
  TempOrdner ordner;
  ASSERT_TRUE(ordner.Gueltig());
  // As a command line hands it over: drive letter and backslashes.
  const std::string nativ =
      QDir::toNativeSeparators(QString::fromStdString(ordner.Pfad("Rückenflug.dam"))).toStdString();
  ASSERT_NE(nativ.find(":\\"), std::string::npos) << nativ;
  DateiErsetzen(nativ, "neu");
  DateiErsetzen(nativ, "neuer");
  EXPECT_EQ(QtBytes(ordner.Pfad("Rückenflug.dam")), "neuer");
  EXPECT_EQ(OffeneDatei(nativ).AllesLesen(100, "zu groß"), "neuer");
}
#endif

TEST(Dateinamen, MissingFileAndMissingFolderHaveTheirMessages) {
  TempOrdner ordner;
  ASSERT_TRUE(ordner.Gueltig());
  auto text = [](const std::string& pfad) {
    try {
      OffeneDatei datei(pfad);
    } catch (const Fehler& e) {
      return std::string(e.what());
    }
    return std::string("geöffnet");
  };
  EXPECT_EQ(text(ordner.Pfad("fehlt.dam")), "Datei nicht gefunden");
  EXPECT_EQ(text(ordner.Pfad("Ördner/fehlt.dam")), "Ungültiger Dateiname");
  EXPECT_EQ(text(ordner.Wurzel()), "Dateizugriff verweigert");  // a folder is no file
}

}  // namespace
}  // namespace tarolin
