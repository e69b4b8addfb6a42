/*
 * Keeps picture geometry within a rectangle widened by a margin before painting. Segments are
 * clipped by narrowing their parameter range edge by edge. Polylines reuse that clip per segment
 * and split into parts where they leave and re-enter. Closed outlines are cut against each edge in
 * turn.
 */
#include "view/ausschnitt.h"

#include <algorithm>
#include <cmath>

namespace tarolin {

qreal Bildkoordinate(long double wert) {
  // std::clamp passes a NaN through, since both its comparisons are false, so NaN is mapped to 0
  // first.
  if (std::isnan(wert)) return 0;
  return static_cast<qreal>(std::clamp<long double>(wert, -kWeitAussen, kWeitAussen));
}

Ausschnitt::Ausschnitt(const QRectF& bild, qreal rand)
    : grenze_(bild.normalized().adjusted(-rand, -rand, rand, rand)) {}

bool Ausschnitt::Enthaelt(QPointF p) const {
  return p.x() >= grenze_.left() && p.x() <= grenze_.right() && p.y() >= grenze_.top() &&
         p.y() <= grenze_.bottom();
}

std::optional<QLineF> Ausschnitt::Strecke(QPointF a, QPointF b) const {
  // Liang-Barsky: the segment as a + t (b - a), t in [0, 1], narrowed edge by edge.
  const qreal dx = b.x() - a.x(), dy = b.y() - a.y();
  qreal t0 = 0, t1 = 1;
  const auto kante = [&](qreal p, qreal q) {
    if (p == 0) return q >= 0;
    const qreal r = q / p;
    // Entering across an edge raises t0 and leaving lowers t1. For a = (-10, 0), b = (10, 0) and a
    // left edge at 0: p = -20, q = -10, so t0 becomes 0.5 and the cut starts at x = 0.
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!kante(-dx, a.x() - grenze_.left()) || !kante(dx, grenze_.right() - a.x()) ||
      !kante(-dy, a.y() - grenze_.top()) || !kante(dy, grenze_.bottom() - a.y()))
    return std::nullopt;
  // Uncut ends are returned as the exact input points, which Linie relies on when it compares
  // them.
  const QPointF anfang = t0 > 0 ? QPointF(a.x() + t0 * dx, a.y() + t0 * dy) : a;
  const QPointF ende = t1 < 1 ? QPointF(a.x() + t1 * dx, a.y() + t1 * dy) : b;
  return QLineF(anfang, ende);
}

std::vector<QPolygonF> Ausschnitt::Linie(const QPolygonF& punkte, qreal mindestAbstand) const {
  std::vector<QPolygonF> teile;
  QPolygonF teil;
  const qreal abstand2 = mindestAbstand * mindestAbstand;
  const auto anfuegen = [&](QPointF p, bool erzwingen) {
    if (!teil.isEmpty() && !erzwingen) {
      const QPointF d = p - teil.back();
      if (QPointF::dotProduct(d, d) < abstand2) return;
    }
    if (!teil.isEmpty() && teil.back() == p) return;
    teil << p;
  };
  const auto abschliessen = [&] {
    if (teil.size() >= 2) teile.push_back(teil);
    teil.clear();
  };
  // One point has no segment to clip: it is kept as it stands when it lies inside.
  if (punkte.size() == 1 && Enthaelt(punkte.front())) teile.push_back(punkte);
  for (int i = 1; i < punkte.size(); ++i) {
    const auto stueck = Strecke(punkte[i - 1], punkte[i]);
    if (!stueck) {
      abschliessen();
      continue;
    }
    // A segment that entered from outside starts a new part.
    if (stueck->p1() != punkte[i - 1]) abschliessen();
    anfuegen(stueck->p1(), teil.isEmpty());
    const bool verlaesst = stueck->p2() != punkte[i];
    // The cut end and the line's final point are forced past the distance test, so no part loses
    // its true end.
    anfuegen(stueck->p2(), verlaesst || i + 1 == punkte.size());
    if (verlaesst) abschliessen();
  }
  abschliessen();
  return teile;
}

QPolygonF Ausschnitt::Flaeche(const QPolygonF& umriss) const {
  // Sutherland-Hodgman against the four edges in turn.
  QPolygonF aktuell = umriss;
  // A repeated closing point is dropped so that the wrap-around edge is not of zero length.
  if (aktuell.size() > 1 && aktuell.front() == aktuell.back()) aktuell.removeLast();
  const auto schneiden = [&](auto innen, auto schnitt) {
    QPolygonF neu;
    for (int i = 0; i < aktuell.size(); ++i) {
      // Each edge runs from the previous point, wrapping round, to b. An entering edge adds its
      // crossing and b, an inner edge adds b, and a leaving edge adds its crossing.
      const QPointF a = aktuell[(i + aktuell.size() - 1) % aktuell.size()];
      const QPointF b = aktuell[i];
      const bool aInnen = innen(a), bInnen = innen(b);
      if (bInnen) {
        if (!aInnen) neu << schnitt(a, b);
        neu << b;
      } else if (aInnen) {
        neu << schnitt(a, b);
      }
    }
    aktuell = neu;
  };
  const auto aufX = [](QPointF a, QPointF b, qreal x) {
    const qreal t = (x - a.x()) / (b.x() - a.x());
    return QPointF(x, a.y() + t * (b.y() - a.y()));
  };
  const auto aufY = [](QPointF a, QPointF b, qreal y) {
    const qreal t = (y - a.y()) / (b.y() - a.y());
    return QPointF(a.x() + t * (b.x() - a.x()), y);
  };
  const qreal l = grenze_.left(), r = grenze_.right(), o = grenze_.top(), u = grenze_.bottom();
  schneiden([&](QPointF p) { return p.x() >= l; },
            [&](QPointF a, QPointF b) { return aufX(a, b, l); });
  schneiden([&](QPointF p) { return p.x() <= r; },
            [&](QPointF a, QPointF b) { return aufX(a, b, r); });
  schneiden([&](QPointF p) { return p.y() >= o; },
            [&](QPointF a, QPointF b) { return aufY(a, b, o); });
  schneiden([&](QPointF p) { return p.y() <= u; },
            [&](QPointF a, QPointF b) { return aufY(a, b, u); });
  return aktuell;
}

}  // namespace tarolin
