/*
 * Event handlers of the main window: each one reads the form, computes on the shared Zustand and
 * writes the results back. Button1MouseDown is the full run. It reads the wing stations, computes
 * and shows their geometry, then reads the tail. For a positive distance it computes the tail's
 * geometry, the lever arm and three neutral-point estimates, then fills the model labels and the
 * trim table. Otherwise it fills the flying-wing labels. A run that succeeds stores the planform
 * for the top view. The Edit8, Edit9 and Edit10 handlers turn one of CG, EWD or margin into the
 * other two.
 */
#include "core/handlers.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/calculation.h"
#include "core/numbers.h"

namespace tarolin {

namespace {

// Names of the window's four grids: wing stations, tail stations, results and trim table.
constexpr std::string_view kFluegelGitter = "StringGrid1";
constexpr std::string_view kLeitwerkGitter = "StringGrid2";
constexpr std::string_view kErgebnisGitter = "StringGrid3";
constexpr std::string_view kTrimmGitter = "StringGrid4";

const std::string kAnzahlMin = "Anzahl der Trapeze min. 1";
const std::string kEingabeFehler = "Fehler bei den Eingabewerten!";

// The cell is parsed in extended precision and stored as a float through Speichern, like every
// station value.
float ZelleLesen(const Form& form, std::string_view grid, int col, int row) {
  return Speichern(ParseReal(form.Zelle(grid, col, row)));
}

// Reads a station count; a count the station arrays cannot hold is an input error.
int AnzahlLesen(const Form& form, std::string_view edit) {
  // A count below 0 or above 4 throws Fehler, which Button1MouseDown catches and reports as an
  // input error.
  const int n = ParseCount(form.Text(edit));
  if (n < 0 || n > 4) throw Fehler(kEingabeFehler);
  return n;
}

// Takes a copy of the current stations. Button1MouseDown takes it right after each surface is
// read, because LeitwerkLesen clears the shared arrays.
Flaeche FlaecheAus(const Zustand& z) {
  Flaeche f;
  f.anzahl = z.AnzahlTrapeze;
  f.spannweite = z.Spannweite;
  f.tiefe = z.Profiltiefe;
  f.pfeilung = z.Pfeilung;
  return f;
}

// Copies the run's results into the planform; mitLeitwerk is true only for a positive distance.
Grundriss GrundrissAus(const Zustand& z, const Flaeche& fluegel, const Flaeche& leitwerk) {
  Grundriss g;
  g.fluegel = fluegel;
  g.leitwerk = leitwerk;
  g.mitLeitwerk = z.Abstand > 0;
  g.abstand = z.Abstand;
  const Ergebnis& e = z.ergebnis;
  g.mittlTiefeF = e.MittlTiefeF;
  g.npF = e.NPF;
  g.mittlTiefeHLW = e.MittlTiefeHLW;
  g.npHLW = e.NPHLW;
  g.npSchenk = z.NPSchenk;
  g.npAltenkirch = z.NPAltenkirch;
  g.npRussow = z.NPRussow;
  return g;
}

// Clearing first means any station not read for this surface is 0, not a value left from the other
// surface.
void StationenLeeren(Zustand& z) {
  z.Spannweite.fill(0);
  z.Profiltiefe.fill(0);
  z.Pfeilung.fill(0);
}

// Station rows of a station grid: root at row 1, tip at row 2 (index 4), kinks from row 3.
void StationenLesen(Zustand& z, const Form& form, std::string_view grid, int knickZeilen) {
  // The root's span and sweep are not read and stay 0 from StationenLeeren.
  z.Profiltiefe[0] = ZelleLesen(form, grid, 2, 1);
  // The tip is read into index 4 whatever the count; SpitzeKopieren moves it to index anzahl
  // afterwards.
  z.Spannweite[4] = ZelleLesen(form, grid, 1, 2);
  z.Profiltiefe[4] = ZelleLesen(form, grid, 2, 2);
  z.Pfeilung[4] = ZelleLesen(form, grid, 3, 2);
  // Kink k comes from grid row k + 2 and goes to index k.
  for (int k = 1; k <= knickZeilen; ++k) {
    z.Spannweite[k] = ZelleLesen(form, grid, 1, k + 2);
    z.Profiltiefe[k] = ZelleLesen(form, grid, 2, k + 2);
    z.Pfeilung[k] = ZelleLesen(form, grid, 3, k + 2);
  }
}

// Copies the tip to index n so that stations 0..n are contiguous. Example: with n = 2, kink 1
// stays at index 1 and the tip overwrites index 2. With n = 4 the copy is onto itself, and with n
// = 0 the tip overwrites the root.
void SpitzeKopieren(Zustand& z) {
  const int n = z.AnzahlTrapeze;
  z.Spannweite[n] = z.Spannweite[4];
  z.Profiltiefe[n] = z.Profiltiefe[4];
  z.Pfeilung[n] = z.Pfeilung[4];
}

// Durchgang 1 makes Geometrie write the wing's results.
void FluegelLesen(Zustand& z, const Form& form) {
  StationenLeeren(z);
  z.Durchgang = 1;
  z.AnzahlTrapeze = AnzahlLesen(form, "Edit1");
  StationenLesen(z, form, kFluegelGitter, 3);
  z.ergebnis.SpannweiteF = z.Spannweite[4];
  SpitzeKopieren(z);
}

void LeitwerkLesen(Zustand& z, const Form& form) {
  StationenLeeren(z);
  z.Abstand = Speichern(ParseReal(form.Text("Edit3")));
  // A distance of 0 means no tail is read. A negative distance reads the tail, and the run later
  // skips its geometry.
  if (z.Abstand == 0) {
    z.Durchgang = 1;
    return;
  }
  z.Durchgang = 0;
  z.AnzahlTrapeze = AnzahlLesen(form, "Edit2");
  StationenLesen(z, form, kLeitwerkGitter, 1);
  z.ergebnis.SpannweiteHLW = z.Spannweite[4];
  SpitzeKopieren(z);
}

// A station with span 0 past the root would make a panel of zero width at the root.
void StationenPruefen(const Zustand& z) {
  // Both callers run this before Geometrie, which divides by span differences; for the tail it
  // runs only when the tail was read.
  for (int i = 1; i <= z.AnzahlTrapeze; ++i)
    if (z.Spannweite[i] == 0) Gleitkommafehler(kDivisionDurchNull);
}

void FluegelSpalteZeigen(const Zustand& z, Form& form) {
  const Ergebnis& e = z.ergebnis;
  form.SetZelle(kErgebnisGitter, 2, 1, FormatFixed(e.FlaecheF, 6, 2));
  form.SetZelle(kErgebnisGitter, 2, 2, FormatFixed(e.MittlTiefeF, 6, 2));
  form.SetZelle(kErgebnisGitter, 2, 3, FormatFixed(e.StreckungF, 6, 2));
  form.SetZelle(kErgebnisGitter, 2, 4, FormatFixed(e.NPF, 6, 2));
}

void LeitwerkSpalteZeigen(const Zustand& z, Form& form) {
  const Ergebnis& e = z.ergebnis;
  if (z.Abstand > 0) {
    form.SetZelle(kErgebnisGitter, 3, 1, FormatFixed(e.FlaecheHLW, 6, 2));
    form.SetZelle(kErgebnisGitter, 3, 2, FormatFixed(e.MittlTiefeHLW, 6, 2));
    form.SetZelle(kErgebnisGitter, 3, 3, FormatFixed(e.StreckungHLW, 6, 2));
    form.SetZelle(kErgebnisGitter, 3, 4, FormatFixed(e.NPHLW, 6, 2));
    // Tail area as a percentage of wing area, for example 4.5 dm² over 45 dm² gives "10.0%".
    form.SetText("Label35", "Relative Fläche HLW = " +
                                FormatFixed(Div(e.FlaecheHLW, e.FlaecheF) * 100, 4, 1) + "%");
  } else {
    // Flying wing, or a negative distance that gets no tail results of its own.
    for (int row = 1; row <= 4; ++row) form.SetZelle(kErgebnisGitter, 3, row, "");
    form.SetText("Label35", "");
  }
}

// Shows the three estimated neutral points, and for each one the CG at 8 % and at 16 % margin on
// the wing's mean chord.
void Modellanzeige(const Zustand& z, Form& form) {
  const float t = z.ergebnis.MittlTiefeF;
  form.SetText("Label36", "");
  form.SetText("Label18", FormatFixed(z.NPSchenk, 6, 1));
  form.SetText("Label19", FormatFixed(z.NPAltenkirch, 6, 1));
  form.SetText("Label20", FormatFixed(z.NPRussow, 6, 1));
  form.SetText("Label30", "Schwerpkt bei 8%");
  form.SetText("Label31", "Schwerpkt bei 16%");
  form.SetText("Label21", FormatFixed(Schwerpunkt(z.NPSchenk, 0.08L, t), 6, 1));
  form.SetText("Label22", FormatFixed(Schwerpunkt(z.NPAltenkirch, 0.08L, t), 6, 1));
  form.SetText("Label23", FormatFixed(Schwerpunkt(z.NPRussow, 0.08L, t), 6, 1));
  form.SetText("Label32", FormatFixed(Schwerpunkt(z.NPSchenk, 0.16L, t), 6, 1));
  form.SetText("Label33", FormatFixed(Schwerpunkt(z.NPAltenkirch, 0.16L, t), 6, 1));
  form.SetText("Label34", FormatFixed(Schwerpunkt(z.NPRussow, 0.16L, t), 6, 1));
}

// A flying wing has only its own neutral point, so it gets CGs at 4 % and 8 %. The other estimate
// labels are blanked, and the trim table's rows 1..3 are emptied in all 12 columns.
void NurfluegelAnzeige(const Zustand& z, Form& form) {
  const float npf = z.ergebnis.NPF;
  const float t = z.ergebnis.MittlTiefeF;
  form.SetText("Label36", "( Nurflügel )");
  form.SetText("Label18", FormatFixed(npf, 6, 2));
  for (std::string_view label : {"Label19", "Label20", "Label22", "Label23", "Label33", "Label34"})
    form.SetText(label, " ");
  form.SetText("Label30", "Schwerpkt bei 4%");
  form.SetText("Label31", "Schwerpkt bei 8%");
  form.SetText("Label21", FormatFixed(Schwerpunkt(npf, 0.04L, t), 6, 1));
  form.SetText("Label32", FormatFixed(Schwerpunkt(npf, 0.08L, t), 6, 1));
  for (int col = 1; col <= 12; ++col) {
    form.SetMarkierung(kTrimmGitter, std::nullopt);
    for (int row = 1; row <= 3; ++row) form.SetZelle(kTrimmGitter, col, row, "");
  }
}

// Relation 1: centre of gravity for the lift coefficient ca.
Real SPBei(const Zustand& z, Real ca) {
  return (0.25L - Div(z.ergebnis.Cm0, ca)) * z.ergebnis.MittlTiefeF + z.VorderkanteF;
}

// Relation 3: static margin in percent of the mean chord.
Real StabiBei(const Zustand& z, float sp) {
  return Div(Real(z.NPRussow) - sp, z.ergebnis.MittlTiefeF) * 100;
}

}  // namespace

void Trimmtabelle(Zustand& z, Form& form) {
  Ergebnis& e = z.ergebnis;
  e.Cm0 = Speichern(ParseReal(form.Text("Edit5")));
  z.A0 = Speichern(ParseReal(form.Text("Edit6")));
  // The mean chord's leading edge lies a quarter chord ahead of the wing's NP; SPBei and CaAusSP
  // both read this value, so it must be set first.
  z.VorderkanteF = Speichern(Real(e.NPF) - Div(e.MittlTiefeF, 4));
  int letzteUnter7 = 0;
  int letzteUnter17 = 0;
  for (int c = 1; c <= 12; ++c) {
    // The columns 1..12 stand for ca 0.1..1.2.
    z.Ca = Speichern(c * 0.1L);
    z.SP = Speichern(SPBei(z, z.Ca));
    // The expression is the same one EWDAusCa evaluates through EWDFaktor1..3, here written out in
    // full.
    z.EWD = Speichern(9.119L * z.Ca * (1 + Div(2, e.StreckungF)) + z.A0 -
                      (Div(e.SpannweiteF, e.Hebelarm) * Div(e.SpannweiteF, e.Hebelarm) / 16 + 2) *
                          Div(20.53L * z.Ca, e.StreckungF));
    z.Stabi = Speichern(StabiBei(z, z.SP));
    if (z.Stabi < 7) letzteUnter7 = c;
    if (z.Stabi < 17) letzteUnter17 = c;
    form.SetZelle(kTrimmGitter, c, 1, FormatFixed(z.SP, 6, 2));
    form.SetZelle(kTrimmGitter, c, 2, FormatFixed(z.EWD, 6, 2));
    form.SetZelle(kTrimmGitter, c, 3, FormatFixed(z.Stabi, 6, 2));
  }
  // Preferred range: after the last column below 7 up to the last column below 17. With no
  // column below 17, or every column below 7, there is no preferred range.
  const int erste = letzteUnter7 + 1;
  // Example: if the last column below 7 is 3 and the last below 17 is 8, the selection covers
  // columns 4..8, rows 1..3. If erste passes letzteUnter17, min and max keep the rectangle
  // ordered.
  if (letzteUnter17 == 0 || erste > 12) {
    form.SetMarkierung(kTrimmGitter, std::nullopt);
  } else {
    form.SetMarkierung(kTrimmGitter, Auswahl{std::min(erste, letzteUnter17), 1,
                                             std::max(erste, letzteUnter17), 3});
  }
}

namespace {

void EWDFaktorenBerechnen(Zustand& z) {
  const Ergebnis& e = z.ergebnis;
  // Recomputed by every single-value handler, since StreckungF, SpannweiteF and Hebelarm come from
  // the latest run.
  z.EWDFaktor1 = Speichern((Div(2, e.StreckungF) + 1) * 9.119L);
  z.EWDFaktor2 = Speichern(Div(20.53L, e.StreckungF));
  const Real v = Div(e.SpannweiteF, e.Hebelarm);
  z.EWDFaktor3 = Speichern(v * v / 16 + 2);
}

Real EWDAusCa(const Zustand& z) {
  return Real(z.EWDFaktor1) * z.Ca + z.A0 - Real(z.EWDFaktor2) * z.EWDFaktor3 * z.Ca;
}

// Inverts SPBei. Example: a CG 60 mm behind the leading edge on a 200 mm chord gives a denominator
// of 10 and ca = 0.02 × 200 / 10 = 0.4. A CG at exactly the quarter chord leaves Div with a zero
// divisor.
Real CaAusSP(const Zustand& z) {
  const Ergebnis& e = z.ergebnis;
  return Div(-Real(e.Cm0) * e.MittlTiefeF,
             (Real(z.EinzelSP) - z.VorderkanteF) - 0.25L * e.MittlTiefeF);
}

// Two decimals, cut to at most eight characters by Anfang.
std::string Einzeltext(float wert) {
  return Anfang(FormatFixed(wert, 4, 2), 8);
}

// Sets exactly one of the three input flags through the member pointer and empties that field.
// Only the flagged field's change handler computes; the other two return at once even while their
// texts are written.
void Waehlen(Zustand& z, Form& form, int Zustand::*feld, std::string_view edit) {
  z.EingabeSP = z.EingabeEWD = z.EingabeStabi = 0;
  z.*feld = 1;
  form.SetText(edit, "");
}

// Ends a count rule: hides all kink rows, then shows those the count needs, with captions.
void KnickZeilenZeigen(Form& form, std::string_view grid, int n, int letzteKnickZeile) {
  // Example: for the wing with n = 2, row 3 is shown as "Knick1" and rows 4 and 5 stay hidden; n =
  // 1 shows no kink row.
  for (int row = 3; row <= letzteKnickZeile; ++row) form.SetZeileSichtbar(grid, row, false);
  for (int row = 3; row <= n + 1; ++row) {
    form.SetZeileSichtbar(grid, row, true);
    form.SetZelle(grid, 0, row, "Knick" + std::to_string(row - 2));
  }
}

void Anzahlregel(Form& form, std::string_view edit, int maximum, std::string_view grid) {
  const std::string text = form.Text(edit);
  // An empty field, as left by a click on it, only asks for a new entry.
  if (text.empty()) {
    form.Meldung("Zum Ändern mit Mouse anklicken");
    return;
  }
  const int n = ParseCount(text);
  if (n > maximum) {
    form.Meldung("Anzahl der Trapeze max. " + std::to_string(maximum));
    return;
  }
  if (n < 1) {
    form.Meldung(kAnzahlMin);
    return;
  }
  KnickZeilenZeigen(form, grid, n, maximum + 1);
}

}  // namespace

std::string Fehlerberichtstext(const std::string& message) {
  // Adds a period unless the last byte is at most 0x2E, the full stop. So "Fehler!" stays as it
  // is, while text ending in a letter or in a UTF-8 multibyte character gets one.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > 0x2E) return message + ".";
  return message;
}

// Only std::exception is caught and shown as an error box; anything else passes on to the caller.
void Ausfuehren(Form& form, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    form.dialogs().Fehlermeldung(Fehlerberichtstext(e.what()));
  }
}

