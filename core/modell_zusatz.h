// The inputs of a model that the .dam file cannot hold: what the windows beyond the main window
// let the user type. They are saved beside the model file (never inside it) and come back when
// the model is opened; "Neu" resets them to these defaults.
//
// Below the struct is the one table of their limits. Every place that takes such a value checks
// it here: the lattice panel and the flying-wing window before they keep a typed value, the
// extras file's reader and writer, and the solvers' input checks (aero/). So a value one of them
// accepts is accepted by all, and a refused value gets the same German sentence everywhere.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/flugerprobung.h"

#include "core/neutralpunkt_band.h"
#include "core/texte.h"

namespace tarolin {

struct ModellZusatz {
  // The vortex lattice: the tail's height above the wing plane, in mm (positive above).
  float leitwerksHoehe = 0;
  // The tail's V angle, each half's angle above the horizontal in degrees (0 flat .. 90), and
  // the wing's dihedral per trapezoid from the root outwards, degrees above the horizontal
  // (-90 .. 90); entries past the wing's last trapezoid are kept but not used.
  float vWinkelLeitwerk = 0;
  std::array<float, 4> vForm{};

  // The lower bound of the tail's efficiency eta (q_tail / q) down to which the neutral-point
  // band reaches (core/neutralpunkt_band.h).
  double etaUntergrenze = kEtaUntergrenze.vorgabe;

  // The flying-wing design ("Nurflügel auslegen"): the tip airfoil's cm0 and zero-lift angle
  // (degrees) and the name of the file they were read from (empty when typed), the design lift
  // coefficient, the static margin in % of the mean chord, and the twist of each wing station
  // as built, in degrees against the root's chord, nose up positive (station 0 is the root).
  float cm0Aussen = 0;
  float a0Aussen = 0;
  std::string profilAussen;
  float auftriebsbeiwert = 0.4f;
  float stabilitaetsmass = 6;
  std::array<float, 5> schraenkung{};

  // The flight test ("Flugerprobung", core/flugerprobung.h): the table's rows as typed (a cell
  // left empty is none, so a half-filled row is kept as it is), the one trim unit of the table,
  // and the air temperature (°C) and field altitude (m) of the air density.
  std::vector<ErprobungsFlug> fluege;
  TrimmEinheit trimmEinheit = TrimmEinheit::Grad;
  float temperatur = 15;
  float platzhoehe = 0;

  bool operator==(const ModellZusatz&) const = default;
};

// The parts meant by the root's and the tip airfoil's figures, for "%1" of their limits' names.
inline constexpr char kInnen[] = QT_TRANSLATE_NOOP("Tarolin", "innen");
inline constexpr char kAussen[] = QT_TRANSLATE_NOOP("Tarolin", "außen");

// The range of one number input, and how a sentence about it names it.
struct ZusatzGrenze {
  // The sentence's subject; "%1" stands for the part meant (a trapezoid's or station's number,
  // "innen" or "außen").
  std::string_view bezeichnung;
  std::string_view einheit;  // after each limit: " mm", "°", " %" or nothing
  double kleinste;
  double groesste;
  bool kleinsteAusgeschlossen = false;  // the value must lie above `kleinste`
};

// The limits of the extras: the one place that states them. Beyond them an input is a typing
// error rather than a model.
// A tail 10 m above or below the wing plane is further than any model's.
inline constexpr ZusatzGrenze kLeitwerksHoeheGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Die Leitwerkshöhe"), " mm", -10000, 10000};
inline constexpr ZusatzGrenze kVWinkelGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Der V-Winkel des Leitwerks"), "°", 0, 90};
inline constexpr ZusatzGrenze kVFormGrenze{QT_TRANSLATE_NOOP("Tarolin", "Die V-Form von Trapez %1"),
                                           "°", -90, 90};
// The tail efficiency's lower bound, from the band's own limits.
inline constexpr ZusatzGrenze kEtaUntergrenzeGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Die Untergrenze des Leitwerkswirkungsgrads η"), "",
    kEtaUntergrenze.kleinste, kEtaUntergrenze.groesste};
// The airfoils' figures, for the tip's here and for the root's (the main window's) alike.
inline constexpr ZusatzGrenze kMomentenbeiwertGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Der Momentenbeiwert cm0 %1"), "", -0.5, 0.5};
inline constexpr ZusatzGrenze kNullauftriebswinkelGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Der Nullauftriebswinkel a0 %1"), "°", -20, 20};
inline constexpr ZusatzGrenze kAuftriebsbeiwertGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Der Auftriebsbeiwert"), "", 0, 2, true};
inline constexpr ZusatzGrenze kStabilitaetsmassGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Das Stabilitätsmaß"), " %", 0, 50};
// Twist beyond this is outside every linear model of a wing (and outside what a builder builds).
inline constexpr ZusatzGrenze kSchraenkungGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Die Schränkung von Station %1"), "°", -30, 30};

// The flight test's inputs; "%1" is the row ("in Zeile 3"). A CG within 2 m of the root's leading
// edge, a model of at most 100 kg (beyond it no longer a model), at most 500 km/h, and a trim of
// at most 1000 in any of the three units (degrees, mm or servo %) are beyond typing errors.
inline constexpr ZusatzGrenze kErprobungSchwerpunktGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Der Schwerpunkt %1"), " mm", -2000, 2000};
inline constexpr ZusatzGrenze kErprobungMasseGrenze{QT_TRANSLATE_NOOP("Tarolin", "Die Masse %1"),
                                                    " g", 0, 100000, true};
inline constexpr ZusatzGrenze kErprobungGeschwindigkeitGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Die Geschwindigkeit %1"), " km/h", 0, 500, true};
inline constexpr ZusatzGrenze kErprobungTrimmGrenze{QT_TRANSLATE_NOOP("Tarolin", "Die Trimmung %1"),
                                                    "", -1000, 1000};
inline constexpr ZusatzGrenze kLufttemperaturGrenze{
    QT_TRANSLATE_NOOP("Tarolin", "Die Lufttemperatur"), " °C", kKleinsteTemperatur,
    kGroessteTemperatur};
inline constexpr ZusatzGrenze kPlatzhoeheGrenze{QT_TRANSLATE_NOOP("Tarolin", "Die Platzhöhe"), " m",
                                                kKleinstePlatzhoehe, kGroesstePlatzhoehe};

// The subject of `grenze`'s sentences, with `teil` for its "%1".
std::string ZusatzBezeichnung(const ZusatzGrenze& grenze, std::string_view teil = {});

// Empty when `wert` is a finite number within the limits; otherwise the sentence that says
// which values are allowed, e.g. "Die Leitwerkshöhe muss zwischen -10000 mm und 10000 mm
// liegen." (with a final point).
std::string ZusatzPruefen(const ZusatzGrenze& grenze, double wert, std::string_view teil = {});

// The sentence for a text that is no number: "Die Leitwerkshöhe ist keine Zahl."
std::string ZusatzKeineZahl(const ZusatzGrenze& grenze, std::string_view teil = {});

// A limit as the sentences show it: the fewest digits that give it back, without an exponent
// ("0.5", "-10000", "100000").
std::string GrenzText(double wert);

}  // namespace tarolin
