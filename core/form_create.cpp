/*
 * Fills a fresh window's fixed captions and then clears the selection in each of the four grids.
 * The captions are the column and row headings of the wing and tail station grids, the result
 * grid's headings and its unit column, and the trim grid's CL header row and row labels. Each
 * caption goes through QT_TRANSLATE_NOOP, which keeps it marked for translation while the German
 * text is what the cell receives.
 */
#include "core/form_create.h"

#include "core/steuerelemente.h"
#include "core/texte.h"
#include "core/zahlen.h"

namespace tarolin {

void FormCreate(Form& form) {
  for (std::string_view grid : {kFluegelGitter, kLeitwerkGitter}) {
    form.SetZelle(grid, 1, 0, QT_TRANSLATE_NOOP("Tarolin", "Spannweite"));
    form.SetZelle(grid, 2, 0, QT_TRANSLATE_NOOP("Tarolin", "Profiltiefe"));
    form.SetZelle(grid, 3, 0, QT_TRANSLATE_NOOP("Tarolin", "Pfeilung"));
    form.SetZelle(grid, 0, 1, QT_TRANSLATE_NOOP("Tarolin", "Wurzel"));
    form.SetZelle(grid, 0, 2, QT_TRANSLATE_NOOP("Tarolin", "Endrippe"));
    form.SetZelle(grid, 0, 3, QT_TRANSLATE_NOOP("Tarolin", "Knick1"));
    // Only the wing grid has rows for a second and third kink; the tail grid stops at Knick1.
    if (grid == kFluegelGitter) {
      form.SetZelle(grid, 0, 4, QT_TRANSLATE_NOOP("Tarolin", "Knick2"));
      form.SetZelle(grid, 0, 5, QT_TRANSLATE_NOOP("Tarolin", "Knick3"));
    }
    // The root row's span and sweep cells only show fixed values: the station reader takes just
    // the root's chord, so span and sweep stay 0.
    form.SetZelle(grid, 1, 1, "-----");
    form.SetZelle(grid, 3, 1, "0");
    form.SetMarkierung(grid, std::nullopt);
  }
  form.SetZelle(kErgebnisGitter, 2, 0, QT_TRANSLATE_NOOP("Tarolin", "Flügel"));
  form.SetZelle(kErgebnisGitter, 3, 0, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk"));
  form.SetZelle(kErgebnisGitter, 0, 1, QT_TRANSLATE_NOOP("Tarolin", "Fläche"));
  form.SetZelle(kErgebnisGitter, 0, 2, QT_TRANSLATE_NOOP("Tarolin", "Mittl. Flächentiefe"));
  form.SetZelle(kErgebnisGitter, 0, 3, QT_TRANSLATE_NOOP("Tarolin", "Streckung"));
  form.SetZelle(kErgebnisGitter, 0, 4, QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt"));
  form.SetZelle(kErgebnisGitter, 1, 1, "dm²");
  form.SetZelle(kErgebnisGitter, 1, 2, "mm");
  form.SetZelle(kErgebnisGitter, 1, 3, "");
  form.SetZelle(kErgebnisGitter, 1, 4, "mm");
  form.SetMarkierung(kErgebnisGitter, std::nullopt);
  // The single-precision 0.1 times the column, formed in extended precision: "0.1" .. "1.2".
  for (int c = 1; c <= kTrimmGitterSpalten; ++c)
    form.SetZelle(kTrimmGitter, c, 0, Anfang(FormatFixed(c * Real(0.1f), 2, 1), 3));
  form.SetZelle(kTrimmGitter, 0, 0, QT_TRANSLATE_NOOP("Tarolin", "ca"));
  form.SetZelle(kTrimmGitter, 0, 1, QT_TRANSLATE_NOOP("Tarolin", "SP"));
  form.SetZelle(kTrimmGitter, 0, 2, QT_TRANSLATE_NOOP("Tarolin", "EWD"));
  form.SetZelle(kTrimmGitter, 0, 3, QT_TRANSLATE_NOOP("Tarolin", "Stabi"));
  form.SetMarkierung(kTrimmGitter, std::nullopt);
}

}  // namespace tarolin
