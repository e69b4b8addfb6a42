#include "view/draufsicht.h"

#include <vector>

namespace tarolin {

Draufsicht DraufsichtVon(const GrundrissStand& stand, const QRectF& rahmen,
                         const QFont& grundschrift, const AuswiegeErgebnis& auswiegung,
                         const std::optional<WirbelgitterMarke>& wirbelgitter,
                         std::optional<Real> auslegung) {
  // The lattice's label comes first in its column, the weighing's last.
  std::vector<AchsenBeitrag> beitraege;
  if (wirbelgitter) beitraege.push_back(WirbelgitterBeitrag(*wirbelgitter));
  beitraege.push_back(AuswiegeBeitrag(auswiegung));
  // The design's label last in the right column.
  if (auslegung) beitraege.push_back(AuslegungBeitrag(*auslegung));
  Draufsicht d;
  d.grundriss = GrundrissSzeneVon(stand, rahmen, grundschrift, beitraege);
  if (d.grundriss.leer) return d;
  d.auswiegung = AuswiegeSzeneVon(auswiegung, d.grundriss);
  if (wirbelgitter) d.wirbelgitter = WirbelgitterSzeneVon(*wirbelgitter, d.grundriss);
  if (auslegung) d.auslegung = AuslegungSzeneVon(*auslegung, d.grundriss);
  return d;
}

}  // namespace tarolin
