// The language of the program: chosen from the locale or the command line, and the whole main
// window in English, with no German text of the program left.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include "language/uebersetzung.h"
#include "modelfile/modell_dateien.h"
#include "support/englisch.h"
#include "support/modelle.h"
#include "ui/application.h"
#include "window_fixture.h"

namespace tarolin::testing {
namespace {

TEST(Sprache, GermanForGermanAndUnsetLocalesEnglishForAllOthers) {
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
    SCOPED_TRACE(f.gebietsschema);
    EXPECT_EQ(SpracheFuerGebietsschema(QString::fromUtf8(f.gebietsschema)), f.sprache);
  }
}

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
    SCOPED_TRACE(f.argumente.join(u' ').toStdString());
    EXPECT_EQ(SpracheWaehlen(f.argumente, QString::fromUtf8(f.gebietsschema)), f.sprache);
  }
}

// The built program answers in the language of its locale or its option, without a display.
TEST(Sprache, TheProgramsHelpSpeaksTheChosenLanguage) {
  const struct {
    const char* gebietsschema;
    QStringList argumente;
    int rueckgabe;
    const char* ausgabe;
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
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gebietsschema + (" " + f.argumente.join(u' ')).toStdString());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LANG"})
      umgebung.remove(name);
    umgebung.insert("LC_MESSAGES", f.gebietsschema);
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(TAROLIN_PROGRAMM), f.argumente);
    ASSERT_TRUE(programm.waitForFinished(20000));
    const QString ausgabe = QString::fromUtf8(f.rueckgabe ? programm.readAllStandardError()
                                                          : programm.readAllStandardOutput());
    EXPECT_EQ(programm.exitCode(), f.rueckgabe) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.simplified().contains(QString::fromUtf8(f.ausgabe)))
        << ausgabe.toStdString();
  }
}

// Whether a text shown is one of the program's German texts, or a German template filled in:
// only texts whose English differs count (units and names are the same in both).
class DeutschErkennen {
 public:
  DeutschErkennen() {
    for (const QString& text : Quelltexte())
      if (QCoreApplication::translate(kTextKontext, text.toUtf8().constData()) != text)
        texte_.insert(text);
    static const QRegularExpression kPlatzhalter(QStringLiteral("%[1-9]"));
    for (const QString& vorlage : Vorlagen()) {
      if (!texte_.contains(vorlage)) continue;
      const QStringList teile = vorlage.split(kPlatzhalter);
      if (std::none_of(vorlage.begin(), vorlage.end(), [](QChar c) { return c.isLetter(); }) ||
          QString(teile.join(QString())).count(QRegularExpression(QStringLiteral("\\p{L}"))) < 3)
        continue;  // e.g. "%1.": no text of its own
      QStringList stuecke;
      for (const QString& t : teile) stuecke << QRegularExpression::escape(t);
      muster_ << QRegularExpression(
          QStringLiteral("\\A") + stuecke.join(QStringLiteral(".*?")) + QStringLiteral("\\z"),
          QRegularExpression::DotMatchesEverythingOption);
    }
  }
  bool operator()(const QString& text) const {
    if (texte_.contains(text)) return true;
    return std::any_of(muster_.begin(), muster_.end(),
                       [&](const QRegularExpression& m) { return m.match(text).hasMatch(); });
  }

 private:
  QSet<QString> texte_;
  QList<QRegularExpression> muster_;
};

// Every text of the window a user sees or hears: labels, buttons, menus, grid cells, accessible
// names, the title.
QStringList SichtbareTexte(MainWindow& fenster) {
  QStringList texte{fenster.windowTitle()};
  for (auto* w : fenster.findChildren<QWidget*>()) {
    texte << w->accessibleName() << w->toolTip();
    if (auto* label = qobject_cast<QLabel*>(w)) texte << label->text();
    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) texte << knopf->text();
    if (auto* menue = qobject_cast<QMenu*>(w)) texte << menue->title();
    if (auto* gitter = qobject_cast<Gitter*>(w))
      for (int row = 0; row < gitter->rowCount(); ++row)
        for (int col = 0; col < gitter->columnCount(); ++col) texte << gitter->Zelle(col, row);
  }
  for (auto* action : fenster.findChildren<QAction*>()) texte << action->text().remove(u'&');
  texte.removeAll(QString());
  return texte;
}

