#include "widgets/lauf_stand.h"

#include "widgets/wirbelgitter_eingabe.h"

namespace tarolin {

LaufStand::LaufStand(QObject* parent) : QObject(parent) {}

void LaufStand::Veroeffentlichen(const GrundrissStand& stand) {
  stand_ = stand;
  WirbelgitterRechnen();
  emit Geaendert();
}

void LaufStand::ZusatzSetzen(const ModellZusatz& zusatz) {
  if (zusatz == zusatz_) return;
  const bool gitterBetroffen = zusatz.leitwerksHoehe != zusatz_.leitwerksHoehe;
  zusatz_ = zusatz;
  if (gitterBetroffen) WirbelgitterRechnen();
  emit Geaendert();
}

void LaufStand::WirbelgitterRechnen() {
  wirbelgitter_.reset();
  if (stand_.letzter)
    wirbelgitter_ =
        tarolin::Wirbelgitter(WirbelgitterEingabe(*stand_.letzter, zusatz_.leitwerksHoehe));
}

}  // namespace tarolin
