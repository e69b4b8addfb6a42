// Hands the report page to a printer: Qt's QPrinter, in units of 0.1 mm from the top-left corner
// of the printable area. The window owns the program's current QPrinter, which "Drucker
// einstellen" configures (a CUPS printer, or a PDF file when the user picked print to file).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "core/texte.h"
#include "core/zustand.h"
#include "report/berichtsseite.h"

class QPainter;
class QPrinter;

namespace tarolin {

// The printer errors; each is thrown as Fehler and shown by the default error report.
// No CUPS printer and no PDF file chosen.
inline constexpr std::string_view kKeinStandardDrucker =
    QT_TRANSLATE_NOOP("Tarolin", "Zur Zeit ist kein Standard-Drucker gewählt");
// The printer refuses portrait orientation.
inline constexpr std::string_view kOperationNichtVerfuegbar =
    QT_TRANSLATE_NOOP("Tarolin", "Operation auf ausgewähltem Drucker nicht verfügbar");
// The job cannot be opened (printer gone, PDF file not writable) or not completed.
inline constexpr std::string_view kDruckerUngueltig =
    QT_TRANSLATE_NOOP("Tarolin", "Ausgewählter Drucker ist ungültig");
// A job on this printer is still open.
inline constexpr std::string_view kDruckenImGang =
    QT_TRANSLATE_NOOP("Tarolin", "Das Drucken ist im Gang");

// "Drucken": prints the report page for the window's texts and the stored results on `drucker`
// at once, without a print dialog: portrait (the setting stays on the printer), one job of one
// page. On an error nothing is printed and neither the window nor the state changes.
// `empfehlung`: the published run's recommendation, for a canard's neutral point (Berichtsseite).
void ErgebnisDrucken1Click(const Zustand& z, const Form& form, QPrinter& drucker,
                           const std::optional<Empfehlung>& empfehlung = std::nullopt);

// Draws a page of placements as one job of one page. Checks the printer first (see the
// messages above); forces portrait orientation.
void SeiteDrucken(const std::vector<Platzierung>& seite, QPrinter& drucker);

// The checks before a job: no job open on the printer, a printer or a PDF file chosen, a valid
// printer. Throws Fehler with the messages above.
void DruckerPruefen(QPrinter& drucker);

// One open print job: begins the document on construction (Fehler kDruckerUngueltig when the
// printer cannot be opened for drawing), sets 0.1 mm units from the top-left of the printable
// area. Abschliessen() ends the page and hands the job over; a job that is left without it (an
// error while drawing) is abandoned, so the printer is free for the next job.
class Druckauftrag {
 public:
  explicit Druckauftrag(QPrinter& drucker);
  ~Druckauftrag();
  Druckauftrag(const Druckauftrag&) = delete;
  Druckauftrag& operator=(const Druckauftrag&) = delete;

  void Text(const Platzierung& p);
  // The job's painter, in the units above, for whatever a page draws beyond texts.
  QPainter& Maler();
  // Ends the page and begins the next, keeping the units.
  void NeueSeite();
  void Abschliessen();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tarolin
