#include "core/empfehlung.h"

#include <cmath>
#include <vector>

#include "core/texte.h"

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
    return {{QT_TRANSLATE_NOOP("Tarolin", "nach Schenk"), g.npSchenk},
            {QT_TRANSLATE_NOOP("Tarolin", "nach Altenkirch"), g.npAltenkirch},
            {QT_TRANSLATE_NOOP("Tarolin", "nach Russow"), g.npRussow}};
  if (ModellartVon(g) == Modellart::Nurfluegel)
    return {{QT_TRANSLATE_NOOP("Tarolin", "aus dem Flügel"), g.npF}};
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

NeutralpunktQuelle Quelle(const std::string& glied) {
  if (glied == "nach Schenk") return NeutralpunktQuelle::Schenk;
  if (glied == "nach Altenkirch") return NeutralpunktQuelle::Altenkirch;
  if (glied == "nach Russow") return NeutralpunktQuelle::Russow;
  if (glied == "Wirbelgitter") return NeutralpunktQuelle::Wirbelgitter;
  if (glied == "des Flügels") return NeutralpunktQuelle::Fluegel;
  return NeutralpunktQuelle::WirbelgitterBeiEta;
}

std::string NpName(NeutralpunktQuelle q, const std::string& glied) {
  switch (q) {
    case NeutralpunktQuelle::Schenk:
    case NeutralpunktQuelle::Altenkirch:
    case NeutralpunktQuelle::Russow:
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "NP %1"), {glied});
    case NeutralpunktQuelle::Wirbelgitter:
      return QT_TRANSLATE_NOOP("Tarolin", "NP des Wirbelgitters");
    case NeutralpunktQuelle::WirbelgitterBeiEta:
      // "Wirbelgitter, η 0.85" -> "NP des Wirbelgitters mit η 0.85"
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "NP des Wirbelgitters mit %1"),
                       {glied.substr(glied.find(", ") + 2)});
    case NeutralpunktQuelle::Fluegel:
      break;
  }
  return QT_TRANSLATE_NOOP("Tarolin", "NP des Flügels");
}

}  // namespace

Empfehlung EmpfehlungVon(const Grundriss& g) {
  Empfehlung e;
  e.art = ModellartVon(g);
  std::optional<double> gitter, gitterBeiEta;
  if (g.npWirbelgitter && std::isfinite(*g.npWirbelgitter)) gitter = *g.npWirbelgitter;
  if (gitter && g.npWirbelgitterBeiEta && std::isfinite(*g.npWirbelgitterBeiEta))
    gitterBeiEta = *g.npWirbelgitterBeiEta;

  NeutralpunktBandEingabe b;
  b.bauart = e.art;
  b.wirbelgitter = gitter;
  b.wirbelgitterBeiEta = gitterBeiEta;
  b.etaUntergrenze = g.etaUntergrenze;
  b.mittlTiefe = g.mittlTiefeF;
  // The three methods know no angles: with the lattice's figures they stand beside the band.
  const bool klassischDaneben = e.art == Modellart::MitLeitwerk && gitter && g.mitWinkeln;
  if (e.art == Modellart::MitLeitwerk && !klassischDaneben) {
    b.schenk = g.npSchenk;
    b.altenkirch = g.npAltenkirch;
    b.russow = g.npRussow;
  }
  if (e.art == Modellart::Nurfluegel) b.fluegel = g.npF;
  if (klassischDaneben)
    e.daneben = {{QT_TRANSLATE_NOOP("Tarolin", "nach Schenk"), g.npSchenk},
                 {QT_TRANSLATE_NOOP("Tarolin", "nach Altenkirch"), g.npAltenkirch},
                 {QT_TRANSLATE_NOOP("Tarolin", "nach Russow"), g.npRussow}};
  e.band = NeutralpunktBandBerechnen(b);

  if (e.art == Modellart::Ente && !gitter) {
    e.quelle = NeutralpunktQuelle::Wirbelgitter;
    e.grund =
        "Für eine Ente kennt nur das Wirbelgitter den Neutralpunkt, und es hat keine Werte: "
        "kein empfohlener Schwerpunkt.";
    e.band = {};
    e.band.fehler = e.grund;
    return e;
  }
  if (!e.band.Ok()) {
    e.grund = e.band.fehler;
    return e;
  }

  const BandGlied& vorne = e.band.vorne;
  const BandGlied& hinten = e.band.hinten;
  e.quelle = Quelle(vorne.bezeichnung);
  e.npName = NpName(e.quelle, vorne.bezeichnung);
  e.grund = Mm(vorne.neutralpunkt) == Mm(hinten.neutralpunkt)
                ? "Neutralpunkt " + Mm(vorne.neutralpunkt) + " (" + vorne.bezeichnung + ")"
                : "Vorderes Ende des Neutralpunktbands, " + Mm(vorne.neutralpunkt) + " (" +
                      vorne.bezeichnung + "); es reicht bis " + Mm(hinten.neutralpunkt) + " (" +
                      hinten.bezeichnung + ")";
  switch (e.art) {
    case Modellart::MitLeitwerk:
      if (klassischDaneben)
        e.grund +=
            ". Schenk, Altenkirch und Russow kennen V-Winkel und V-Form nicht und stehen "
            "nicht im Band (nach Russow " +
            Mm(g.npRussow) + ").";
      else if (!gitter)
        e.grund += std::string("; das Wirbelgitter hat ") +
                   (g.mitWinkeln ? "keine Werte, und V-Winkel und V-Form kennen die drei "
                                   "Verfahren nicht."
                                 : "keine Werte.");
      else
        e.grund += ".";
      break;
    case Modellart::Nurfluegel:
      e.grund += gitter ? "." : "; das Wirbelgitter hat keine Werte.";
      break;
    case Modellart::Ente:
      e.grund += ". Schenk, Altenkirch und Russow kennen keine Ente.";
      break;
  }
  e.bereich = BereichVor(vorne.neutralpunkt, EmpfohleneMasse(e.art), g);
  if (gitter) e.warnung = Warnung(g, *gitter, EmpfohleneMasse(e.art));
  return e;
}

}  // namespace tarolin
