/*
 * Paints the top view in two steps: DraufsichtVon computes the whole scene for this frame, and the
 * code here only sets pens, brushes and fonts and draws its parts in a fixed order, so that each
 * part lies over those before it. The order is background, captions, surfaces, the ente part,
 * axis, CG band, label columns, chord and neutral-point marks, the layers, and the scale bar last.
 * The painter is saved at the start and restored on both ways out, so the caller's pen, brush and
 * font come back unchanged.
 */
#include "view/grundriss_zeichnung.h"

#include <QPainter>

#include "view/draufsicht.h"
#include "view/farben.h"

namespace tarolin {

void ZeichneGrundriss(QPainter& p, const QRectF& rahmen, const GrundrissStand& stand,
                      const AuswiegeErgebnis& auswiegung,
                      const std::optional<WirbelgitterMarke>& wirbelgitter,
                      std::optional<Real> auslegung) {
  // The scene measures its text in the painter's font as it is before any font is set here, which
  // is the same base the Schrift calls below start from.
  const Draufsicht d = DraufsichtVon(stand, rahmen, p.font(), auswiegung, wirbelgitter, auslegung);
  const GrundrissSzene& s = d.grundriss;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(rahmen, QColor(farben::kHintergrund));
  // With no run yet, only the hint is painted; restoring before the return keeps save and restore
  // paired.
  if (s.leer) {
    Mittig(p, rahmen, *s.leer);
    p.restore();
    return;
  }
  if (s.hinweis) Hinweisstreifen(p, rahmen, *s.hinweis);
  p.setFont(Schrift(p.font(), kSchriftKlein));
  for (int i = 0; i < 2; ++i) {
    p.setPen(QColor(s.kopfFarbe[i]));
    p.drawText(s.kopfFeld[i], Qt::AlignLeft | Qt::AlignTop, s.kopf[i]);
  }

  for (const auto& f : s.flaechen) {
    p.save();
    p.setPen(QPen(QColor(f.rand), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(f.fuellung));
    // WindingFill fills an outline wherever it overlaps itself, so a self-crossing outline shows
    // no holes.
    p.drawPolygon(f.umriss, Qt::WindingFill);
    p.restore();
  }
  if (d.ente) ZeichneEnte(p, *d.ente);
  if (s.achse) {
    p.setPen(QPen(QColor(farben::kAchse), 1, Qt::DashDotLine));
    p.drawLine(*s.achse);
  }
  // The band is filled translucent so the dash-dot axis drawn before it still shows through, and
  // its front and rear edges get an opaque line.
  if (s.band) {
    QColor bandFarbe(farben::kSchwerpunkt);
    bandFarbe.setAlpha(farben::kSchwerpunktAlpha);
    p.fillRect(*s.band, bandFarbe);
    p.setPen(QPen(QColor(farben::kSchwerpunkt), 1));
    p.drawLine(s.band->topLeft(), s.band->topRight());
    p.drawLine(s.band->bottomLeft(), s.band->bottomRight());
  }
  Spalte(p, s.links, s.kanteLinks, true, s.zeichnung.top(), s.zeichnung.bottom());
  Spalte(p, s.rechts, s.kanteRechts, false, s.zeichnung.top(), s.zeichnung.bottom());

  // Marks over the leader lines that point at them: the mean chords with the surfaces'
  // neutral points, and the model's neutral points across the axis.
  for (const auto& m : s.tiefen) {
    // The pen is set again on each pass because drawing the neutral-point dot switches it off.
    p.setPen(QPen(QColor(farben::kMittlereTiefe), 2, Qt::SolidLine, Qt::FlatCap));
    if (m.sehne) p.drawLine(*m.sehne);
    for (const QLineF& strich : m.striche) p.drawLine(strich);
    if (m.neutralpunkt) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(farben::kNeutralpunkt));
      p.drawEllipse(*m.neutralpunkt, 3.5, 3.5);
      p.setBrush(Qt::NoBrush);
    }
  }
  p.setPen(QPen(QColor(farben::kNeutralpunkt), 2, Qt::SolidLine, Qt::FlatCap));
  for (const QLineF& marke : s.npMarken) p.drawLine(marke);
  // The layers over the planform's marks.
  if (d.wirbelgitter) ZeichneWirbelgitter(p, *d.wirbelgitter);
  // Unlike the other layers, the weighing is drawn every time; an empty result has to be handled
  // by ZeichneAuswiegung itself.
  ZeichneAuswiegung(p, d.auswiegung);
  if (d.auslegung) ZeichneAuslegung(p, *d.auslegung);
  if (d.streifen) ZeichneBandStreifen(p, *d.streifen);

  // A length of 0 means no bar. With 100 px, the bar runs 100 px right from massstabAnfang, with
  // end ticks 10 px tall, a middle tick 6 px tall at 50 px, and its text starting 8 px past the
  // right end and 4 px lower.
  if (s.massstabPixel > 0) {
    const QPointF links = s.massstabAnfang;
    const qreal pixel = s.massstabPixel;
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(links, links + QPointF(pixel, 0));
    p.drawLine(links + QPointF(0, -5), links + QPointF(0, 5));
    p.drawLine(links + QPointF(pixel, -5), links + QPointF(pixel, 5));
    p.drawLine(links + QPointF(pixel / 2, -3), links + QPointF(pixel / 2, 3));
    p.setFont(Schrift(p.font(), kSchriftKlein));
    p.drawText(links + QPointF(pixel + 8, 4), s.massstabText);
  }
  p.restore();
}

}  // namespace tarolin
