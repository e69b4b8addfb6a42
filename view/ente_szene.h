// The canard's layer over the top view: a run whose tail lies ahead of the wing (a negative
// distance, which the main window shows as a flying wing) has that tail drawn at its place, its
// root leading edge |Abstand| ahead of the wing's, labelled in the right column.
#pragma once

#include <QPolygonF>
#include <optional>

#include "core/grundriss.h"
#include "core/texte.h"
#include "view/grundriss_szene.h"

class QPainter;

namespace tarolin {

// The label "Ente ab … mm" pointing at the canard's root leading edge, and the canard's extent
// (both ends on the axis, its half span) for the picture to include; none for a run without a
// canard.
std::optional<AchsenBeitrag> EnteBeitrag(const Grundriss& g);

// The canard's outline in picture coordinates, cut to the picture's surroundings; none for a
// run without a canard or where it lies off the picture.
std::optional<QPolygonF> EnteSzeneVon(const Grundriss& g, const GrundrissSzene& s);

// Filled and edged in the tail's colours.
void ZeichneEnte(QPainter& p, const QPolygonF& umriss);

// The caption of the top view of a canard.
inline constexpr const char* kEnteKopf = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Ente in Draufsicht, Flugrichtung nach oben. Lagen in mm hinter der Vorderkante der "
    "Flügelwurzel.");

}  // namespace tarolin
