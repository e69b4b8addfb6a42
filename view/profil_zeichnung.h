// Painting of the airfoil view onto any QPainter, in device-independent pixels like the top
// view.
#pragma once

#include <QRectF>
#include <optional>

#include "airfoil/profile.h"

class QPainter;

namespace tarolin {

// The airfoil as read, its camber at the weighting stations, the leading-edge point, cm0 and
// a0, and the reader's warning when it gave one; a hint text when no profile was read yet,
// and a note instead of the contour when the points cannot be an airfoil.
void ZeichneProfil(QPainter& p, const QRectF& rahmen, const std::optional<ProfilDaten>& profil);

}  // namespace tarolin
