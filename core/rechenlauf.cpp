/*
 * Runs the "Rechnen" button. It reads the wing's stations into Zustand's station arrays and
 * computes their geometry, then reads the tail into the same arrays, followed by the lever arm,
 * the three neutral points and, for a tailed model, the trim table. Any Fehler thrown on the way
 * stops the reading and computing, but every stage finished before it is still shown. A run that
 * completes stores a Grundriss snapshot in z.grundriss. A failed run keeps the previous snapshot
 * and marks it as outdated.
 */
#include "core/rechenlauf.h"

#include <string>

#include "core/empfehlung.h"
#include "core/geometrie.h"
#include "core/neutralpunkt.h"
#include "core/stabilitaetsmass.h"
#include "core/steuerelemente.h"
#include "core/texte.h"
#include "core/trimm.h"
#include "core/zahlen.h"

namespace tarolin {

namespace {

const std::string kEingabeFehler = QT_TRANSLATE_NOOP("Tarolin", "Fehler bei den Eingabewerten!");

// ParseReal does not throw on malformed text: "12x" reads as 12, "-3.5x" as 35 (unsigned,
// unscaled), and an empty cell as 0.
float ZelleLesen(const Form& form, std::string_view grid, int col, int row) {
  return Speichern(ParseReal(form.Zelle(grid, col, row)));
}

// Reads a station count; a count the station arrays cannot hold is an input error.
int AnzahlLesen(const Form& form, std::string_view edit) {
  // ParseCount throws for text that is not an integer. A count of 0 passes this check; only a
  // negative count or one beyond the tip index is rejected.
  const int n = ParseCount(form.Text(edit));
  if (n < 0 || n > Zustand::kSpitze) throw Fehler(kEingabeFehler);
  return n;
}

// Takes a snapshot of the stations as read, before StationenPruefen and Geometrie run. The wing's
// snapshot has to be taken before LeitwerkLesen overwrites the shared arrays.
Flaeche FlaecheAus(const Zustand& z) {
  Flaeche f;
  f.anzahl = z.AnzahlTrapeze;
  f.spannweite = z.Spannweite;
  f.tiefe = z.Profiltiefe;
  f.pfeilung = z.Pfeilung;
  return f;
}

Grundriss GrundrissAus(const Zustand& z, const Flaeche& fluegel, const Flaeche& leitwerk) {
  Grundriss g;
  g.fluegel = fluegel;
  g.leitwerk = leitwerk;
  g.mitLeitwerk = ModellartVon(z.Abstand) == Modellart::MitLeitwerk;
  g.abstand = z.Abstand;
  const Ergebnis& e = z.ergebnis;
  g.mittlTiefeF = e.MittlTiefeF;
  g.npF = e.NPF;
  g.flaecheF = e.FlaecheF;
  g.mittlTiefeHLW = e.MittlTiefeHLW;
  g.npHLW = e.NPHLW;
  g.npSchenk = z.NPSchenk;
  g.npAltenkirch = z.NPAltenkirch;
  g.npRussow = z.NPRussow;
  return g;
}

// Wing and tail share these arrays. Zeroing them means kink rows a surface does not read cannot
// keep values from the other surface or an earlier run. It also leaves the root's span and sweep
// at 0.
void StationenLeeren(Zustand& z) {
  z.Spannweite.fill(0);
  z.Profiltiefe.fill(0);
  z.Pfeilung.fill(0);
}

// Station rows of a station grid: root at row 1, tip at row 2 (index kSpitze), kinks from row 3.
void StationenLesen(Zustand& z, const Form& form, std::string_view grid, int knickZeilen) {
  // Only the root's chord is read from row 1. Kink rows are read up to knickZeilen whatever the
  // count; SpitzeKopieren then decides which of them stay.
  z.Profiltiefe[0] = ZelleLesen(form, grid, 2, 1);
  z.Spannweite[Zustand::kSpitze] = ZelleLesen(form, grid, 1, 2);
  z.Profiltiefe[Zustand::kSpitze] = ZelleLesen(form, grid, 2, 2);
  z.Pfeilung[Zustand::kSpitze] = ZelleLesen(form, grid, 3, 2);
  for (int k = 1; k <= knickZeilen; ++k) {
    z.Spannweite[k] = ZelleLesen(form, grid, 1, k + 2);
    z.Profiltiefe[k] = ZelleLesen(form, grid, 2, k + 2);
    z.Pfeilung[k] = ZelleLesen(form, grid, 3, k + 2);
  }
}

// Moves the tip so that stations 0..AnzahlTrapeze are contiguous. With AnzahlTrapeze = 1, the tip
// lands on index 1 and overwrites the kink read from row 3.
void SpitzeKopieren(Zustand& z) {
  const int n = z.AnzahlTrapeze;
  z.Spannweite[n] = z.Spannweite[Zustand::kSpitze];
  z.Profiltiefe[n] = z.Profiltiefe[Zustand::kSpitze];
  z.Pfeilung[n] = z.Pfeilung[Zustand::kSpitze];
}

void FluegelLesen(Zustand& z, const Form& form) {
  StationenLeeren(z);
  // Durchgang 1 marks the wing pass for Geometrie.
  z.Durchgang = 1;
  z.AnzahlTrapeze = AnzahlLesen(form, kAnzahlFluegel);
  StationenLesen(z, form, kFluegelGitter, 3);
  z.ergebnis.SpannweiteF = z.Spannweite[Zustand::kSpitze];
  SpitzeKopieren(z);
}

void LeitwerkLesen(Zustand& z, const Form& form) {
  StationenLeeren(z);
  z.Abstand = Speichern(ParseReal(form.Text(kAbstand)));
  // A distance of 0 means a flying wing: no tail stations are read, and the arrays stay zeroed.
  if (z.Abstand == 0) {
    z.Durchgang = 1;
    return;
  }
  // Durchgang 0 marks the tail pass. A negative distance (canard) still reads the tail stations.
  z.Durchgang = 0;
  z.AnzahlTrapeze = AnzahlLesen(form, kAnzahlLeitwerk);
  StationenLesen(z, form, kLeitwerkGitter, 1);
  z.ergebnis.SpannweiteHLW = z.Spannweite[Zustand::kSpitze];
  SpitzeKopieren(z);
}

// A station with span 0 past the root would make a panel of zero width at the root.
void StationenPruefen(const Zustand& z) {
  // Panels are numbered from 1, so the root (index 0) is never checked.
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
    // For example FlaecheHLW 12.5 and FlaecheF 50 give 25 % of the wing's area, shown as "25.0".
    form.SetText(kRelativeFlaeche,
                 Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Relative Fläche HLW = %1%"),
                           {FormatFixed(Div(e.FlaecheHLW, e.FlaecheF) * 100, 4, 1)}));
  } else {
    // Flying wing, or a negative distance that gets no tail results of its own.
    for (int row = 1; row <= 4; ++row) form.SetZelle(kErgebnisGitter, 3, row, "");
    form.SetText(kRelativeFlaeche, "");
  }
}

