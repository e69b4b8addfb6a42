// Vortex-lattice solver for the planform of a model: wing alone (flying wing) or wing and tail
// (behind the wing, or ahead of it as a canard). No toolkit, no dependency on the rest of the
// program.
//
// Axes and units: x in mm behind the leading edge of the wing's root rib (backwards positive,
// the direction of the flow), y in mm from the model's axis (right half positive), z in mm up.
// Lift slopes are per radian. Each trapezoid of a surface may be inclined about the flight
// direction (dihedral of the wing, V angle of the tail); spans are measured along the surface, as
// the parts are cut. The wing's root lies at z = 0, the tail's at z = leitwerksHoehe. The model is
// symmetric about y = 0; only the right half is described and solved, the left half enters
// through mirrored influence.
//
// Method: horseshoe vortices, the bound leg on the quarter-chord line of each panel, the control
// point at three quarters of the panel's chord, where the flow is tangent to the panel (whose
// plane is its trapezoid's); trailing legs parallel to x to infinity. Across the span the strip
// edges of both surfaces lie on one shared grid of positions along the surfaces: every station of
// wing and tail is an edge, and each interval between neighbouring stations is divided with
// cosine (or, on request, uniform) spacing; a strip's control point lies at the middle of its
// spacing parameter. Along the chord the panels are equal. The circulations follow from a dense
// solve in mixed precision (aero/gemischte_zerlegung.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarolin {

// One station of a surface: full span at the station (the station lies at y = spannweite / 2),
// chord, and leading-edge position behind the surface's root leading edge, all in mm.
struct WirbelStation {
  double spannweite = 0;
  double tiefe = 0;
  double versatz = 0;
};

// Stations from the root (spannweite 0) to the tip, spans strictly increasing. Within each
// trapezoid between neighbouring stations chord and leading edge vary linearly.
struct WirbelFlaeche {
  std::vector<WirbelStation> stationen;
};

// Division of one lattice: strips across the larger half span (shared by wing and tail and
// shared out over the intervals between stations in proportion to their width, at least
// `mindestens` per interval) and equal panels along every chord.
struct Gitterteilung {
  int spannweise = 0;
  int tiefe = 0;
  int mindestens = 2;
};

struct WirbelgitterModell {
  WirbelFlaeche fluegel;
  // No tail: a flying wing.
  std::optional<WirbelFlaeche> leitwerk;
  // Tail root leading edge behind the wing's root leading edge, mm; negative for a canard.
  double abstand = 0;
  // Tail root above the wing root, mm. Closer to the wing's root than 1 % of the wing's mean
  // chord the tail must not overlap the wing in plan view.
  double leitwerksHoehe = 0;
  // Dihedral of each wing trapezoid from the root outwards, degrees above the horizontal
  // (-90 .. 90); trapezoids without an entry are flat.
  std::vector<double> vFormFluegel;
  // Angle of each tail half above the horizontal, degrees (0 flat .. 90, a V-tail).
  double vWinkelLeitwerk = 0;
  // The coarsest lattice of the result; the two finer ones have 3/2 and 2 times its strips in
  // every interval and its chordwise panels (see Wirbelgitter()). The defaults keep the whole
  // result for a typical model within a few milliseconds.
  Gitterteilung gitter{16, 2};
  // Uniform instead of cosine spacing across the span (the classic textbook lattices).
  bool gleichverteilt = false;
  // Solve both halves as unknowns of their own instead of by symmetry (a cross-check only).
  bool ohneSymmetrie = false;
};

// The lattice actually used: strips on the half span of each surface, chordwise panels, and the
// number of unknowns of the solve.
struct GitterGroesse {
  int streifenFluegel = 0;
  int streifenLeitwerk = 0;
  int tiefe = 0;
  int unbekannte = 0;
};

struct WirbelgitterWerte {
  // dCL/dalpha of the whole model, referred to the wing area, per radian.
  double anstiegModell = 0;
  // dCL/dalpha of each surface in the model, referred to its own area (along the surface); the
  // tail's includes the wing's downwash (a canard's the wing's upwash). No value for the tail of
  // a flying wing.
  double anstiegFluegel = 0;
  std::optional<double> anstiegLeitwerk;
  // Neutral point: the x about which the pitching moment does not change with the angle of
  // attack, mm behind the wing's root leading edge, and in % of the wing's mean aerodynamic chord
  // behind that chord's leading edge.
  double neutralpunkt = 0;
  double neutralpunktProzent = 0;
  // Mean downwash gradient d(epsilon)/d(alpha) that the wing induces at the tail's control
  // points (the vertical velocity), weighted by the tail panels' areas (a span average over the
  // tail; negative for a canard, which flies in the wing's upwash). None without tail.
  std::optional<double> abwindGradient;
  // The same the other way round: the upwash gradient that the tail induces at the wing, positive
  // upwards (a canard's upwash). None without tail.
  std::optional<double> aufwindFluegel;
  // How the model's lift increment divides between the surfaces, from the same solve: the tail's
  // dCL/dalpha referred to the wing area (the wing's is anstiegFluegel; the two add up to
  // anstiegModell on each lattice), and the x of each surface's load centre, where its lift
  // increment acts, mm behind the wing's root leading edge (the x about which that surface's
  // moment does not change with the angle of attack). Each surface's load is the one it carries
  // in the model: the wing's with the tail's induced upwash, the tail's with the wing's downwash.
  // The wing's centre of a flying wing is its neutral point. None for a flying wing; no tail
  // centre when the tail carries no lift increment (the halves of a 90-degree V-tail).
  std::optional<double> anteilLeitwerk;
  double lastmitteFluegel = 0;
  std::optional<double> lastmitteLeitwerk;
};

