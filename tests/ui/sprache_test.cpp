// The language of the program: chosen from the locale or the command line, and the whole main
// window in English, with no German text of the program left.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "aero/nurfluegel.h"
#include "aero/panknin.h"
#include "core/empfehlung.h"
#include "core/neutralpunkt_band.h"
#include "flighttest/erprobungs_bild.h"
#include "flighttest/flugerprobung_fenster.h"
#include "flyingwing/nurfluegel_fenster.h"
#include "language/uebersetzung.h"
#include "lauf/lauf_stand.h"
#include "modelfile/modell_dateien.h"
#include "modelfile/modell_zusatz_datei.h"
#include "support/englisch.h"
#include "support/erprobungsfluege.h"
#include "support/fenster_treiber.h"
#include "support/grundriss_modelle.h"
#include "support/modelle.h"
#include "support/temp_ordner.h"
#include "support/testdaten.h"
#include "support/text_aufnahme.h"
#include "ui/application.h"
#include "view/ansicht_fenster.h"
#include "weighing/auswiege_fenster.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

// Each row gives SpracheFuerGebietsschema one locale string and the language it must return. The
// table shows German for every locale whose language is de, whatever region, encoding or modifier
// follows, and for C, C.UTF-8, POSIX and an unset locale. Every other locale gets English,
// including one whose region is Germany.
TEST(Sprache, GermanForGermanAndUnsetLocalesEnglishForAllOthers) {
  // Pairs a locale string with the language expected for it; the table is a plain array, so a new
  // case is one more line.
  const struct {
    const char* gebietsschema;
    Sprache sprache;
  } faelle[] = {
      {"de_DE.UTF-8", Sprache::Deutsch},
      {"de_AT", Sprache::Deutsch},
      {"de_CH.utf8@euro", Sprache::Deutsch},
      {"de", Sprache::Deutsch},
      {"de-LU", Sprache::Deutsch},
      {"C", Sprache::Deutsch},
      {"C.UTF-8", Sprache::Deutsch},
      {"POSIX", Sprache::Deutsch},
      {"", Sprache::Deutsch},
      {"en_US.UTF-8", Sprache::Englisch},
      {"en_GB", Sprache::Englisch},
      {"fr_FR.UTF-8", Sprache::Englisch},
      {"nl_BE", Sprache::Englisch},
      // Lower Sorbian, spoken in Germany: the language counts, not the country.
      {"dsb_DE", Sprache::Englisch},
  };
  for (const auto& f : faelle) {
    // The trace names the locale on any failure, since all rows share one EXPECT.
    SCOPED_TRACE(f.gebietsschema);
    EXPECT_EQ(SpracheFuerGebietsschema(QString::fromUtf8(f.gebietsschema)), f.sprache);
  }
}

// SpracheWaehlen gets the whole argument list with the program name first. The rows show that the
// option wins over the locale when written as "--sprache" or "--language", with its value apart or
// after "=", before or after a file name. A refused value or an option after "--" leaves the
// locale's choice.
TEST(Sprache, TheOptionOverridesTheLocale) {
  const struct {
    QStringList argumente;
    const char* gebietsschema;
    Sprache sprache;
  } faelle[] = {
      {{"tarolin", "--sprache", "en"}, "de_DE.UTF-8", Sprache::Englisch},
      {{"tarolin", "--sprache=de", "a.dam"}, "en_US.UTF-8", Sprache::Deutsch},
      {{"tarolin", "a.dam", "--language", "en"}, "C", Sprache::Englisch},
      {{"tarolin", "a.dam"}, "en_US.UTF-8", Sprache::Englisch},
      // A wrong value is refused by the command line; until then the locale holds.
      {{"tarolin", "--sprache", "fr"}, "de_DE", Sprache::Deutsch},
      // After "--" only file names follow.
      {{"tarolin", "--", "--sprache", "en"}, "de_DE", Sprache::Deutsch},
  };
  for (const auto& f : faelle) {
    // The arguments are joined with spaces for the trace, so a failing row shows its command line.
    SCOPED_TRACE(f.argumente.join(u' ').toStdString());
    EXPECT_EQ(SpracheWaehlen(f.argumente, QString::fromUtf8(f.gebietsschema)), f.sprache);
  }
}

// The built program answers in the language of its locale or its option, without a display; also
// that the window needs one (none named, or one named that cannot be reached).
TEST(Sprache, TheProgramsHelpSpeaksTheChosenLanguage) {
  // One run of the built program per row: the locale to put in LC_MESSAGES, its arguments, the
  // exit code it must give, and a piece of text its output must contain.
  const struct {
    const char* gebietsschema;
    QStringList argumente;
    int rueckgabe;
    const char* ausgabe;
    // Left null, DISPLAY stays unset for the run. Rows with ":1999" expect the program to report
    // that the display cannot be reached.
    const char* anzeige = nullptr;  // DISPLAY, when one is named
  } faelle[] = {
      {"de_DE.UTF-8", {"--help"}, 0, "Zeigt diese Hilfe und beendet das Programm."},
      {"C", {"--help"}, 0, "Sprache der Oberfläche: de (Deutsch) oder en (Englisch)."},
      {"en_US.UTF-8", {"--help"}, 0, "Shows this help and ends the program."},
      {"en_US.UTF-8", {"--help"}, 0, "Language of the interface: de (German) or en (English)."},
      {"de_DE.UTF-8", {"--sprache", "en", "--help"}, 0, "Usage:"},
      {"fr_FR.UTF-8", {"--help", "--language=de"}, 0, "Optionen:"},
      {"de_DE.UTF-8", {"--sprache", "fr"}, 1, "Unbekannte Sprache „fr“: bitte de oder en."},
      {"de_DE.UTF-8",
       {"--sprache", "en", "a.dam", "b.dam"},
       1,
       "Only one model file can be opened, not 2."},
      {"de_DE.UTF-8",
       {},
       1,
       "Tarolin braucht eine grafische Oberfläche, findet aber keine: Weder DISPLAY noch "
       "WAYLAND_DISPLAY ist gesetzt. Bitte in einer Desktop-Sitzung starten, oder mit -platform "
       "offscreen ohne Anzeige."},
      {"en_GB.UTF-8",
       {"a.dam"},
       1,
       "Tarolin needs a graphical interface but finds none: neither DISPLAY nor WAYLAND_DISPLAY "
       "is set. Please start it in a desktop session, or with -platform offscreen without a "
       "display."},
      {"de_DE.UTF-8", {"--sprache", "en"}, 1, "finds none: neither DISPLAY nor WAYLAND_DISPLAY"},
      {"C", {}, 1, "findet aber keine: Die Anzeige ist nicht erreichbar.", ":1999"},
      {"fr_FR.UTF-8",
       {},
       1,
       "Tarolin needs a graphical interface but finds none: the display cannot be reached.",
       ":1999"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gebietsschema + (" " + f.argumente.join(u' ')).toStdString());
    // The run starts from the test's own environment and drops both display variables and the
    // platform override, so no display is found unless the row names one. LC_ALL and LANG are
    // dropped as well, so the machine's own locale cannot override the row's LC_MESSAGES or stand
    // in for it.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LANG"})
      umgebung.remove(name);
    umgebung.insert("LC_MESSAGES", f.gebietsschema);
    if (f.anzeige) umgebung.insert("DISPLAY", f.anzeige);
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    // TAROLIN_PROGRAMM is a string-literal macro holding the path of the built program; the row's
    // arguments follow the program, with no program name of their own.
    programm.start(QStringLiteral(TAROLIN_PROGRAMM), f.argumente);
    // After 20 seconds without an end the test stops here, rather than reading output from a
    // program still running.
    ASSERT_TRUE(programm.waitForFinished(20000));
    // Rows with a nonzero exit code read standard error, where refusals and the missing-display
    // message go. Help rows read standard output.
    const QString ausgabe = QString::fromUtf8(f.rueckgabe ? programm.readAllStandardError()
                                                          : programm.readAllStandardOutput());
    EXPECT_EQ(programm.exitCode(), f.rueckgabe) << ausgabe.toStdString();
    // simplified() turns runs of spaces and line breaks into single spaces. A message the program
    // wraps over several lines therefore still contains the one-line text of the row.
    EXPECT_TRUE(ausgabe.simplified().contains(QString::fromUtf8(f.ausgabe)))
        << ausgabe.toStdString();
  }
}

