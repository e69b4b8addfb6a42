/*
 * Takes the band's inputs from the last good planform of the published run and from its lattice,
 * then computes the band; without a lattice the efficiency-bound figure is not filled in.
 */
#include "lauf/lauf_band.h"

#include "aero/wirbelgitter.h"
#include "lauf/lauf_stand.h"

namespace tarolin {

std::optional<NeutralpunktBand> LaufBand(const LaufStand& lauf) {
  const std::optional<Grundriss>& g = lauf.Stand().letzter;
  if (!g) return std::nullopt;
  NeutralpunktBandEingabe e;
  e.bauart = ModellartVon(*g);
  e.schenk = g->npSchenk;
  e.altenkirch = g->npAltenkirch;
  e.russow = g->npRussow;
  e.fluegel = g->npF;
  e.wirbelgitter = g->npWirbelgitter;
  if (lauf.Wirbelgitter())
    e.wirbelgitterBeiEta = NeutralpunktBeiWirkungsgrad(*lauf.Wirbelgitter(), e.etaUntergrenze);
  e.mittlTiefe = g->mittlTiefeF;
  return NeutralpunktBandBerechnen(e);
}

}  // namespace tarolin
