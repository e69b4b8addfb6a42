/*
 * Turns the stations of a planform into what the top view draws: where a surface's mean chord
 * lies, the closed outline of a surface, a CG range in front of a neutral point, and the bounding
 * box of all of these. AusdehnungVon ties them together. It calls Umriss and LageMittlereTiefe for
 * the wing and, for a model with a tail, for the tail shifted back by abstand. It then adds the
 * neutral points and the recommended range.
 */
#include "core/grundriss.h"

#include <algorithm>
#include <cmath>

#include "core/empfehlung.h"
#include "core/stabilitaetsmass.h"

namespace tarolin {

std::optional<MittlereTiefeLage> LageMittlereTiefe(const Flaeche& f) {
  // Chord and leading edge are linear in y within a panel, so chord × y and chord × leading
  // edge are quadratics and Simpson's rule integrates them exactly.
  Real flaeche = 0, moment = 0, vorderkante = 0;
  // The bound i < 4 keeps i + 1 inside the five-entry station arrays, even when anzahl is larger.
  for (int i = 0; i < f.anzahl && i < 4; ++i) {
    // Stations hold full spans; halving them gives the half-span coordinate y used as the weight.
    const Real y0 = f.spannweite[i] / 2.0L, y1 = f.spannweite[i + 1] / 2.0L;
    const Real c0 = f.tiefe[i], c1 = f.tiefe[i + 1];
    const Real p0 = f.pfeilung[i], p1 = f.pfeilung[i + 1];
    const Real h = y1 - y0;
    const Real ym = (y0 + y1) / 2, cm = (c0 + c1) / 2, pm = (p0 + p1) / 2;
    flaeche += h * cm;
    // Example: a rectangular panel with chord 200 from y 0 to 500 gives moment 500/6 × (0 +
    // 4×200×250 + 200×500) = 25,000,000 and area 100,000, so y = 250, the panel's middle.
    moment += h / 6 * (c0 * y0 + 4 * cm * ym + c1 * y1);
    vorderkante += h / 6 * (c0 * p0 + 4 * cm * pm + c1 * p1);
  }
  // flaeche != flaeche holds only for NaN; a zero or NaN area has no mean chord.
  if (flaeche == 0 || flaeche != flaeche) return std::nullopt;
  const MittlereTiefeLage lage{moment / flaeche, vorderkante / flaeche};
  if (!std::isfinite(static_cast<double>(lage.y)) ||
      !std::isfinite(static_cast<double>(lage.vorderkante)))
    return std::nullopt;
  return lage;
}

}  // namespace tarolin

namespace tarolin {

std::vector<Punkt> Umriss(const Flaeche& f, Real versatz) {
  std::vector<Punkt> umriss;
  // Indices up to anzahl must fit the five-entry arrays, and a surface needs at least one panel.
  if (f.anzahl < 1 || f.anzahl > 4) return umriss;
  const int n = f.anzahl;
  umriss.reserve(4 * static_cast<std::size_t>(n) + 2);
  // Adds one point at station i: side -1 is the left half and +1 the right, and hinterkante moves
  // x from the leading edge back by the chord.
  const auto station = [&](int i, int seite, bool hinterkante) {
    const Real vorderkante = versatz + f.pfeilung[i];
    umriss.push_back({hinterkante ? vorderkante + f.tiefe[i] : vorderkante,
                      seite * static_cast<Real>(f.spannweite[i]) / 2});
  };
  // The root station lies on the axis: its span entry is never read and stays 0.
  for (int i = n; i >= 1; --i) station(i, -1, false);
  // With the root points the outline has 4n + 2 points, the leading edge first and then the
  // trailing edge back from the right tip.
  umriss.push_back({versatz + f.pfeilung[0], 0});
  for (int i = 1; i <= n; ++i) station(i, 1, false);
  for (int i = n; i >= 1; --i) station(i, 1, true);
  umriss.push_back({versatz + f.pfeilung[0] + f.tiefe[0], 0});
  for (int i = 1; i <= n; ++i) station(i, -1, true);
  return umriss;
}

// Both percentage margins become axis positions through SchwerpunktBeiMass on the wing's mean
// chord, in front of the given neutral point.
SchwerpunktBereich BereichVor(Real neutralpunkt, const Stabilitaetsmasse& masse,
                              const Grundriss& g) {
  SchwerpunktBereich b;
  b.neutralpunkt = neutralpunkt;
  b.vornProzent = masse.vorn;
  b.hintenProzent = masse.hinten;
  b.vorn = SchwerpunktBeiMass(b.neutralpunkt, b.vornProzent, g.mittlTiefeF);
  b.hinten = SchwerpunktBeiMass(b.neutralpunkt, b.hintenProzent, g.mittlTiefeF);
  return b;
}

Ausdehnung AusdehnungVon(const Grundriss& g) {
  // Every field starts at 0, so the origin always lies inside the box.
  Ausdehnung a;  // starts at the origin, which is always shown
  const auto umfassen = [&a](Real x, Real y) {
    a.xMin = std::min(a.xMin, x);
    a.xMax = std::max(a.xMax, x);
    // Only the absolute y counts, because the drawing mirrors about the axis.
    a.yMax = std::max(a.yMax, std::fabs(y));
  };
  for (const Punkt& p : Umriss(g.fluegel, 0)) umfassen(p.x, p.y);
  // The tail is drawn only for the kind of model that ModellartVon derives from the distance, not
  // according to the stored flag.
  const bool mitLeitwerk = ModellartVon(g) == Modellart::MitLeitwerk;
  if (mitLeitwerk)
    for (const Punkt& p : Umriss(g.leitwerk, g.abstand)) umfassen(p.x, p.y);
  // A mean chord runs from its leading edge back by the run's chord length, at its spanwise y; a
  // surface without area adds nothing.
  const auto mittlereTiefe = [&](const Flaeche& f, Real versatz, Real tiefe) {
    if (const auto lage = LageMittlereTiefe(f)) {
      umfassen(versatz + lage->vorderkante, lage->y);
      umfassen(versatz + lage->vorderkante + tiefe, lage->y);
    }
  };
  mittlereTiefe(g.fluegel, 0, g.mittlTiefeF);
  if (mitLeitwerk) mittlereTiefe(g.leitwerk, g.abstand, g.mittlTiefeHLW);
  // The wing's own neutral point always lies on the axis.
  umfassen(g.npF, 0);
  if (const auto b = EmpfehlungVon(g).bereich)
    for (Real x : {b->neutralpunkt, b->vorn, b->hinten}) umfassen(x, 0);
  // The three estimated neutral points of a model with a tail, and the tail's own neutral point
  // shifted back by the distance.
  if (mitLeitwerk)
    for (Real x :
         {Real{g.npSchenk}, Real{g.npAltenkirch}, Real{g.npRussow}, Real{g.abstand} + g.npHLW})
      umfassen(x, 0);
  return a;
}

}  // namespace tarolin
