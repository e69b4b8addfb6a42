// The window "Schwerpunkt auswiegen": a non-modal window beside the main window in which the
// builder enters where the model rests on two scales and what they read, and sees the total
// mass, the centre of gravity, its place against the recommended range of the last run, the
// static margin and the ballast that brings it to a target. Every result follows the typing.
//
// Wiring from the main window (it owns one AuswiegeFenster with the main window as parent):
//   menu "Ansicht" / "Schwerpunkt auswiegen":      fenster.Zeigen();
//   after every run of "Rechnen" (also a failed one): fenster.SetzeLauf(zustand.grundriss);
//   signal schwerpunktUebernehmen(x):               put x into Edit8 as the calculator's input;
//   signal ergebnisGeaendert(), Ergebnis():         the marks of the measured CG and the ballast.
// The support positions are remembered in the settings between starts; the readings are not.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "core/grundriss.h"
#include "core/waegung.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;

namespace tarolin {

class AuswiegeFenster : public QWidget {
  Q_OBJECT

 public:
  // Settings in `einstellungsDatei` (an INI file), or, when it is empty, the user's settings of
  // the organisation and application "Tarolin".
  explicit AuswiegeFenster(const QString& einstellungsDatei = {}, QWidget* parent = nullptr);
  ~AuswiegeFenster() override;

  // The last run (none before the first "Rechnen"). A new run sets the target CG to the middle
  // of its range unless the user has typed a target of their own.
  void SetzeLauf(const GrundrissStand& stand);

  // Shows the window, or brings it to the front when it is open already. The first time it
  // opens beside the main window; later where it was last.
  void Zeigen();

  // The current measured CG and ballast, empty where the inputs give none.
  const AuswiegeErgebnis& Ergebnis() const { return ergebnis_; }

 signals:
  // "In den Rechner übernehmen": the measured CG in mm.
  void schwerpunktUebernehmen(float schwerpunkt);
  // The measured CG or the ballast changed (also to none).
  void ergebnisGeaendert();

 private:
  void Neuberechnen();
  void ZielVorgeben();
  void NebenDasHauptfenster();

  std::unique_ptr<QSettings> einstellungen_;
  GrundrissStand stand_;
  AuswiegeErgebnis ergebnis_;
  QString vorgabeZiel_;  // the target text last set from a run

  QLineEdit* auflageVorn_;
  QLineEdit* auflageHinten_;
  QLineEdit* waageVorn_;
  QLineEdit* waageHinten_;
  QLineEdit* ziel_;
  QLineEdit* ballastOrt_;
  QLabel* bereich_;
  QLabel* gesamtmasse_;
  QLabel* schwerpunkt_;
  QLabel* lage_;
  QLabel* stabilitaet_;
  QLabel* meldungWiegen_;
  QLabel* ballastMasse_;
  QLabel* neueMasse_;
  QLabel* meldungBallast_;
  QPushButton* uebernehmen_;
  bool platziert_ = false;
};

}  // namespace tarolin