// Sets the window's fixed captions in plain German and clears each grid's selection.
void FormCreate(Form& form) {
  for (std::string_view grid : {kFluegelGitter, kLeitwerkGitter}) {
    form.SetZelle(grid, 1, 0, "Spannweite");
    form.SetZelle(grid, 2, 0, "Profiltiefe");
    form.SetZelle(grid, 3, 0, "Pfeilung");
    form.SetZelle(grid, 0, 1, "Wurzel");
    form.SetZelle(grid, 0, 2, "Endrippe");
    form.SetZelle(grid, 0, 3, "Knick1");
    if (grid == kFluegelGitter) {
      form.SetZelle(grid, 0, 4, "Knick2");
      form.SetZelle(grid, 0, 5, "Knick3");
    }
    form.SetZelle(grid, 1, 1, "-----");
    form.SetZelle(grid, 3, 1, "0");
    form.SetMarkierung(grid, std::nullopt);
  }
  form.SetZelle(kErgebnisGitter, 2, 0, "Flügel");
  form.SetZelle(kErgebnisGitter, 3, 0, "Höhenleitwerk");
  form.SetZelle(kErgebnisGitter, 0, 1, "Fläche");
  form.SetZelle(kErgebnisGitter, 0, 2, "Mittl. Flächentiefe");
  form.SetZelle(kErgebnisGitter, 0, 3, "Streckung");
  form.SetZelle(kErgebnisGitter, 0, 4, "Neutralpunkt");
  form.SetZelle(kErgebnisGitter, 1, 1, "dm²");
  form.SetZelle(kErgebnisGitter, 1, 2, "mm");
  form.SetZelle(kErgebnisGitter, 1, 3, "");
  form.SetZelle(kErgebnisGitter, 1, 4, "mm");
  form.SetMarkierung(kErgebnisGitter, std::nullopt);
  // The single-precision 0.1 times the column, formed in extended precision: "0.1" .. "1.2".
  for (int c = 1; c <= 12; ++c)
    form.SetZelle(kTrimmGitter, c, 0, Anfang(FormatFixed(c * Real(0.1f), 2, 1), 3));
  form.SetZelle(kTrimmGitter, 0, 0, "ca");
  form.SetZelle(kTrimmGitter, 0, 1, "SP");
  form.SetZelle(kTrimmGitter, 0, 2, "EWD");
  form.SetZelle(kTrimmGitter, 0, 3, "Stabi");
  form.SetMarkierung(kTrimmGitter, std::nullopt);
}

