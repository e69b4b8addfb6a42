/*
 * Turns the flying-wing design's CG into a label for the right column and a bar across the axis,
 * cut to the picture, and draws that bar; a CG that is not finite gives neither.
 */
#include "view/auslegung_szene.h"

#include <QPainter>
#include <cmath>

#include "core/texte.h"
#include "language/uebersetzung.h"
#include "view/ausschnitt.h"
#include "view/farben.h"
#include "view/zeichnung.h"

namespace tarolin {

AchsenBeitrag AuslegungBeitrag(Real schwerpunkt) {
  AchsenBeitrag b;
  if (std::isfinite(schwerpunkt))
    b.texte.push_back({Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Auslegung: %1"))
                           .arg(Q(Millimeter(schwerpunkt, 1))),
                       schwerpunkt, farben::kAuslegung, true});
  return b;
}

std::optional<QLineF> AuslegungSzeneVon(Real schwerpunkt, const GrundrissSzene& s) {
  if (s.leer || !std::isfinite(schwerpunkt)) return std::nullopt;
  const QPointF punkt = s.AufAchse(schwerpunkt);
  // The bar reaches 14 px on each side of the axis point and is cut to the picture plus its
  // default 40 px margin.
  return Ausschnitt(s.rahmen).Strecke(punkt + QPointF(-14, 0), punkt + QPointF(14, 0));
}

void ZeichneAuslegung(QPainter& p, const QLineF& balken) {
  p.save();
  p.setPen(QPen(QColor(farben::kAuslegung), 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(balken);
  p.restore();
}

}  // namespace tarolin
