// The commands "Datei" → "Exportieren" → "XFLR5-Flugzeug (*.xml)" / "AVL-Geometrie (*.avl)" and
// "Datei" → "Importieren" → "XFLR5-Flugzeug (*.xml)", on the form and the one dialog seam.
// Errors of reading or writing a file are thrown as Fehler for the caller's default error
// report; a cancelled dialog is no error.
#pragma once

#include <string>

#include <optional>

#include "core/empfehlung.h"
#include "core/form.h"
#include "core/grundriss.h"
#include "core/modell_zusatz.h"
#include "core/texte.h"
#include "exchange/austausch_modell.h"

namespace tarolin {

enum class Austauschformat { Xflr5, Avl };

// The dialogs' filters, and the message when no calculation gives the CG for an export.
inline constexpr char kXflr5Filter[] = QT_TRANSLATE_NOOP("Tarolin", "XFLR5-Flugzeug (*.xml)|*.xml");
inline constexpr char kXflr5OeffnenFilter[] =
    QT_TRANSLATE_NOOP("Tarolin", "XFLR5-Flugzeug (*.xml)|*.xml|Alle Dateien(*.*)|*.*");
inline constexpr char kAvlFilter[] = QT_TRANSLATE_NOOP("Tarolin", "AVL-Geometrie (*.avl)|*.avl");
inline constexpr char kExportOhneLauf[] =
    QT_TRANSLATE_NOOP("Tarolin",
                      "Für den Export bitte zuerst „Rechnen“: die Dateien nennen den empfohlenen "
                      "Schwerpunkt, und der stammt aus der Rechnung mit genau diesen Eingaben.");

// The centre of gravity the exchange files name: the middle of the recommended range of the
// last run, when that run computed exactly the planform being exported (and no later run
// failed); none otherwise, and none for a canard whose lattice has no figures.
std::optional<Real> ExportSchwerpunkt(const GrundrissStand& stand,
                                      const std::optional<Empfehlung>& empfohlen,
                                      const AustauschModell& modell);

// The file names the dialogs offer next; they live as long as the window.
class AustauschDateien {
 public:
  // Asks for the file and writes `modell` in `format` there, all or nothing (a failed write
  // leaves an old file as it was). A name without extension gets ".xml" or ".avl". True when
  // written.
  bool Exportieren(Form& form, const AustauschModell& modell, Austauschformat format);

  // Asks for an XFLR5 plane file, reads it whole and puts its model into the window and the
  // extras (ModellInsFormular). A file that cannot be mapped changes nothing; the one message
  // says why, or what the model leaves out. True when the model was taken. The question about
  // a changed model is the caller's, asked before (as "Öffnen" asks).
  bool Importieren(Form& form, ModellZusatz& zusatz);

 private:
  std::string xflr5Name_;
  std::string avlName_;
  std::string importName_;
  int importFilter_ = 1;
};

}  // namespace tarolin
