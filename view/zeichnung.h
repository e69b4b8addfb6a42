// The two drawings of the view window, the texts they share and the length format of their
// labels. Each drawing computes its scene (view/draufsicht.h, view/profil_szene.h) and paints
// it (view/grundriss_zeichnung.h, view/profil_zeichnung.h).
#pragma once

#include <string>

#include "core/texte.h"
#include "core/zahlen.h"
#include "view/grundriss_zeichnung.h"
#include "view/profil_zeichnung.h"

namespace tarolin {

inline constexpr const char* kGeaendertHinweis = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Eingaben geändert: Die letzte Rechnung brachte einen Fehler. Gezeigt ist die letzte "
    "gelungene Rechnung.");
// The top view's second caption when no neutral point is known (a canard whose lattice has no
// figures): no CG band.
inline constexpr const char* kKeinBereichKopf = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Kein Schwerpunktbereich: für die Ente kennt nur das Wirbelgitter den Neutralpunkt.");
inline constexpr const char* kKeinGrundriss = QT_TRANSLATE_NOOP(
    "Tarolin", "Noch keine Rechnung: Der Grundriss erscheint nach \u201eRechnen\u201c.");
inline constexpr const char* kKeinProfil = QT_TRANSLATE_NOOP(
    "Tarolin", "Noch kein Profil: Die Kontur erscheint nach \u201eProfildatei\u201c.");

// A length for labels: the value with `dezimalen` places and " mm", no padding.
std::string Millimeter(Real wert, int dezimalen);

}  // namespace tarolin
