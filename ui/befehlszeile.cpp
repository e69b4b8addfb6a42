#include "ui/befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <string_view>

namespace tarolin {

namespace {

// Qt's own options as QGuiApplication, QApplication and the xcb platform take them out of the
// command line, each with one dash or two, and whether the next argument is its value.
struct QtOption {
  std::string_view name;
  bool wert;
};

constexpr QtOption kQtOptionen[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"qmljsdebugger", false},
};

}  // namespace

std::optional<QStringList> OhneQtOptionen(const QStringList& argumente) {
  QStringList rest;
  for (qsizetype i = 0; i < argumente.size(); ++i) {
    const QString& arg = argumente[i];
    if (i == 0 || !arg.startsWith(u'-') || arg.size() < 2) {
      rest << arg;
      continue;
    }
    if (arg == QStringLiteral("--")) {  // only file names follow
      rest << argumente.mid(i);
      break;
    }
    const bool zweiStriche = arg.startsWith(QStringLiteral("--"));
    const QString wort = arg.mid(zweiStriche ? 2 : 1);
    const qsizetype gleich = wort.indexOf(u'=');
    const QString name = gleich < 0 ? wort : wort.left(gleich);
    const QtOption* qt = nullptr;
    for (const QtOption& o : kQtOptionen)
      if (name == QLatin1String(o.name.data(), static_cast<qsizetype>(o.name.size()))) qt = &o;
    if (qt) {
      if (qt->wert && gleich < 0) ++i;  // its value is the next argument
      continue;
    }
    // A word after one dash is no option of ours (ours are -h, -v and their long forms): maybe
    // one of Qt's that the list above lacks.
    if (!zweiStriche && name.size() > 1) return std::nullopt;
    rest << arg;
  }
  return rest;
}

Befehlszeile BefehlszeileLesen(const QStringList& argumente) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "Tarolin",
      "Berechnet, wo der Schwerpunkt eines Flugmodells liegen muss und mit welcher\n"
      "Einstellwinkeldifferenz Flügel und Höhenleitwerk einzubauen sind.\n"
      "Außerdem gelten Qts eigene Optionen wie -platform, -style und -geometry."));
  const QCommandLineOption hilfe(
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("Tarolin", "Zeigt diese Hilfe und beendet das Programm."));
  const QCommandLineOption version(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("Tarolin", "Zeigt die Versionsnummer und beendet das Programm."));
  // Read before the parser by the start (ui/application.h), which loads the language; here it is
  // described and a wrong value refused.
  const QCommandLineOption sprache(
      {QStringLiteral("sprache"), QStringLiteral("language")},
      QCoreApplication::translate(
          "Tarolin",
          "Sprache der Oberfläche: de (Deutsch) oder en (Englisch). Ohne die Option Deutsch, "
          "wenn das Gebietsschema (LC_ALL, LC_MESSAGES, LANG) deutsch oder C/POSIX ist, sonst "
          "Englisch."),
      QStringLiteral("de|en"));
  parser.addOption(hilfe);
  parser.addOption(version);
  parser.addOption(sprache);
  parser.addPositionalArgument(
      QCoreApplication::translate("Tarolin", "MODELL.dam"),
      QCoreApplication::translate("Tarolin", "Modelldatei, die beim Start geöffnet wird."),
      QCoreApplication::translate("Tarolin", "[MODELL.dam]"));

  Befehlszeile zeile;
  const auto abbruch = [&](const QString& grund) {
    zeile.starten = false;
    zeile.rueckgabe = 1;
    zeile.ausgabe =
        QCoreApplication::translate("Tarolin", "tarolin: %1\nHilfe: tarolin --help\n").arg(grund);
    return zeile;
  };
  if (!parser.parse(argumente)) return abbruch(parser.errorText());
  if (parser.isSet(sprache) && parser.value(sprache) != QStringLiteral("de") &&
      parser.value(sprache) != QStringLiteral("en"))
    return abbruch(
        QCoreApplication::translate("Tarolin", "Unbekannte Sprache „%1“: bitte de oder en.")
            .arg(parser.value(sprache)));
  if (parser.isSet(hilfe)) {
    zeile.starten = false;
    zeile.ausgabe = parser.helpText();
    return zeile;
  }
  if (parser.isSet(version)) {
    zeile.starten = false;
    zeile.ausgabe = QStringLiteral("Tarolin %1\n").arg(QStringLiteral(TAROLIN_VERSION));
    return zeile;
  }
  const QStringList dateien = parser.positionalArguments();
  if (dateien.size() > 1)
    return abbruch(QCoreApplication::translate(
                       "Tarolin", "Es kann nur eine Modelldatei geöffnet werden, nicht %1.")
                       .arg(dateien.size()));
  if (!dateien.isEmpty()) zeile.modell = dateien.front();
  return zeile;
}

}  // namespace tarolin
