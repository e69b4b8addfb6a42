// Painting of the top view onto any QPainter: the window's page, an image, an SVG file.
// Coordinates are device-independent pixels; text sizes are in pixels too, so a picture looks
// the same on screen, in a PNG at twice the pixel density and in an SVG.
#pragma once

#include <QRectF>
#include <optional>

#include "core/grundriss.h"
#include "core/waegung.h"
#include "view/wirbelgitter_szene.h"

class QPainter;

namespace tarolin {

// Top view of the last good run within `rahmen`, as composed in view/draufsicht.h: wing and tail to
// scale with the nose up, the mean chords and neutral points of both surfaces, the model's neutral
// points on the axis, the recommended CG range as a band, labels with values in mm, a scale bar,
// and a notice when a later run failed. A measured CG and a ballast of `auswiegung` are marked on
// the axis, each with its label; with `wirbelgitter` also the lattice's neutral point and its CG
// range as an outline; with `auslegung` the flying-wing design's CG.
void ZeichneGrundriss(QPainter& p, const QRectF& rahmen, const GrundrissStand& stand,
                      const AuswiegeErgebnis& auswiegung = {},
                      const std::optional<WirbelgitterMarke>& wirbelgitter = {},
                      std::optional<Real> auslegung = {});

}  // namespace tarolin
