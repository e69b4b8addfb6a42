// Airfoil coordinate files as they come from the public collections: the lines of a file turned
// into the point table of ProfilDaten, or a German message that says why the file is not an
// airfoil. Works on lines that the line reader has already split (CR, LF or CR LF; character
// 26 ends the file) and never touches the toolkit.
//
// Detection rules (from the content, never from the name; the ending only tells .dat from
// .koo/.pro):
//  1. A point line is a pair of numbers. Tabs count as blanks; the two numbers are separated by
//     the first comma or, without a comma, by one run of blanks. Each number must be complete
//     (sign, digits, one decimal point, exponent); anything else is not a point line.
//  2. .dat: empty lines and lines that are not a point line are skipped wherever they stand.
//     The first non-empty line is the airfoil's name when it is not a point line; a file whose
//     first line already is a point has no name.
//  3. .dat, Lednicer: the first point line holds two whole numbers a, b >= 2 that are either
//     both more than twice the largest |x| of the following points, or add up to the number of
//     following points. Then the next a points are the upper side and the b after them the
//     lower side, each from the nose to the trailing edge (an empty line between them is
//     skipped like any other). They become one loop: the upper side reversed, then the lower
//     side, its first point left out when it repeats the upper side's nose point. Counts that
//     do not add up to the points that follow are an error.
//  4. .koo/.pro: line 1 gives N, the index of the last point (after the first comma, or the
//     whole line; blanks and tabs removed); lines 2 to N + 2 are the points, split at the first
//     comma or the first blank or tab, blanks and tabs removed; missing lines give (0, 0).
//  5. Far points: the x values are sorted and split at every gap. The smaller part lies far
//     outside the chord when it holds at most a tenth of the points (at least two) and the gap
//     is more than three times the x extent of the larger part and more than fifty times the
//     height (y extent) of the whole contour; the file is then refused. This runs before
//     anything is scaled, so that a stray 1e15 cannot become the chord and squash the contour.
//  6. Units: the largest x at most 1.5 means fractions of the chord; every coordinate is then
//     multiplied by 100 (as 32-bit floats, exactly as the one-loop reading of old always did).
//     Otherwise the numbers are taken as percent or any other length unit.
//  7. Repeats: a point that repeats its neighbour is dropped, and so is a closing point that
//     repeats the first after a segment across the trailing edge (it only closes the loop; a
//     closed sharp trailing edge keeps its two end points). This runs right after reading.
//  8. Direction: a loop that runs clockwise (trailing edge, lower side, nose, upper side) is
//     reversed, so that the upper side always comes first.
//  9. Chord line: a loop already in its chord frame is left as it stands, so that it gives the
//     very numbers the one-loop reading of old gave. It is in that frame when the trailing
//     edge's midpoint (the midpoint of the loop's two ends) lies on the x axis within 0.1 % of
//     the chord, and the points cross the axis at the nose: a point on the axis, or two
//     neighbours on either side of it, where the contour runs within 30° of perpendicular to
//     the axis (a cambered nose's chord starts beside its foremost point, where the camber line
//     begins). The crossing must lie at 0 and the midpoint at 100, within 0.1; a crossing
//     between two points counts as at 0 when a round nose between them (bulging at most half
//     their distance in front of their straight line) can reach 0. So a nose between two
//     points, a nose point a few 1e-4 of the chord off the axis and a midpoint a little off
//     change nothing. The same frame in other units or moved along the axis is only moved and
//     scaled along it, its axis kept (a symmetric loop stays symmetric to the last bit). A
//     trailing edge cut short (the crossing at 0, the midpoint between 90 and 99.9 and within
//     3° of the axis) is kept too: both sides run on in a straight line to the whole section's
//     trailing edge at 100/0, so that cm0 and a0 come close to the whole section's. Any other
//     loop is turned about its nose so that the chord line from there to the midpoint lies on
//     the x axis from 0 to 100. The nose is found on the curve through the points
//     (nasen_kurve.h), the point farthest from the midpoint, not among the points; a point the
//     curve's nose lies next to (within a quarter of its distance to the next point) is taken
//     as it. A turn is named in KonturBefund::hinweis, a shift across the axis without a turn
//     and a cut as well. A chord line more than 45° off the axis is in no airfoil frame: that
//     loop is only scaled along x from its foremost to its rearmost point, and the check below
//     says what is wrong with it.
// 10. Check (KonturPruefen, on the final table): at least five points; the chord must not be
//     0; no |y| beyond 50 % of the chord and no x more than 1 % in front of the nose or behind
//     the trailing edge; the foremost point (first of them) must have at least two points on
//     either side; the upper side must run from the trailing edge to the nose and the lower
//     side back, with no step against that direction larger than 0.2 % of the chord; both ends
//     of the loop must lie in the rear fifth of the chord; the contour must not be more than
//     four times as long as its extent (a scribble).
// 11. NasenIndex follows the old leading-edge rule (the last point in the front tenth of the
//     chord not below the chord line), applied to the final table, because the camber sums
//     rely on it; `problem` is ProfilFehlerhaft of that table, the condition for the warning
//     "Problem".
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "airfoil/profile.h"
#include "core/texte.h"

