// The one builder of the tool windows' forms: a grid of rows, each a heading, a sentence, number
// fields with caption and unit, results heard as caption and value (ErgebnisFeld), a message
// line, or the flying wing's trim table. Fields and results stand in sides of three columns
// (caption, value, unit): side 0 in columns 0..2, side 1 in 3..5; rows across take every column.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QGridLayout;
class QLabel;
class QTableWidget;
class QWidget;

namespace tarolin {

class ErgebnisFeld;
class ZahlenFeld;

// Every text handed to it is German, marked for translation where it is written
// (core/texte.h), and shown in the user's language (language/uebersetzung.h).
class FormBauer {
 public:
  // Builds into a new grid layout of `fenster`, `spalten` columns wide (the last one stretches).
  FormBauer(QWidget* fenster, int spalten = 7);

  QGridLayout* Raster() const { return raster_; }
  int Zeile() const { return zeile_; }
  void NaechsteZeile() { ++zeile_; }
  // A widget across the whole row.
  void Zeilenweit(QWidget* w);

  // Blue, underlined: a section's heading.
  QLabel* Ueberschrift(const QString& text);
  // Plain text wrapped across the row.
  QLabel* Satz(const QString& text);
  // Caption "name:", the number field (named `name` for a screen reader) and its unit on side
  // `seite` of this row; `geaendert` runs on every change of its text.
  ZahlenFeld* Feld(const QString& name, int seite, const QString& einheit,
                   const std::function<void()>& geaendert);
  // Caption and value on side `seite`; the value spans `breite` columns (its text carries the
  // unit).
  ErgebnisFeld* Ergebnis(const QString& name, int seite, int breite = 2);
  // A message line named `name`, heard by its text. `platzHalten`: it keeps the height of two
  // lines when empty (the form below stays in place); otherwise it is hidden when empty.
  QLabel* Meldung(const QString& name, bool platzHalten);
  // Sets a message line's text (red for a fault).
  static void Melden(QLabel* meldung, const QString& text, bool fehler);

  // A table of `zeilen` rows named `zeilenNamen` (the first row holds `spaltenKopf`, one text
  // per column after the names' column), fixed cells in the window's silver, not editable,
  // sized to its cells; the hidden headers `sprechendeZeilen`/`sprechendeSpalten` name each cell
  // for a screen reader.
  QTableWidget* Tabelle(const QString& name, const QStringList& zeilenNamen,
                        const QStringList& spaltenKopf, const QStringList& sprechendeZeilen,
                        const QStringList& sprechendeSpalten, const QString& breitesterWert);

 private:
  QWidget* fenster_;
  QGridLayout* raster_;
  int spalten_;
  int zeile_ = 0;
};

}  // namespace tarolin
