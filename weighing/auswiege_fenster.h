// The window "Schwerpunkt auswiegen": a tool window beside the main window in which the
// builder enters where the model rests on two scales and what they read, and sees the total
// mass, the centre of gravity, its place against the recommended range of the last run, the
// static margin and the ballast that brings it to a target. Every result follows the typing.
//
// It reads the run from the LaufStand it was made with and follows its Geaendert; it writes its
// result (measured CG, ballast) and a CG handed to "Nurflügel auslegen" into that run, where the
// view, the sheets and the flying-wing window read them. Wiring from the main window (it owns
// one AuswiegeFenster with the main window as parent):
//   menu "Ansicht" / "Schwerpunkt auswiegen":      fenster.Zeigen();
//   signal schwerpunktUebernehmen(x):               put x into Edit8 as the calculator's input;
//   signal schwerpunktAnNurfluegel(x):              show "Nurflügel auslegen".
// The support positions are remembered in the settings between starts; the readings are not.
#pragma once

#include <QString>
#include <memory>

#include "core/waegung.h"
#include "widgets/werkzeug_fenster.h"

class QLabel;
class QPushButton;
class QSettings;

namespace tarolin {

class ErgebnisFeld;
class LaufStand;
class ZahlenFeld;

class AuswiegeFenster : public WerkzeugFenster {
  Q_OBJECT

 public:
  // Settings in `einstellungsDatei` (an INI file), or, when it is empty, the user's settings of
  // the organisation and application "Tarolin".
  // A new run sets the target CG to the middle of its range unless the user has typed a target
  // of their own.
  explicit AuswiegeFenster(LaufStand& lauf, const QString& einstellungsDatei = {},
                           QWidget* parent = nullptr);
  ~AuswiegeFenster() override;

  // The current measured CG and ballast, empty where the inputs give none.
  const AuswiegeErgebnis& Ergebnis() const { return ergebnis_; }

 signals:
  // "In den Rechner übernehmen": the measured CG in mm.
  void schwerpunktUebernehmen(float schwerpunkt);
  // After a run of a flying wing the button offers the CG to "Nurflügel auslegen" instead (the
  // calculator needs a tail): the margin and lift coefficient at which the wing trims with it.
  // The CG is already in the published run when this is emitted.
  void schwerpunktAnNurfluegel(float schwerpunkt);
  // The measured CG or the ballast changed (also to none).
  void ergebnisGeaendert();

 private:
  void Neuberechnen();
  void ZielVorgeben();

  LaufStand& lauf_;
  std::unique_ptr<QSettings> einstellungen_;
  AuswiegeErgebnis ergebnis_;
  QString vorgabeZiel_;  // the target text last set from a run

  ZahlenFeld* auflageVorn_;
  ZahlenFeld* auflageHinten_;
  ZahlenFeld* waageVorn_;
  ZahlenFeld* waageHinten_;
  ZahlenFeld* ziel_;
  ZahlenFeld* ballastOrt_;
  ErgebnisFeld* bereich_;
  ErgebnisFeld* gesamtmasse_;
  ErgebnisFeld* schwerpunkt_;
  ErgebnisFeld* lage_;
  ErgebnisFeld* stabilitaet_;
  QLabel* meldungWiegen_;
  ErgebnisFeld* ballastMasse_;
  ErgebnisFeld* neueMasse_;
  QLabel* meldungBallast_;
  QPushButton* uebernehmen_;
};

}  // namespace tarolin
