/*
 * Moves the model between the main window and the plain exchange value. Reading parses the grids
 * in the row order that "Rechnen" uses, checks the stations, and computes the wing's reference
 * figures through the same geometry pass. Writing clears the grids and fills them in that order
 * again. Comparing stations lets a caller tell whether the last run drew the planform being
 * exported.
 */
#include "exchange/austausch_modell.h"

#include <string>

#include "core/geometrie.h"
#include "core/steuerelemente.h"
#include "core/texte.h"
#include "core/zahlen.h"
#include "core/zustand.h"
#include "exchange/zahl_format.h"
#include "modelfile/modell_datei.h"

namespace tarolin {

namespace {

constexpr const char* kStationenFehler =
    QT_TRANSLATE_NOOP("Tarolin",
                      "Für den Export müssen die Spannweiten von der Wurzel bis zur Endrippe "
                      "zunehmen und alle Profiltiefen größer als 0 sein.");

float ZelleLesen(const Form& form, std::string_view grid, int col, int row) {
  return Speichern(ParseReal(form.Zelle(grid, col, row)));
}

// Grid rows: root at row 1, tip at row 2, kink k at row k + 2 (as "Rechnen" reads them).
int Zeile(int station, int anzahl) {
  // For example, with anzahl 3 the root is row 1, kinks 1 and 2 are rows 3 and 4, and the tip is
  // row 2. With anzahl 1 no kink row is read.
  return station == 0 ? 1 : station == anzahl ? 2 : station + 2;
}

AustauschFlaeche FlaecheLesen(const Form& form, std::string_view grid, std::string_view anzahlFeld,
                              int hoechstens, const char* bezeichnung) {
  AustauschFlaeche f;
  f.anzahl = ParseCount(form.Text(anzahlFeld));
  // The count is checked before any row is read, because stations 0..anzahl index the five-slot
  // arrays.
  if (f.anzahl < 1 || f.anzahl > hoechstens)
    throw Fehler(
        Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Für den Export braucht %1 1 bis %2 Trapeze."),
                  {bezeichnung, std::to_string(hoechstens)}));
  for (int i = 0; i <= f.anzahl; ++i) {
    const int row = Zeile(i, f.anzahl);
    f.tiefe[i] = ZelleLesen(form, grid, 2, row);
    // The root's span and sweep are never read and stay 0.
    if (i > 0) {
      f.spannweite[i] = ZelleLesen(form, grid, 1, row);
      f.pfeilung[i] = ZelleLesen(form, grid, 3, row);
    }
  }
  for (int i = 0; i <= f.anzahl; ++i)
    if (!(f.tiefe[i] > 0) || (i > 0 && !(f.spannweite[i] > f.spannweite[i - 1])))
      throw Fehler(kStationenFehler);
  return f;
}

bool GleicheStationen(const AustauschFlaeche& a, const Flaeche& f) {
  if (a.anzahl != f.anzahl) return false;
  // Exact float equality. The root's span and sweep are skipped because they are held at 0 on the
  // exchange side.
  for (int i = 0; i <= a.anzahl; ++i)
    if (a.tiefe[i] != f.tiefe[i] ||
        (i > 0 && (a.spannweite[i] != f.spannweite[i] || a.pfeilung[i] != f.pfeilung[i])))
      return false;
  return true;
}

void FlaecheSchreiben(Form& form, std::string_view grid, int knickZeilen,
                      const std::optional<AustauschFlaeche>& f) {
  // Clears the root row, the tip row and every kink row first, so the stations of an earlier model
  // with more trapezoids do not stay behind.
  for (int row = 1; row <= knickZeilen + 2; ++row)
    for (int col = 1; col <= 3; ++col) form.SetZelle(grid, col, row, "");
  // The root row's fixed cells are written even when no surface follows.
  form.SetZelle(grid, 1, 1, "-----");
  form.SetZelle(grid, 3, 1, "0");
  if (!f) return;
  for (int i = 0; i <= f->anzahl; ++i) {
    const int row = Zeile(i, f->anzahl);
    form.SetZelle(grid, 2, row, ZahlText(f->tiefe[i], 3));
    if (i > 0) {
      form.SetZelle(grid, 1, row, ZahlText(f->spannweite[i], 3));
      form.SetZelle(grid, 3, row, ZahlText(f->pfeilung[i], 3));
    }
  }
}

}  // namespace

