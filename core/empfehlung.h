// The recommended neutral point and centre-of-gravity range: the one rule behind every figure
// beyond the main window's own result labels (the weighing window, "Nurflügel auslegen", the top
// view, the lattice panel, the data sheet and the CG template), so that one CG gets one margin
// everywhere.
//
// The rule: the front end of the neutral-point band (core/neutralpunkt_band.h) over the credible
// neutral points; the range lies in front of it.
// - Model with a tail, flat: Schenk, Altenkirch, Russow, the vortex lattice, and the lattice with
//   the tail at the lower bound of its efficiency (the extras' etaUntergrenze; between that bound
//   and 1 the lattice's neutral point runs from one to the other).
// - Model with a tail and a V angle or dihedral: the lattice's two members only. Schenk,
//   Altenkirch and Russow know no angles: they stay listed (`daneben`), outside the band.
// - Canard: the lattice and the lattice with the canard at the bound (the three methods know no
//   tail ahead of the wing); without lattice figures there is no recommendation at all.
// - Flying wing: the wing's own and the lattice's.
// Without lattice figures the band holds the classic members alone: the three methods (even with
// angles, since nothing better is known; the reason says so) or the wing's own. The margins are
// a tailed model's (8 % and 16 %) for a model with a tail and a canard, a flying wing's (4 % and
// 8 %) for a flying wing (core/stabilitaetsmass.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grundriss.h"
#include "core/modellart.h"
#include "core/neutralpunkt_band.h"
#include "core/stabilitaetsmass.h"
#include "core/texte.h"

namespace tarolin {

// The member at the band's front end.
enum class NeutralpunktQuelle {
  Schenk,
  Altenkirch,
  Russow,
  Wirbelgitter,
  WirbelgitterBeiEta,
  Fluegel
};

struct Empfehlung {
  Modellart art = Modellart::Nurfluegel;
  // None where no credible neutral point is known: a canard whose lattice has no figures.
  std::optional<SchwerpunktBereich> bereich;
  NeutralpunktQuelle quelle = NeutralpunktQuelle::Fluegel;
  // The neutral point's name as the windows put it before its figure: "NP nach Russow",
  // "NP des Wirbelgitters", "NP des Wirbelgitters mit η 0.85", "NP des Flügels"; empty without a
  // range.
  std::string npName;
  // Why this neutral point, one German sentence with the figures.
  std::string grund;
  // One German sentence when a CG the main window recommends (its smaller margin) lies behind the
  // lattice's neutral point, with both figures; empty otherwise.
  std::string warnung;
  // The band the range is measured from: every member with its neutral point, the ends and the
  // CG range (equal to `bereich`'s); its fehler when there is no recommendation.
  NeutralpunktBand band;
  // Neutral points listed beside the band but not in it: the three methods of a tailed model
  // with angles, when the lattice has figures.
  std::vector<BandGlied> daneben;
};

// The margins of the recommended range for a kind of model.
inline constexpr Stabilitaetsmasse EmpfohleneMasse(Modellart art) {
  return art == Modellart::Nurfluegel ? kMasseNurfluegel : kMasseMitLeitwerk;
}

// From the run with the published run's lattice figures (Grundriss::npWirbelgitter,
// npWirbelgitterBeiEta, etaUntergrenze, mitWinkeln).
Empfehlung EmpfehlungVon(const Grundriss& g);

// Label36 of the main window for a canard whose lattice has no figures.
inline constexpr const char* kEnteOhneGitter =
    QT_TRANSLATE_NOOP("Tarolin", "( Ente: Wirbelgitter ohne Werte )");

}  // namespace tarolin
