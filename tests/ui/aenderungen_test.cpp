// Nothing typed is lost without a question: "Neu", "Öffnen", "Ende" and the close box first ask
// about a changed model, through the recording dialogs.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "flighttest/flugerprobung_fenster.h"
#include "modelfile/modell_datei.h"
#include "modelfile/modell_dateien.h"
#include "support/testdaten.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

using Antwort = SpeichernAntwort;

// The four ways the window can drop its model; Schliessen is the close box rather than a menu
// action.
enum class Befehl { Neu, Oeffnen, Ende, Schliessen };
// The states of the model and the answer to the save question; SpeichernScheitert answers
// Speichern but removes the model's folder first.
enum class Fall { Unveraendert, Speichern, Verwerfen, Abbrechen, SpeichernScheitert };

// Names for SCOPED_TRACE, so a failure in the 4 × 5 loop says which combination it came from.
const char* Name(Befehl b) {
  switch (b) {
    case Befehl::Neu:
      return "Neu";
    case Befehl::Oeffnen:
      return "Öffnen";
    case Befehl::Ende:
      return "Ende";
    case Befehl::Schliessen:
      return "close box";
  }
  return "";
}

const char* Name(Fall f) {
  switch (f) {
    case Fall::Unveraendert:
      return "unchanged";
    case Fall::Speichern:
      return "changed, saved";
    case Fall::Verwerfen:
      return "changed, discarded";
    case Fall::Abbrechen:
      return "changed, cancelled";
    case Fall::SpeichernScheitert:
      return "changed, save fails";
  }
  return "";
}

// Reads a model file back through ModellLesen; nullopt when the file cannot be opened.
std::optional<ModellTexte> DateiTexte(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
  return ModellLesen(datei.readAll().toStdString());
}

void Ausloesen(TestFenster& t, Befehl befehl) {
  switch (befehl) {
    case Befehl::Neu:
      t.w<QAction>("Neu1")->trigger();
      break;
    case Befehl::Oeffnen:
      // "ffnen1" is the object name of the Öffnen action as it stands.
      t.w<QAction>("ffnen1")->trigger();
      break;
    case Befehl::Ende:
      t.w<QAction>("Ende2")->trigger();
      break;
    case Befehl::Schliessen:
      t.fenster.close();  // what the window's close box sends
      break;
  }
}

