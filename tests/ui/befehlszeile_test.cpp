// The command line and Qt's German texts: parsing, the program started with options, a model
// named at start, and the buttons and context menus that Qt itself draws.
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <optional>

#include "support/testdaten.h"
#include "ui/befehlszeile.h"
#include "ui/qt_uebersetzung.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

// Qt's German texts loaded as the program loads them at start, and taken away afterwards so
// that the other tests see the application as they found it.
class MitQtUebersetzung : public ::testing::Test {
 protected:
  // The test stops here if the translations cannot be loaded, so the German-text checks below
  // never run against Qt's English texts.
  void SetUp() override { ASSERT_TRUE(QtUebersetzungLaden(*QCoreApplication::instance())); }
  void TearDown() override {
    // Every translator parented to the application object is uninstalled and then deleted;
    // removing it before deleting it means the application never keeps a pointer to a freed
    // translator.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
};

// Separators are skipped, so the list holds only the entries a user can read, in menu order.
QStringList Texte(const QList<QAction*>& actions) {
  QStringList texte;
  for (const QAction* a : actions)
    if (!a->isSeparator()) texte << a->text();
  return texte;
}

// Parsing is checked without starting anything: each case gives the words after the program name
// and the expected start flag, model path, exit code and a piece of the printed text.
TEST(Befehlszeile, ReadsAtMostOneModelAndTheTwoOptions) {
  struct Fall {
    QStringList argumente;
    bool starten;
    QString modell;
    int rueckgabe;
    QString ausgabeEnthaelt;
  };
  const Fall faelle[] = {
      {{}, true, {}, 0, {}},
      {{"modell.dam"}, true, "modell.dam", 0, {}},
      {{"/pfad/mit leerzeichen/ä.dam"}, true, "/pfad/mit leerzeichen/ä.dam", 0, {}},
      {{"--", "-minus.dam"}, true, "-minus.dam", 0, {}},
      {{"--version"}, false, {}, 0, "Tarolin 3.2\n"},
      {{"-v", "modell.dam"}, false, {}, 0, "Tarolin 3.2\n"},
      {{"--help"}, false, {}, 0, "[MODELL.dam]"},
      {{"-h"}, false, {}, 0, "Modelldatei, die beim Start geöffnet wird."},
      {{"--gibt-es-nicht"}, false, {}, 1, "gibt-es-nicht"},
      {{"a.dam", "b.dam"}, false, {}, 1, "nur eine Modelldatei"},
  };
  for (const auto& f : faelle) {
    // The program name is put in front as the first word, as the real command line has it.
    const Befehlszeile zeile = BefehlszeileLesen(QStringList{"tarolin"} + f.argumente);
    // The joined arguments label each failing expectation with its case.
    const auto wo = f.argumente.join(' ').toStdString();
    EXPECT_EQ(zeile.starten, f.starten) << wo;
    EXPECT_EQ(zeile.modell, f.modell) << wo;
    EXPECT_EQ(zeile.rueckgabe, f.rueckgabe) << wo;
    EXPECT_TRUE(zeile.ausgabe.contains(f.ausgabeEnthaelt))
        << wo << ": " << zeile.ausgabe.toStdString();
    // Only a refused command line points the user at "tarolin --help"; version and help output
    // must not.
    EXPECT_EQ(zeile.ausgabe.contains("tarolin --help"), f.rueckgabe != 0) << wo;
  }
}

// Qt's own options are removed with their values, whether the value follows as a separate word or
// after "=", and with one or two dashes; a one-dash word that is not on the list makes the result
// empty.
TEST(Befehlszeile, QtsOwnOptionsAreTakenOutBeforeTheWindowExists) {
  const std::pair<QStringList, std::optional<QStringList>> faelle[] = {
      {{"-platform", "offscreen", "--version"}, QStringList{"--version"}},
      {{"--platform", "xcb", "a.dam", "-style=fusion", "-reverse"}, QStringList{"a.dam"}},
      {{"-style", "fusion", "-stylesheet", "s.qss", "-h"}, QStringList{"-h"}},
      {{"--nein", "-v"}, QStringList{"--nein", "-v"}},
      {{"--", "-platform"}, QStringList{"--", "-platform"}},
      // A word after one dash that is not in Qt's list: left to QApplication.
      {{"-qdevicepixelratio", "2", "--version"}, std::nullopt},
  };
  // Rows that expect no list check only that none came back; the rest compare the remaining words.
  for (const auto& [argumente, rest] : faelle) {
    const auto ergebnis = OhneQtOptionen(QStringList{"tarolin"} + argumente);
    const auto wo = argumente.join(' ').toStdString();
    ASSERT_EQ(ergebnis.has_value(), rest.has_value()) << wo;
    if (rest) {
      EXPECT_EQ(*ergebnis, QStringList{"tarolin"} + *rest) << wo;
    }
  }
}

// The parser's built-in texts must come out translated: no English heading or option description
// may remain.
TEST_F(MitQtUebersetzung, HelpTextIsGermanThroughout) {
  const QString hilfe = BefehlszeileLesen({"tarolin", "--help"}).ausgabe;
  for (const char* englisch : {"Usage:", "Options:", "Arguments:", "Displays"})
    EXPECT_FALSE(hilfe.contains(englisch)) << englisch << " in\n" << hilfe.toStdString();
  EXPECT_TRUE(hilfe.contains("Zeigt diese Hilfe")) << hilfe.toStdString();
}

// The built program, with Qt's own -platform option before and after ours.
TEST(Programm, HonoursQtOptionsAndPrintsVersionAndHelp) {
  struct Fall {
    QStringList argumente;
    int rueckgabe;
    QString ausgabeEnthaelt;
  };
  // TAROLIN_PROGRAMM is the path of the built program; "-platform offscreen" comes before or after
  // the program's own option.
  const Fall faelle[] = {
      {{"-platform", "offscreen", "--version"}, 0, "Tarolin 3.2"},
      {{"--help", "-platform", "offscreen"}, 0, "[MODELL.dam]"},
      {{"-platform", "offscreen", "--nein"}, 1, "nein"},
  };
  for (const auto& f : faelle) {
    QProcess programm;
    programm.start(QStringLiteral(TAROLIN_PROGRAMM), f.argumente);
    // A program that does not finish within 20 seconds fails the case instead of hanging the test
    // run.
    ASSERT_TRUE(programm.waitForFinished(20000)) << f.argumente.join(' ').toStdString();
    // A refused option is reported on standard error; version and help go to standard output.
    const QString ausgabe = QString::fromLocal8Bit(f.rueckgabe ? programm.readAllStandardError()
                                                               : programm.readAllStandardOutput());
    EXPECT_EQ(programm.exitCode(), f.rueckgabe) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(f.ausgabeEnthaelt)) << ausgabe.toStdString();
  }
}

