#include "view/draufsicht.h"

#include <vector>

#include "language/uebersetzung.h"

namespace tarolin {

Draufsicht DraufsichtVon(const GrundrissStand& stand, const QRectF& rahmen,
                         const QFont& grundschrift, const AuswiegeErgebnis& auswiegung,
                         const std::optional<WirbelgitterMarke>& wirbelgitter,
                         std::optional<Real> auslegung) {
  // The lattice's label comes first in its column, the weighing's last.
  std::vector<AchsenBeitrag> beitraege;
  // A canard's label first in the right column, where a tail's stands.
  const std::optional<AchsenBeitrag> ente =
      stand.letzter ? EnteBeitrag(*stand.letzter) : std::nullopt;
  if (ente) beitraege.push_back(*ente);
  if (wirbelgitter) beitraege.push_back(WirbelgitterBeitrag(*wirbelgitter));
  beitraege.push_back(AuswiegeBeitrag(auswiegung));
  // The design's label last in the right column.
  if (auslegung) beitraege.push_back(AuslegungBeitrag(*auslegung));
  // The band's strip takes the bottom of the frame; the planform the rest.
  std::optional<Empfehlung> empfehlung;
  if (stand.letzter) empfehlung = EmpfehlungVon(*stand.letzter);
  // Only where the planform keeps most of the frame.
  const bool mitStreifen = empfehlung && empfehlung->band.Ok() && empfehlung->bereich &&
                           rahmen.height() > 4 * BandStreifenHoehe(grundschrift);
  QRectF oben = rahmen;
  if (mitStreifen) oben.setBottom(rahmen.bottom() - BandStreifenHoehe(grundschrift));
  Draufsicht d;
  d.grundriss = GrundrissSzeneVon(stand, oben, grundschrift, beitraege);
  if (d.grundriss.leer) return d;
  if (mitStreifen)
    d.streifen = BandStreifenVon(
        *empfehlung, auswiegung, d.grundriss,
        QRectF(rahmen.left(), oben.bottom(), rahmen.width(), rahmen.bottom() - oben.bottom()),
        grundschrift);
  if (ente) {
    d.ente = EnteSzeneVon(*stand.letzter, d.grundriss);
    d.grundriss.kopf[0] = Uebersetzt(kEnteKopf);  // not the flying wing of the run
  }
  d.auswiegung = AuswiegeSzeneVon(auswiegung, d.grundriss);
  if (wirbelgitter) d.wirbelgitter = WirbelgitterSzeneVon(*wirbelgitter, d.grundriss);
  if (auslegung) d.auslegung = AuslegungSzeneVon(*auslegung, d.grundriss);
  return d;
}

}  // namespace tarolin