TEST(Aenderungen, EachCommandThatDropsTheModelAsksOnlyWhenItChanged) {
  // The file offered to Öffnen; its Edit7 text is the same as voll.dam's.
  const std::string anderes = Testdaten("modelfile/zwanzig_zeilen.dam");  // Edit7 "Möwe € Ärger ß"
  // What Edit7 holds once "x" has been typed into the opened model, checked right after typing.
  const std::string getippt = "Möwe € Ärger ßx";
  for (Befehl befehl : {Befehl::Neu, Befehl::Oeffnen, Befehl::Ende, Befehl::Schliessen}) {
    for (Fall fall : {Fall::Unveraendert, Fall::Speichern, Fall::Verwerfen, Fall::Abbrechen,
                      Fall::SpeichernScheitert}) {
      SCOPED_TRACE(std::string(Name(befehl)) + ", " + Name(fall));
      QTemporaryDir ordner;
      // The model lies in its own subfolder, so SpeichernScheitert can remove that folder and make
      // saving fail.
      ASSERT_TRUE(QDir(ordner.path()).mkdir("modelle"));
      const QString pfad = ordner.filePath("modelle/m.dam");
      ASSERT_TRUE(QFile::copy(QString::fromStdString(Testdaten("modelfile/voll.dam")), pfad));
      // The file's content before the command, to show later that only Speichern changes it.
      const auto original = DateiTexte(pfad);
      ASSERT_TRUE(original);

      TestFenster t;
      t.fenster.ModellOeffnen(pfad);
      // Opening must raise no box, so every entry counted later comes from the command.
      ASSERT_TRUE(t.dialoge.eintraege.empty());
      if (fall != Fall::Unveraendert) {
        t.inFeld("Edit7", "x");
        ASSERT_EQ(t.text("Edit7"), getippt);
      }
      // Answers are queued before the command; Unveraendert queues none because no question is
      // expected.
      if (fall == Fall::Speichern || fall == Fall::SpeichernScheitert)
        t.dialoge.fragenAntworten.push_back(Antwort::Speichern);
      if (fall == Fall::Verwerfen) t.dialoge.fragenAntworten.push_back(Antwort::Verwerfen);
      if (fall == Fall::Abbrechen) t.dialoge.fragenAntworten.push_back(Antwort::Abbrechen);
      // With the folder gone, saving fails; the window reports "Ungültiger Dateiname." and does
      // not go on with the command.
      if (fall == Fall::SpeichernScheitert) {  // the model's folder is gone
        ASSERT_TRUE(QDir(ordner.filePath("modelle")).removeRecursively());
      }
      // Queued in every case but taken only when Öffnen gets past the save question; otherwise it
      // stays unused.
      t.dialoge.antworten.push_back(DateiWahl{anderes, 1});  // for "Öffnen"

      Ausloesen(t, befehl);

      // The window asks exactly when something was typed and goes on unless the user cancels or
      // saving fails: Ende with Verwerfen goes on and hides the window, while Ende with Abbrechen
      // leaves it open.
      const bool gefragt = fall != Fall::Unveraendert;
      const bool weiter =
          fall == Fall::Unveraendert || fall == Fall::Speichern || fall == Fall::Verwerfen;
      EXPECT_EQ(t.dialoge.Texte(Art::Speichernfrage),
                gefragt ? std::vector<std::string>{kSpeichernFrage} : std::vector<std::string>{});
      EXPECT_EQ(t.fehler(), fall == Fall::SpeichernScheitert
                                ? std::vector<std::string>{"Ungültiger Dateiname."}
                                : std::vector<std::string>{});
      // Saving writes the typed model to the opened file; nothing else touches it.
      if (fall != Fall::SpeichernScheitert) {
        ModellTexte erwartet = *original;
        // Only Speichern may change the file, and only its first text, the one Edit7 shows.
        if (fall == Fall::Speichern) erwartet[0] = getippt;
        EXPECT_EQ(DateiTexte(pfad), erwartet);
      }
      // The command itself, or nothing at all.
      const bool oeffnenGezeigt = !t.dialoge.Texte(Art::Oeffnen).empty();
      // The Öffnen file dialog appears only when the command is Öffnen and it went ahead.
      EXPECT_EQ(oeffnenGezeigt, weiter && befehl == Befehl::Oeffnen);
      const bool beendet = befehl == Befehl::Ende || befehl == Befehl::Schliessen;
      // Ende and the close box hide the window only when the command went ahead.
      EXPECT_EQ(t.fenster.isVisible(), !(weiter && beendet));
      // Edit7 afterwards: the text it had when nothing ran, empty after Neu, and the other file's
      // text after Öffnen.
      std::string edit7 = fall == Fall::Unveraendert ? "Möwe € Ärger ß" : getippt;
      if (weiter && befehl == Befehl::Neu) edit7 = "";
      if (weiter && befehl == Befehl::Oeffnen) edit7 = "Möwe € Ärger ß";
      EXPECT_EQ(t.text("Edit7"), edit7);
    }
  }
}

