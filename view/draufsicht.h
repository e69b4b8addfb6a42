// The top view as the window, the image files and the printout of the picture show it: the
// planform (view/grundriss_szene.h) with the layers over it, a canard ahead of the wing
// (view/ente_szene.h), the weighing's marks (view/auswiege_szene.h) and the vortex lattice's
// (view/wirbelgitter_szene.h), and under it the neutral-point band's strip (view/band_szene.h).
// The one place
// where they are put together: each layer hands its labels and positions to the planform, which
// sets the scale and places every label, and then computes its marks on that scale.
#pragma once

#include <QFont>
#include <QRectF>
#include <optional>

#include "core/grundriss.h"
#include "core/waegung.h"
#include "view/auslegung_szene.h"
#include "view/auswiege_szene.h"
#include "view/band_szene.h"
#include "view/ente_szene.h"
#include "view/grundriss_szene.h"
#include "view/wirbelgitter_szene.h"

namespace tarolin {

struct Draufsicht {
  GrundrissSzene grundriss;
  AuswiegeSzene auswiegung;
  std::optional<WirbelgitterSzene> wirbelgitter;  // none without lattice figures
  std::optional<QLineF> auslegung;                // none without a flying-wing design
  std::optional<QPolygonF> ente;                  // none without a canard
  std::optional<BandStreifen> streifen;           // none without a band
};

// The top view of `stand` in `rahmen`, text measured in `grundschrift` (sizes set per use),
// with the marks of `auswiegung` where it has a measured CG or a ballast, and the vortex
// lattice's marks when `wirbelgitter` is given, and the flying-wing design's CG `auslegung` (mm
// behind the root's leading edge) when given.
Draufsicht DraufsichtVon(const GrundrissStand& stand, const QRectF& rahmen,
                         const QFont& grundschrift, const AuswiegeErgebnis& auswiegung = {},
                         const std::optional<WirbelgitterMarke>& wirbelgitter = {},
                         std::optional<Real> auslegung = {});

}  // namespace tarolin