std::string SchwerpunktKopf(int prozent) {
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Schwerpkt bei %1%"), {std::to_string(prozent)});
}

// The centre of gravity at a margin in front of the neutral point np, as the window shows it.
std::string SchwerpunktText(float np, int prozent, float mittlTiefe) {
  // np 100, 8 % and mean chord 200 give 100 − 0.08 × 200 = 84, shown as "  84.0".
  return FormatFixed(SchwerpunktBeiMass(np, prozent, mittlTiefe), 6, 1);
}

// The first column pair shows the smaller margin (the rear end of the range), the second the
// larger.
void Modellanzeige(const Zustand& z, Form& form) {
  const float t = z.ergebnis.MittlTiefeF;
  // The tailed model's margins are 16 % in front and 8 % behind, so the first column is 8 % and
  // the second 16 %. All three neutral points use the wing's mean chord.
  const Stabilitaetsmasse m = kMasseMitLeitwerk;
  form.SetText(kNurfluegelHinweis, "");
  form.SetText(kNPSchenk, FormatFixed(z.NPSchenk, 6, 1));
  form.SetText(kNPAltenkirch, FormatFixed(z.NPAltenkirch, 6, 1));
  form.SetText(kNPRussow, FormatFixed(z.NPRussow, 6, 1));
  form.SetText(kSP1Kopf, SchwerpunktKopf(m.hinten));
  form.SetText(kSP2Kopf, SchwerpunktKopf(m.vorn));
  form.SetText(kSP1Schenk, SchwerpunktText(z.NPSchenk, m.hinten, t));
  form.SetText(kSP1Altenkirch, SchwerpunktText(z.NPAltenkirch, m.hinten, t));
  form.SetText(kSP1Russow, SchwerpunktText(z.NPRussow, m.hinten, t));
  form.SetText(kSP2Schenk, SchwerpunktText(z.NPSchenk, m.vorn, t));
  form.SetText(kSP2Altenkirch, SchwerpunktText(z.NPAltenkirch, m.vorn, t));
  form.SetText(kSP2Russow, SchwerpunktText(z.NPRussow, m.vorn, t));
}

// The rows of Altenkirch and Russow stay blank where only one neutral point is shown.
void NurEinePunktzeile(Form& form) {
  for (std::string_view label :
       {kNPAltenkirch, kNPRussow, kSP1Altenkirch, kSP1Russow, kSP2Altenkirch, kSP2Russow})
    form.SetText(label, " ");
}

void TrimmtabelleLeeren(Form& form) {
  // Only columns 1..kTrimmGitterSpalten and rows 1..3 are cleared, so column 0 keeps the row
  // names.
  for (int col = 1; col <= kTrimmGitterSpalten; ++col) {
    form.SetMarkierung(kTrimmGitter, std::nullopt);
    for (int row = 1; row <= 3; ++row) form.SetZelle(kTrimmGitter, col, row, "");
  }
}