// Whether a text shown is one of the program's texts in `sprache`, or one of its templates filled
// in. German: only texts whose English differs count (units and names are the same in both), and
// only templates with words of their own. English: every text, so that a text of the window that
// was never marked for translation fails this, German or not.
class TextErkennen {
 public:
  // Walks every source text from Quelltexte() with its translation in kTextKontext. In German
  // mode, a text whose translation equals it is skipped, so a unit like "mm" in an English window
  // cannot count as German. Each text with a placeholder also becomes a pattern: its shown form is
  // split at the placeholders, each piece is escaped, and the pieces are joined by a lazy
  // wildcard. For example, a template "Row %1: %2" gives the pieces "Row ", ": " and an empty one,
  // and matches "Row 5: the trim is missing".
  explicit TextErkennen(Sprache sprache) {
    // Only %1 to %9 count as placeholders, so a percent sign standing alone, as in "8 %", stays
    // literal text.
    static const QRegularExpression kPlatzhalter(QStringLiteral("%[1-9]"));
    static const QRegularExpression kBuchstabe(QStringLiteral("\\p{L}"));
    const bool deutsch = sprache == Sprache::Deutsch;
    for (const QString& text : Quelltexte()) {
      // translate gives back the source text itself when no translation is found. The translator
      // must therefore be loaded before a TextErkennen is built, or the English set is the German
      // one.
      const QString englisch = QCoreApplication::translate(kTextKontext, text.toUtf8().constData());
      if (deutsch && englisch == text) continue;
      const QString& gezeigt = deutsch ? text : englisch;
      texte_.insert(gezeigt);
      // Whether a text is a template is decided on the German source. Its translation is then
      // split at the same kind of placeholder.
      if (!text.contains(kPlatzhalter)) continue;
      const QStringList teile = gezeigt.split(kPlatzhalter);
      // The letters of all pieces are counted together. For a German template "%1 mm" that gives
      // 2, so it is skipped; otherwise its pattern would match any English number with a unit.
      if (deutsch && teile.join(QString()).count(kBuchstabe) < 3) continue;  // "%1.": no text
      QStringList stuecke;
      for (const QString& t : teile) stuecke << QRegularExpression::escape(t);
      // \A and \z make the pattern cover the whole text, so a short template cannot match inside a
      // longer sentence. DotMatchesEverythingOption lets a placeholder stand for text that spans
      // line breaks.
      muster_ << QRegularExpression(
          QStringLiteral("\\A") + stuecke.join(QStringLiteral(".*?")) + QStringLiteral("\\z"),
          QRegularExpression::DotMatchesEverythingOption);
    }
  }
  // Exact texts are looked up first in the set. Only then is every template pattern tried in turn,
  // so the cost grows with the number of templates.
  bool operator()(const QString& text) const {
    if (texte_.contains(text)) return true;
    return std::any_of(muster_.begin(), muster_.end(),
                       [&](const QRegularExpression& m) { return m.match(text).hasMatch(); });
  }

 private:
  // The shown form of every counted text: the German source or its English translation.
  QSet<QString> texte_;
  // One anchored pattern per template that passed the letter count.
  QList<QRegularExpression> muster_;
};

// Every text of the window a user sees or hears: labels, buttons, menus, lists, grid cells,
// accessible names, the title.
QStringList SichtbareTexte(QWidget& fenster) {
  // The window title comes first. findChildren searches recursively, so widgets inside frames,
  // tabs and dialogs owned by the window are included.
  QStringList texte{fenster.windowTitle()};
  for (auto* w : fenster.findChildren<QWidget*>()) {
    // The accessible name and tooltip are taken from every widget, empty or not. The empty ones
    // are removed at the end.
    texte << w->accessibleName() << w->toolTip();
    if (auto* label = qobject_cast<QLabel*>(w)) texte << label->text();
    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) texte << knopf->text();
    if (auto* menue = qobject_cast<QMenu*>(w)) texte << menue->title();
    if (auto* liste = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < liste->count(); ++i) texte << liste->itemText(i);
    if (auto* tabelle = qobject_cast<QTableWidget*>(w))
      for (int row = 0; row < tabelle->rowCount(); ++row)
        for (int col = 0; col < tabelle->columnCount(); ++col)
          if (auto* zelle = tabelle->item(row, col)) texte << zelle->text();
    // Gitter::Zelle takes the column first and then the row, the reverse of the loop order here.
    if (auto* gitter = qobject_cast<Gitter*>(w))
      for (int row = 0; row < gitter->rowCount(); ++row)
        for (int col = 0; col < gitter->columnCount(); ++col) texte << gitter->Zelle(col, row);
  }
  // '&' marks a mnemonic in action texts, so "&Print" is compared as "Print".
  for (auto* action : fenster.findChildren<QAction*>()) texte << action->text().remove(u'&');
  // QString() compares equal to an empty string, so this drops every empty text. Widgets without a
  // tooltip or name then do not inflate the counts the tests require.
  texte.removeAll(QString());
  return texte;
}

