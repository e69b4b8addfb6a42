// The two workshop sheets on the program's current printer (the one "Drucker einstellen"
// configures, so "In PDF-Datei drucken" works): the pages of sheets/datenblatt.h and
// sheets/schwerpunktschablone.h painted as vectors, the top view by the view's own drawing.
#pragma once

#include <vector>

#include "core/dialogs.h"
#include "sheets/blatt_seite.h"
#include "sheets/datenblatt_daten.h"

class QPrinter;

namespace tarolin {

// "Datenblatt drucken": one A4 page in portrait (the setting stays on the printer, as for
// "Drucken"). Without a run it says so through `dialoge` and prints nothing. Printer faults are
// Fehler with the messages of report/druckauftrag.h.
void DatenblattDrucken1Click(const DatenblattDaten& daten, QPrinter& drucker, Dialogs& dialoge);

// "Schwerpunktschablone drucken": the template's pages in landscape, as one job; the printer's
// orientation is the same afterwards as before. Without a run it says so through `dialoge`.
void SchwerpunktschabloneDrucken1Click(const DatenblattDaten& daten, QPrinter& drucker,
                                       Dialogs& dialoge);

// The printable area of the printer's page in its current orientation, 0.1 mm.
Seitenmass Druckflaeche(const QPrinter& drucker);

// Paints the pages as one job on `drucker`, the top view from `daten`; the orientation is the
// printer's as set. Throws Fehler when the job cannot be opened or completed.
void BlaetterDrucken(const std::vector<BlattSeite>& seiten, const DatenblattDaten& daten,
                     QPrinter& drucker);

}  // namespace tarolin
