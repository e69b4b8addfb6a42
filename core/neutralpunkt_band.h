// The neutral-point band: how far the neutral points of the methods this program knows lie apart,
// and the centre of gravity measured from its front end. A plain function over neutral points
// already computed (the run's three methods, the wing's own, the vortex lattice's at the tail's
// efficiency 1 and at a lower bound); it computes none itself.
//
// Members by the kind of model:
// - with a tail behind the wing: "nach Schenk", "nach Altenkirch", "nach Russow", "Wirbelgitter"
//   and "Wirbelgitter, η 0.85" (the lattice with the tail at the lower bound of its efficiency,
//   the ratio of its dynamic pressure to the free stream's; between that bound and 1 the lattice's
//   neutral point runs from one member to the other, so the two ends stand for the whole range);
// - a flying wing: "des Flügels" (the wing's own neutral point) and "Wirbelgitter";
// - a canard: "Wirbelgitter" and "Wirbelgitter, η 0.85", the canard at its efficiency.
// A member that was not computed (absent or not a finite number) is left out.
//
// The recommended centre of gravity range is measured from the band's front end with the margins
// of core/stabilitaetsmass.h (a canard takes a tailed model's). Positions in mm behind the
// leading edge of the wing's root rib.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/modellart.h"

namespace tarolin {

// The lower bound of the tail's efficiency eta = q_tail / q that the band reaches down to: an
// input of the model; its limits and its default. Below 0.5 no tail of a flying model works;
// a tail in free air or in the propeller's slipstream has 1 (more is not a bound "below").
struct WirkungsgradGrenzen {
  double kleinste;
  double groesste;
  double vorgabe;
};
inline constexpr WirkungsgradGrenzen kEtaUntergrenze{0.5, 1.0, 0.85};

struct NeutralpunktBandEingabe {
  Modellart bauart = Modellart::MitLeitwerk;
  // The three methods of a tailed model (NPSchenk, NPAltenkirch, NPRussow).
  std::optional<double> schenk;
  std::optional<double> altenkirch;
  std::optional<double> russow;
  // The wing's own neutral point (NPF); a member of a flying wing's band only.
  std::optional<double> fluegel;
  // The vortex lattice's neutral point, and the same at the efficiency etaUntergrenze for the
  // tail or canard (NeutralpunktBeiWirkungsgrad of aero/wirbelgitter.h).
  std::optional<double> wirbelgitter;
  std::optional<double> wirbelgitterBeiEta;
  double etaUntergrenze = kEtaUntergrenze.vorgabe;
  // The wing's mean aerodynamic chord, mm: the margins' unit.
  double mittlTiefe = 0;
};

struct BandGlied {
  std::string bezeichnung;  // "nach Russow", "Wirbelgitter, η 0.85", ...
  double neutralpunkt = 0;
};

struct NeutralpunktBand {
  // Empty when the band stands; otherwise a German sentence why there is none (and no figures).
  std::string fehler;
  // Every member in the order above.
  std::vector<BandGlied> glieder;
  // The members at the front (smallest x) and the back of the band.
  BandGlied vorne;
  BandGlied hinten;
  // The recommended centre of gravity range from the front end: at the larger margin
  // (`schwerpunktVorn`) and the smaller (`schwerpunktHinten`, the rearmost recommended CG).
  double schwerpunktVorn = 0;
  double schwerpunktHinten = 0;
  bool Ok() const { return fehler.empty(); }
};

NeutralpunktBand NeutralpunktBandBerechnen(const NeutralpunktBandEingabe& eingabe);

// The member's label for the lattice at efficiency eta: "Wirbelgitter, η 0.85" (two decimals).
std::string WirbelgitterBeiEtaBezeichnung(double eta);

// The lattice panel's line: "Neutralpunkt zwischen 129.8 und 140.1 mm, Schwerpunkt bis 112.3 mm"
// ("Neutralpunkt bei ... mm" when the ends coincide to the tenth); the band's fehler when it has
// none.
std::string BandSatz(const NeutralpunktBand& band);

}  // namespace tarolin
