// What the planform view draws: the stations of wing and tail as the last calculation run that
// reached its results read them, with that run's results, and where each surface's mean
// aerodynamic chord lies.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/modellart.h"
#include "core/neutralpunkt_band.h"
#include "core/stabilitaetsmass.h"
#include "core/zahlen.h"

namespace tarolin {

// One surface: stations 0 (root) .. anzahl (tip), full spans, chords and leading-edge
// positions on the surface's own axis, all in mm.
struct Flaeche {
  int anzahl = 0;
  std::array<float, 5> spannweite{};
  std::array<float, 5> tiefe{};
  std::array<float, 5> pfeilung{};
};

struct Grundriss {
  Flaeche fluegel;
  Flaeche leitwerk;
  // The run's tail stage ran (Abstand > 0). The kind of model is ModellartVon(abstand): ask
  // ModellartVon(const Grundriss&), not this flag.
  bool mitLeitwerk = false;
  float abstand = 0;
  float mittlTiefeF = 0, npF = 0, mittlTiefeHLW = 0, npHLW = 0;
  float flaecheF = 0;  // the wing's area, dm²
  float npSchenk = 0, npAltenkirch = 0, npRussow = 0;
  // Added by the published run (lauf/), none from the run itself: the vortex lattice's neutral
  // point of the whole model (mm; none when the lattice has no figures), and whether the extras
  // give the model a V angle or dihedral, which only the lattice knows.
  std::optional<double> npWirbelgitter;
  bool mitWinkeln = false;
  // The lattice's neutral point with the tail (a canard's too) at the lower bound of its
  // efficiency, the extras' etaUntergrenze (core/neutralpunkt_band.h); none without figures.
  std::optional<double> npWirbelgitterBeiEta;
  double etaUntergrenze = kEtaUntergrenze.vorgabe;
};

inline Modellart ModellartVon(const Grundriss& g) {
  return ModellartVon(g.abstand);
}

// The last good run, and whether a run has failed since (its inputs differ from the drawing).
struct GrundrissStand {
  std::optional<Grundriss> letzter;
  bool spaeterFehler = false;
};

// Spanwise position y (half-span coordinate, mm from the axis) and leading edge x (mm on the
// surface's axis) of the mean aerodynamic chord, as chord-weighted means over the half span;
// none for a surface without area. Only where the chord lies: its length is the run's
// (core/geometrie.h). Consistent with the neutral point: x + chord / 4 = NP.
struct MittlereTiefeLage {
  Real y = 0;
  Real vorderkante = 0;
};
std::optional<MittlereTiefeLage> LageMittlereTiefe(const Flaeche& f);

// A point of the top view in model coordinates: x in mm behind the leading edge of the wing's
// root rib (backwards positive), y in mm from the model's axis (right half positive).
struct Punkt {
  Real x = 0;
  Real y = 0;
};

// Closed outline of a whole surface, both halves, with its root leading edge at x = versatz:
// the leading edge from the left tip over the root to the right tip, then the trailing edge
// back. Stations 0 .. anzahl; empty for a count outside 1 .. 4.
std::vector<Punkt> Umriss(const Flaeche& f, Real versatz);

// A centre-of-gravity range on the axis: from the CG for the larger static margin (vorn) to the
// CG for the smaller one (hinten), in front of `neutralpunkt`. The recommended one is
// core/empfehlung.h's.
struct SchwerpunktBereich {
  Real neutralpunkt = 0;
  Real vorn = 0;
  Real hinten = 0;
  int vornProzent = 0;
  int hintenProzent = 0;
};
// The range for the margins `masse` (core/stabilitaetsmass.h) in front of `neutralpunkt`, on the
// run's mean chord.
SchwerpunktBereich BereichVor(Real neutralpunkt, const Stabilitaetsmasse& masse,
                              const Grundriss& g);

// Bounding box of everything the top view draws: both outlines, the mean chords, the neutral
// points and the recommended CG range, and the axis origin. yMax is the larger half span (the view
// is symmetric about the axis).
struct Ausdehnung {
  Real xMin = 0;
  Real xMax = 0;
  Real yMax = 0;
};
Ausdehnung AusdehnungVon(const Grundriss& g);

}  // namespace tarolin
