#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "core/texte.h"
#include "language/uebersetzung.h"
#include "support/englisch.h"

namespace tarolin {
namespace {

QStringList Platzhalter(const QString& text) {
  static const QRegularExpression kPlatzhalter(QStringLiteral("%[1-9]"));
  QStringList liste;
  for (auto it = kPlatzhalter.globalMatch(text); it.hasNext();) liste << it.next().captured(0);
  liste.sort();
  return liste;
}

TEST(Einsetzen, FillsNumberedPlaceholdersAndLeavesOtherPercentSignsAlone) {
  EXPECT_EQ(Einsetzen("Schwerpkt bei %1%", {"25"}), "Schwerpkt bei 25%");
  EXPECT_EQ(Einsetzen("%2 vor %1", {"a", "b"}), "b vor a");
  EXPECT_EQ(Einsetzen("%1 und %3", {"x"}), "x und %3");
  EXPECT_EQ(Einsetzen("%1", {"%2"}), "%2");  // a value is never scanned again
  EXPECT_EQ(Einsetzen("100 %", {}), "100 %");
}

// German is the source: without a translation every text comes back byte for byte.
TEST(Uebersetzt, GermanIsEveryTextUnchanged) {
  for (const QString& text : Quelltexte()) {
    const std::string deutsch = text.toStdString();
    EXPECT_EQ(Uebersetzt(deutsch).toStdString(), deutsch);
  }
  const std::string gefuellt = "Die Datei a.dam existiert bereits. Soll sie ersetzt werden?";
  EXPECT_EQ(Uebersetzt(gefuellt).toStdString(), gefuellt);
}

TEST(Uebersetzt, EnglishFillsTheTranslatedTemplateWithTheValuesFound) {
  testing::Englisch englisch;
  const struct {
    const char* deutsch;
    const char* englisch;
  } faelle[] = {
      {"Rechnen", "Calculate"},
      {"Anzahl der Trapeze max. 4", "Number of trapezoids max. 4"},
      {"Schwerpkt bei 25%", "CG at 25%"},
      {"Knick2", "Kink2"},
      // The default error report adds a full stop to a text of the program.
      {"Datei nicht gefunden.", "File not found."},
      {"'x1' ist kein gültiger Integerwert.", "'x1' is not a valid integer."},
      {"Die Datei Ka 8.dam existiert bereits. Soll sie ersetzt werden?",
       "The file Ka 8.dam already exists. Do you want to replace it?"},
      // Values that are texts of the program are translated in turn.
      {"Das Zeichen „€“ (U+20AC) im Feld „Modellname“ kann nicht in einer Modelldatei "
       "gespeichert werden.",
       "The character “€” (U+20AC) in the field “Model name” cannot be saved in a model file."},
      {"Für den Export braucht das Höhenleitwerk 1 bis 2 Trapeze.",
       "For the export the stabilizer needs 1 to 2 trapezoids."},
      {"Fehlerhafte Profildaten !\rBitte Konventionen für\rProfildateien beachten.",
       "Faulty airfoil data!\rPlease keep to the conventions\rfor airfoil files."},
      // Numbers, names and paths are no texts of the program.
      {"115.12", "115.12"},
      {"", ""},
      {"Mein Modell", "Mein Modell"},
      {"/home/flieger/Flügel.dam", "/home/flieger/Flügel.dam"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.deutsch);
    EXPECT_EQ(Uebersetzt(f.deutsch).toStdString(), f.englisch);
  }
}

// Every text has its English, and a template's English has the same placeholders, so that no
// value is lost or shown as "%1".
TEST(Uebersetzung, EveryTextIsTranslatedWithItsPlaceholders) {
  QFile ts(QStringLiteral(TAROLIN_TS));
  ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
  const QString inhalt = QString::fromUtf8(ts.readAll());
  EXPECT_FALSE(inhalt.contains(QStringLiteral("type=\"unfinished\"")))
      << "run scripts/uebersetzung.sh and translate the new texts";
  EXPECT_GT(Quelltexte().size(), 150);

  testing::Englisch englisch;
  for (const QString& text : Quelltexte()) {
    SCOPED_TRACE(text.toStdString());
    const QString uebersetzt = QCoreApplication::translate(kTextKontext, text.toUtf8().constData());
    EXPECT_FALSE(uebersetzt.isEmpty());
    EXPECT_EQ(Platzhalter(uebersetzt), Platzhalter(text));
  }
}

}  // namespace
}  // namespace tarolin
