// The neutral-point band's strip under the top view: each member's neutral point as a labelled
// tick, the band between the front and the back member shaded, the recommended CG range measured
// from its front end, and the weighed CG when there is one.
//
// The top view draws the model's x (mm behind the wing's root leading edge) upwards, nose first;
// the strip lays the same x out across the page, left to right, at the drawing's own scale (px
// per mm), its positions centred under the model's axis. Its labels stand in one row beneath,
// pushed apart where they would overlap, each with a leader to its tick.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "core/empfehlung.h"
#include "core/waegung.h"
#include "view/grundriss_szene.h"

class QPainter;

namespace tarolin {

// The strip's height in px: its caption line, the band, the leaders and the labels' row.
qreal BandStreifenHoehe(const QFont& grundschrift);

struct BandStreifen {
  QRectF rahmen;
  // Picture x = nullX + x * massstab, for x in mm behind the root's leading edge; massstab is
  // the top view's.
  qreal nullX = 0;
  Real massstab = 1;
  QRectF kopfFeld;
  QString kopf;                    // the band's sentence (and the weighed CG)
  qreal achseY = 0;                // picture y of the strip's axis line
  QRectF band;                     // from the front to the back member
  std::optional<QRectF> bereich;   // the recommended CG range
  std::optional<QPointF> gewogen;  // the weighed CG on the axis
  struct Strich {
    QString text;     // "Russow 132.6"
    Real x = 0;       // the neutral point, mm
    QLineF strich;    // across the band
    QRectF textFeld;  // the label
    QLineF fuehrung;  // from the tick to the label
  };
  std::vector<Strich> striche;  // in the band's member order
  qreal X(Real x) const { return nullX + static_cast<qreal>(x * massstab); }
};

// The strip for `empfehlung`'s band in `rahmen`, at the planform's scale `s`; none without a band
// (no run, a canard without lattice figures) or for an empty planform.
std::optional<BandStreifen> BandStreifenVon(const Empfehlung& empfehlung,
                                            const AuswiegeErgebnis& auswiegung,
                                            const GrundrissSzene& s, const QRectF& rahmen,
                                            const QFont& grundschrift);

// The strip's figures as one text, for a screen reader: every member with its neutral point, the
// band's sentence, the recommended CG range and the weighed CG.
QString BandStreifenText(const Empfehlung& empfehlung, const AuswiegeErgebnis& auswiegung);

void ZeichneBandStreifen(QPainter& p, const BandStreifen& b);

}  // namespace tarolin