// A model never saved has no file, so Speichern must first ask for a name; cancelling that dialog
// cancels Neu as well.
TEST(Aenderungen, AModelNeverOpenedIsSavedUnderANameAskedFor) {
  struct Fall {
    const char* name;
    bool nameGewaehlt;
  };
  for (const Fall& f : {Fall{"name chosen", true}, Fall{"name dialog cancelled", false}}) {
    SCOPED_TRACE(f.name);
    QTemporaryDir ordner;
    TestFenster t;
    t.inFeld("Edit7", "Segler");
    t.dialoge.fragenAntworten.push_back(Antwort::Speichern);
    if (f.nameGewaehlt)
      t.dialoge.antworten.push_back(DateiWahl{ordner.filePath("segler").toStdString(), 1});
    t.w<QAction>("Neu1")->trigger();

    // Exactly the save question and then the Save As dialog, and nothing else.
    ASSERT_EQ(t.dialoge.eintraege.size(), 2u);
    EXPECT_EQ(t.dialoge.eintraege[0].art, Art::Speichernfrage);
    EXPECT_EQ(t.dialoge.eintraege[1].art, Art::SpeichernUnter);
    const auto gespeichert = DateiTexte(ordner.filePath("segler.dam"));
    EXPECT_EQ(gespeichert.has_value(), f.nameGewaehlt);
    if (gespeichert) {
      EXPECT_EQ((*gespeichert)[0], "Segler");
    }
    EXPECT_EQ(QFile::exists(ordner.filePath("segler.tarolin.json")), f.nameGewaehlt);
    EXPECT_EQ(t.text("Edit7"), f.nameGewaehlt ? "" : "Segler");  // "Neu" ran, or nothing

    // Saved or newly started: the next command does not ask again.
    if (f.nameGewaehlt) {
      t.w<QAction>("Ende2")->trigger();
      EXPECT_FALSE(t.fenster.isVisible());
      // No new box: after saving and Neu the model counts as unchanged.
      EXPECT_EQ(t.dialoge.eintraege.size(), 2u);
    }
  }
}

// The flights of "Flugerprobung" are the model's extras: a typed one is a change, asked about.
TEST(Aenderungen, AFlightTypedInTheFlightTestWindowIsAChangeOfTheModel) {
  TestFenster t;
  t.w<QAction>("Flugerprobung1")->trigger();
  auto* erprobung = t.fenster.findChild<FlugerprobungFenster*>();
  ASSERT_NE(erprobung, nullptr);
  EXPECT_TRUE(erprobung->isVisible());
  // Adds a row and types a CG into it, as a user would, through the flight test window's own
  // controls.
  for (QPushButton* k : erprobung->findChildren<QPushButton*>())
    if (k->text() == QString::fromUtf8("Zeile hinzufügen")) QTest::mouseClick(k, Qt::LeftButton);
  for (QLineEdit* e : erprobung->findChildren<QLineEdit*>())
    if (e->accessibleName() == "Zeile 1 Schwerpunkt") QTest::keyClicks(e, "100");
  // The typed flight reaches the run's extras at once, which is what marks the model as changed.
  ASSERT_EQ(t.fenster.Lauf().Zusatz().fluege.size(), 1u);
  EXPECT_EQ(t.fenster.Lauf().Zusatz().fluege[0].schwerpunkt, 100);
  // Cancelling the question must keep the window open, showing that the flight alone held up Ende.
  t.dialoge.fragenAntworten.push_back(Antwort::Abbrechen);
  t.w<QAction>("Ende2")->trigger();
  EXPECT_EQ(t.dialoge.Texte(Art::Speichernfrage).size(), 1u);
  EXPECT_TRUE(t.fenster.isVisible());
}

TEST(Aenderungen, ResultsAndTheCalculatorAreNoChangeOfTheModel) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath("m.dam");
  ASSERT_TRUE(QFile::copy(QString::fromStdString(Testdaten("modelfile/voll.dam")), pfad));
  TestFenster t;
  t.fenster.ModellOeffnen(pfad);
  // Computing fills the result labels, which must not count as a change of the model.
  QTest::mousePress(t.w("Button1"), Qt::LeftButton);  // "Rechnen" fills results and labels
  // Typing into Edit8 must not count as a change of the model either.
  t.inFeld("Edit8", "120");
  t.w<QAction>("Ende2")->trigger();
  EXPECT_TRUE(t.dialoge.Texte(Art::Speichernfrage).empty());
  EXPECT_FALSE(t.fenster.isVisible());
}

}  // namespace
}  // namespace tarolin::testing
