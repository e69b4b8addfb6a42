#include "widgets/lauf_stand.h"

#include <cstring>

#include "widgets/wirbelgitter_eingabe.h"

namespace tarolin {

LaufStand::LaufStand(QObject* parent) : QObject(parent) {}

void LaufStand::Veroeffentlichen(const GrundrissStand& stand) {
  stand_ = stand;
  WirbelgitterRechnen();
  NurfluegelRechnen();
  emit Geaendert();
}

void LaufStand::ZusatzSetzen(const ModellZusatz& zusatz) {
  if (zusatz == zusatz_) return;
  const bool gitterBetroffen = zusatz.leitwerksHoehe != zusatz_.leitwerksHoehe ||
                               zusatz.vWinkelLeitwerk != zusatz_.vWinkelLeitwerk ||
                               zusatz.vForm != zusatz_.vForm;
  zusatz_ = zusatz;
  if (gitterBetroffen) WirbelgitterRechnen();
  NurfluegelRechnen();
  emit Geaendert();
}

void LaufStand::WurzelprofilSetzen(const Profilwerte& profil) {
  // Compared bit for bit: a NaN from an odd text is a change too, and is computed once.
  if (std::memcmp(&profil, &wurzelprofil_, sizeof profil) == 0) return;
  wurzelprofil_ = profil;
  NurfluegelRechnen();
  emit Geaendert();
}

void LaufStand::NurfluegelRechnen() {
  nurfluegel_.reset();
  // A canard (tail grid ahead of the wing) is no flying wing, though the main window's methods
  // see only its wing: the tailless design would be a wrong number beside it.
  if (stand_.letzter && !stand_.letzter->mitLeitwerk && !IstEnte(*stand_.letzter))
    nurfluegel_ = tarolin::NurfluegelRechnen(*stand_.letzter, zusatz_, wurzelprofil_);
}

void LaufStand::WirbelgitterRechnen() {
  wirbelgitter_.reset();
  if (stand_.letzter)
    wirbelgitter_ = tarolin::Wirbelgitter(WirbelgitterEingabe(*stand_.letzter, zusatz_));
}

}  // namespace tarolin
