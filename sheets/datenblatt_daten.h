// What the workshop sheets print: a plain snapshot of everything beyond the main window, filled
// by whoever prints (the main window from the published run and the open windows; tests by
// hand). Every part but the run is optional; a sheet leaves out what is missing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "aero/wirbelgitter.h"
#include "airfoil/profile.h"
#include "core/grundriss.h"
#include "core/texte.h"
#include "core/waegung.h"
#include "core/zahlen.h"

namespace tarolin {

// Both sheets are made from the last run; before one there is nothing to print.
inline constexpr const char* kKeinLauf = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Noch keine Rechnung: Datenblatt und Schwerpunktschablone entstehen aus der letzten "
    "Rechnung. Bitte zuerst „Rechnen“.");

// One column of the flying wing's trim table for the twist as built.
struct NurfluegelTrimmpunkt {
  double auftriebsbeiwert = 0;
  double schwerpunkt = 0;       // mm behind the root's leading edge
  double stabilitaetsmass = 0;  // % of the wing's mean chord
};

// The flying wing's design figures as its window shows them. Angles in degrees (twist negative:
// washout), the margin in % of the mean chord. A missing value comes with the window's
// sentence saying why, which the sheet prints instead. From the flying-wing computation: the
// input's lift coefficient, margin and root and tip airfoils; the lattice's tip twist and its
// note, root angle of attack, CG for the margin and trim table for the twist as typed;
// Panknin's geometric twist, or its message, and a note when the wing has several trapezoids.
struct NurfluegelBlatt {
  double auftriebsbeiwert = 0;
  double stabilitaetsmass = 0;
  std::optional<double> cm0Innen, a0Innen, cm0Aussen, a0Aussen;
  std::optional<double> schraenkungWirbelgitter;
  std::string wirbelgitterHinweis;
  std::optional<double> schraenkungPanknin;
  std::string pankninHinweis;  // also with a value: e.g. several trapezoids
  std::optional<double> anstellwinkelWurzel;
  std::optional<double> schwerpunkt;  // for the chosen margin, mm
  std::vector<NurfluegelTrimmpunkt> trimm;
};

// The flying-wing design of the published run as the sheet prints it.
struct NurfluegelStand;
NurfluegelBlatt NurfluegelBlattVon(const NurfluegelStand& n);

struct DatenblattDaten {
  std::string modellname;  // UTF-8, as typed in the main window
  std::string datum;       // as it is to be printed
  // The last good run (none: nothing to print) and whether a later one failed.
  GrundrissStand stand;
  // The vortex lattice for that run; a result with a message counts as none.
  std::optional<WirbelgitterErgebnis> wirbelgitter;
  // The weighing window's values; printed when they hold a measured CG with its readings.
  AuswiegeErgebnis waegung;
  std::optional<NurfluegelBlatt> nurfluegel;
  // The last airfoil file read: its contour becomes the template's root rib.
  std::optional<ProfilDaten> profil;
};

// What the sheets print at the moment of the click: the published run with its lattice, the
// weighing, the last airfoil file and a flying-wing design that succeeded.
class LaufStand;
DatenblattDaten BlattDatenVon(const LaufStand& lauf, std::string modellname, std::string datum);

}  // namespace tarolin
