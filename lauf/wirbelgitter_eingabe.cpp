#include "lauf/wirbelgitter_eingabe.h"

#include <algorithm>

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

WirbelgitterModell WirbelgitterEingabe(const Grundriss& g, const ModellZusatz& zusatz) {
  WirbelgitterModell m;
  m.fluegel = Stationen(g.fluegel);
  const int trapeze = std::clamp(g.fluegel.anzahl, 0, static_cast<int>(zusatz.vForm.size()));
  m.vFormFluegel.assign(zusatz.vForm.begin(), zusatz.vForm.begin() + trapeze);
  if (ModellartVon(g) != Modellart::Nurfluegel) {
    m.leitwerk = Stationen(g.leitwerk);
    m.abstand = g.abstand;
    m.leitwerksHoehe = zusatz.leitwerksHoehe;
    m.vWinkelLeitwerk = zusatz.vWinkelLeitwerk;
  }
  return m;
}

}  // namespace tarolin