// A German sentence left inside an English frame: its words give it away.
// German words of the program's texts: what a German text left in an English window or drawing
// shows, whole or in pieces (names of methods and models are no German words here).
const QRegularExpression& DeutscheWoerter() {
  // The word list has \b on both sides, so a word only counts when it stands whole: "Die" matches,
  // "Diesel" does not. Articles are listed in both cases because \b alone does not fold case. Of
  // the quote marks, only the German opening one is in the class; the English texts use “ and ”,
  // and the German closing mark is the same character as the English opening one.
  static const QRegularExpression kDeutsch(QStringLiteral(
      "[äöüßÄÖÜ„]|\\b(der|die|das|Der|Die|Das|dem|des|und|nach|bei|bis|vor|hinter|mit|ohne|je|ab|"
      "kein|keine|ist|sind|muss|hat|liegt|liegen|Zeile|Flügel|Schwerpunkt|Neutralpunkt|"
      "Wirbelgitter|Leitwerk|Grundriss|Profil|Gitter|gewogen|Draufsicht|Ente|Nurflügel|Auslegung|"
      "Kontur|Mittl|HLW|WG|Tiefe|Rechnung)\\b"));
  // The function-local static is built once and shared by every test that uses it.
  return kDeutsch;
}

// The notice about a damaged extras file, every refused value in it and every file problem: English
// through and through, the lines of dropped fields each translated.
TEST(EnglischeMeldungen, TheExtrasFilesNoticesAreEnglish) {
  // The English translation stays loaded for the whole test. The two recognizers are declared
  // after it, so they read English translations.
  Englisch uebersetzung;
  TextErkennen deutsch{Sprache::Deutsch};
  TextErkennen englisch{Sprache::Englisch};
  // Each row is an extras file's text and the English notice expected from it. An empty
  // expectation skips the exact comparison but keeps every language check.
  const struct {
    const char* json;
    const char* englisch;  // the whole notice, or empty: only checked to be English
  } faelle[] = {
      {R"({"format": 1, "vForm": [0, 95, 0, 0], "fluege": [{"masse": 0}]})",
       "The extras file “segler.tarolin.json” cannot be read completely. These inputs have their "
       "default values:\r“vForm[1]”: The dihedral of trapezoid 2 must lie between -90° and "
       "90°.\r“fluege”: The mass in row 1 must be greater than 0 g and at most 100000 g.\rAll "
       "other inputs and the model itself are loaded.\rOn the next save the previous file is "
       "kept as “segler.tarolin.json.alt”."},
      {"{", ""},
      {"[1]",
       "The extras file “segler.tarolin.json” cannot be used: it holds no JSON object.\rThe extra "
       "inputs have their default values; the model itself is loaded.\rOn the next save the "
       "previous file is kept as “segler.tarolin.json.alt”."},
      {"{}", ""},
      {R"({"format": "1"})", ""},
      {R"({"format": 7})", ""},
      {R"({"format": 1, "leitwerksHoehe": "hoch", "vWinkelLeitwerk": 91, "etaUntergrenze": 9,
          "cm0Aussen": 1, "a0Aussen": "x", "profilAussen": 3, "auftriebsbeiwert": 0,
          "stabilitaetsmass": 60, "schraenkung": [1, 2], "trimmEinheit": "grd",
          "temperatur": 99, "platzhoehe": -9999, "fluege": 3})",
       ""},
      {R"({"format": 1, "fluege": [3, {"schwerpunkt": "x"}, {"geschwindigkeit": 0},
          {"trimm": 2000}]})",
       ""},
  };
  TempOrdner ordner;
  // Only the file name appears in the expected notices, while the path comes from a temporary
  // folder.
  const std::string pfad = ordner.Pfad("segler.tarolin.json");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.json);
    const ZusatzGelesen gelesen = ZusatzLesen(f.json);
    // Every row must be a file the reader cannot take in full; otherwise no notice would be made
    // and the checks below would test nothing.
    ASSERT_FALSE(gelesen.Vollstaendig());
    // ZusatzMeldung composes the notice in German, and Uebersetzt turns it into English.
    const QString text = Uebersetzt(ZusatzMeldung(pfad, gelesen));
    if (*f.englisch) {
      EXPECT_EQ(text, QString::fromUtf8(f.englisch));
    }
    // The whole notice must be an English text or template. That alone could let a German line
    // hide inside a template's wildcard.
    EXPECT_TRUE(englisch(text)) << text.toStdString();
    // The notice separates its lines with '\r', as the expected texts show. Checking each line
    // alone catches a German line that a whole-notice template would have covered.
    for (const QString& zeile : text.split(u'\r')) {
      EXPECT_FALSE(deutsch(zeile)) << zeile.toStdString();
      EXPECT_FALSE(zeile.contains(DeutscheWoerter())) << zeile.toStdString();
    }
  }
}

// Checks a sentence composed below the windows as a window shows it in English: the English
// `erwartet` where given, and always one of the program's English texts or templates, with no
// German text of the program and no German word left in it. Made while English is loaded.
class EnglischerSatz {
 public:
  // Three checks for each sentence. The first is English recognition of the whole. The second
  // makes sure no German text of the program is recognized, since a template could match with a
  // German sentence inserted for its placeholder. The third looks for German words, which also
  // catch German pieces that are no whole text of the program.
  void operator()(const std::string& deutsch, const char* erwartet) const {
    SCOPED_TRACE(deutsch);
    const QString text = Uebersetzt(deutsch);
    if (erwartet) {
      EXPECT_EQ(text.toStdString(), erwartet);
    }
    EXPECT_TRUE(englisch_(text)) << text.toStdString();
    EXPECT_FALSE(deutsch_(text)) << text.toStdString();
    EXPECT_FALSE(text.contains(DeutscheWoerter())) << text.toStdString();
  }

 private:
  TextErkennen deutsch_{Sprache::Deutsch};
  TextErkennen englisch_{Sprache::Englisch};
};

