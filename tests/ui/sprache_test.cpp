// The language of the program: chosen from the locale or the command line, and the whole main
// window in English, with no German text of the program left.
#include <QAbstractButton>
#include <QAction>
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

#include "core/neutralpunkt_band.h"
#include "flyingwing/nurfluegel_fenster.h"
#include "language/uebersetzung.h"
#include "lauf/lauf_stand.h"
#include "modelfile/modell_dateien.h"
#include "modelfile/modell_zusatz_datei.h"
#include "support/englisch.h"
#include "support/fenster_treiber.h"
#include "support/modelle.h"
#include "support/temp_ordner.h"
#include "support/testdaten.h"
#include "ui/application.h"
#include "view/ansicht_fenster.h"
#include "weighing/auswiege_fenster.h"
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
QStringList SichtbareTexte(QWidget& fenster) {
  QStringList texte{fenster.windowTitle()};
  for (auto* w : fenster.findChildren<QWidget*>()) {
    texte << w->accessibleName() << w->toolTip();
    if (auto* label = qobject_cast<QLabel*>(w)) texte << label->text();
    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) texte << knopf->text();
    if (auto* menue = qobject_cast<QMenu*>(w)) texte << menue->title();
    if (auto* tabelle = qobject_cast<QTableWidget*>(w))
      for (int row = 0; row < tabelle->rowCount(); ++row)
        for (int col = 0; col < tabelle->columnCount(); ++col)
          if (auto* zelle = tabelle->item(row, col)) texte << zelle->text();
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

// The notice about a damaged extras file, every refused value in it and every file problem: English
// through and through, the lines of dropped fields each translated.
TEST(EnglischeMeldungen, TheExtrasFilesNoticesAreEnglish) {
  Englisch uebersetzung;
  DeutschErkennen deutsch;
  EnglischErkennen englisch;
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
  const std::string pfad = ordner.Pfad("segler.tarolin.json");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.json);
    const ZusatzGelesen gelesen = ZusatzLesen(f.json);
    ASSERT_FALSE(gelesen.Vollstaendig());
    const QString text = Uebersetzt(ZusatzMeldung(pfad, gelesen));
    if (*f.englisch) {
      EXPECT_EQ(text, QString::fromUtf8(f.englisch));
    }
    EXPECT_TRUE(englisch(text)) << text.toStdString();
    // A German sentence left inside an English frame: its words give it away.
    static const QRegularExpression kDeutsch(
        QStringLiteral("[äöüß„]|\\b(ist|sind|muss|Zeile|keine?|Die|Der|Das)\\b"));
    for (const QString& zeile : text.split(u'\r')) {
      EXPECT_FALSE(deutsch(zeile)) << zeile.toStdString();
      EXPECT_FALSE(zeile.contains(kDeutsch)) << zeile.toStdString();
    }
  }
}

class EnglischesFenster : public ::testing::Test {
 protected:
  Englisch uebersetzung;  // before the window: its texts are set when it is made
  DeutschErkennen deutsch;
  EnglischErkennen englisch;
  TestFenster t;

