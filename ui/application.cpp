#include "ui/application.h"

#include <QApplication>
#include <QIconEngine>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "language/uebersetzung.h"
#include "ui/about_box.h"
#include "ui/befehlszeile.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_uebersetzung.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace tarolin {

namespace {

// A standard icon of `stil` that is fetched only when it is first drawn or measured. The icons
// of Qt's common style are image files: reading the first one loads every image format plugin,
// which start-up then pays for, in time and memory, for a button that is rarely shown.
class SpaetesSymbol : public QIconEngine {
 public:
  SpaetesSymbol(const QStyle* stil, QStyle::StandardPixmap art) : stil_(stil), art_(art) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    symbol().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return symbol().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return symbol().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // `size` is in device pixels here; QIcon::pixmap wants it in logical ones.
    return symbol().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return symbol().availableSizes(mode, state);
  }
  bool isNull() override { return symbol().isNull(); }
  QString key() const override { return QStringLiteral("SpaetesSymbol"); }
  QIconEngine* clone() const override { return new SpaetesSymbol(*this); }

 private:
  const QIcon& symbol() {
    if (!geladen_) {
      symbol_ = stil_->standardIcon(art_);
      geladen_ = true;
    }
    return symbol_;
  }

  const QStyle* stil_;
  QStyle::StandardPixmap art_;
  QIcon symbol_;
  bool geladen_ = false;
};

// The platform's usual style, except that the menu bar's extension button (made with every
// menu bar, shown only when the window is too narrow for the menu) gets its arrow on first use.
class Stil : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap art, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (art == SP_ToolBarHorizontalExtensionButton && !option)
      return QIcon(new SpaetesSymbol(baseStyle(), art));
    return QProxyStyle::standardIcon(art, option, widget);
  }
};

// A Windows program with a window has no console of its own: its answers go to the console of
// the command line that started it, in the code page they are written in, unless they are
// redirected (then the handles are there already).
void KonsoleAnbinden() {
#ifdef _WIN32
  const HANDLE ausgabe = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if ((ausgabe == nullptr || ausgabe == INVALID_HANDLE_VALUE) &&
      ::AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
    ::SetConsoleOutputCP(::GetACP());
  }
#endif
}

// Answers --help, --version and a wrong option before any window system is needed, so that they
// work in a plain terminal without a display. Returns the exit code, or nothing when the window
// is to start. A command line without options costs nothing here.
std::optional<int> OhneFensterBeantworten(int argc, char** argv) {
  bool option = false;
  for (int i = 1; i < argc; ++i) option = option || argv[i][0] == '-';
  if (!option) return std::nullopt;
  // A copy: QCoreApplication may take its own options out, which QApplication must see too.
  int anzahl = argc;
  std::vector<char*> kopie(argv, argv + argc + 1);
  QCoreApplication app(anzahl, kopie.data());
  const std::optional<QStringList> argumente = OhneQtOptionen(QCoreApplication::arguments());
  if (!argumente) return std::nullopt;
  SpracheLaden(app, SpracheWaehlen(*argumente, Gebietsschema()));
  const Befehlszeile zeile = BefehlszeileLesen(*argumente);
  if (zeile.starten) return std::nullopt;
  KonsoleAnbinden();
  std::fputs(zeile.ausgabe.toLocal8Bit().constData(), zeile.rueckgabe ? stderr : stdout);
  return zeile.rueckgabe;
}

// Whether a window system can be reached: a display named in the environment, or a platform
// chosen by option or environment (e.g. offscreen). Without one, Qt would abort with an English
// message; the program says so itself.
bool FensterMoeglich(int argc, char** argv) {
#ifdef _WIN32
  // Windows always has its desktop; the variables below are X11's and Wayland's.
  (void)argc;
  (void)argv;
  return true;
#endif
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* wert = std::getenv(name);
    if (wert && *wert) return true;
  }
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
        std::strncmp(argv[i], "-platform=", 10) == 0)
      return true;
  return false;
}

// The language of the start, chosen from the command line and the locale before any application
// exists. The one value outside an object: Qt's message handler below is a plain function.
Sprache startSprache = Sprache::Deutsch;

// That no window system can be reached, and why (`grund`), in the language of the start.
void KeineOberflaecheMelden(const char* grund) {
  const auto text = [](const char* deutsch) {
    return startSprache == Sprache::Englisch ? EnglischVorDemStart(deutsch)
                                             : QString::fromUtf8(deutsch);
  };
  const QString meldung =
      text(QT_TRANSLATE_NOOP("Tarolin",
                             "Tarolin braucht eine grafische Oberfläche, findet aber keine%1.\n"
                             "Bitte in einer Desktop-Sitzung starten, oder mit -platform offscreen "
                             "ohne Anzeige.\n"))
          .arg(text(grund));
  std::fputs(meldung.toLocal8Bit().constData(), stderr);
}

