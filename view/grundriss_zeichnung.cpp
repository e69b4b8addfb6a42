#include "view/grundriss_zeichnung.h"

#include <QPainter>

#include "view/farben.h"
#include "view/grundriss_szene.h"

namespace tarolin {

namespace {

// --- The weighing -------------------------------------------------------------------------

// The measured CG: the builder's CG symbol (a circle with two opposite quarters filled) with
// short ticks across the axis; the ballast: a lead block on the axis.
void ZeichneAuswiegung(QPainter& p, const GrundrissSzene& s) {
  p.save();
  if (s.ballast) {
    const QColor farbe(farben::kBallast);
    p.setPen(QPen(farbe, 1));
    p.setBrush(farbe);
    p.drawRect(QRectF(*s.ballast - QPointF(8, 4.5), QSizeF(16, 9)));
  }
  if (s.gewogen) {
    const QColor farbe(farben::kGewogen);
    constexpr qreal r = 7;
    const QPointF m = *s.gewogen;
    const QRectF kreis(m - QPointF(r, r), QSizeF(2 * r, 2 * r));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(kreis);
    p.setBrush(farbe);
    p.drawPie(kreis, 0, 90 * 16);
    p.drawPie(kreis, 180 * 16, 90 * 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(farbe, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(kreis);
    p.drawLine(m - QPointF(r + 7, 0), m - QPointF(r, 0));
    p.drawLine(m + QPointF(r, 0), m + QPointF(r + 7, 0));
  }
  p.restore();
}

// --------------------------------------------------------------------------------------------

// --- vortex lattice: the CG outline dashed, the neutral point solid, both in its own colour.
void ZeichneWirbelgitter(QPainter& p, const WirbelgitterSzene& w) {
  p.save();
  p.setBrush(Qt::NoBrush);
  if (w.bereich) {
    p.setPen(QPen(QColor(farben::kWirbelgitter), 1.5, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawRect(*w.bereich);
  }
  if (w.marke) {
    p.setPen(QPen(QColor(farben::kWirbelgitter), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(*w.marke);
  }
  p.restore();
}
// --- end vortex lattice

}  // namespace

void ZeichneGrundriss(QPainter& p, const QRectF& rahmen, const GrundrissStand& stand,
                      const AuswiegeErgebnis& auswiegung,
                      const std::optional<WirbelgitterMarke>& wirbelgitter,
                      std::optional<Real> auslegung) {
  const GrundrissSzene s =
      GrundrissSzeneVon(stand, rahmen, p.font(), auswiegung, wirbelgitter, auslegung);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(rahmen, QColor(farben::kHintergrund));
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
    p.drawPolygon(f.umriss, Qt::WindingFill);
    p.restore();
  }
  if (s.achse) {
    p.setPen(QPen(QColor(farben::kAchse), 1, Qt::DashDotLine));
    p.drawLine(*s.achse);
  }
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
  if (s.wirbelgitter) ZeichneWirbelgitter(p, *s.wirbelgitter);
  ZeichneAuswiegung(p, s);
  if (s.auslegung) {
    p.setPen(QPen(QColor(farben::kAuslegung), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(*s.auslegung);
  }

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
