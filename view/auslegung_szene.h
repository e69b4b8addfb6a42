// The flying-wing design's layer over the top view: the centre of gravity of the design point
// as a bar across the model's axis, labelled in the right column beside the drawing.
#pragma once

#include <QLineF>
#include <optional>

#include "core/zahlen.h"
#include "view/grundriss_szene.h"

class QPainter;

namespace tarolin {

// The label "Auslegung: … mm" and its position on the axis (mm behind the root's leading edge);
// nothing for a position that is no number.
AchsenBeitrag AuslegungBeitrag(Real schwerpunkt);

// The bar in picture coordinates; none where it lies off the picture.
std::optional<QLineF> AuslegungSzeneVon(Real schwerpunkt, const GrundrissSzene& s);

void ZeichneAuslegung(QPainter& p, const QLineF& balken);

}  // namespace tarolin
