#include "view/wirbelgitter_szene.h"

#include <algorithm>
#include <cmath>

#include "core/stabilitaetsmass.h"
#include "view/ausschnitt.h"

namespace tarolin {

std::optional<WirbelgitterMarke> WirbelgitterMarkeVon(const Grundriss& g,
                                                      const WirbelgitterErgebnis& e) {
  if (!e.Ok() || !std::isfinite(e.werte.neutralpunkt)) return std::nullopt;
  // The margins of the recommended range, taken from the same mean chord.
  const SchwerpunktBereich empfohlen = EmpfohlenerSchwerpunkt(g);
  WirbelgitterMarke m;
  m.neutralpunkt = e.werte.neutralpunkt;
  m.vornProzent = empfohlen.vornProzent;
  m.hintenProzent = empfohlen.hintenProzent;
  m.vorn = SchwerpunktBeiMass(m.neutralpunkt, m.vornProzent, g.mittlTiefeF);
  m.hinten = SchwerpunktBeiMass(m.neutralpunkt, m.hintenProzent, g.mittlTiefeF);
  return m;
}

WirbelgitterSzene WirbelgitterSzeneVon(const WirbelgitterMarke& m,
                                       const std::function<QPointF(Real)>& aufAchse,
                                       const Ausschnitt& ausschnitt, qreal mitte,
                                       qreal halbeBreite) {
  WirbelgitterSzene s;
  const QPointF np = aufAchse(m.neutralpunkt);
  s.marke = ausschnitt.Strecke(np + QPointF(-10, 0), np + QPointF(10, 0));
  const QRectF& r = ausschnitt.Grenze();
  const qreal y0 = std::min(aufAchse(m.vorn).y(), aufAchse(m.hinten).y());
  const qreal y1 = std::max(aufAchse(m.vorn).y(), aufAchse(m.hinten).y());
  if (y1 >= r.top() && y0 <= r.bottom()) {
    const qreal x0 = std::max(mitte - halbeBreite, r.left());
    const qreal x1 = std::min(mitte + halbeBreite, r.right());
    s.bereich = QRectF(QPointF(x0, std::max(y0, r.top())), QPointF(x1, std::min(y1, r.bottom())));
  }
  return s;
}

}  // namespace tarolin