// In a plain terminal: no display, no platform chosen. The help, the version and a wrong option
// need no window system.
TEST(Programm, WithoutADisplayAnswersHelpAndVersionAndSaysInGermanThatTheWindowNeedsOne) {
#ifdef _WIN32
  GTEST_SKIP() << "unter Windows gibt es immer einen Bildschirm";
#endif
  struct Fall {
    QStringList argumente;
    int rueckgabe;
    QString ausgabe;
  };
  // A leading "DISPLAY=..." word is not passed to the program; the loop turns it into the
  // environment variable.
  const Fall faelle[] = {
      {{"--version"}, 0, "Tarolin 3.2"},
      {{"-v"}, 0, "Tarolin 3.2"},
      {{"--help"}, 0, "Zeigt diese Hilfe"},
      {{"--nein"}, 1, "nein"},
      // The window itself needs a display: said in German, status 1 (not Qt's abort).
      {{}, 1, "braucht eine grafische Oberfläche"},
      {{"modell.dam"}, 1, "Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"},
      {{"DISPLAY=:1999"}, 1, "Die Anzeige ist nicht erreichbar"},  // named but not there
  };
  // The three variables are removed, so the child process sees neither a display nor a chosen
  // platform.
  QProcessEnvironment ohne = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ohne.remove(name);
  // Each case is copied, so takeFirst below changes only the copy and not the table.
  for (auto f : faelle) {
    QProcess programm;
    QProcessEnvironment umgebung = ohne;
    if (!f.argumente.isEmpty() && f.argumente.front().startsWith("DISPLAY=")) {
      // mid(8) drops the eight characters of "DISPLAY=": "DISPLAY=:1999" sets DISPLAY to ":1999".
      umgebung.insert("DISPLAY", f.argumente.takeFirst().mid(8));
    }
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(TAROLIN_PROGRAMM), f.argumente);
    ASSERT_TRUE(programm.waitForFinished(20000)) << f.argumente.join(' ').toStdString();
    const QString aus = QString::fromLocal8Bit(programm.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(programm.readAllStandardError());
    // A normal exit rules out a crash or abort, which the exit code alone would not show.
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(programm.exitCode(), f.rueckgabe) << err.toStdString();
    EXPECT_TRUE((f.rueckgabe ? err : aus).contains(f.ausgabe)) << (aus + err).toStdString();
    // A successful run must leave standard error empty.
    if (f.rueckgabe == 0) {
      EXPECT_EQ(err, "");
    }
  }
}

