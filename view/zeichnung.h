// Painting of the two views onto any QPainter: the window's widgets, an image, an SVG file.
// Coordinates are device-independent pixels; all text sizes are in pixels too, so a picture
// looks the same on screen, in a PNG at twice the pixel density and in an SVG.
#pragma once

#include <QRectF>
#include <optional>
#include <string>

#include "core/grundriss.h"
#include "view/profil_bild.h"

class QPainter;

namespace tarolin {

// Top view of the last good run within `rahmen`: wing and tail to scale with the nose up, the
// mean chords and neutral points of both surfaces, the model's neutral points on the axis,
// the recommended CG range as a band, labels with values in mm, a scale bar, and a notice when
// a later run failed.
void ZeichneGrundriss(QPainter& p, const QRectF& rahmen, const GrundrissStand& stand);

// The airfoil as read, its camber at the weighting stations, the leading-edge point, cm0 and
// a0, and the reader's warning when it gave one; a hint text when no profile was read yet.
void ZeichneProfil(QPainter& p, const QRectF& rahmen, const std::optional<ProfilBild>& profil);

// Texts of the views that tests and the window share.
inline constexpr const char* kGeaendertHinweis =
    "Eingaben geändert: Die letzte Rechnung brachte einen Fehler. Gezeigt ist die letzte "
    "gelungene Rechnung.";
inline constexpr const char* kKeinGrundriss =
    "Noch keine Rechnung: Der Grundriss erscheint nach \u201eRechnen\u201c.";
inline constexpr const char* kKeinProfil =
    "Noch kein Profil: Die Kontur erscheint nach \u201eProfildatei\u201c.";

// A length for labels: the value with `dezimalen` places and " mm", no padding.
std::string Millimeter(Real wert, int dezimalen);

}  // namespace tarolin
