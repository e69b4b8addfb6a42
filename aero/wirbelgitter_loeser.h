// One vortex lattice of a model, built and factorised once, solved for any load case.
//
// The lattice is the one described in aero/wirbelgitter.h: horseshoe vortices on the panels of
// the right half of wing and tail, the left half entering through mirrored influence. A load case
// is an angle of attack of the whole model plus an incidence of its own for every spanwise strip
// (twist, zero-lift angle of its section); each solve reuses the factorisation, so a caller that
// needs many load cases (the trim of a flying wing, a table over the lift coefficient) pays for
// the lattice only once.
//
// Axes and units as in aero/wirbelgitter.h: x in mm behind the wing's root leading edge, y from the
// model's axis to the right, z up; angles in radians.
#pragma once

#include <Eigen/Dense>
#include <optional>
#include <string>
#include <vector>

#include "aero/gemischte_zerlegung.h"
#include "aero/wirbelgitter.h"

namespace tarolin {

// One spanwise strip of the right half: its chordwise panels share the strip's incidence.
struct WirbelStreifen {
  bool leitwerk = false;
  // Centre of the strip on the quarter-chord line's span: y from the axis and z, mm.
  double y = 0;
  double z = 0;
  // Width measured along the surface, and its projection on the y axis, mm.
  double breite = 0;
  double breiteY = 0;
  // Chord and leading-edge x at the strip's centre, mm (the tail's include `abstand`).
  double tiefe = 0;
  double vorderkante = 0;
  // The strip's inclination about the flight direction, above the horizontal, radians.
  double neigung = 0;
};

// The loads of one solve; forces per unit dynamic pressure for a unit free stream.
struct WirbelgitterLast {
  // Per strip (the order of WirbelgitterLoeser::Streifen()): lift of the strip, mm^2 (lift divided
  // by the dynamic pressure), and its section coefficient, the force normal to the strip divided
  // by dynamic pressure, chord and width along the surface.
  std::vector<double> auftrieb;
  std::vector<double> beiwert;
  // Lift coefficient of the whole model, of the wing and of the tail, all referred to the wing
  // area (both halves).
  double auftriebsbeiwert = 0;
  double auftriebsbeiwertFluegel = 0;
  double auftriebsbeiwertLeitwerk = 0;
  // Pitching moment coefficient about x = bezugX (nose up positive), referred to the wing area
  // and the wing's mean aerodynamic chord. Lift only: section moments are the caller's.
  double momentenbeiwert = 0;
};

class WirbelgitterLoeser {
 public:
  // Builds the lattice `teilung` of the model (strips across the larger half span, panels along
  // the chord), each refined by `faktor`: the strips of every interval between stations and the
  // chordwise panels times `faktor`. A lattice with more unknowns than `hoechstens` is not built.
  WirbelgitterLoeser(const WirbelgitterModell& modell, Gitterteilung teilung, int faktor = 1,
                     int hoechstens = kGroessteUnbekannte);

  // The size of the lattice the constructor builds for these arguments, from the same rules but
  // without building it (also beyond `hoechstens`); all zero when the model is refused. What a
  // lattice costs follows from its unknowns: building it grows with their square, the solve with
  // their cube.
  static GitterGroesse GroesseVorab(const WirbelgitterModell& modell, Gitterteilung teilung,
                                    int faktor = 1);

  // Empty when the lattice is solvable; otherwise a German message and no solve is possible.
  const std::string& Fehler() const { return fehler_; }
  bool Ok() const { return fehler_.empty(); }

  const GitterGroesse& Groesse() const { return groesse_; }
  const std::vector<WirbelStreifen>& Streifen() const { return streifen_; }
  // Wing area (both halves, along the surface), mm^2, and the wing's mean aerodynamic chord and
  // the x of its leading edge, mm.
  double FluegelFlaeche() const { return flaecheFluegel_; }
  // Tail area (both halves, along the surface), mm^2; 0 without tail.
  double LeitwerkFlaeche() const { return flaecheLeitwerk_; }
  double MittlTiefe() const { return mittlTiefe_; }
  double MittlTiefeVorderkante() const { return mittlTiefeVorderkante_; }

  // Solves for the angle of attack `anstellwinkel` of the model plus `einfall[k]` for strip k
  // (empty: none), both radians; moment about x = bezugX, mm.
  WirbelgitterLast Loesen(double anstellwinkel, const std::vector<double>& einfall,
                          double bezugX) const;

  // The derivatives with respect to the angle of attack (lift slopes, neutral point, downwash at
  // the tail); a message in `fehler` when the lattice gives no lift.
  struct Ableitungen {
    std::string fehler;
    WirbelgitterWerte werte;
  };
  Ableitungen Anstieg() const;

  // Largest number of unknowns of one lattice: keeps the dense solve of odd inputs (many
  // stations, a fine division) to about a second on a slow machine.
  static constexpr int kGroessteUnbekannte = 1600;
  // Largest division of one lattice that is accepted.
  static constexpr int kGroessteTeilungSpannweise = 400;
  static constexpr int kGroessteTeilungTiefe = 32;

 private:
  // A horseshoe: bound leg a -> b on the panel's quarter-chord line, trailing legs from a and b
  // to infinity along +x, control point at three quarters of the panel's chord.
  struct Panel {
    double ax = 0, ay = 0, az = 0;
    double bx = 0, by = 0, bz = 0;
    double kx = 0, ky = 0, kz = 0;
    // Unit normal at the control point (no x component: panels are inclined about x only).
    double ny = 0, nz = 1;
    double breiteY = 0;  // width projected on the y axis, mm
    double flaeche = 0;  // panel area, mm^2
    int streifen = 0;
    bool leitwerk = false;
    bool inSymmetrieebene = false;
  };

  // The shared spanwise grid of both surfaces and the division along it.
  struct Aufteilung {
    const std::vector<double>& knoten;
    const std::vector<int>& jeIntervall;
    int tiefe;
    bool gleichverteilt;
  };
  // The strips and panels of one surface, its stations bent by `winkelGrad` (degrees per
  // trapezoid) from the height z0, moved back by dx.
  void FlaecheBelegen(const WirbelFlaeche& f, const std::vector<double>& winkelGrad, double z0,
                      double dx, bool leitwerk, const Aufteilung& a, int& anzahl);
  void LinkeHaelfteAnfuegen();
  void SymmetrieebeneFesthalten();
  void Einfluesse(bool gespiegelt, int tiefe);
  double Vertikal(int i, int j) const;

  Eigen::VectorXd Zirkulation(double anstellwinkel, const std::vector<double>& einfall) const;

  std::string fehler_;
  GitterGroesse groesse_;
  std::vector<WirbelStreifen> streifen_;
  std::vector<Panel> panels_;
  bool ohneSymmetrie_ = false;
  bool mitLeitwerk_ = false;
  bool leitwerkFlach_ = true;
  double flaecheFluegel_ = 0;
  double flaecheLeitwerk_ = 0;
  double mittlTiefe_ = 0;
  double mittlTiefeVorderkante_ = 0;
  double kern2_ = 0;
  Eigen::MatrixXd einfluss_;
  std::optional<GemischteZerlegung> zerlegung_;
};

}  // namespace tarolin
