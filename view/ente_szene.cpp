/*
 * Draws a canard's tail ahead of the wing on the top view. It adds the tail's label and extent to
 * the planform's layout, and then maps the tail's outline once the planform has fixed its scale.
 */
#include "view/ente_szene.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "language/uebersetzung.h"
#include "view/ausschnitt.h"
#include "view/farben.h"
#include "view/zeichen_werkzeug.h"
#include "view/zeichnung.h"

namespace tarolin {

std::optional<AchsenBeitrag> EnteBeitrag(const Grundriss& g) {
  if (ModellartVon(g) != Modellart::Ente) return std::nullopt;
  AchsenBeitrag b;
  b.texte.push_back(
      {Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Ente ab %1")).arg(Q(Millimeter(g.abstand, 1))),
       g.abstand, farben::kLeitwerkRand, true});
  // Every outline point widens the picture's extent, so the whole tail fits the scale.
  for (const Punkt& p : Umriss(g.leitwerk, g.abstand)) {
    b.lagen.push_back(p.x);
    b.halbeSpannweite = std::max(b.halbeSpannweite, std::fabs(p.y));
  }
  return b;
}

std::optional<QPolygonF> EnteSzeneVon(const Grundriss& g, const GrundrissSzene& s) {
  if (s.leer || ModellartVon(g) != Modellart::Ente) return std::nullopt;
  QPolygonF umriss;
  for (const Punkt& p : Umriss(g.leitwerk, g.abstand)) umriss << s.abbildung(p.x, p.y);
  // Clipping can empty the outline, and then no layer is drawn.
  umriss = Ausschnitt(s.rahmen).Flaeche(umriss);
  if (umriss.isEmpty()) return std::nullopt;
  return umriss;
}

void ZeichneEnte(QPainter& p, const QPolygonF& umriss) {
  p.save();
  p.setPen(QPen(QColor(farben::kLeitwerkRand), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(farben::kLeitwerk));
  // Winding fill keeps a self-crossing clipped outline fully filled.
  p.drawPolygon(umriss, Qt::WindingFill);
  p.restore();
}

}  // namespace tarolin
