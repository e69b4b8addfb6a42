/*
 * Builds the weighing's layer over the top view: labels for the measured CG and the ballast with
 * their axis positions, the marks' points in the picture, and their painting. A ballast counts
 * only when it is present with non-zero mass, so its label and mark appear or vanish together.
 */
#include "view/auswiege_szene.h"

#include <QPainter>

#include "core/texte.h"
#include "language/uebersetzung.h"
#include "view/farben.h"
#include "view/zeichnung.h"

namespace tarolin {

namespace {

bool MitBallast(const AuswiegeErgebnis& auswiegung) {
  return auswiegung.ballast && auswiegung.ballast->masse != 0;
}

QString GewogenText(const Schwerpunktmessung& m) {
  return Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt gewogen: %1"))
      .arg(Q(Millimeter(m.schwerpunkt, 1)));
}

QString BallastText(const Ballast& b) {
  return Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Ballast %1 g bei %2"))
      .arg(Q(FormatFixed(b.masse, 0, 1)), Q(Millimeter(b.ort, 1)));
}

}  // namespace

AchsenBeitrag AuswiegeBeitrag(const AuswiegeErgebnis& auswiegung) {
  AchsenBeitrag b;
  if (const auto& m = auswiegung.messung)
    b.texte.push_back({GewogenText(*m), m->schwerpunkt, farben::kGewogen, false});
  if (MitBallast(auswiegung))
    b.texte.push_back(
        {BallastText(*auswiegung.ballast), auswiegung.ballast->ort, farben::kBallast, true});
  return b;
}

AuswiegeSzene AuswiegeSzeneVon(const AuswiegeErgebnis& auswiegung, const GrundrissSzene& s) {
  AuswiegeSzene a;
  // An empty scene leaves both marks unset.
  if (s.leer) return a;
  if (auswiegung.messung) a.gewogen = s.AufAchseImBild(auswiegung.messung->schwerpunkt);
  if (MitBallast(auswiegung)) a.ballast = s.AufAchseImBild(auswiegung.ballast->ort);
  return a;
}

void ZeichneAuswiegung(QPainter& p, const AuswiegeSzene& s) {
  p.save();
  if (s.ballast) {
    const QColor farbe(farben::kBallast);
    p.setPen(QPen(farbe, 1));
    p.setBrush(farbe);
    // A 16 × 9 px block centred on the axis point.
    p.drawRect(QRectF(*s.ballast - QPointF(8, 4.5), QSizeF(16, 9)));
  }
  if (s.gewogen) {
    const QColor farbe(farben::kGewogen);
    constexpr qreal r = 7;
    const QPointF m = *s.gewogen;
    const QRectF kreis(m - QPointF(r, r), QSizeF(2 * r, 2 * r));
    p.setPen(Qt::NoPen);
    // A white disc goes under the filled quarters, so the two unfilled quarters stay white over
    // the drawing.
    p.setBrush(Qt::white);
    p.drawEllipse(kreis);
    p.setBrush(farbe);
    // Angles are in sixteenths of a degree: 0–90° and 180–270° fill opposite quarters.
    p.drawPie(kreis, 0, 90 * 16);
    p.drawPie(kreis, 180 * 16, 90 * 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(farbe, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(kreis);
    // Ticks 7 px long run out along the axis from the circle's edge.
    p.drawLine(m - QPointF(r + 7, 0), m - QPointF(r, 0));
    p.drawLine(m + QPointF(r, 0), m + QPointF(r + 7, 0));
  }
  p.restore();
}

}  // namespace tarolin
