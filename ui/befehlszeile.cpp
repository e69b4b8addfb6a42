#include "ui/befehlszeile.h"

#include <QCommandLineParser>

namespace tarolin {

Befehlszeile BefehlszeileLesen(const QStringList& argumente) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Berechnet, wo der Schwerpunkt eines Flugmodells liegen muss und mit welcher\n"
                     "Einstellwinkeldifferenz Flügel und Höhenleitwerk einzubauen sind.\n"
                     "Außerdem gelten Qts eigene Optionen wie -platform, -style und -geometry."));
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                 QStringLiteral("Zeigt diese Hilfe und beendet das Programm."));
  const QCommandLineOption version(
      {QStringLiteral("v"), QStringLiteral("version")},
      QStringLiteral("Zeigt die Versionsnummer und beendet das Programm."));
  parser.addOption(hilfe);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("MODELL.dam"),
                               QStringLiteral("Modelldatei, die beim Start geöffnet wird."),
                               QStringLiteral("[MODELL.dam]"));

  Befehlszeile zeile;
  const auto abbruch = [&](const QString& grund) {
    zeile.starten = false;
    zeile.rueckgabe = 1;
    zeile.ausgabe = QStringLiteral("tarolin: %1\nHilfe: tarolin --help\n").arg(grund);
    return zeile;
  };
  if (!parser.parse(argumente)) return abbruch(parser.errorText());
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
    return abbruch(QStringLiteral("Es kann nur eine Modelldatei geöffnet werden, nicht %1.")
                       .arg(dateien.size()));
  if (!dateien.isEmpty()) zeile.modell = dateien.front();
  return zeile;
}

}  // namespace tarolin