AustauschModell AustauschModellAusFormular(const Form& form, const ModellZusatz& zusatz) {
  AustauschModell m;
  m.name = form.Text(kModellname);
  m.fluegel = FlaecheLesen(form, kFluegelGitter, kAnzahlFluegel, kFluegelTrapezeMax,
                           QT_TRANSLATE_NOOP("Tarolin", "der Flügel"));
  m.abstand = Speichern(ParseReal(form.Text(kAbstand)));
  // A distance of exactly 0 means a flying wing. The tail grid is then neither read nor checked.
  if (m.abstand != 0)
    m.leitwerk = FlaecheLesen(form, kLeitwerkGitter, kAnzahlLeitwerk, kLeitwerkTrapezeMax,
                              QT_TRANSLATE_NOOP("Tarolin", "das Höhenleitwerk"));
  m.leitwerksHoehe = zusatz.leitwerksHoehe;
  m.vWinkelLeitwerk = zusatz.vWinkelLeitwerk;
  m.vForm = zusatz.vForm;
  // Twist is taken only for a flying wing; with a tail, schraenkung stays all zeros.
  if (!m.leitwerk) m.schraenkung = zusatz.schraenkung;
  m.profilname = form.Text(kProfilname);
  m.cm0 = Speichern(ParseReal(form.Text(kMomentenbeiwert)));
  m.a0 = Speichern(ParseReal(form.Text(kNullauftriebswinkel)));

  // The wing's own figures, by the geometry pass "Rechnen" makes.
  Zustand z;
  // A fresh state gets only the stations and the wing pass number. Geometrie fills ergebnis, from
  // which the area sum and mean chord are taken.
  z.Durchgang = 1;
  z.AnzahlTrapeze = m.fluegel.anzahl;
  z.Spannweite = m.fluegel.spannweite;
  z.Profiltiefe = m.fluegel.tiefe;
  z.Pfeilung = m.fluegel.pfeilung;
  Geometrie(z);
  m.flaeche = z.ergebnis.FlaechenSumme;
  m.mittlTiefe = z.ergebnis.MittlTiefeF;
  // The reference span is the tip station's full span along the surface.
  m.spannweite = m.fluegel.spannweite[m.fluegel.anzahl];
  return m;
}

bool GleicherGrundriss(const AustauschModell& modell, const Grundriss& g) {
  if (modell.abstand != g.abstand || !GleicheStationen(modell.fluegel, g.fluegel)) return false;
  // The distance was already compared, so a flying wing needs no station check for the tail.
  return !modell.leitwerk || GleicheStationen(*modell.leitwerk, g.leitwerk);
}

void ModellInsFormular(const AustauschModell& modell, Form& form, ModellZusatz& zusatz) {
  form.SetText(kAnzahlFluegel, std::to_string(modell.fluegel.anzahl));
  // A flying wing still gets a tail count of 1 and a distance of "0", so neither field is left
  // empty.
  form.SetText(kAnzahlLeitwerk, std::to_string(modell.leitwerk ? modell.leitwerk->anzahl : 1));
  form.SetText(kAbstand, modell.leitwerk ? ZahlText(modell.abstand, 3) : "0");
  FlaecheSchreiben(form, kFluegelGitter, 3, modell.fluegel);
  // The tail grid has one kink row. For a flying wing only the clearing and the root's fixed cells
  // happen.
  FlaecheSchreiben(form, kLeitwerkGitter, 1, modell.leitwerk);
  KnickZeilenNachLaden(form);
  zusatz.vForm = modell.vForm;
  // Without a tail, the tail extras are zeroed and the twist is taken. With a tail, the twist is
  // zeroed, matching how reading ignores it.
  zusatz.vWinkelLeitwerk = modell.leitwerk ? modell.vWinkelLeitwerk : 0;
  zusatz.leitwerksHoehe = modell.leitwerk ? modell.leitwerksHoehe : 0;
  zusatz.schraenkung = modell.leitwerk ? std::array<float, 5>{} : modell.schraenkung;
}

}  // namespace tarolin