void NurfluegelAnzeige(const Zustand& z, Form& form) {
  const float npf = z.ergebnis.NPF;
  const float t = z.ergebnis.MittlTiefeF;
  // The flying-wing margins are 8 % and 4 %. The wing's own neutral point stands in the Schenk
  // row, with two decimals.
  const Stabilitaetsmasse m = kMasseNurfluegel;
  form.SetText(kNurfluegelHinweis, QT_TRANSLATE_NOOP("Tarolin", "( Nurflügel )"));
  form.SetText(kNPSchenk, FormatFixed(npf, 6, 2));
  NurEinePunktzeile(form);
  form.SetText(kSP1Kopf, SchwerpunktKopf(m.hinten));
  form.SetText(kSP2Kopf, SchwerpunktKopf(m.vorn));
  form.SetText(kSP1Schenk, SchwerpunktText(npf, m.hinten, t));
  form.SetText(kSP2Schenk, SchwerpunktText(npf, m.vorn, t));
  TrimmtabelleLeeren(form);
}

}  // namespace

void EnteAnzeige(const Zustand& z, Form& form, const Empfehlung& e) {
  // Without a lattice range (e.bereich empty), the neutral point and both CG labels are blank, and
  // Label36 shows kEnteOhneGitter instead of "( Ente )".
  const Stabilitaetsmasse m = EmpfohleneMasse(Modellart::Ente);
  form.SetText(kNurfluegelHinweis,
               e.bereich ? QT_TRANSLATE_NOOP("Tarolin", "( Ente )") : kEnteOhneGitter);
  form.SetText(kNPSchenk, e.bereich ? FormatFixed(e.bereich->neutralpunkt, 6, 1) : "");
  NurEinePunktzeile(form);
  form.SetText(kSP1Kopf, SchwerpunktKopf(m.hinten));
  form.SetText(kSP2Kopf, SchwerpunktKopf(m.vorn));
  const float t = z.ergebnis.MittlTiefeF;
  form.SetText(kSP1Schenk, e.bereich ? SchwerpunktText(e.bereich->neutralpunkt, m.hinten, t) : "");
  form.SetText(kSP2Schenk, e.bereich ? SchwerpunktText(e.bereich->neutralpunkt, m.vorn, t) : "");
}

void Button1MouseDown(Zustand& z, Form& form) {
  // Both counts are checked before anything is read, so an empty field changes neither the state
  // nor the window.
  if (form.Text(kAnzahlFluegel).empty() || form.Text(kAnzahlLeitwerk).empty()) {
    form.Meldung(std::string(kAnzahlMin));
    return;
  }
  // First read and compute, noting the stages reached; then show those stages in order, each
  // cell once; then the message of a failed run.
  bool fluegelFertig = false;
  bool leitwerkFertig = false;
  bool neutralpunkteFertig = false;
  TrimmTabelle tabelle;
  bool fehler = false;
  try {
    FluegelLesen(z, form);
    const Flaeche fluegel = FlaecheAus(z);
    StationenPruefen(z);
    Geometrie(z);
    fluegelFertig = true;
    LeitwerkLesen(z, form);
    const Flaeche leitwerk = FlaecheAus(z);
    if (z.Durchgang == 0) StationenPruefen(z);
    if (z.Abstand > 0) {
      Geometrie(z);
      // leitwerkFertig can be true while neutralpunkteFertig is false, when one of the
      // neutral-point methods throws. The tail column is then still shown.
      leitwerkFertig = true;
      HebelarmBerechnen(z);
      Schenk(z);
      Altenkirch(z);
      Russow(z);
    }
    neutralpunkteFertig = true;
    // If this throws part-way, tabelle keeps the columns done so far and fertig stays false. It is
    // not shown, because neutralpunkteFertig was set first, so the partial table appears without a
    // marked range.
    if (z.Abstand > 0) TrimmtabelleBerechnen(z, form, tabelle);
    // Clears spaeterFehler, because the stored snapshot now matches the inputs.
    z.grundriss = {GrundrissAus(z, fluegel, leitwerk), false};
  } catch (const Fehler&) {
    fehler = true;
  }

  if (fluegelFertig) FluegelSpalteZeigen(z, form);
  // Called also without a tail, so that the tail column and Label35 are blanked.
  if (leitwerkFertig || neutralpunkteFertig) LeitwerkSpalteZeigen(z, form);
  if (neutralpunkteFertig) {
    if (z.Abstand > 0) {
      Modellanzeige(z, form);
      TrimmtabelleZeigen(form, tabelle);
    } else if (ModellartVon(z.Abstand) == Modellart::Ente) {
      // The run alone knows no lattice: the published run completes this (EnteAnzeige).
      EnteAnzeige(z, form, EmpfehlungVon(*z.grundriss.letzter));
      TrimmtabelleLeeren(form);
    } else {
      NurfluegelAnzeige(z, form);
    }
  }
  if (fehler) {
    // The previous snapshot stays in letzter; the flag tells the planform view that it no longer
    // matches the inputs.
    z.grundriss.spaeterFehler = true;
    form.Meldung(kEingabeFehler);
  }
}

}  // namespace tarolin
