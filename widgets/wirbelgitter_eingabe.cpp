#include "widgets/wirbelgitter_eingabe.h"

namespace tarolin {

namespace {

// The run keeps the root's span and leading edge as typed, though the root lies on the axis.
WirbelFlaeche Stationen(const Flaeche& f) {
  WirbelFlaeche w;
  for (int i = 0; i <= f.anzahl && i < static_cast<int>(f.tiefe.size()); ++i)
    w.stationen.push_back(
        {i == 0 ? 0.0 : f.spannweite[i], f.tiefe[i], i == 0 ? 0.0 : f.pfeilung[i]});
  return w;
}

}  // namespace

WirbelgitterModell WirbelgitterEingabe(const Grundriss& g, double leitwerksHoehe) {
  WirbelgitterModell m;
  m.fluegel = Stationen(g.fluegel);
  if (g.mitLeitwerk) {
    m.leitwerk = Stationen(g.leitwerk);
    m.abstand = g.abstand;
    m.leitwerksHoehe = leitwerksHoehe;
  }
  return m;
}

}  // namespace tarolin
