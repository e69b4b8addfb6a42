/*
 * Turns a lattice result into marks on the top view in three steps. WirbelgitterMarkeVon derives
 * the neutral point and a CG range in model mm. WirbelgitterBeitrag hands its label and the
 * range's ends to the planform, so the picture's scale takes them in. WirbelgitterSzeneVon then
 * maps them through that finished scene into clipped picture shapes, which ZeichneWirbelgitter
 * paints.
 */
#include "view/wirbelgitter_szene.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/empfehlung.h"
#include "core/texte.h"
#include "language/uebersetzung.h"
#include "view/ausschnitt.h"
#include "view/farben.h"
#include "view/zeichnung.h"

namespace tarolin {

std::optional<WirbelgitterMarke> WirbelgitterMarkeVon(const Grundriss& g,
                                                      const WirbelgitterErgebnis& e) {
  // A failed run or a non-finite neutral point gives no mark, so no NaN reaches the picture
  // mapping.
  if (!e.Ok() || !std::isfinite(e.werte.neutralpunkt)) return std::nullopt;
  // The margins of the recommended range for the kind of model, on the same mean chord.
  const Stabilitaetsmasse masse = EmpfohleneMasse(ModellartVon(g));
  WirbelgitterMarke m;
  m.neutralpunkt = e.werte.neutralpunkt;
  m.vornProzent = masse.vorn;
  m.hintenProzent = masse.hinten;
  // Both ends are measured on the wing's mean chord mittlTiefeF, using the percent margins chosen
  // for this kind of model.
  m.vorn = SchwerpunktBeiMass(m.neutralpunkt, m.vornProzent, g.mittlTiefeF);
  m.hinten = SchwerpunktBeiMass(m.neutralpunkt, m.hintenProzent, g.mittlTiefeF);
  return m;
}

AchsenBeitrag WirbelgitterBeitrag(const WirbelgitterMarke& m) {
  AchsenBeitrag b;
  b.texte.push_back({Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Wirbelgitter: %1"))
                         .arg(Q(Millimeter(m.neutralpunkt, 1))),
                     m.neutralpunkt, farben::kWirbelgitter, false});
  // Only the range's ends go in here; the neutral point is included through its label.
  b.lagen = {m.vorn, m.hinten};
  return b;
}

WirbelgitterSzene WirbelgitterSzeneVon(const WirbelgitterMarke& m, const GrundrissSzene& s) {
  WirbelgitterSzene w;
  // An empty scene has no scale, so it gets no marks.
  if (s.leer) return w;
  const Ausschnitt ausschnitt(s.rahmen);
  const QPointF np = s.AufAchse(m.neutralpunkt);
  // A 20 px line across the axis, centred on the neutral point.
  w.marke = ausschnitt.Strecke(np + QPointF(-10, 0), np + QPointF(10, 0));
  // A little wider than the band, so that both stay visible where they overlap.
  const qreal halbeBreite = s.bandHalbeBreite + 6;
  const QRectF& r = ausschnitt.Grenze();
  // The ends are ordered by picture y, whichever of vorn and hinten lies higher. The outline is
  // kept only where it overlaps the border vertically, and is then cut to it: with ends at y 80
  // and 120 and the border's top at 100, it runs from 100 to 120.
  const qreal y0 = std::min(s.AufAchse(m.vorn).y(), s.AufAchse(m.hinten).y());
  const qreal y1 = std::max(s.AufAchse(m.vorn).y(), s.AufAchse(m.hinten).y());
  if (y1 >= r.top() && y0 <= r.bottom()) {
    const qreal x0 = std::max(s.achsenSpalte - halbeBreite, r.left());
    const qreal x1 = std::min(s.achsenSpalte + halbeBreite, r.right());
    w.bereich = QRectF(QPointF(x0, std::max(y0, r.top())), QPointF(x1, std::min(y1, r.bottom())));
  }
  return w;
}

void ZeichneWirbelgitter(QPainter& p, const WirbelgitterSzene& w) {
  p.save();
  p.setBrush(Qt::NoBrush);
  // The outline is drawn first, so the solid mark lies over its dashes.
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

}  // namespace tarolin
