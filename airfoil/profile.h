// Airfoil coordinate files (.dat, .koo, .pro) and the two numbers derived from their mean
// camber line: the zero-lift moment coefficient cm0 and the zero-lift angle a0. Everything
// here works on a file's name and bytes, without a form, so it can be tested and fuzzed alone.
//
// Coordinates are percent of the chord: x from 0 at the leading edge to 100 at the trailing
// edge, y positive on the upper side. The points run from the trailing edge over the upper
// side to the leading edge and back along the lower side.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/texte.h"

namespace tarolin {

// One station of the camber sums as it was evaluated (all in percent of the chord).
struct Stuetzwert {
  int zeile = 0;  // row of Stuetzstellen
  float x = 0;
  float oben = 0;      // upper contour y
  float unten = 0;     // lower contour y
  float woelbung = 0;  // mean camber (oben + unten) / 2
};

// What one airfoil command read and computed; filled as the command goes, so whatever was
// read before a failure is there.
struct ProfilDaten {
  std::string name;         // the file's name as shown in Edit4
  std::string bezeichnung;  // the airfoil's own name from the first line (UTF-8), if any
  // Points 0..LetzterPunkt in percent of the chord, after scaling.
  std::vector<float> ProfilX;
  std::vector<float> ProfilY;
  int LetzterPunkt = -1;  // N, the index of the last point; below 1 there is no contour
  int NasenIndex = 0;     // index of the leading-edge point
  bool warnungGezeigt = false;
  std::vector<Stuetzwert> stuetzwerte;  // in the order evaluated: cm0 rows, then a0 rows
  std::optional<float> cm0;
  std::optional<float> a0;
  // Why the contour fails an airfoil check, in German; empty when it passed or was not checked.
  std::string konturFehler;
  // What the reader did to put the contour on its chord line, when worth saying (the view's
  // "Profil" tab shows it); empty otherwise.
  std::string konturHinweis;
};

// Files announcing more points than this are refused before anything is allocated.
inline constexpr int kHoechstePunktzahl = 100000;
inline constexpr std::string_view kZuGross =
    QT_TRANSLATE_NOOP("Tarolin", "Die Profildatei ist zu groß: höchstens 100000 Punkte");

// The lines of an 8-bit text file, split with the line rules of files/zeilen_leser.h: a line
// ends at a carriage return, at a line feed, or at the pair CR LF; character 26 ends the file.
// A last line without a line end still counts. The lines point into `bytes`, which must
// outlive the reader.
class TextLeser {
 public:
  explicit TextLeser(std::string_view bytes);
  TextLeser(const TextLeser&) = delete;  // the last line points into the reader itself
  TextLeser& operator=(const TextLeser&) = delete;
  // All lines of the text, each without its line end.
  std::span<const std::string_view> Zeilen() const { return zeilen_; }

 private:
  std::vector<std::string_view> zeilen_;
  std::string letzte_;  // a last line without a line end
};

// The name shown in Edit4: the first n - 4 characters, a point and the last three characters.
// For a name with a three-letter ending this is the name itself.
std::string AnzeigeName(std::string_view dateiName);

// Raw text from a file (Windows-1252) as UTF-8 for the form and for messages: a NUL becomes
// U+FFFD (it would end a message early), and a text longer than 100 characters is cut with "…".
std::string AnzeigeText(std::string_view roh);

// True when the points break the file conventions: the last point is the leading-edge point,
// or there are fewer than two points.
bool ProfilFehlerhaft(const ProfilDaten& daten);

// The chord stations of the camber sums with their weights. Rows 0..5 give a0, rows 6..15
// give cm0; within each group the stations fall from the trailing edge to the leading edge,
// which the contour cursors rely on.
struct Stuetzstelle {
  double x;  // percent of chord
  double gewicht;
};
inline constexpr std::array<Stuetzstelle, 16> Stuetzstellen = {{
    {98.3, -4.8919},
    {85.36, -0.569},
    {62.94, -0.2249},
    {37.06, -0.1324},
    {14.65, -0.0976},
    {1.7, -0.0848},
    {98.3, -7.937},
    {93.3, -0.2267},
    {85.36, -1.079},
    {75.0, -0.1309},
    {62.94, -0.421},
    {37.06, -0.1402},
    {25.0, 0.1309},
    {14.65, 0.0318},
    {6.7, 0.2267},
    {1.7, 0.1197},
}};

// The upper and lower contour of a read airfoil, each with a cursor that only moves towards
// the leading edge: successive calls must come with falling x. Needs LetzterPunkt >= 1.
class Kontur {
 public:
  explicit Kontur(const ProfilDaten& daten);

  // y of the upper contour at chord station x (both percent); moves ZeigerOben forward.
  float KonturOben(float x);
  // y of the lower contour at chord station x; moves ZeigerUnten backward.
  float KonturUnten(float x);

 private:
  const std::vector<float>& x_;
  const std::vector<float>& y_;
  int nase_;
  int ZeigerOben = 0;  // upper segment: points ZeigerOben, ZeigerOben + 1
  int ZeigerUnten;     // lower segment: points ZeigerUnten, ZeigerUnten + 1
};

// cm0 = 2 × the weighted camber sum over rows 6..15. Records its stations and cm0 in `daten`.
float Momentenbeiwert(ProfilDaten& daten);
// a0 in degrees = 114.6 × the weighted camber sum over rows 0..5. Records stations and a0.
float Nullauftriebswinkel(ProfilDaten& daten);

}  // namespace tarolin