void Button1MouseDown(Zustand& z, Form& form) {
  // Both count fields must hold text, otherwise the minimum-count message appears and nothing is
  // calculated.
  if (form.Text("Edit1").empty() || form.Text("Edit2").empty()) {
    form.Meldung(kAnzahlMin);
    return;
  }
  try {
    FluegelLesen(z, form);
    // Copied before LeitwerkLesen clears the shared stations.
    const Flaeche fluegel = FlaecheAus(z);
    StationenPruefen(z);
    Geometrie(z);
    FluegelSpalteZeigen(z, form);
    LeitwerkLesen(z, form);
    const Flaeche leitwerk = FlaecheAus(z);
    if (z.Durchgang == 0) StationenPruefen(z);
    // A negative distance reads the tail but computes neither its geometry nor the estimates.
    if (z.Abstand > 0) {
      Geometrie(z);
      LeitwerkSpalteZeigen(z, form);
      HebelarmBerechnen(z);
      Schenk(z);
      Altenkirch(z);
      Russow(z);
    }
    // Runs on every pass so that a flying wing's tail column is cleared; with a tail it writes the
    // same figures again.
    LeitwerkSpalteZeigen(z, form);
    if (z.Abstand > 0) {
      Modellanzeige(z, form);
      Trimmtabelle(z, form);
    } else {
      NurfluegelAnzeige(z, form);
    }
    // Stored, with spaeterFehler false, only after every step has succeeded.
    z.grundriss = {GrundrissAus(z, fluegel, leitwerk), false};
  } catch (const Fehler&) {
    z.grundriss.spaeterFehler = true;
    form.Meldung(kEingabeFehler);
  }
}

