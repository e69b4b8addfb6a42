// The weighing's layer over the top view: the measured centre of gravity and the ballast as
// marks on the model's axis, each with its label in a column beside the drawing.
#pragma once

#include <QPointF>
#include <optional>

#include "core/waegung.h"
#include "view/grundriss_szene.h"

class QPainter;

namespace tarolin {

// The labels (the measured CG in the left column beside the range's, the ballast in the right)
// and their positions on the axis, which the picture must include however far from the model
// they lie.
AchsenBeitrag AuswiegeBeitrag(const AuswiegeErgebnis& auswiegung);

// The marks in picture coordinates; none where the weighing gave none or the mark is off the
// picture. A ballast of no mass is no ballast and gets no mark.
struct AuswiegeSzene {
  std::optional<QPointF> gewogen;
  std::optional<QPointF> ballast;
};
AuswiegeSzene AuswiegeSzeneVon(const AuswiegeErgebnis& auswiegung, const GrundrissSzene& s);

// The measured CG: the builder's CG symbol (a circle with two opposite quarters filled) with
// short ticks across the axis; the ballast: a lead block on the axis.
void ZeichneAuswiegung(QPainter& p, const AuswiegeSzene& s);

}  // namespace tarolin