namespace tarolin {

enum class ProfilArt { Dat, KooPro, Unbekannt };

// The kind of file from the ending of its name (.dat, .koo or .pro), in any case.
ProfilArt ProfilArtVon(std::string_view dateiName);

// How the points stood in the file.
enum class KonturFormat { Keins, EineSchleife, Lednicer, Zaehlkopf };

struct KonturBefund {
  KonturFormat format = KonturFormat::Keins;
  // The file's points break the old conventions (see ProfilFehlerhaft): the caller shows the
  // warning "Problem" as it always did, before any message in `fehler`. False when the file
  // could not be read to its end (unknown ending, count line, number out of range, too big).
  bool problem = false;
  // Why the file is not a usable airfoil. When set, the point table is empty
  // (LetzterPunkt -1) and no cm0 or a0 may be computed.
  std::optional<std::string> fehler;
  // What the view says about an accepted file that was turned or moved onto its chord line or
  // cut short (e.g. "Profil auf die Sehne gedreht: 1.6°"); empty for a file read as it stands.
  std::string hinweis;
};

// Turns the file's raw 8-bit text (name line, count text in a message) into display text.
using TextDekoder = std::function<std::string(std::string_view)>;

// Reads the lines of an airfoil file of kind `art` into daten.ProfilX, ProfilY, LetzterPunkt,
// NasenIndex and bezeichnung (through `dekoder`; without one the bytes are kept as they are).
// Never throws for any content; every refusal comes back in KonturBefund::fehler.
KonturBefund KonturLesen(ProfilArt art, std::span<const std::string_view> zeilen,
                         ProfilDaten& daten, const TextDekoder& dekoder = nullptr);

// The airfoil check of rule 10 on a point table in percent of the chord: why it is no usable
// airfoil, in German, or nothing. `zeilen`, when given, holds the file line of each point for
// the message; otherwise a message names the point by its number. Any values, also infinite
// ones or not a number, give a verdict.
std::optional<std::string> KonturPruefen(std::span<const float> x, std::span<const float> y,
                                         std::span<const int> zeilen = {});

// Why the table of `daten` cannot be drawn or computed: the reader's verdict kept in
// konturFehler, or else the check of the table itself (the same for a table the reader
// accepted, and the only judge of one that did not come from a file).
std::optional<std::string> KonturUrteil(const ProfilDaten& daten);

// Message texts.
inline constexpr std::string_view kKeinePunkte = QT_TRANSLATE_NOOP(
    "Tarolin", "Keine Profilkontur gefunden: die Datei enthält keine Koordinatenpaare");
inline constexpr std::string_view kZuWenigePunkte = QT_TRANSLATE_NOOP(
    "Tarolin", "Keine Profilkontur gefunden: die Datei enthält weniger als fünf Koordinatenpaare");
inline constexpr std::string_view kKeineTiefe = QT_TRANSLATE_NOOP(
    "Tarolin", "Keine Profilkontur gefunden: alle Punkte liegen bei derselben x-Koordinate");
inline constexpr std::string_view kEineSeite = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Keine Profilkontur gefunden: vor oder hinter der Nase (dem vordersten Punkt) liegen weniger "
    "als zwei Punkte, Ober- und Unterseite werden beide gebraucht");
inline constexpr std::string_view kHinUndHer = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Keine Profilkontur gefunden: die Kontur läuft vielfach zwischen Nase und Endleiste hin und "
    "her");

}  // namespace tarolin