void Edit8MouseDown(Zustand& z, Form& form) {
  Waehlen(z, form, &Zustand::EingabeSP, "Edit8");
}
void Edit9MouseDown(Zustand& z, Form& form) {
  Waehlen(z, form, &Zustand::EingabeEWD, "Edit9");
}
void Edit10MouseDown(Zustand& z, Form& form) {
  Waehlen(z, form, &Zustand::EingabeStabi, "Edit10");
}

void Edit8change(Zustand& z, Form& form) {
  // Acts only when Edit8 was the field last clicked.
  if (z.EingabeSP != 1) return;
  EWDFaktorenBerechnen(z);
  z.EinzelSP = Speichern(ParseReal(form.Text("Edit8")));
  z.Ca = Speichern(CaAusSP(z));
  z.EinzelEWD = Speichern(EWDAusCa(z));
  z.EinzelStabi = Speichern(StabiBei(z, z.EinzelSP));
  form.SetText("Edit9", Einzeltext(z.EinzelEWD));
  form.SetText("Edit10", Einzeltext(z.EinzelStabi));
}

void Edit9change(Zustand& z, Form& form) {
  if (z.EingabeEWD != 1) return;
  EWDFaktorenBerechnen(z);
  z.EinzelEWD = Speichern(ParseReal(form.Text("Edit9")));
  // Inverts EWDAusCa: ca = (EWD - A0) / (F1 - F2 × F3).
  z.Ca = Speichern(Div(Real(z.EinzelEWD) - z.A0, z.EWDFaktor1 - Real(z.EWDFaktor2) * z.EWDFaktor3));
  z.EinzelSP = Speichern(SPBei(z, z.Ca));
  z.EinzelStabi = Speichern(StabiBei(z, z.EinzelSP));
  form.SetText("Edit8", Einzeltext(z.EinzelSP));
  form.SetText("Edit10", Einzeltext(z.EinzelStabi));
}

