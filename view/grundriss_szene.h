// The planform in the top view, computed for one picture frame without painting: outlines,
// marks and label targets in picture coordinates, already cut to the picture's surroundings,
// the texts, and the scale. Layers over it (the weighing, the lattice) hand in their labels and
// positions on the axis and take their marks' places from the scale it sets; they are put
// together in view/draufsicht.h.
#pragma once

#include <QColor>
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
#include "core/zahlen.h"
#include "view/zeichen_werkzeug.h"

namespace tarolin {

// What a layer adds to the planform: labels that point at a position x on the model's axis (mm
// behind the wing's root leading edge), each in the left or the right column after the
// planform's own, and further positions on the axis and a half span that the picture must
// include. Every labelled position is included, too.
struct AchsenText {
  QString text;
  Real x = 0;
  QRgb farbe{};
  bool rechts = false;
};
struct AchsenBeitrag {
  std::vector<AchsenText> texte;
  std::vector<Real> lagen;
  Real halbeSpannweite = 0;  // mm from the axis the picture must include on either side
};

// Maps model coordinates (x backwards along the axis, y spanwise) to the picture: nose up.
// Computed in long double and clamped, so no model value gives a non-finite coordinate.
struct Abbildung {
  Real mitte = 0;  // picture x of the axis
  Real oben = 0;   // picture y of xMin
  Real xMin = 0;
  Real massstab = 1;  // px per mm
  QPointF operator()(Real x, Real y) const;
};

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
  Abbildung abbildung;
  qreal achsenSpalte = 0;     // picture x of the model's axis
  qreal bandHalbeBreite = 0;  // px the CG band reaches to either side of the axis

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

  // The picture point of x on the axis; the same, but none where it lies off the picture.
  QPointF AufAchse(Real x) const { return abbildung(x, 0); }
  std::optional<QPointF> AufAchseImBild(Real x) const;
};

// The planform of `stand` in `rahmen`, text measured in `grundschrift` (sizes set per use), with
// the layers' labels and positions.
GrundrissSzene GrundrissSzeneVon(const GrundrissStand& stand, const QRectF& rahmen,
                                 const QFont& grundschrift,
                                 const std::vector<AchsenBeitrag>& beitraege = {});

}  // namespace tarolin