// Whether a text is one of the program's English texts, or an English template filled in. Texts
// of the window that were never marked for translation fail this, German or not.
class EnglischErkennen {
 public:
  EnglischErkennen() {
    static const QRegularExpression kPlatzhalter(QStringLiteral("%[1-9]"));
    for (const QString& text : Quelltexte()) {
      const QString englisch = QCoreApplication::translate(kTextKontext, text.toUtf8().constData());
      texte_.insert(englisch);
      if (!text.contains(kPlatzhalter)) continue;
      QStringList stuecke;
      for (const QString& t : englisch.split(kPlatzhalter))
        stuecke << QRegularExpression::escape(t);
      muster_ << QRegularExpression(
          QStringLiteral("\\A") + stuecke.join(QStringLiteral(".*?")) + QStringLiteral("\\z"),
          QRegularExpression::DotMatchesEverythingOption);
    }
  }
  bool operator()(const QString& text) const {
    if (texte_.contains(text)) return true;
    return std::any_of(muster_.begin(), muster_.end(),
                       [&](const QRegularExpression& m) { return m.match(text).hasMatch(); });
  }

 private:
  QSet<QString> texte_;
  QList<QRegularExpression> muster_;
};

class EnglischesFenster : public ::testing::Test {
 protected:
  Englisch uebersetzung;  // before the window: its texts are set when it is made
  DeutschErkennen deutsch;
  EnglischErkennen englisch;
  TestFenster t;

  void keinDeutsch(const char* wann) {
    SCOPED_TRACE(wann);
    const QStringList texte = SichtbareTexte(t.fenster);
    EXPECT_GT(texte.size(), 100);
    for (const QString& text : texte) {
      EXPECT_FALSE(deutsch(text)) << text.toStdString();
      // Every text with words in it is one of the program's English texts, or a name or unit.
      if (text.count(QRegularExpression(QStringLiteral("\\p{L}"))) > 1 &&
          !QStringList{"Tarolin", "dm²"}.contains(text)) {
        EXPECT_TRUE(englisch(text)) << "not translated: " << text.toStdString();
      }
    }
  }
};

TEST_F(EnglischesFenster, EveryTextAtStartAfterARunAndForAFlyingWingIsEnglish) {
  keinDeutsch("at start");
  EXPECT_EQ(t.w<QLabel>("Label12")->text(), "Results");
  EXPECT_EQ(t.gitter("StringGrid1")->Zelle(1, 0), "Span");
  EXPECT_EQ(t.fenster.findChild<QAction*>("ErgebnisDrucken1")->text(), "Print");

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

// Runs `zeigen`, which must show one message box, and answers it with the button named `knopf`.
struct Box {
  QString titel, text;
  QStringList knoepfe;
};
Box BoxAblesen(const std::function<void()>& zeigen, const char* knopf = nullptr) {
  Box b;
  QTimer::singleShot(0, [&b, knopf] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    b = {box->windowTitle(), box->text(), {}};
    for (auto* k : box->buttons()) b.knoepfe << k->text().remove(u'&');
    b.knoepfe.sort();  // their order is the platform's
    if (knopf)
      box->findChild<QPushButton*>(QString::fromUtf8(knopf))->click();
    else
      box->button(QMessageBox::Ok)->click();
  });
  zeigen();
  return b;
}

TEST(EnglischeBoxen, MessagesErrorsAndQuestionsOfTheRealBoxesAreEnglish) {
  Englisch englisch;
  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  MainWindow fenster(dialoge, drucker);
  fenster.show();
  fenster.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

  EXPECT_EQ(BoxAblesen([&] { fenster.findChild<QAction*>("Hilfe1")->trigger(); }).text,
            "Help: see the ReadMe document");
  auto* edit1 = fenster.findChild<QLineEdit*>("Edit1");
  edit1->setFocus();
  EXPECT_EQ(BoxAblesen([&] { QTest::keyClick(edit1, 'x'); }).text, "'x' is not a valid integer.");
  edit1->clear();
  edit1->setFocus();
  EXPECT_EQ(BoxAblesen([&] { QTest::keyClick(edit1, '7'); }).text, "Number of trapezoids max. 4");

  const Box warnung = BoxAblesen([&] {
    dialoge.Warnung("Problem",
                    "Fehlerhafte Profildaten !\rBitte Konventionen für\rProfildateien beachten.");
  });
  EXPECT_EQ(warnung.text,
            "Faulty airfoil data!\nPlease keep to the conventions\nfor airfoil files.");

  const Box frage = BoxAblesen([&] { dialoge.Speichernfrage(kSpeichernFrage); }, "Abbrechen");
  EXPECT_EQ(frage.text, "The model has been changed. Do you want to save the changes?");
  EXPECT_EQ(frage.knoepfe, (QStringList{"Cancel", "Discard", "Save"}));
  const Box ersetzen = BoxAblesen(
      [&] { dialoge.Frage("Die Datei Ka 8.dam existiert bereits. Soll sie ersetzt werden?"); },
      "Nein");
  EXPECT_EQ(ersetzen.text, "The file Ka 8.dam already exists. Do you want to replace it?");
  EXPECT_EQ(ersetzen.knoepfe, (QStringList{"No", "Yes"}));
  EXPECT_EQ(QtFilterListe("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*"),
            (QStringList{"Model file (*.dam)", "All files (*.*)"}));
}

}  // namespace
}  // namespace tarolin::testing
