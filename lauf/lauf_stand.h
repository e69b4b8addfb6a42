// The published run: everything that more than one window or sheet reads, and the one channel
// between them. It holds the last "Rechnen" (planform and results), the model's extras, the
// vortex lattice and the flying-wing design computed from both, the kind of model and the
// recommended neutral point and CG range (core/empfehlung.h), the weighing's readings and
// result, the root and tip airfoils as numbers with their names (the root the main window's,
// the tip kept in the extras) and the last airfoil file read. The main window owns it and hands it
// by reference to every window it makes; windows write their inputs into it and subscribe to
// Geaendert to read, so none of them waits for another to push into it, and all of them read the
// same figures whether or not another window was ever opened.
#pragma once

#include <QObject>
#include <optional>
#include <string>

#include "aero/wirbelgitter.h"
#include "airfoil/profile.h"
#include "core/empfehlung.h"
#include "core/form.h"
#include "core/grundriss.h"
#include "core/modell_zusatz.h"
#include "core/modellart.h"
#include "core/waegung.h"
#include "lauf/nurfluegel_stand.h"

namespace tarolin {

class LaufStand : public QObject {
  Q_OBJECT

 public:
  explicit LaufStand(QObject* parent = nullptr);

  // The snapshot of the last run: the last good planform (with the lattice's neutral point and
  // whether the extras give angles, for the recommendation) and whether a run failed since.
  const GrundrissStand& Stand() const { return stand_; }
  const ModellZusatz& Zusatz() const { return zusatz_; }
  // The kind of the last good run's model; none before the first.
  std::optional<Modellart> Art() const;
  // The recommended neutral point and CG range of the last good run; none before the first.
  const std::optional<Empfehlung>& Empfohlen() const { return empfehlung_; }
  // The lattice of the last good planform with the extras' tail height and angles; none before
  // the first good run. Computed here once per publication and per change of the extras, never
  // per read.
  const std::optional<WirbelgitterErgebnis>& Wirbelgitter() const { return wirbelgitter_; }
  // The wing airfoil of the main window (cm0 and a0 as Edit5 and Edit6 hold them, and the name
  // in Edit4), which the flying-wing design takes for the root.
  const Profilwerte& Wurzelprofil() const { return wurzelprofil_; }
  const std::string& WurzelprofilName() const { return wurzelprofilName_; }
  // The tip airfoil of the flying-wing design, kept in the extras; the name is the airfoil
  // file's it came from, empty for figures typed by hand.
  Profilwerte Spitzenprofil() const { return {zusatz_.cm0Aussen, zusatz_.a0Aussen}; }
  const std::string& SpitzenprofilName() const { return zusatz_.profilAussen; }
  // The flying-wing design of the last good run with the extras and the root airfoil; none
  // before the first good run and for any other kind of model. Computed here once per change of
  // any of the three.
  const std::optional<NurfluegelStand>& Nurfluegel() const { return nurfluegel_; }
  // The weighing window's measured CG and ballast, empty where its inputs give none.
  const AuswiegeErgebnis& Auswiegung() const { return auswiegung_; }
  // A weighed CG handed to "Nurflügel auslegen" (mm behind the root's leading edge).
  const std::optional<double>& UebergebenerSchwerpunkt() const { return uebergeben_; }
  // The last airfoil file "Profildatei" read, drawn by the view and the CG template.
  const std::optional<ProfilDaten>& ProfilDatei() const { return profilDatei_; }

  // Once per "Rechnen", also after a failed one.
  void Veroeffentlichen(const GrundrissStand& stand);
  // New extras (typed in a window, or read with the model); an unchanged value changes nothing.
  void ZusatzSetzen(const ModellZusatz& zusatz);
  // The main window's airfoil values changed (typed, or read by "Profildatei").
  void WurzelprofilSetzen(const Profilwerte& profil, const std::string& name = {});
  // The tip airfoil into the extras (narrowed to the floats they keep); the caller has checked
  // the figures against the extras' limits.
  void SpitzenprofilSetzen(const Profilwerte& profil, const std::string& name);
  void AuswiegungSetzen(const AuswiegeErgebnis& auswiegung);
  void SchwerpunktUebergeben(double schwerpunkt);
  void ProfilDateiSetzen(const ProfilDaten& daten);

 signals:
  void Geaendert();

 private:
  void WirbelgitterRechnen();
  void NurfluegelRechnen();
  // The band and the recommendation on the lattice already solved (a new efficiency bound).
  void EmpfehlungRechnen();

  GrundrissStand stand_;
  ModellZusatz zusatz_;
  std::optional<Empfehlung> empfehlung_;
  std::optional<WirbelgitterErgebnis> wirbelgitter_;
  Profilwerte wurzelprofil_;
  std::string wurzelprofilName_;
  std::optional<NurfluegelStand> nurfluegel_;
  AuswiegeErgebnis auswiegung_;
  std::optional<double> uebergeben_;
  std::optional<ProfilDaten> profilDatei_;
};

// The main window's airfoil (Edit4, and Edit5 and Edit6 read as "Rechnen" reads numbers) into
// the published run as the root airfoil.
void WurzelprofilAusFormular(LaufStand& lauf, const Form& form);

}  // namespace tarolin