class ModellAmStart : public FensterTest {
 protected:
  // The temporary folder and everything in it are removed when the test ends.
  QTemporaryDir ordner;
};

TEST_F(ModellAmStart, RelativeNameOpensTheModelAndSpeichernWritesThere) {
  const QString pfad = ordner.filePath("segler.dam");
  // The model is worked on as a copy, so saving never touches the shared test data.
  ASSERT_TRUE(QFile::copy(QString::fromStdString(testing::Testdaten("modelfile/voll.dam")), pfad));
  QFile original(pfad);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray inhalt = original.readAll();
  original.close();

  // The model is opened by a relative name from inside the temporary folder, and the old directory
  // is restored before saving, so the save only lands there if opening resolved the name against
  // the directory current at that moment.
  const QString vorher = QDir::currentPath();
  QDir::setCurrent(ordner.path());
  fenster.ModellOeffnen(QStringLiteral("segler.dam"));
  QDir::setCurrent(vorher);
  EXPECT_TRUE(fehler().empty());
  EXPECT_EQ(text("Edit7"), "Möwe € Ärger ß");
  EXPECT_EQ(text("Edit1"), "4");

  // Deleting the file first means whatever is read back was written by "Speichern"; equal bytes
  // show that saving reproduces the opened file unchanged.
  ASSERT_TRUE(QFile::remove(pfad));
  w<QAction>("Speichern1")->trigger();
  QFile gespeichert(pfad);
  ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
  EXPECT_EQ(gespeichert.readAll(), inhalt);
  EXPECT_TRUE(dialoge.eintraege.empty());  // no dialog: the open name is the save name
}

TEST_F(ModellAmStart, MissingOrInvalidNameGetsTheMessagesOfOeffnen) {
  const std::pair<QString, std::string> faelle[] = {
      {ordner.filePath("fehlt.dam"), "Datei nicht gefunden."},
      {ordner.filePath("kein/ordner.dam"), "Ungültiger Dateiname."},
      {ordner.path(), "Ungültiger Dateiname."},  // a folder, as the open dialog has it
  };
  for (const auto& [pfad, meldung] : faelle) {
    // Clearing the recorded dialogs keeps each case's message apart from the one before.
    dialoge.eintraege.clear();
    fenster.ModellOeffnen(pfad);
    EXPECT_EQ(fehler(), std::vector<std::string>{meldung}) << pfad.toStdString();
    // A failed open leaves the model name field empty.
    EXPECT_EQ(text("Edit7"), "");
  }
}

TEST_F(MitQtUebersetzung, QtsButtonsAndContextMenusAreGerman) {
  QMessageBox box;
  // These buttons come from Qt itself, so their German texts prove the translation is in use.
  box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel | QMessageBox::Discard);
  EXPECT_EQ(box.button(QMessageBox::Save)->text().toStdString(), "Speichern");
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "Abbrechen");

  QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");

  // The context menu of an edit field of the window itself.
  TestFenster t;
  // The caller owns the menu that createStandardContextMenu returns; the unique_ptr deletes it at
  // the end of the test.
  std::unique_ptr<QMenu> menue(t.edit("Edit7")->createStandardContextMenu());
  const QStringList texte = Texte(menue->actions());
  // The expected texts include Qt's "&" accelerator markers, because the action texts are compared
  // as they are stored.
  for (const char* deutsch : {"&Rückgängig", "Einf&ügen", "Alles auswählen"})
    EXPECT_TRUE(texte.join('|').contains(deutsch))
        << deutsch << " in " << texte.join('|').toStdString();
}

}  // namespace
}  // namespace tarolin::testing
