// The controls of the main window that the program reads or writes, and the shape of its four
// grids: the one place their names are spelled. The window, the in-memory form, the model file
// and the report all take them from here. Each value is the control's object name; the labels
// that only show a fixed text are named once, in the window's own tables.
//
// The names are character arrays so that they serve both as std::string_view and as a C string
// in the window's tables.
#pragma once

#include <array>
#include <string_view>

namespace tarolin {

// Grids.
inline constexpr char kFluegelGitter[] = "StringGrid1";   // wing stations
inline constexpr char kLeitwerkGitter[] = "StringGrid2";  // tail stations
inline constexpr char kErgebnisGitter[] = "StringGrid3";  // geometry results
inline constexpr char kTrimmGitter[] = "StringGrid4";     // trim table
// The trim table's columns of lift coefficients 0.1 .. 1.2 (column 0 holds the row names).
inline constexpr int kTrimmGitterSpalten = 12;

// Input fields.
inline constexpr char kAnzahlFluegel[] = "Edit1";   // number of wing trapezoids
inline constexpr char kAnzahlLeitwerk[] = "Edit2";  // number of tail trapezoids
// The most trapezoids the window holds per surface (its grids' kink rows).
inline constexpr int kFluegelTrapezeMax = 4;
inline constexpr int kLeitwerkTrapezeMax = 2;
inline constexpr char kAbstand[] = "Edit3";  // leading edge of wing to leading edge of tail
inline constexpr char kProfilname[] = "Edit4";
inline constexpr char kMomentenbeiwert[] = "Edit5";      // cm0
inline constexpr char kNullauftriebswinkel[] = "Edit6";  // a0
inline constexpr char kModellname[] = "Edit7";
// The single-value calculator: centre of gravity, decalage, stability margin.
inline constexpr char kEinzelSP[] = "Edit8";
inline constexpr char kEinzelEWD[] = "Edit9";
inline constexpr char kEinzelStabi[] = "Edit10";

// Result labels. The two centre-of-gravity columns hold the positions for two stability margins
// (8 % and 16 %, or 4 % and 8 % for a flying wing); their headings say which.
inline constexpr char kNPSchenk[] = "Label18";  // neutral point after Schenk
inline constexpr char kNPAltenkirch[] = "Label19";
inline constexpr char kNPRussow[] = "Label20";
inline constexpr char kSP1Schenk[] = "Label21";  // first centre-of-gravity column
inline constexpr char kSP1Altenkirch[] = "Label22";
inline constexpr char kSP1Russow[] = "Label23";
inline constexpr char kSP2Schenk[] = "Label32";  // second centre-of-gravity column
inline constexpr char kSP2Altenkirch[] = "Label33";
inline constexpr char kSP2Russow[] = "Label34";
inline constexpr char kSP1Kopf[] = "Label30";            // heading of the first column
inline constexpr char kSP2Kopf[] = "Label31";            // heading of the second column
inline constexpr char kRelativeFlaeche[] = "Label35";    // relative tail area
inline constexpr char kNurfluegelHinweis[] = "Label36";  // "( Nurflügel )"

// Buttons.
inline constexpr char kRechnenKnopf[] = "Button1";  // "Rechnen"
inline constexpr char kProfilKnopf[] = "Button2";   // "Profildatei"

namespace steuerelemente {

struct GitterForm {
  std::string_view name;
  int spalten;
  int zeilen;
};

inline constexpr std::array<GitterForm, 4> kGitter{{
    {kFluegelGitter, 4, 6},
    {kLeitwerkGitter, 4, 4},
    {kErgebnisGitter, 4, 5},
    {kTrimmGitter, kTrimmGitterSpalten + 1, 4},
}};

inline constexpr std::array<std::string_view, 10> kEdits{
    kAnzahlFluegel,       kAnzahlLeitwerk, kAbstand,  kProfilname, kMomentenbeiwert,
    kNullauftriebswinkel, kModellname,     kEinzelSP, kEinzelEWD,  kEinzelStabi};

// Labels that the program writes; all start empty.
inline constexpr std::array<std::string_view, 13> kErgebnisLabels{
    kNPSchenk,  kNPAltenkirch,    kNPRussow,         kSP1Schenk, kSP1Altenkirch,
    kSP1Russow, kSP1Kopf,         kSP2Kopf,          kSP2Schenk, kSP2Altenkirch,
    kSP2Russow, kRelativeFlaeche, kNurfluegelHinweis};

}  // namespace steuerelemente

}  // namespace tarolin
