// What the top view shows, computed for one picture frame without painting: outlines, marks
// and label targets in picture coordinates, already cut to the picture's surroundings, the
// texts, and the scale.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

#include "core/grundriss.h"
#include "core/waegung.h"
#include "core/zahlen.h"
#include "view/wirbelgitter_szene.h"
#include "view/zeichen_werkzeug.h"

namespace tarolin {

struct GrundrissSzene {
  QRectF rahmen;
  std::optional<QString> leer;     // no run yet: only this hint
  std::optional<QString> hinweis;  // notice strip across the top
  QRectF kopfFeld[2];              // the two caption lines
  QString kopf[2];
  QRgb kopfFarbe[2]{};
  QRectF zeichnung;  // the drawing between the label columns

  // One scale for both directions, px per mm; finite and positive, at most the drawing's
  // width per mm.
  Real massstab = 1;

  struct Flaechenbild {
    QPolygonF umriss;  // closed outline, cut to the picture's surroundings
    QRgb fuellung{};
    QRgb rand{};
  };
  std::vector<Flaechenbild> flaechen;
  std::optional<QLineF> achse;
  std::optional<QRectF> band;  // the recommended CG range, across the span
  // A mean chord: the chord line with end ticks, and the surface's neutral point on it.
  struct Tiefenmarke {
    std::optional<QLineF> sehne;
    std::vector<QLineF> striche;
    std::optional<QPointF> neutralpunkt;
  };
  std::vector<Tiefenmarke> tiefen;
  std::vector<QLineF> npMarken;  // the model's neutral points across the axis

  std::vector<Beschriftung> links, rechts;
  qreal kanteLinks = 0, kanteRechts = 0;  // the columns' edges towards the drawing

  QPointF massstabAnfang;   // left end of the scale bar
  qreal massstabPixel = 0;  // its length; 0 for none
  QString massstabText;

  // The weighing: the measured centre of gravity and the ballast as marks on the axis; their
  // labels are in the columns. None where the weighing gave none or the mark is off the picture.
  std::optional<QPointF> gewogen;
  std::optional<QPointF> ballast;

  // The vortex lattice's neutral point and CG outline; none without lattice figures. Its
  // label ("Wirbelgitter: … mm") is one of the left column's.
  std::optional<WirbelgitterSzene> wirbelgitter;

  // The flying-wing design's CG across the axis; its label ("Auslegung: … mm") is the right
  // column's last. None without a design or off the picture.
  std::optional<QLineF> auslegung;
};

// The top view of `stand` in `rahmen`, text measured in `grundschrift` (sizes set per use),
// with the marks of `auswiegung` where it has a measured CG or a ballast, and the vortex
// lattice's marks when `wirbelgitter` is given, and the flying-wing design's CG `auslegung` (mm
// behind the root's leading edge) when given.
GrundrissSzene GrundrissSzeneVon(const GrundrissStand& stand, const QRectF& rahmen,
                                 const QFont& grundschrift, const AuswiegeErgebnis& auswiegung = {},
                                 const std::optional<WirbelgitterMarke>& wirbelgitter = {},
                                 std::optional<Real> auslegung = {});

}  // namespace tarolin