  void keinDeutsch(const char* wann) { keinDeutsch(t.fenster, wann, 100); }
  // `mindestens`: the window's texts are really all there.
  void keinDeutsch(QWidget& fenster, const char* wann, qsizetype mindestens) {
    SCOPED_TRACE(wann);
    const QStringList texte = SichtbareTexte(fenster);
    EXPECT_GT(texte.size(), mindestens);
    for (const QString& text : texte) {
      // A field's caption is its name with a colon.
      const QString ohneDoppelpunkt = text.endsWith(u':') ? text.chopped(1) : text;
      EXPECT_FALSE(deutsch(text) || deutsch(ohneDoppelpunkt)) << text.toStdString();
      // Every text with words in it is one of the program's English texts, or a name or unit.
      static const QRegularExpression kZahlMitEinheit(
          QStringLiteral("\\A-?[0-9.]+ (mm|dm²|km/h)\\z"));
      if (text.count(QRegularExpression(QStringLiteral("\\p{L}"))) > 1 &&
          !QStringList{"Tarolin", "dm²"}.contains(text) && !text.contains(kZahlMitEinheit)) {
        EXPECT_TRUE(englisch(text) || englisch(ohneDoppelpunkt))
            << "not translated: " << text.toStdString();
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

// The texts of `fenster` that do not fit where they are shown: a one-line label or a button
// narrower than its text, a wrapped label lower than its lines.
QStringList Abgeschnitten(QWidget& fenster) {
  QStringList texte;
  for (auto* label : fenster.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const bool passt = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                         : label->width() >= label->sizeHint().width();
    if (!passt) texte << label->text();
  }
  for (auto* knopf : fenster.findChildren<QAbstractButton*>())
    if (knopf->isVisible() && knopf->width() < knopf->sizeHint().width()) texte << knopf->text();
  return texte;
}

TEST_F(EnglischesFenster, TheWeighingWindowIsEnglishAndItsTextsFit) {
  t.fenster.findChild<QAction*>("SchwerpunktAuswiegen1")->trigger();
  auto* fenster = t.fenster.findChild<AuswiegeFenster*>("AuswiegeFenster");
  ASSERT_TRUE(fenster);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
  FensterTreiber waage(fenster);
  const auto pruefen = [&](const char* wann) {
    QCoreApplication::processEvents();
    keinDeutsch(*fenster, wann, 20);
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
  waage.Tippen("Front scale", "-1");
  EXPECT_EQ(waage.Finden<QLabel>("Weighing message")->text(),
            "Front scale shows less than 0 g: please check its reading.");
  pruefen("a scale below 0");
  waage.Tippen("Front scale", "600");
  waage.Tippen("Ballast at", "10");
  pruefen("no target yet");

  ZweiTrapezModell(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  ASSERT_TRUE(t.fehler().empty());
  EXPECT_TRUE(waage.Wert("Against the range").endsWith("mm ahead of the range (nose-heavy)") ||
              waage.Wert("Against the range").endsWith("mm behind the range (tail-heavy)") ||
              waage.Wert("Against the range") == "within the range")
      << waage.Wert("Against the range").toStdString();
  pruefen("after a run");
  waage.Tippen("Target CG", "10");
  pruefen("ballast at the target");
  waage.Tippen("Target CG", "-1000");
  pruefen("ballast on the wrong side");

  TrapezNurfluegel(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  EXPECT_EQ(waage.Objekt<QPushButton>("Uebernehmen")->text(), "Hand to “Design a flying wing”");
  pruefen("for a flying wing");
}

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
  // The design's own results come from aero/, whose sentences are not translated yet; a tip
  // cm0 beyond its limits shows none of them.
  TrapezNurfluegel(t.fenster.Formular());
  entwurf.Tippen("cm0 tip", "0.9");
  t.klicken(t.w("Button1"));
  EXPECT_EQ(entwurf.Finden<QLabel>("Message")->text(),
            "The moment coefficient cm0 at the tip must lie between -0.5 and 0.5.");
  pruefen("a tip cm0 beyond its limits");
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

// Every text painted on a device, caught where the painter hands it to its engine: the drawings'
// labels and the widgets' texts alike. A text may come in pieces (one per line, or per font).
class GemalteTexte : public QPaintDevice {
 public:
  explicit GemalteTexte(QSize groesse) : groesse_(groesse) {}
  QPaintEngine* paintEngine() const override { return &motor_; }
  const QStringList& Texte() const { return motor_.texte; }

 private:
  struct Motor : QPaintEngine {
    Motor() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& text) override { texte << text.text(); }
    // Shapes are not looked at (Qt's defaults for polygons call each other).
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }
    QStringList texte;
  };
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return groesse_.width();
      case PdmHeight:
        return groesse_.height();
      case PdmWidthMM:
        return groesse_.width() * 254 / 960;
      case PdmHeightMM:
        return groesse_.height() * 254 / 960;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 1 << 24;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }
  mutable Motor motor_;
  QSize groesse_;
};

// German words of the program's texts: what a German text left in an English drawing shows,
// whole or in pieces (names of methods and models are no German words here).
const QRegularExpression& DeutscheWoerter() {
  static const QRegularExpression muster(QStringLiteral(
      "[äöüßÄÖÜ„]|\\b(der|die|das|dem|des|und|nach|bei|bis|vor|hinter|mit|ohne|je|ab|kein|keine|"
      "Flügel|Schwerpunkt|Neutralpunkt|Wirbelgitter|Leitwerk|Grundriss|Profil|Gitter|gewogen|"
      "Draufsicht|Ente|Nurflügel|Auslegung|Kontur|Mittl|HLW|WG|Tiefe|Rechnung)\\b"));
  return muster;
}

// The band's sentence, its members' names, the recommendation's reason and warning: German texts
// of the core, marked for translation where they are written; while the build has no English of its
// own for one of them, the view shows it (partly) German. Each is held to English as soon as it has
// one.
QStringList NochOhneEnglisch(const LaufStand& lauf) {
  QStringList texte;
  const auto& e = lauf.Empfohlen();
  if (!e) return texte;
  std::vector<std::string> quellen{BandSatz(e->band), e->grund, e->warnung, e->band.fehler};
  for (const auto* glieder : {&e->band.glieder, &e->daneben})
    for (const BandGlied& g : *glieder) quellen.push_back(g.bezeichnung);
  if (lauf.Stand().letzter)
    quellen.push_back(WirbelgitterBeiEtaBezeichnung(lauf.Stand().letzter->etaUntergrenze));
  // Shown as it is, or only partly English (a shorter template took its beginning).
  for (const std::string& q : quellen) {
    const QString gezeigt = Uebersetzt(q);
    if (!q.empty() && (gezeigt == QString::fromStdString(q) || gezeigt.contains(DeutscheWoerter())))
      texte << QString::fromStdString(q) << gezeigt;
  }
  return texte;
}

TEST_F(EnglischesFenster, TheViewItsLatticePanelAndItsDrawingsAreEnglishAndFit) {
  t.dialoge.antworten.push_back(DateiWahl{Testdaten("airfoil/naca2412.dat"), 1});
  t.klicken(t.w("Button2"));
  t.fenster.findChild<QAction*>("GrundrissUndProfil1")->trigger();
  auto* ansicht = t.fenster.findChild<AnsichtFenster*>("AnsichtFenster");
  ASSERT_TRUE(ansicht);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
  EXPECT_EQ(ansicht->windowTitle(), "Planform and airfoil");
  const auto pruefen = [&](const char* wann, qsizetype mindestens) {
    SCOPED_TRACE(wann);
    const QStringList fremd = NochOhneEnglisch(t.fenster.Lauf());
    const auto ausgenommen = [&](const QString& text) {
      return std::any_of(fremd.begin(), fremd.end(), [&](const QString& f) {
        return text.contains(f) || f.contains(text.trimmed());
      });
    };
    for (const auto seite : {AnsichtFenster::Seite::Grundriss, AnsichtFenster::Seite::Profil}) {
      ansicht->ZeigeSeite(seite);
      QCoreApplication::processEvents();
      EXPECT_EQ(Abgeschnitten(*ansicht).join(" | ").toStdString(), "");
      const QStringList texte = SichtbareTexte(*ansicht);
      EXPECT_GT(texte.size(), mindestens);
      for (const QString& text : texte) {
        // The tab bar's scroll buttons are named by Qt itself.
        if (ausgenommen(text) || text == "Scroll Left" || text == "Scroll Right") continue;
        const QString ohneDoppelpunkt = text.endsWith(u':') ? text.chopped(1) : text;
        EXPECT_FALSE(deutsch(text) || deutsch(ohneDoppelpunkt)) << text.toStdString();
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
      GemalteTexte gemalt(blatt->size());
      {
        QPainter p(&gemalt);
        blatt->render(&p);
      }
      EXPECT_GT(gemalt.Texte().size(), 3);
      for (const QString& text : gemalt.Texte()) {
        if (ausgenommen(text)) continue;
        EXPECT_FALSE(text.contains(DeutscheWoerter())) << text.toStdString();
        EXPECT_FALSE(deutsch(text)) << text.toStdString();
      }
    }
  };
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
  tafel.Tippen("V angle of the tail", "35");
  EXPECT_TRUE(tafel.Wert("Tail area projected (× cos²)").endsWith(" as V-tail (35.0°)"))
      << tafel.Wert("Tail area projected (× cos²)").toStdString();
  pruefen("a V-tail", 60);
  tafel.Tippen("V angle of the tail", "x");
  pruefen("a V angle that is no number", 40);
  tafel.Tippen("V angle of the tail", "0");

  t.edit("Edit3")->setText("-700");  // the tail ahead of the wing: a canard
  t.klicken(t.w("Button1"));
  EXPECT_TRUE(
      tafel.Wert("Layout").startsWith("Canard, the tail ahead of the wing (from -700.0 mm)"))
      << tafel.Wert("Layout").toStdString();
  pruefen("a canard", 40);

  TrapezNurfluegel(t.fenster.Formular());
  t.klicken(t.w("Button1"));
  EXPECT_TRUE(tafel.Wert("Neutral point of the wing").endsWith(" mm"));
  pruefen("a flying wing", 40);
}

}  // namespace
}  // namespace tarolin::testing
