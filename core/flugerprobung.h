// "Flugerprobung": the stick-fixed neutral point measured on the builder's own flights by the
// classic trim-slope method.
//
// Each row is one trimmed flight in level, steady glide or cruise: the centre of gravity, the
// flying mass, the airspeed and the elevator trim that held it (in one unit for the whole table:
// degrees, mm at the trailing edge or servo %; the sign as the builder reads it, the same for
// every row). The method:
//
// 1. Air density from the field altitude h (m) and the air temperature T (°C): the pressure of
//    the ISA troposphere, p = 101325 Pa (1 - 0.0065 h / 288.15)^5.25588, and the measured
//    temperature, rho = p / (287.05 J/(kg K) (T + 273.15)).
// 2. Each flight's lift coefficient CL = 2 m g / (rho V^2 S), m the mass in kg, g = 9.80665 m/s^2,
//    V in m/s, S the wing area in m^2 (lift equal to weight).
// 3. For each centre of gravity (rows whose CGs agree to the tenth of a millimetre shown) with at
//    least two flights, the slope of the trim against CL by least squares. Linear trim theory
//    gives trim = k (x_np - x_cg) / c CL + trim0: the slope shrinks in proportion to the static
//    margin.
// 4. A straight line through the slopes against the CG (least squares, unweighted: the same
//    speeds flown at every CG give the slopes equal variance). The measured stick-fixed neutral
//    point is where the line crosses zero.
// 5. With three or more CGs the 95 % interval by Fieller's theorem: the x where zero lies within
//    the line's own 95 % band (Student t with n - 2 degrees of freedom from the scatter of the
//    slopes about the line). Fieller rather than the delta method because the neutral point is a
//    ratio of two estimates (-a / b): when the line's slope is not clearly non-zero the delta
//    method still gives a finite, symmetric and wrong interval, Fieller an unbounded one, which is
//    then said in a sentence, not given as a number. With two CGs the line passes through both
//    slopes and says nothing about its own scatter: the point only, and a sentence why.
// 6. Each flight's static margin from the measured neutral point, in % of the wing's mean chord.
//
// Checks, each a German sentence: a row with a missing cell, a value that is not a number, a
// non-positive mass or speed, or a copy of an earlier row is left out and named; a CG with a
// single flight or with lift coefficients less than kKleinsteCaSpanne apart is left out and
// named; fewer than two CGs left, a line that does not change with the CG, or a crossing
// ahead of every flown CG or more than kGroessteNpEntfernung mean chords behind the rearmost is
// no result (fehler), never a number.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarolin {

enum class TrimmEinheit { Grad, MillimeterEndleiste, ServoProzent };

// The unit's sign for texts: "°", "mm", "%".
const char* EinheitZeichen(TrimmEinheit einheit);

// One row of the table as the window read it; a cell left empty is none.
struct ErprobungsFlug {
  std::optional<double> schwerpunkt;      // mm behind the wing's root leading edge
  std::optional<double> masse;            // g
  std::optional<double> geschwindigkeit;  // km/h
  std::optional<double> trimm;            // in the table's unit

  bool operator==(const ErprobungsFlug&) const = default;
};

struct FlugerprobungEingabe {
  std::vector<ErprobungsFlug> fluege;
  TrimmEinheit einheit = TrimmEinheit::Grad;
  double temperatur = 15;  // °C
  double platzhoehe = 0;   // m above sea level
  // From the run: the wing's area (dm^2) and its mean aerodynamic chord (mm).
  double fluegelflaeche = 0;
  double mittlTiefe = 0;
};

// Limits of the inputs beyond the rows, and the rules above.
inline constexpr double kKleinsteTemperatur = -40;  // °C
inline constexpr double kGroessteTemperatur = 50;
inline constexpr double kKleinstePlatzhoehe = -500;  // m; the ISA troposphere reaches 11 km
inline constexpr double kGroesstePlatzhoehe = 6000;
// Least spread of the lift coefficient at one CG: below it the slope is mostly the trim's
// reading error (a model flown at 40 and 42 km/h spans some 0.05).
inline constexpr double kKleinsteCaSpanne = 0.1;
// How far behind the rearmost flown CG the crossing may lie, in mean chords: a static margin of
// 50 % is far beyond any model flown for a trim test, and a crossing there is an extrapolation of
// a nearly flat line.
inline constexpr double kGroessteNpEntfernung = 0.5;
inline constexpr double kVertrauen = 0.95;

// The air density (kg/m^3) for the temperature (°C) and field altitude (m), as above.
double Luftdichte(double temperatur, double platzhoehe);

// The two-sided quantile of Student's t distribution: P(|T| <= t) = vertrauen for
// `freiheitsgrade` degrees of freedom (>= 1).
double StudentT(double vertrauen, int freiheitsgrade);

// What follows for one row (in the input's order). Left-out rows have neither figure.
struct ErprobungsZeile {
  bool verwendet = false;
  std::optional<double> auftriebsbeiwert;
  // Static margin from the measured neutral point, % of the mean chord.
  std::optional<double> stabilitaetsmass;
};

// One centre of gravity: its flights, the spread of their CL, and the trim slope (per unit CL,
// in the table's unit) when it could be fitted.
struct ErprobungsSchwerpunkt {
  double schwerpunkt = 0;
  int fluege = 0;
  double caVon = 0;
  double caBis = 0;
  std::optional<double> steigung;
  // The trim at CL = 0 of its line (for the plot).
  std::optional<double> achsenabschnitt;
};

struct FlugerprobungErgebnis {
  // Empty when a neutral point was measured; otherwise the sentence why there is none.
  std::string fehler;
  // Sentences about rows and CGs left out, and about the interval.
  std::vector<std::string> hinweise;
  double luftdichte = 0;
  std::vector<ErprobungsZeile> zeilen;
  // Every CG found, front to back.
  std::vector<ErprobungsSchwerpunkt> schwerpunkte;
  // The line slope(x_cg) = steigungBeiNull + steigungJeMm x_cg, when fitted.
  std::optional<double> steigungBeiNull;
  std::optional<double> steigungJeMm;
  // The measured stick-fixed neutral point, mm.
  std::optional<double> neutralpunkt;
  // Its 95 % interval (three or more CGs and a bounded Fieller interval). An end beyond
  // kGroessteNpEntfernung mean chords from the flown CGs is open (none), as is the whole interval
  // when Fieller's is unbounded; `satz` says which.
  std::optional<double> vonNeutralpunkt;
  std::optional<double> bisNeutralpunkt;
  // One German sentence for the measured point and its interval, or `fehler`.
  std::string satz;
  bool Ok() const { return fehler.empty(); }
};

FlugerprobungErgebnis Flugerprobung(const FlugerprobungEingabe& eingabe);

}  // namespace tarolin
