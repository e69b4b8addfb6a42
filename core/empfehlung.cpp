#include "core/empfehlung.h"

#include <cmath>
#include <vector>

namespace tarolin {

namespace {

std::string Mm(Real x) {
  return FormatFixed(x, 0, 1) + " mm";
}

// The neutral points the main window shows for the kind, each with the name the sentence uses.
struct KlassischerPunkt {
  const char* name;
  Real neutralpunkt;
};

std::vector<KlassischerPunkt> KlassischePunkte(const Grundriss& g) {
  if (ModellartVon(g) == Modellart::MitLeitwerk)
    return {{"nach Schenk", g.npSchenk},
            {"nach Altenkirch", g.npAltenkirch},
            {"nach Russow", g.npRussow}};
  if (ModellartVon(g) == Modellart::Nurfluegel) return {{"aus dem Flügel", g.npF}};
  return {};  // a canard: the main window shows the lattice's own
}

// "Der Schwerpunkt für 8 % nach Russow (115.1 mm) liegt hinter ..." for every CG at the smaller
// margin that the main window shows behind the lattice's neutral point.
std::string Warnung(const Grundriss& g, Real gitter, const Stabilitaetsmasse& masse) {
  std::vector<std::string> dahinter;
  for (const KlassischerPunkt& p : KlassischePunkte(g)) {
    const Real sp = SchwerpunktBeiMass(p.neutralpunkt, masse.hinten, g.mittlTiefeF);
    // Compared as shown: a CG printed as 114.3 beside a neutral point of 114.3 is not behind it.
    if (std::round(sp * 10) > std::round(gitter * 10))
      dahinter.push_back(std::string(p.name) + " (" + Mm(sp) + ")");
  }
  if (dahinter.empty()) return {};
  std::string liste;
  for (std::size_t i = 0; i < dahinter.size(); ++i)
    liste += (i == 0 ? "" : i + 1 == dahinter.size() ? " und " : ", ") + dahinter[i];
  const bool einer = dahinter.size() == 1;
  return std::string(einer ? "Der Schwerpunkt" : "Die Schwerpunkte") + " für " +
         std::to_string(masse.hinten) + " % " + liste + (einer ? " liegt" : " liegen") +
         " hinter dem Neutralpunkt des Wirbelgitters (" + Mm(gitter) +
         "): dort ausgewogen wäre das Modell instabil.";
}

}  // namespace

Empfehlung EmpfehlungVon(const Grundriss& g) {
  Empfehlung e;
  e.art = ModellartVon(g);
  const Stabilitaetsmasse masse = EmpfohleneMasse(e.art);
  std::optional<Real> gitter;
  if (g.npWirbelgitter && std::isfinite(*g.npWirbelgitter)) gitter = *g.npWirbelgitter;

  Real np = 0;
  switch (e.art) {
    case Modellart::MitLeitwerk:
      if (gitter && g.mitWinkeln) {
        e.quelle = NeutralpunktQuelle::Wirbelgitter;
        e.grund = "Neutralpunkt des Wirbelgitters (" + Mm(*gitter) +
                  "): nur das Wirbelgitter kennt V-Winkel und V-Form; nach Russow " +
                  Mm(g.npRussow) + ".";
      } else if (gitter) {
        e.quelle =
            *gitter < g.npRussow ? NeutralpunktQuelle::Wirbelgitter : NeutralpunktQuelle::Russow;
        e.grund = "Der vordere der Neutralpunkte nach Russow (" + Mm(g.npRussow) +
                  ") und nach dem Wirbelgitter (" + Mm(*gitter) + ").";
      } else {
        e.quelle = NeutralpunktQuelle::Russow;
        e.grund = "Neutralpunkt nach Russow (" + Mm(g.npRussow) + "); das Wirbelgitter hat " +
                  (g.mitWinkeln ? "keine Werte, und V-Winkel und V-Form kennt Russow nicht."
                                : "keine Werte.");
      }
      np = e.quelle == NeutralpunktQuelle::Russow ? Real{g.npRussow} : *gitter;
      break;
    case Modellart::Nurfluegel:
      e.quelle = gitter && *gitter < g.npF ? NeutralpunktQuelle::Wirbelgitter
                                           : NeutralpunktQuelle::Fluegel;
      e.grund = gitter ? "Der vordere der Neutralpunkte des Flügels (" + Mm(g.npF) +
                             ") und des Wirbelgitters (" + Mm(*gitter) + ")."
                       : "Neutralpunkt des Flügels (" + Mm(g.npF) +
                             "); das Wirbelgitter hat keine Werte.";
      np = e.quelle == NeutralpunktQuelle::Fluegel ? Real{g.npF} : *gitter;
      break;
    case Modellart::Ente:
      e.quelle = NeutralpunktQuelle::Wirbelgitter;
      if (!gitter) {
        e.grund =
            "Für eine Ente kennt nur das Wirbelgitter den Neutralpunkt, und es hat keine Werte: "
            "kein empfohlener Schwerpunkt.";
        return e;
      }
      e.grund = "Neutralpunkt des Wirbelgitters (" + Mm(*gitter) +
                "): Schenk, Altenkirch und Russow kennen keine Ente.";
      np = *gitter;
      break;
  }
  e.npName = e.quelle == NeutralpunktQuelle::Russow         ? "NP nach Russow"
             : e.quelle == NeutralpunktQuelle::Wirbelgitter ? "NP des Wirbelgitters"
                                                            : "NP des Flügels";
  e.bereich = BereichVor(np, masse, g);
  if (gitter) e.warnung = Warnung(g, *gitter, masse);
  return e;
}

}  // namespace tarolin
