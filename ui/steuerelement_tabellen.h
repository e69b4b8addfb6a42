// The main window's controls as tables: place, text and look of every label, edit field and
// grid, one control per row. Positions are in pixels of the client area.
#pragma once

#include <initializer_list>

#include "core/steuerelemente.h"
#include "core/texte.h"

namespace tarolin::steuerelement_tabellen {

// Positions are given in the client area inside a border of 5 pixels.
constexpr int kRand = 5;
// Client width in pixels; the widest row, the trim grid at x 465 and 536 wide, ends at 1001,
// inside this width.
constexpr int kClientBreite = 1013;
// Client height in pixels; the lowest edit fields, at y 504 and 21 high, end at 525.
constexpr int kClientHoehe = 551;

// The heading that "( Nurflügel )" (kNurfluegelHinweis) follows on its line.
constexpr char kNPUeberschrift[] = "Label14";

// The look of a label, chosen per row of kBeschriftungen; the result labels that start empty all
// use Standard.
enum class Aussehen { Standard, Ueberschrift, Titel, Fett16, Hoehe11, Blau13, Blau15 };

// One label of the window, placed at x, y in client pixels.
struct Beschriftung {
  const char* name;
  int x, y;
  // A source text marked by QT_TRANSLATE_NOOP in the context "Tarolin", which leaves the string
  // itself unchanged for the table; empty for the result labels the calculation writes.
  const char* text;
  Aussehen aussehen;
};

// clang-format off: one control per row.
// Fixed texts, and the result labels that the calculation writes (empty at start).
const Beschriftung kBeschriftungen[] = {
    {"Label2", 0, 30, QT_TRANSLATE_NOOP("Tarolin", "Eingaben"), Aussehen::Titel},
    {"Label1", 65, 32, QT_TRANSLATE_NOOP("Tarolin", "( Alle Massangaben bitte in Millimeter )"),
     Aussehen::Standard},
    {"Label3", 0, 51, QT_TRANSLATE_NOOP("Tarolin", "Flügel"), Aussehen::Ueberschrift},
    {"Label5", 283, 53, QT_TRANSLATE_NOOP("Tarolin", "Anzahl der Trapeze :"), Aussehen::Standard},
    {"Label4", 0, 211, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk"), Aussehen::Ueberschrift},
    {"Label6", 283, 211, QT_TRANSLATE_NOOP("Tarolin", "Anzahl der Trapeze :"), Aussehen::Standard},
    {"Label7", 0, 332,
     QT_TRANSLATE_NOOP("Tarolin", "Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk"),
     Aussehen::Standard},
    {"Label8", 0, 359, QT_TRANSLATE_NOOP("Tarolin", "Flügelprofil"), Aussehen::Ueberschrift},
    {"Label9", 0, 411, QT_TRANSLATE_NOOP("Tarolin", "Profilname"), Aussehen::Standard},
    {"Label10", 0, 438, QT_TRANSLATE_NOOP("Tarolin", "Momentenbeiwert (cm0)"), Aussehen::Standard},
    {"Label11", 0, 466, QT_TRANSLATE_NOOP("Tarolin", "Nullauftriebswinkel (a0)"),
     Aussehen::Standard},
    {"Label12", 465, 32, QT_TRANSLATE_NOOP("Tarolin", "Ergebnisse"), Aussehen::Titel},
    {"Label13", 465, 52, QT_TRANSLATE_NOOP("Tarolin", "Geometrische Werte"),
     Aussehen::Ueberschrift},
    {kNPUeberschrift, 465, 185,
     QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt und Schwerpunkt des Modells"),
     Aussehen::Ueberschrift},
    {"Label24", 465, 205,
     QT_TRANSLATE_NOOP("Tarolin", "Lage an der Wurzelrippe ab Nase gemessen in Millimeter"),
     Aussehen::Standard},
    {"Label29", 560, 224, QT_TRANSLATE_NOOP("Tarolin", "Neutralpkt."), Aussehen::Hoehe11},
    {"Label15", 464, 248, QT_TRANSLATE_NOOP("Tarolin", "nach Schenk"), Aussehen::Standard},
    {"Label16", 464, 264, QT_TRANSLATE_NOOP("Tarolin", "nach Altenkirch"), Aussehen::Standard},
    {"Label17", 464, 280, QT_TRANSLATE_NOOP("Tarolin", "nach Russow"), Aussehen::Standard},
    {"Label25", 465, 304,
     QT_TRANSLATE_NOOP("Tarolin",
                       "Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass"),
     Aussehen::Ueberschrift},
    {"Label26", 465, 323,
     QT_TRANSLATE_NOOP("Tarolin", "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)"),
     Aussehen::Standard},
    {"Label27", 465, 437,
     QT_TRANSLATE_NOOP("Tarolin", "Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]"),
     Aussehen::Standard},
    {"Label28", 464, 456,
     QT_TRANSLATE_NOOP(
         "Tarolin",
         "Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen"),
     Aussehen::Standard},
    {"Label37", 464, 480, QT_TRANSLATE_NOOP("Tarolin", "Einzelwerte rechnen"), Aussehen::Blau13},
    {"Label38", 464, 507, QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt"), Aussehen::Standard},
    {"Label41", 584, 507, QT_TRANSLATE_NOOP("Tarolin", "mm"), Aussehen::Standard},
    {"Label39", 632, 507, QT_TRANSLATE_NOOP("Tarolin", "Einstellwinkeldifferenz"),
     Aussehen::Standard},
    {"Label42", 792, 507, QT_TRANSLATE_NOOP("Tarolin", "°"), Aussehen::Standard},
    {"Label40", 832, 507, QT_TRANSLATE_NOOP("Tarolin", "Stabilitätsmass"), Aussehen::Standard},
    {"Label43", 960, 507, QT_TRANSLATE_NOOP("Tarolin", "%"), Aussehen::Standard},
    {kNPSchenk, 570, 248, "", Aussehen::Standard},
    {kNPAltenkirch, 570, 264, "", Aussehen::Standard},
    {kNPRussow, 570, 280, "", Aussehen::Standard},
    {kSP1Schenk, 650, 248, "", Aussehen::Standard},
    {kSP1Altenkirch, 650, 264, "", Aussehen::Standard},
    {kSP1Russow, 650, 280, "", Aussehen::Standard},
    {kSP2Schenk, 745, 248, "", Aussehen::Standard},
    {kSP2Altenkirch, 745, 264, "", Aussehen::Standard},
    {kSP2Russow, 745, 280, "", Aussehen::Standard},
    {kSP1Kopf, 633, 224, "", Aussehen::Standard},
    {kSP2Kopf, 730, 224, "", Aussehen::Standard},
    {kRelativeFlaeche, 832, 100, "", Aussehen::Standard},
    {kNurfluegelHinweis, 728, 185, "", Aussehen::Blau15},
};

// One edit field: its rectangle in client pixels and an accessible name, itself a translatable
// text.
struct Eingabefeld {
  const char* name;
  // Runs from 1 to 10, each number once, but not in table order: the model name, listed first, is
  // number 7.
  int nummer;  // the field's place in the window's table of edits
  // The model name's y of -1 puts its top one pixel above the client origin; it is 28 high where
  // the other fields are 21.
  int x, y, breite, hoehe;
  const char* beschreibung;  // accessible name
};

// Edit1 .. Edit7 are the model's inputs (their texts go into the model file); Edit8 .. Edit10
// are the single-value calculator's.
inline constexpr int kModellnummer = 7;

// For example, the wing's count field is number 1 at 387, 50, 12 pixels wide and 21 high, just
// right of Label5 "Anzahl der Trapeze :" at 283, 53.
const Eingabefeld kEingabefelder[] = {
    {kModellname, 7, 104, -1, 163, 28, QT_TRANSLATE_NOOP("Tarolin", "Modellname")},
    {kAnzahlFluegel, 1, 387, 50, 12, 21,
     QT_TRANSLATE_NOOP("Tarolin", "Anzahl der Trapeze des Flügels")},
    {kAnzahlLeitwerk, 2, 387, 208, 12, 21,
     QT_TRANSLATE_NOOP("Tarolin", "Anzahl der Trapeze des Höhenleitwerks")},
    {kAbstand, 3, 286, 328, 45, 21,
     QT_TRANSLATE_NOOP("Tarolin",
                       "Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk in Millimeter")},
    {kProfilname, 4, 124, 403, 91, 21, QT_TRANSLATE_NOOP("Tarolin", "Profilname")},
    {kMomentenbeiwert, 5, 124, 431, 91, 21, QT_TRANSLATE_NOOP("Tarolin", "Momentenbeiwert cm0")},
    {kNullauftriebswinkel, 6, 124, 458, 91, 21,
     QT_TRANSLATE_NOOP("Tarolin", "Nullauftriebswinkel a0 in Grad")},
    {kEinzelSP, 8, 536, 504, 41, 21,
     QT_TRANSLATE_NOOP("Tarolin", "Einzelwert Schwerpunkt in Millimeter")},
    {kEinzelEWD, 9, 744, 504, 41, 21,
     QT_TRANSLATE_NOOP("Tarolin", "Einzelwert Einstellwinkeldifferenz in Grad")},
    {kEinzelStabi, 10, 912, 504, 41, 21,
     QT_TRANSLATE_NOOP("Tarolin", "Einzelwert Stabilitätsmass in Prozent")},
};

// A grid of spalten columns by zeilen rows, festeSpalten of the columns being fixed, with its
// rectangle in client pixels and an accessible name.
struct GitterAnlage {
  const char* name;
  int x, y, breite, hoehe;
  int spalten, zeilen, festeSpalten;
  // One width per column; in every row of kGitterAnlagen the list is as long as spalten, e.g. 13
  // widths of 40 for the 13 columns of the trim grid.
  std::initializer_list<int> spaltenBreiten;
  const char* beschreibung;
};

// The wing and tailplane grids stand on the input side at x 0, the wing grid ending at y 201 above
// Label4 at 211; the result and trim grids stand at x 465 on the results side.
const GitterAnlage kGitterAnlagen[] = {
    {kFluegelGitter,
     0,
     71,
     409,
     130,
     4,
     6,
     1,
     {100, 100, 100, 100},
     QT_TRANSLATE_NOOP("Tarolin", "Flügel: Spannweite, Profiltiefe und Pfeilung je Station")},
    {kLeitwerkGitter,
     0,
     231,
     409,
     87,
     4,
     4,
     1,
     {100, 100, 100, 100},
     QT_TRANSLATE_NOOP("Tarolin",
                       "Höhenleitwerk: Spannweite, Profiltiefe und Pfeilung je Station")},
    {kErgebnisGitter,
     465,
     71,
     360,
     109,
     4,
     5,
     2,
     {120, 30, 110, 110},
     QT_TRANSLATE_NOOP("Tarolin", "Geometrische Werte von Flügel und Höhenleitwerk")},
    {kTrimmGitter,
     465,
     343,
     536,
     88,
     13,
     4,
     1,
     {40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40},
     QT_TRANSLATE_NOOP(
         "Tarolin",
         "Schwerpunkt, Einstellwinkeldifferenz und Stabilitätsmass je Auftriebsbeiwert")},
};
// clang-format on

}  // namespace tarolin::steuerelement_tabellen
