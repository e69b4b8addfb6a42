// The recommended neutral point and centre-of-gravity range: the one rule behind every figure
// beyond the main window's own result labels (the weighing window, "Nurflügel auslegen", the top
// view, the lattice panel, the data sheet and the CG template), so that one CG gets one margin
// everywhere.
//
// The rule: the most forward credible neutral point.
// - Model with a tail, flat: the more forward of Russow's and the vortex lattice's.
// - Model with a tail and a V angle or dihedral: the lattice's, which alone knows the angles
//   (Schenk, Altenkirch and Russow are still shown beside it).
// - Canard: the lattice's only (the three methods know no tail ahead of the wing); without lattice
//   figures there is no recommendation at all.
// - Flying wing: the more forward of the wing's own and the lattice's.
// Without lattice figures the classic neutral point stands alone. The margins are a tailed
// model's (8 % and 16 %) for a model with a tail and a canard, a flying wing's (4 % and 8 %) for
// a flying wing (core/stabilitaetsmass.h).
//
// The range stands in front of one neutral point today; the windows read only `bereich`,
// `npName`, `grund` and `warnung`, so the range may later become the front of a band of neutral
// points without touching them.
#pragma once

#include <optional>
#include <string>

#include "core/grundriss.h"
#include "core/modellart.h"
#include "core/stabilitaetsmass.h"
#include "core/texte.h"

namespace tarolin {

enum class NeutralpunktQuelle { Russow, Wirbelgitter, Fluegel };

struct Empfehlung {
  Modellart art = Modellart::Nurfluegel;
  // None where no credible neutral point is known: a canard whose lattice has no figures.
  std::optional<SchwerpunktBereich> bereich;
  NeutralpunktQuelle quelle = NeutralpunktQuelle::Fluegel;
  // The neutral point's name as the windows put it before its figure: "NP nach Russow",
  // "NP des Wirbelgitters", "NP des Flügels"; empty without a range.
  std::string npName;
  // Why this neutral point, one German sentence with the figures.
  std::string grund;
  // One German sentence when a CG the main window recommends (its smaller margin) lies behind the
  // lattice's neutral point, with both figures; empty otherwise.
  std::string warnung;
};

// The margins of the recommended range for a kind of model.
inline constexpr Stabilitaetsmasse EmpfohleneMasse(Modellart art) {
  return art == Modellart::Nurfluegel ? kMasseNurfluegel : kMasseMitLeitwerk;
}

// From the run with the published run's lattice figures (Grundriss::npWirbelgitter, mitWinkeln).
Empfehlung EmpfehlungVon(const Grundriss& g);

// Label36 of the main window for a canard whose lattice has no figures.
inline constexpr const char* kEnteOhneGitter =
    QT_TRANSLATE_NOOP("Tarolin", "( Ente: Wirbelgitter ohne Werte )");

}  // namespace tarolin