// The recommendation's sentences, each put together from templates and the band members' names:
// the reason for its neutral point, the warning on a CG behind the lattice's neutral point and
// the band's line, for each kind of model with and without the lattice's figures.
TEST(EnglischeMeldungen, TheRecommendationsSentencesAreEnglishAsAWhole) {
  Englisch uebersetzung;
  const EnglischerSatz englisch;
  // The lambda forwards any arguments to ArbeitsmodellGrundriss. The case names show 900 for a
  // tailed model and -700 for a canard, and std::nullopt for a lattice without figures.
  const auto modell = [](auto... args) { return testing::ArbeitsmodellGrundriss(args...); };
  const auto nurfluegel = testing::NurfluegelGrundriss;
  // The flying wing is first built with its lattice neutral point, then loses its mean chord. That
  // gives the case with no CG range.
  Grundriss ohneTiefe = nurfluegel(295.1);
  ohneTiefe.mittlTiefeF = 0;
  Grundriss ohnePunkte = modell(900, std::nullopt);
  // All three methods' neutral points become NaN, and the lattice has none either, so no neutral
  // point is known at all.
  ohnePunkte.npSchenk = ohnePunkte.npAltenkirch = ohnePunkte.npRussow = NAN;
  const char* const dreiDahinter =
      "The CGs for 8 % by Schenk (122.6 mm), by Altenkirch (118.5 mm) and by Russow (115.1 mm) "
      "lie behind the vortex lattice's neutral point (114.3 mm): balanced there, the model would "
      "be unstable.";
  // In every row the CG limit lies a fixed distance ahead of the band's front end. It is 17.5 mm
  // for the tailed and canard models (114.3 − 96.8) and 12.2 mm for the flying wing (295.1 −
  // 282.9). Each method's CG is its neutral point minus the same amount: Schenk 140.1 − 17.5 =
  // 122.6. With the lattice at 114.3, all three CGs lie behind it. At 115.1, Russow's 115.1 is not
  // behind, so only two are named.
  const struct {
    const char* name;
    Grundriss g;
    const char* grund;
    // The flying wing's 296.8 mm is 309.0 − 12.2. It lies behind the lattice's 295.1, so that row
    // has a warning.
    const char* warnung;  // empty: none
    const char* band;
  } faelle[] = {
      {"tailed flat, the lattice ahead of every CG at 8 %", modell(900, 114.3),
       "Front end of the neutral-point band, 114.3 mm (Vortex lattice); it reaches back to 140.1 "
       "mm (by Schenk).",
       dreiDahinter, "Neutral point between 114.3 and 140.1 mm, CG up to 96.8 mm"},
      {"tailed flat, two CGs behind the lattice", modell(900, 115.1),
       "Front end of the neutral-point band, 115.1 mm (Vortex lattice); it reaches back to 140.1 "
       "mm (by Schenk).",
       "The CGs for 8 % by Schenk (122.6 mm) and by Altenkirch (118.5 mm) lie behind the vortex "
       "lattice's neutral point (115.1 mm): balanced there, the model would be unstable.",
       "Neutral point between 115.1 and 140.1 mm, CG up to 97.6 mm"},
      {"tailed flat, the lattice at the tail's efficiency in front",
       modell(900, 134.8, false, 125.8),
       "Front end of the neutral-point band, 125.8 mm (Vortex lattice, η 0.85); it reaches back "
       "to 140.1 mm (by Schenk).",
       "", "Neutral point between 125.8 and 140.1 mm, CG up to 108.3 mm"},
      {"V angle: the methods beside the band", modell(900, 114.3, true, 108.1),
       "Front end of the neutral-point band, 108.1 mm (Vortex lattice, η 0.85); it reaches back "
       "to 114.3 mm (Vortex lattice). Schenk, Altenkirch and Russow know neither V angle nor "
       "dihedral and stand outside the band (by Russow 132.6 mm).",
       dreiDahinter, "Neutral point between 108.1 and 114.3 mm, CG up to 90.6 mm"},
      {"V angle, no lattice", modell(900, std::nullopt, true),
       "Front end of the neutral-point band, 132.6 mm (by Russow); it reaches back to 140.1 mm "
       "(by Schenk); the vortex lattice has no figures, and the three methods know neither V "
       "angle nor dihedral.",
       "", "Neutral point between 132.6 and 140.1 mm, CG up to 115.1 mm"},
      {"flying wing, the lattice ahead of its CG", nurfluegel(295.1),
       "Front end of the neutral-point band, 295.1 mm (Vortex lattice); it reaches back to 309.0 "
       "mm (of the wing).",
       "The CG for 4 % by the wing alone (296.8 mm) lies behind the vortex lattice's neutral "
       "point (295.1 mm): balanced there, the model would be unstable.",
       "Neutral point between 295.1 and 309.0 mm, CG up to 282.9 mm"},
      {"flying wing, no lattice", nurfluegel(std::nullopt),
       "Neutral point 309.0 mm (of the wing); the vortex lattice has no figures.", "",
       "Neutral point at 309.0 mm, CG up to 296.8 mm"},
      {"canard", modell(-700, 1.9),
       "Neutral point 1.9 mm (Vortex lattice). Schenk, Altenkirch and Russow know no canard.", "",
       "Neutral point at 1.9 mm, CG up to -15.6 mm"},
      {"canard, no lattice", modell(-700, std::nullopt),
       "For a canard only the vortex lattice knows the neutral point, and it has no figures: no "
       "recommended CG.",
       "",
       "For a canard only the vortex lattice knows the neutral point, and it has no figures: no "
       "recommended CG."},
      {"no mean chord", ohneTiefe,
       "Without the wing's mean aerodynamic chord there is no CG range.", "",
       "Without the wing's mean aerodynamic chord there is no CG range."},
      {"no neutral point", ohnePunkte,
       "No neutral point has been calculated: please calculate first.", "",
       "No neutral point has been calculated: please calculate first."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const Empfehlung e = EmpfehlungVon(f.g);
    englisch(e.grund, f.grund);
    // The presence of a warning is checked apart from its text, so a warning that appears where
    // none is expected shows up with its German text.
    EXPECT_EQ(e.warnung.empty(), !*f.warnung) << e.warnung;
    if (*f.warnung) englisch(e.warnung, f.warnung);
    // BandSatz composes the band's line from the recommendation's band, in the same language
    // checks as the other two sentences.
    englisch(BandSatz(e.band), f.band);
  }
}

// The flying-wing design's sentences: its input checks, the lattice's twist, Panknin's formula and
// the trim at a weighed CG.
TEST(EnglischeMeldungen, TheFlyingWingDesignsSentencesAreEnglish) {
  Englisch uebersetzung;
  const EnglischerSatz englisch;
  // A trapezoid wing of span b, its quarter-chord line swept back by `pfeilung` degrees.
  const auto trapez = [](double b, double wurzel, double spitze, double pfeilung) {
    // The tip's leading edge is offset so that its quarter-chord point lies b/2·tan(sweep) behind
    // the root's. For example, trapez(2400, 260, 150, 0) gives 0 + 65 − 37.5 = 27.5 mm, and both
    // quarter-chord points sit 65 mm behind the root's leading edge: no sweep.
    const double versatz =
        b / 2 * std::tan(pfeilung * std::numbers::pi / 180) + wurzel / 4 - spitze / 4;
    return WirbelFlaeche{{{0, wurzel, 0}, {b, spitze, versatz}}};
  };
  // The same airfoil is used inboard and outboard, at a lift coefficient of 0.4; only the static
  // margin varies between cases.
  const auto eingabe = [](WirbelFlaeche fluegel, Profilwerte profil, double mass) {
    NurfluegelEingabe e;
    e.fluegel = std::move(fluegel);
    e.innen = e.aussen = profil;
    e.auftriebsbeiwert = 0.4;
    e.stabilitaetsmass = mass;
    return e;
  };
  constexpr Profilwerte kGewoelbt{-0.06, -2.5}, kSymmetrisch{0, 0};
  NurfluegelEingabe gepfeilt = eingabe(trapez(2400, 260, 150, 20), kGewoelbt, 6);
  // The washout is 0 at the root and -12 at the tip, one value per station, as the input check
  // below requires.
  gepfeilt.schraenkung = {0, -12};
  const NurfluegelErgebnis r = Nurfluegel(gepfeilt);
  // The trim cases below place CGs by this result's neutral point and momentNeutralpunkt. The test
  // stops if the swept wing does not compute.
  ASSERT_TRUE(r.Ok() && r.momentNeutralpunkt > 0) << r.fehler;
  // Each use copies the working swept input and changes one thing, then returns only the error
  // text. A captureless lambda converts to the function pointer.
  const auto fehler = [&](void (*aendern)(NurfluegelEingabe&)) {
    NurfluegelEingabe e = gepfeilt;
    aendern(e);
    return Nurfluegel(e).fehler;
  };
  NurfluegelEingabe aufgekippt = gepfeilt;
  // The tip is turned up by 3 instead of down by 12. Trimmed at the original CG, this wing finds
  // no positive lift coefficient.
  aufgekippt.schraenkung = {0, 3};
  // A wing given by its stations, with a static margin of 15. Panknin's formula asks for more than
  // 30° of washout for it.
  NurfluegelEingabe wenigPfeilung = eingabe({{{0, 300, 0}, {2000, 200, 45}}}, kGewoelbt, 15);
  const struct {
    std::string deutsch;
    const char* englisch;
  } faelle[] = {
      {fehler([](NurfluegelEingabe& e) { e.fluegel.stationen.pop_back(); }),
       "The wing needs at least a root and a tip rib."},
      {fehler([](NurfluegelEingabe& e) { e.fluegel.stationen[1].versatz = NAN; }),
       "A station of the wing is not a number."},
      {fehler([](NurfluegelEingabe& e) { e.fluegel.stationen[1].spannweite = 0; }),
       "The wing has no span."},
      {fehler([](NurfluegelEingabe& e) { e.fluegel.stationen[0].tiefe = 0; }),
       "The wing's root has no chord."},
      {fehler([](NurfluegelEingabe& e) { e.schraenkung = {0}; }),
       "Every station of the wing needs its washout."},
      {fehler([](NurfluegelEingabe& e) { e.innen.cm0 = 0.9; }),
       "The moment coefficient cm0 at the root must lie between -0.5 and 0.5."},
      {Nurfluegel(eingabe(trapez(2400, 260, 150, 0), kSymmetrisch, 6)).schraenkungHinweis,
       "Washout does not trim this wing: it is not swept, so washout does not move its lift fore "
       "and aft. An unswept flying wing trims through its airfoil only (positive cm0)."},
      {Nurfluegel(eingabe(trapez(2400, 260, 150, 2), kSymmetrisch, 10)).schraenkungHinweis,
       "Washout alone does not trim this wing: it would take more than 30°. More sweep, a smaller "
       "static margin or an airfoil with a larger cm0 will help."},
      {Panknin(eingabe(trapez(2000, 300, 200, 0), kGewoelbt, 6)).fehler,
       "Panknin's formula gives no value for an unswept wing: it divides by the sweep, and "
       "without sweep washout does not trim."},
      {Panknin(wenigPfeilung).fehler,
       "Panknin's formula gives more than 30° of washout for this wing: too little sweep or "
       "aspect ratio for this lift coefficient and this static margin."},
      {TrimmBei(r, r.neutralpunkt + 5).hinweis,
       "With this CG the wing is unstable: the CG does not lie ahead of the neutral point."},
      {TrimmBei(r, r.neutralpunkt - r.momentNeutralpunkt / 4 * r.mittlTiefe).hinweis,
       "With this CG the wing trims only above a lift coefficient of 2: the CG is too close to "
       "the neutral point."},
      {TrimmBei(r, INFINITY).hinweis, "There is no trim for this CG."},
      {TrimmBei(Nurfluegel(aufgekippt), r.schwerpunkt).hinweis,
       "With this washout the wing trims at no positive lift coefficient: it needs more washout "
       "(tip nose down) or an airfoil with a larger cm0."},
  };
  // Each composed German sentence goes through EnglischerSatz with its expected English.
  for (const auto& f : faelle) englisch(f.deutsch, f.englisch);
}

class EnglischesFenster : public ::testing::Test {
 protected:
  Englisch uebersetzung;  // before the window: its texts are set when it is made
  // Members are built in declaration order. The recognizers therefore read their translations
  // after the English translation is loaded, and before the window.
  TextErkennen deutsch{Sprache::Deutsch};
  TextErkennen englisch{Sprache::Englisch};
  TestFenster t;

  // The main window must show more than 100 texts, or the walk over its widgets missed most of
  // them.
  void keinDeutsch(const char* wann) { keinDeutsch(t.fenster, wann, 100); }
  // `mindestens`: the window's texts are really all there.
  void keinDeutsch(QWidget& fenster, const char* wann, qsizetype mindestens) {
    SCOPED_TRACE(wann);
    const QStringList texte = SichtbareTexte(fenster);
    EXPECT_GT(texte.size(), mindestens);
    for (const QString& text : texte) {
      // A field's caption is its name with a colon.
      const QString ohneDoppelpunkt = text.endsWith(u':') ? text.chopped(1) : text;
      // Both the text and its form without the colon are looked up, since a German caption ends in
      // one.
      EXPECT_FALSE(deutsch(text) || deutsch(ohneDoppelpunkt)) << text.toStdString();
      // Every text with words in it is one of the program's English texts, or a name or unit.
      static const QRegularExpression kZahlMitEinheit(
          QStringLiteral("\\A-?[0-9.]+ (mm|dm²|km/h|kg/m³)\\z"));
      // Texts with at most one letter, such as a lone axis name, need no translation. "Tarolin"
      // and "dm²" are names or units with two or more letters that are the same in both languages.
      if (text.count(QRegularExpression(QStringLiteral("\\p{L}"))) > 1 &&
          !QStringList{"Tarolin", "dm²"}.contains(text) && !text.contains(kZahlMitEinheit)) {
        EXPECT_TRUE(englisch(text) || englisch(ohneDoppelpunkt))
            << "not translated: " << text.toStdString();
      }
    }
  }
};

// The main window is checked at start, after a run of a tailed model and after a run of a flying
// wing. A few labels are pinned to their exact English so a wrong translation shows by name.
TEST_F(EnglischesFenster, EveryTextAtStartAfterARunAndForAFlyingWingIsEnglish) {
  keinDeutsch("at start");
  EXPECT_EQ(t.w<QLabel>("Label12")->text(), "Results");
  EXPECT_EQ(t.gitter("StringGrid1")->Zelle(1, 0), "Span");
  EXPECT_EQ(t.fenster.findChild<QAction*>("ErgebnisDrucken1")->text(), "Print");

  // The new planform is filled into the form before the run button is clicked. The check waits
  // until there are results, so the results' labels are filled.
  ZweiTrapezModell(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  ASSERT_TRUE(t.fehler().empty());
  keinDeutsch("after a run of a model with tail");
  EXPECT_TRUE(t.w<QLabel>("Label30")->text().startsWith("CG at ")) << t.text("Label30");
  EXPECT_TRUE(t.w<QLabel>("Label35")->text().startsWith("Relative stab area = "));

  TrapezNurfluegel(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  keinDeutsch("after a run of a flying wing");
  EXPECT_EQ(t.w<QLabel>("Label36")->text(), "( Flying wing )");
}

// The texts of `fenster` that do not fit where they are shown: a one-line label or a button
// narrower than its text, a wrapped label lower than its lines.
QStringList Abgeschnitten(QWidget& fenster) {
  // Hidden labels and empty ones are skipped. A label's text counts as clipped when the label is
  // narrower or lower than Qt's own size hint for it.
  QStringList texte;
  for (auto* label : fenster.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    // A wrapped label may be narrower than its one-line hint, so it is checked by height: the
    // height its text needs at its current width.
    const bool passt = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                         : label->width() >= label->sizeHint().width();
    if (!passt) texte << label->text();
  }
  // Any visible button narrower than its size hint counts, whatever its text.
  for (auto* knopf : fenster.findChildren<QAbstractButton*>())
    if (knopf->isVisible() && knopf->width() < knopf->sizeHint().width()) texte << knopf->text();
  return texte;
}

// The weighing window is opened from its menu action. It is checked in each of its messages, since
// each message changes the texts and their widths.
TEST_F(EnglischesFenster, TheWeighingWindowIsEnglishAndItsTextsFit) {
  t.fenster.findChild<QAction*>("SchwerpunktAuswiegen1")->trigger();
  auto* fenster = t.fenster.findChild<AuswiegeFenster*>("AuswiegeFenster");
  ASSERT_TRUE(fenster);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
  FensterTreiber waage(fenster);
  const auto pruefen = [&](const char* wann) {
    // Pending events are processed first, so layouts have taken the new texts before their sizes
    // are measured.
    QCoreApplication::processEvents();
    keinDeutsch(*fenster, wann, 20);
    // The clipped texts are joined, so a failure lists every text that does not fit.
    EXPECT_EQ(Abgeschnitten(*fenster).join(" | ").toStdString(), "") << wann;
  };
  EXPECT_EQ(fenster->windowTitle(), "Weigh the CG");
  EXPECT_EQ(waage.Wert("Recommended range"), "only after “Calculate” in the main window");
  pruefen("at start");

  // Each fault of the weighing and of the ballast in turn, then a good weighing.
  waage.Tippen("Front support", "-50");
  waage.Tippen("Rear support", "-50");
  waage.Tippen("Front scale", "600");
  waage.Tippen("Rear scale", "200");
  pruefen("both supports at one place");
  waage.Tippen("Rear support", "250");
  // The rear support is moved off the front one first, so the only message left is the one about
  // the scale below 0.
  waage.Tippen("Front scale", "-1");
  EXPECT_EQ(waage.Finden<QLabel>("Weighing message")->text(),
            "Front scale shows less than 0 g: please check its reading.");
  pruefen("a scale below 0");
  waage.Tippen("Front scale", "600");
  // Ballast is placed before any target CG exists, which gives the message for no target.
  waage.Tippen("Ballast at", "10");
  pruefen("no target yet");

  ZweiTrapezModell(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  ASSERT_TRUE(t.fehler().empty());
  // Whether the weighed CG lies ahead of, behind or within the range depends on the model. All
  // three English forms are accepted, since any is the window's own English text.
  EXPECT_TRUE(waage.Wert("Against the range").endsWith("mm ahead of the range (nose-heavy)") ||
              waage.Wert("Against the range").endsWith("mm behind the range (tail-heavy)") ||
              waage.Wert("Against the range") == "within the range")
      << waage.Wert("Against the range").toStdString();
  pruefen("after a run");
  waage.Tippen("Target CG", "10");
  pruefen("ballast at the target");
  // A target of -1000 mm lies on the other side of the ballast, so the ballast cannot reach it.
  waage.Tippen("Target CG", "-1000");
  pruefen("ballast on the wrong side");

  TrapezNurfluegel(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  // For a flying wing, the hand-over button names the design window by its English title.
  EXPECT_EQ(waage.Objekt<QPushButton>("Uebernehmen")->text(), "Hand to “Design a flying wing”");
  pruefen("for a flying wing");
}

// The design window is checked before a run, for a tailed model, for a refused tip cm0, for a
// swept wing with a weighed CG on each side of its neutral point, and for an unswept wing.
TEST_F(EnglischesFenster, TheFlyingWingDesignIsEnglishAndItsTextsFit) {
  t.fenster.findChild<QAction*>("NurfluegelAuslegen1")->trigger();
  auto* fenster = t.fenster.findChild<NurfluegelFenster*>("NurfluegelFenster");
  ASSERT_TRUE(fenster);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
  FensterTreiber entwurf(fenster);
  const auto pruefen = [&](const char* wann) {
    QCoreApplication::processEvents();
    keinDeutsch(*fenster, wann, 40);
    EXPECT_EQ(Abgeschnitten(*fenster).join(" | ").toStdString(), "") << wann;
  };
  EXPECT_EQ(fenster->windowTitle(), "Design a flying wing");
  pruefen("before a run");
  ZweiTrapezModell(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  pruefen("for a model with tail");
  TrapezNurfluegel(t.fenster.Formular());
  // The tip cm0 of 0.9 is typed before the run. The run then refuses it with the design's own
  // message.
  entwurf.Tippen("cm0 tip", "0.9");
  t.klicken(t.w("Button1"));
  EXPECT_EQ(entwurf.Finden<QLabel>("Message")->text(),
            "The moment coefficient cm0 at the tip must lie between -0.5 and 0.5.");
  pruefen("a tip cm0 beyond its limits");

  // A swept wing: the design's figures, then a weighed CG ahead of the neutral point and one
  // behind it.
  entwurf.Tippen("cm0 tip", "0");
  PfeilNurfluegel(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  ASSERT_TRUE(t.fehler().empty());
  EXPECT_TRUE(entwurf.Wert("CG").endsWith(" mm behind the root's leading edge"))
      << entwurf.Wert("CG").toStdString();
  pruefen("a swept flying wing");
  // The neutral point's figure is its text's first word. The test stops at a nonpositive value,
  // since the weighed CGs are placed 20 mm on either side of it.
  const double np = entwurf.Wert("Neutral point (lattice)").split(u' ')[0].toDouble();
  ASSERT_GT(np, 0);
  fenster->GewogenerSchwerpunkt(np - 20);
  EXPECT_TRUE(entwurf.Wert("Static margin there").contains(" % ahead of the NP of "))
      << entwurf.Wert("Static margin there").toStdString();
  pruefen("a weighed CG that trims");
  fenster->GewogenerSchwerpunkt(np + 20);
  EXPECT_EQ(entwurf.Wert("Trims at ca"),
            "With this CG the wing is unstable: the CG does not lie ahead of the neutral point.");
  pruefen("a weighed CG behind the neutral point");

  // An unswept wing: sentences instead of the lattice's and Panknin's twist.
  TrapezNurfluegel(t.fenster.Formular());
  // The cell is changed after TrapezNurfluegel, so only this wing loses its sweep.
  t.fenster.Formular().SetZelle(kFluegelGitter, 3, 2, "12.5");  // a straight quarter-chord line
  t.klicken(t.w("Button1"));
  EXPECT_TRUE(entwurf.Wert("Washout (lattice)").startsWith("Washout does not trim this wing"))
      << entwurf.Wert("Washout (lattice)").toStdString();
  EXPECT_TRUE(entwurf.Wert("Washout (Panknin)").startsWith("Panknin's formula gives no value"))
      << entwurf.Wert("Washout (Panknin)").toStdString();
  pruefen("an unswept flying wing");
}

TEST_F(EnglischesFenster, TheFlightTestIsEnglishWithItsFlightsAndItsTextsFit) {
  t.fenster.findChild<QAction*>("Flugerprobung1")->trigger();
  auto* fenster = t.fenster.findChild<FlugerprobungFenster*>("FlugerprobungFenster");
  ASSERT_TRUE(fenster);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
  FensterTreiber erprobung(fenster);
  // The flight test window is checked in each of its states. Each state also checks the plot's
  // description for screen readers and every line of the notes on the flights.
  const auto pruefen = [&](const char* wann) {
    SCOPED_TRACE(wann);
    QCoreApplication::processEvents();
    keinDeutsch(*fenster, wann, 30);
    EXPECT_EQ(Abgeschnitten(*fenster).join(" | ").toStdString(), "");
    // What a screen reader hears of the plot, and every note on the flights.
    auto* bild = fenster->findChild<ErprobungsBild*>();
    ASSERT_TRUE(bild);
    const QString beschreibung = bild->accessibleDescription();
    EXPECT_TRUE(beschreibung.startsWith("Left: the trim over the lift coefficient, "))
        << beschreibung.toStdString();
    EXPECT_FALSE(beschreibung.contains(DeutscheWoerter())) << beschreibung.toStdString();
    // Empty lines between notes are never English texts, so they are only checked not to be
    // German.
    for (const QString& zeile : erprobung.Wert("Notes on the flights").split(u'\n')) {
      EXPECT_FALSE(deutsch(zeile)) << zeile.toStdString();
      if (!zeile.isEmpty()) {
        EXPECT_TRUE(englisch(zeile)) << zeile.toStdString();
      }
    }
  };
  // The extras are read out, their flights replaced, and the whole set written back through the
  // run's state.
  const auto fliegen = [&](std::vector<ErprobungsFlug> fluege) {
    ModellZusatz z = t.fenster.Lauf().Zusatz();
    z.fluege = std::move(fluege);
    t.fenster.Lauf().ZusatzSetzen(z);
  };
  EXPECT_EQ(fenster->windowTitle(), "Flight test");
  pruefen("before a run");
  EXPECT_EQ(erprobung.Wert("Calculated neutral points"),
            "only after “Calculate” in the main window");

  ZweiTrapezModell(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  ASSERT_TRUE(t.fehler().empty());
  pruefen("no flights yet");
  EXPECT_EQ(erprobung.Wert("Evaluation"),
            "No complete flight has been entered yet (CG, mass, speed and trim).");

  const TrimmModell modell;
  fliegen(Fluege(modell, {95, 105, 115}, {35, 55}, 0.05));
  EXPECT_TRUE(erprobung.Wert("Evaluation").startsWith("Measured neutral point "))
      << erprobung.Wert("Evaluation").toStdString();
  EXPECT_TRUE(erprobung.Wert("Calculated neutral points").startsWith("Neutral point between "))
      << erprobung.Wert("Calculated neutral points").toStdString();
  pruefen("three CGs flown");

  // A refused cell, typed by its English name.
  erprobung.Tippen("Row 1 Mass", "0");
  EXPECT_TRUE(erprobung.Wert("Notes on the flights")
                  .startsWith("The mass in row 1 must be greater than 0 g and at most 100000 g. "
                              "The row does not count."))
      << erprobung.Wert("Notes on the flights").toStdString();
  pruefen("a refused mass");

  // Two CGs, a copied row and a CG flown once.
  std::vector<ErprobungsFlug> fluege = Fluege(modell, {95, 115}, {35, 55});
  fluege.push_back(fluege.front());
  fluege.push_back({105.0, 1800.0, 45.0, std::nullopt});
  fluege.push_back({105.0, 1800.0, 45.0, 1.0});
  fliegen(fluege);
  // With only two CGs the evaluation gives no 95 % range, and it says why in English.
  EXPECT_EQ(erprobung.Wert("95 % range"), "none (two CGs)");
  EXPECT_EQ(erprobung.Wert("Notes on the flights"),
            "Row 5 does not count: it repeats row 1.\n"
            "Row 6 does not count: the trim is missing.\n"
            "At the CG 105.0 mm there is only one flight: a slope needs at least two flights at "
            "different speeds.");
  pruefen("two CGs, a copy and a single flight");

  // Emptying the air temperature stops the evaluation, which then asks for it.
  erprobung.Tippen("Air temperature", "");
  EXPECT_EQ(erprobung.Wert("Evaluation"), "Please enter the air temperature.");
  pruefen("no air temperature");
}

// Runs `zeigen`, which must show one message box, and answers it with the button named `knopf`.
struct Box {
  // The box's title, its text, and the button texts without mnemonics, sorted.
  QString titel, text;
  QStringList knoepfe;
};
// The zero timer fires only once the event loop runs, which happens inside the modal box that
// zeigen opens. At that point the box is the active modal widget, and its texts are read before a
// button is clicked. If no message box is active then, the Box stays empty and the test's
// comparisons fail.
Box BoxAblesen(const std::function<void()>& zeigen, const char* knopf = nullptr) {
  Box b;
  QTimer::singleShot(0, [&b, knopf] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    b = {box->windowTitle(), box->text(), {}};
    for (auto* k : box->buttons()) b.knoepfe << k->text().remove(u'&');
    b.knoepfe.sort();  // their order is the platform's
    // knopf is matched against the button's object name, not its text. "Abbrechen" and "Nein"
    // therefore find the buttons shown as "Cancel" and "No".
    if (knopf)
      box->findChild<QPushButton*>(QString::fromUtf8(knopf))->click();
    else
      box->button(QMessageBox::Ok)->click();
  });
  // zeigen blocks until the timer's click closes the box, so the Box is filled when it returns.
  zeigen();
  return b;
}

// The real main window and its real Qt dialogs are used, so the boxes checked are the ones a user
// sees.
TEST(EnglischeBoxen, MessagesErrorsAndQuestionsOfTheRealBoxesAreEnglish) {
  Englisch englisch;
  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  MainWindow fenster(dialoge, drucker);
  fenster.show();
  fenster.activateWindow();
  // The window must be active before keys are sent to its fields and before a box can become the
  // active modal widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

  EXPECT_EQ(BoxAblesen([&] { fenster.findChild<QAction*>("Hilfe1")->trigger(); }).text,
            "Help: see the ReadMe document");
  auto* edit1 = fenster.findChild<QLineEdit*>("Edit1");
  edit1->setFocus();
  // An 'x' typed into the number of trapezoids is refused at once with a message box.
  EXPECT_EQ(BoxAblesen([&] { QTest::keyClick(edit1, 'x'); }).text, "'x' is not a valid integer.");
  edit1->clear();
  edit1->setFocus();
  // 7 exceeds the highest number of trapezoids, 4, so this box follows the key press.
  EXPECT_EQ(BoxAblesen([&] { QTest::keyClick(edit1, '7'); }).text, "Number of trapezoids max. 4");

  const Box warnung = BoxAblesen([&] {
    // The German warning uses '\r' to break its lines. The English box shows them as '\n', and the
    // space before the exclamation mark is gone.
    dialoge.Warnung("Problem",
                    "Fehlerhafte Profildaten !\rBitte Konventionen für\rProfildateien beachten.");
  });
  EXPECT_EQ(warnung.text,
            "Faulty airfoil data!\nPlease keep to the conventions\nfor airfoil files.");

  // The question is answered with cancel, so nothing is saved or discarded.
  const Box frage = BoxAblesen([&] { dialoge.Speichernfrage(kSpeichernFrage); }, "Abbrechen");
  EXPECT_EQ(frage.text, "The model has been changed. Do you want to save the changes?");
  EXPECT_EQ(frage.knoepfe, (QStringList{"Cancel", "Discard", "Save"}));
  const Box ersetzen = BoxAblesen(
      [&] { dialoge.Frage("Die Datei Ka 8.dam existiert bereits. Soll sie ersetzt werden?"); },
      "Nein");
  EXPECT_EQ(ersetzen.text, "The file Ka 8.dam already exists. Do you want to replace it?");
  EXPECT_EQ(ersetzen.knoepfe, (QStringList{"No", "Yes"}));
  // The filter string alternates a name and a pattern, separated by '|'. Only the names are kept,
  // each translated, and the patterns stay as they were.
  EXPECT_EQ(QtFilterListe("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*"),
            (QStringList{"Model file (*.dam)", "All files (*.*)"}));
}

TEST_F(EnglischesFenster, TheViewItsLatticePanelAndItsDrawingsAreEnglishAndFit) {
  // A file choice with the NACA 2412 airfoil is queued before the button asks for a file, so the
  // view has an airfoil to draw.
  t.dialoge.antworten.push_back(DateiWahl{Testdaten("airfoil/naca2412.dat"), 1});
  t.klicken(t.w("Button2"));
  t.fenster.findChild<QAction*>("GrundrissUndProfil1")->trigger();
  auto* ansicht = t.fenster.findChild<AnsichtFenster*>("AnsichtFenster");
  ASSERT_TRUE(ansicht);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
  EXPECT_EQ(ansicht->windowTitle(), "Planform and airfoil");
  const auto pruefen = [&](const char* wann, qsizetype mindestens) {
    SCOPED_TRACE(wann);
    // Both pages are checked, since only the current tab's page is laid out and painted.
    for (const auto seite : {AnsichtFenster::Seite::Grundriss, AnsichtFenster::Seite::Profil}) {
      ansicht->ZeigeSeite(seite);
      QCoreApplication::processEvents();
      EXPECT_EQ(Abgeschnitten(*ansicht).join(" | ").toStdString(), "");
      const QStringList texte = SichtbareTexte(*ansicht);
      EXPECT_GT(texte.size(), mindestens);
      for (const QString& text : texte) {
        // The tab bar's scroll buttons are named by Qt itself.
        if (text == "Scroll Left" || text == "Scroll Right") continue;
        const QString ohneDoppelpunkt = text.endsWith(u':') ? text.chopped(1) : text;
        EXPECT_FALSE(deutsch(text) || deutsch(ohneDoppelpunkt)) << text.toStdString();
        // Unlike the main window, a bare number and degrees also pass. The function-local static
        // is built once.
        static const QRegularExpression kZahlMitEinheit(
            QStringLiteral("\\A-?[0-9.]+ (mm|dm²|°)?\\z"));
        if (text.count(QRegularExpression(QStringLiteral("\\p{L}"))) > 1 &&
            !text.contains(kZahlMitEinheit)) {
          EXPECT_TRUE(englisch(text) || englisch(ohneDoppelpunkt))
              << "not translated: " << text.toStdString();
        }
      }
      // What the drawings paint, caught piece by piece.
      auto* blatt = ansicht->findChild<QTabWidget*>()->currentWidget();
      testing::TextAufnahme gemalt(blatt->size());
      {
        QPainter p(&gemalt);
        blatt->render(&p);
      }
      // More than three painted texts, so the drawing really painted its labels.
      EXPECT_GT(gemalt.Texte().size(), 3);
      for (const auto& [ort, text] : gemalt.Texte()) {
        EXPECT_FALSE(text.contains(DeutscheWoerter())) << text.toStdString();
        EXPECT_FALSE(deutsch(text)) << text.toStdString();
      }
    }
  };
  // Before any run the view has fewer texts than after one, hence the smaller minimum.
  pruefen("before a run", 20);

  ZweiTrapezModell(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  ASSERT_TRUE(t.fehler().empty());
  FensterTreiber tafel(ansicht);
  EXPECT_TRUE(tafel.Wert("by Russow").endsWith(" mm")) << tafel.Wert("by Russow").toStdString();
  EXPECT_TRUE(tafel.Wert("Vortex lattice").contains(" mm (at "))
      << tafel.Wert("Vortex lattice").toStdString();
  EXPECT_TRUE(tafel.Wert("Lattices")
                  .startsWith("Lattices per half (strips × panels along the chord): wing "))
      << tafel.Wert("Lattices").toStdString();
  pruefen("a model with tail", 60);
  // A V angle of 35° makes the tail's area projected, which shows in its row.
  tafel.Tippen("V angle of the tail", "35");
  EXPECT_TRUE(tafel.Wert("Tail area projected (× cos²)").endsWith(" as V-tail (35.0°)"))
      << tafel.Wert("Tail area projected (× cos²)").toStdString();
  pruefen("a V-tail", 60);
  // An input that is no number removes some figures from the panel, hence the lower minimum.
  tafel.Tippen("V angle of the tail", "x");
  pruefen("a V angle that is no number", 40);
  // The V angle is set back to 0 so the canard and flying-wing cases below are no V-tails.
  tafel.Tippen("V angle of the tail", "0");

  // A tail distance of -700 puts the tail ahead of the wing, and the layout row reads as a canard.
  t.edit("Edit3")->setText("-700");  // the tail ahead of the wing: a canard
  t.klicken(t.w("Button1"));
  EXPECT_TRUE(
      tafel.Wert("Layout").startsWith("Canard, the tail ahead of the wing (from -700.0 mm)"))
      << tafel.Wert("Layout").toStdString();
  pruefen("a canard", 40);

  TrapezNurfluegel(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  // For a flying wing the panel shows the wing's own neutral point, as a figure in mm.
  EXPECT_TRUE(tafel.Wert("Neutral point of the wing").endsWith(" mm"));
  pruefen("a flying wing", 40);
}

}  // namespace
}  // namespace tarolin::testing