// Either the figures or a German message saying why there are none.
struct WirbelgitterErgebnis {
  std::string fehler;
  WirbelgitterWerte werte;
  // The lattices used, coarsest to finest (a single lattice: all three name it), and the order of
  // the neutral point's discretisation error used for the extrapolation: measured on the three,
  // or, when they are not monotone, the root's (ordnungGemessen false); 0 when the finest
  // lattice's values are given as they are.
  GitterGroesse grob;
  GitterGroesse mitte;
  GitterGroesse fein;
  double ordnung = 0;
  bool hochgerechnet = false;
  bool ordnungGemessen = false;
  // The neutral points of the three lattices 2, 3 and 4 were not monotone, and grob, mitte and
  // fein name the next finer three (4, 6 and 8 halves of modell.gitter).
  bool feinereGitter = false;
  // What was used, one German sentence for the panel.
  std::string verfahren;
  // Mean aerodynamic chord of the wing and the x of its leading edge, mm.
  double mittlTiefe = 0;
  double mittlTiefeVorderkante = 0;
  // The tail's area (both halves, along the surface) and the flat tail it equals by the
  // projected-area rule, area times cos^2 of the V angle, mm^2. None without tail.
  std::optional<double> leitwerkFlaeche;
  std::optional<double> leitwerkFlaecheFlach;
  // The tail lies ahead of the wing (negative `abstand`): a canard.
  bool ente = false;
  // The figures of grob, mitte and fein before the extrapolation (a single lattice: all three are
  // its figures). NeutralpunktBeiWirkungsgrad() combines them.
  std::array<WirbelgitterWerte, 3> gitterWerte;
  bool Ok() const { return fehler.empty(); }
};

// The result extrapolated to the converged lattice. Three lattices that keep the shape of every
// panel, 2, 3 and 4 halves of modell.gitter (with the defaults 16 x 2, 24 x 3 and 32 x 4), give
// each figure f(h) for the panel size h; the order p of f = f0 + C h^p is measured from the three
// and held between a floor set by the wing root's sweep (1 for a swept root, whose kink slows
// convergence) and 2 (straight quarter-chord lines), and f0 is the result. A sequence that is
// not monotone (the discrete wake of a coarse lattice passing close to the tail, a strongly
// swept wing on too few strips) is replaced by the next finer three, 4, 6 and 8 halves (the
// same rules), when the finest of them stays small (640 unknowns); otherwise, or when those are
// not monotone either, the sequence is extrapolated from its two finer lattices with the floor's
// order.
WirbelgitterErgebnis Wirbelgitter(const WirbelgitterModell& modell);

// One lattice only, as given by modell.gitter (grob, mitte and fein then all name it).
WirbelgitterErgebnis WirbelgitterEinzeln(const WirbelgitterModell& modell);

// The neutral point when the tail works at the efficiency eta, the ratio of its dynamic pressure
// to the free stream's (q_tail / q; a canard's as well), from the loads of the solve already
// made. On each of the three lattices
//
//   NP(eta) = (Lw xw + eta Lt xt) / (Lw + eta Lt)
//
// with Lw = anstiegFluegel and Lt = anteilLeitwerk (both referred to the wing area) and xw, xt
// the surfaces' load centres. eta scales the tail's lift increment as solved in the model, with
// the wing's downwash already in it; the wing's load, with the upwash that the tail's full
// circulation induces at it, stays as solved. (A tail in slower air would also induce less at
// the wing: on the worked model its whole effect on the wing's load centre is 0.03 mm, on a
// canard ahead of it 0.7 mm; see aufwindFluegel.)
// The three values are extrapolated with the same weights as the published neutral point (its
// measured order, or none when it was not extrapolated), so that eta = 1 gives `neutralpunkt`
// to rounding and eta = 0 `lastmitteFluegel`, the wing's own neutral point in the model; in
// between it moves from one to the other (on each lattice monotonically). Nothing for a failed
// result, a flying wing, or an eta that is not a finite number >= 0.
std::optional<double> NeutralpunktBeiWirkungsgrad(const WirbelgitterErgebnis& ergebnis, double eta);

// The lattices that Wirbelgitter(modell) may solve, from the rules above without building any:
// the regular three, coarsest first, and then, when the finer three stay within their limit,
// their two finer ones (solved only when the regular three are not monotone). Empty when the
// model is refused. A result costs about the sum of its lattices' unknowns cubed; the largest
// any model of the program can cause is measured in bench/aero.
std::vector<GitterGroesse> WirbelgitterGroessen(const WirbelgitterModell& modell);

}  // namespace tarolin
