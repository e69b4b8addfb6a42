/*
 * Input handlers of the main form. The two count fields check their text and show as many kink
 * rows in their grid as the count asks for. Three fields empty themselves on a click, leaving a
 * grid clears its selection, and the number filter maps each typed character.
 */
#include "core/eingaberegeln.h"

#include <string>

#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "core/texte.h"
#include "core/zahlen.h"

namespace tarolin {

namespace {

// Ends a count rule: hides all kink rows, then shows those the count needs, with captions.
void KnickZeilenZeigen(Form& form, std::string_view grid, int n, int letzteKnickZeile) {
  // Every possible kink row is hidden first, so a smaller count also hides the rows that a larger
  // count showed.
  for (int row = 3; row <= letzteKnickZeile; ++row) form.SetZeileSichtbar(grid, row, false);
  // A count of n trapezes has n − 1 kinks in rows 3 to n + 1. For n = 3, rows 3 and 4 show
  // "Knick1" and "Knick2"; for n = 1 no row shows.
  for (int row = 3; row <= n + 1; ++row) {
    form.SetZeileSichtbar(grid, row, true);
    form.SetZelle(grid, 0, row,
                  Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Knick%1"), {std::to_string(row - 2)}));
  }
}

void Anzahlregel(Form& form, std::string_view edit, int maximum, std::string_view grid) {
  const std::string text = form.Text(edit);
  // On each rejected text only the message appears, and the grid keeps the rows it had.
  if (text.empty()) {
    form.Meldung(QT_TRANSLATE_NOOP("Tarolin", "Zum Ändern mit Mouse anklicken"));
    return;
  }
  const int n = ParseCount(text);
  if (n > maximum) {
    form.Meldung(Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Anzahl der Trapeze max. %1"),
                           {std::to_string(maximum)}));
    return;
  }
  if (n < 1) {
    form.Meldung(std::string(kAnzahlMin));
    return;
  }
  KnickZeilenZeigen(form, grid, n, maximum + 1);
}

}  // namespace

void Edit1KeyUp(Form& form) {
  Anzahlregel(form, kAnzahlFluegel, kFluegelTrapezeMax, kFluegelGitter);
}
void Edit2KeyUp(Form& form) {
  Anzahlregel(form, kAnzahlLeitwerk, kLeitwerkTrapezeMax, kLeitwerkGitter);
}
void Edit1MouseDown(Form& form) {
  form.SetText(kAnzahlFluegel, "");
}
void Edit2MouseDown(Form& form) {
  form.SetText(kAnzahlLeitwerk, "");
}
void Edit3MouseDown(Form& form) {
  form.SetText(kAbstand, "");
}

void StringGridExit(Form& form, std::string_view grid) {
  form.SetMarkierung(grid, std::nullopt);
}

char32_t ZahlenFilter(char32_t c) {
  if (c == U',') return U'.';
  // 8 is backspace, kept so that deleting still works.
  if (c == 8 || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9')) return c;
  return 0;  // Enter and everything else
}

}  // namespace tarolin