void Edit10change(Zustand& z, Form& form) {
  if (z.EingabeStabi != 1) return;
  EWDFaktorenBerechnen(z);
  const Ergebnis& e = z.ergebnis;
  z.EinzelStabi = Speichern(ParseReal(form.Text("Edit10")));
  // The inverse of StabiBei: Russow's neutral point minus the margin's share of the mean chord.
  z.EinzelSP = Speichern(z.NPRussow - (Real(z.EinzelStabi) + 0.00001L) * e.MittlTiefeF / 100);
  z.Ca = Speichern(CaAusSP(z));
  z.EinzelEWD = Speichern(EWDAusCa(z));
  form.SetText("Edit8", Einzeltext(z.EinzelSP));
  form.SetText("Edit9", Einzeltext(z.EinzelEWD));
}

// Any other control name is ignored.
void TextGeaendert(Zustand& z, Form& form, std::string_view control) {
  if (control == "Edit8") {
    Edit8change(z, form);
  } else if (control == "Edit9") {
    Edit9change(z, form);
  } else if (control == "Edit10") {
    Edit10change(z, form);
  }
}

// The wing allows up to 4 panels, so kink rows run to row 5.
void Edit1KeyUp(Form& form) {
  Anzahlregel(form, "Edit1", 4, kFluegelGitter);
}
// The tail allows up to 2 panels, so row 3 is its only kink row.
void Edit2KeyUp(Form& form) {
  Anzahlregel(form, "Edit2", 2, kLeitwerkGitter);
}
// A click empties the field for a new entry.
void Edit1MouseDown(Form& form) {
  form.SetText("Edit1", "");
}
void Edit2MouseDown(Form& form) {
  form.SetText("Edit2", "");
}
void Edit3MouseDown(Form& form) {
  form.SetText("Edit3", "");
}

// Leaving a grid drops its selection.
void StringGridExit(Form& form, std::string_view grid) {
  form.SetMarkierung(grid, std::nullopt);
}

// Example: ',' becomes '.', and '7', '-', '.' and backspace (8) pass unchanged, while 'a' or Enter
// becomes 0.
char32_t ZahlenFilter(char32_t c) {
  if (c == U',') return U'.';
  if (c == 8 || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9')) return c;
  return 0;  // Enter and everything else
}

}  // namespace tarolin
