// The published run: what the last "Rechnen" gave, the model's extra inputs and the vortex
// lattice computed from both, for every window to read. The main window owns it, publishes
// each run into it and hands it by reference to every window it makes; the windows subscribe
// to Geaendert and read, so none of them waits for the main window to push into it, and all of
// them read the same figures whether or not another window was ever opened.
#pragma once

#include <QObject>
#include <optional>

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"
#include "core/modell_zusatz.h"
#include "widgets/nurfluegel_stand.h"

namespace tarolin {

class LaufStand : public QObject {
  Q_OBJECT

 public:
  explicit LaufStand(QObject* parent = nullptr);

  // The snapshot of the last run: the last good planform and whether a run failed since.
  const GrundrissStand& Stand() const { return stand_; }
  const ModellZusatz& Zusatz() const { return zusatz_; }
  // The lattice of the last good planform with the extras' tail height and angles; none before
  // the first good run. Computed here once per publication and per change of the extras, never per
  // read.
  const std::optional<WirbelgitterErgebnis>& Wirbelgitter() const { return wirbelgitter_; }
  // The wing airfoil of the main window (cm0 and a0 as Edit5 and Edit6 hold them), which the
  // flying-wing design takes for the root.
  const Profilwerte& Wurzelprofil() const { return wurzelprofil_; }
  // The flying-wing design of the last good run with the extras and the root airfoil; none
  // before the first good run and for a model with a tail. Computed here once per change of
  // any of the three.
  const std::optional<NurfluegelStand>& Nurfluegel() const { return nurfluegel_; }

  // Once per "Rechnen", also after a failed one.
  void Veroeffentlichen(const GrundrissStand& stand);
  // New extras (typed in a window, or read with the model); an unchanged value changes nothing.
  void ZusatzSetzen(const ModellZusatz& zusatz);
  // The main window's airfoil values changed (typed, or read by "Profildatei").
  void WurzelprofilSetzen(const Profilwerte& profil);

 signals:
  void Geaendert();

 private:
  void WirbelgitterRechnen();
  void NurfluegelRechnen();

  GrundrissStand stand_;
  ModellZusatz zusatz_;
  std::optional<WirbelgitterErgebnis> wirbelgitter_;
  Profilwerte wurzelprofil_;
  std::optional<NurfluegelStand> nurfluegel_;
};

}  // namespace tarolin