// While QApplication starts: a display that is named but cannot be reached ends the start with
// Qt's fatal message, which would abort (exit 134) in English. This says it in the user's
// language and ends with status 1; every other message goes to stderr as Qt's own handler writes
// it.
void StartMeldung(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
  if (typ != QtFatalMsg) {
    std::fputs(qPrintable(qFormatLogMessage(typ, kontext, text) + QChar('\n')), stderr);
    return;
  }
  KeineOberflaecheMelden(QT_TRANSLATE_NOOP("Tarolin", ": Die Anzeige ist nicht erreichbar"));
  std::_Exit(1);
}

}  // namespace

Sprache SpracheFuerGebietsschema(const QString& name) {
  const QString sprache =
      name.section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0).section(u'-', 0, 0);
  if (sprache.isEmpty() || sprache == QStringLiteral("C") || sprache == QStringLiteral("POSIX") ||
      sprache.compare(QStringLiteral("de"), Qt::CaseInsensitive) == 0)
    return Sprache::Deutsch;
  return Sprache::Englisch;
}

QString Gebietsschema() {
#ifdef _WIN32
  return QLocale::system().name();
#else
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const QString wert = qEnvironmentVariable(name); !wert.isEmpty()) return wert;
  return QStringLiteral("C");
#endif
}

Sprache SpracheWaehlen(const QStringList& argumente, const QString& gebietsschema) {
  for (qsizetype i = 1; i < argumente.size(); ++i) {
    const QString& arg = argumente[i];
    if (arg == QStringLiteral("--")) break;
    QString wert;
    for (const QString& name : {QStringLiteral("--sprache"), QStringLiteral("--language")}) {
      if (arg == name && i + 1 < argumente.size()) wert = argumente[i + 1];
      if (arg.startsWith(name + u'=')) wert = arg.mid(name.size() + 1);
    }
    if (wert == QStringLiteral("de")) return Sprache::Deutsch;
    if (wert == QStringLiteral("en")) return Sprache::Englisch;
  }
  return SpracheFuerGebietsschema(gebietsschema);
}

void SpracheLaden(QCoreApplication& app, Sprache sprache) {
  if (sprache == Sprache::Englisch)
    EnglischLaden(app);
  else
    QtUebersetzungLaden(app);
}

QStyle* ProgrammStil() {
  return new Stil;
}

int Starten(int argc, char** argv, const std::function<void(MainWindow&)>& gestartet) {
  if (const std::optional<int> rueckgabe = OhneFensterBeantworten(argc, argv)) return *rueckgabe;
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  startSprache = SpracheWaehlen(argumente, Gebietsschema());
  if (!FensterMoeglich(argc, argv)) {
    KeineOberflaecheMelden(
        QT_TRANSLATE_NOOP("Tarolin", ": Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"));
    return 1;
  }
  // QApplication takes out Qt's own options (-platform, -style, ...); the rest is ours.
  const QtMessageHandler vorher = qInstallMessageHandler(StartMeldung);
  QApplication app(argc, argv);
  qInstallMessageHandler(vorher);
  SpracheLaden(app, SpracheWaehlen(QCoreApplication::arguments(), Gebietsschema()));
  const Befehlszeile zeile = BefehlszeileLesen(QCoreApplication::arguments());
  if (!zeile.starten) {
    KonsoleAnbinden();
    std::fputs(zeile.ausgabe.toLocal8Bit().constData(), zeile.rueckgabe ? stderr : stdout);
    return zeile.rueckgabe;
  }
  QApplication::setStyle(ProgrammStil());
  QApplication::setApplicationName(QString::fromUtf8(kAnwendungsTitel));
  QApplication::setWindowIcon(ProgrammSymbol());
  // Ties the window to the installed desktop entry (its name and icon in the taskbar).
  QGuiApplication::setDesktopFileName(QStringLiteral("de.tarolin.Tarolin"));

  AktuellerDrucker drucker;
  QtDialogs dialoge(drucker);
  MainWindow fenster(dialoge, drucker);
  fenster.show();
  if (!zeile.modell.isEmpty()) fenster.ModellOeffnen(zeile.modell);
  if (gestartet) gestartet(fenster);
  return QApplication::exec();
}

}  // namespace tarolin
