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
// margin that the main window shows behind the lattice's neutral point. One template for each
// count of such CGs (a tailed model shows three at most), so that each translates whole.
std::string Warnung(const Grundriss& g, Real gitter, const Stabilitaetsmasse& masse) {
  // The lattice's neutral point, the margin, then a name and a CG for each one behind.
  std::vector<std::string> werte{Mm(gitter), std::to_string(masse.hinten)};
  for (const KlassischerPunkt& p : KlassischePunkte(g)) {
    const Real sp = SchwerpunktBeiMass(p.neutralpunkt, masse.hinten, g.mittlTiefeF);
    // Compared as shown: a CG printed as 114.3 beside a neutral point of 114.3 is not behind it.
    if (std::round(sp * 10) > std::round(gitter * 10)) {
      werte.push_back(p.name);
      werte.push_back(Mm(sp));
    }
  }
  const std::size_t dahinter = (werte.size() - 2) / 2;
  if (dahinter == 0) return {};
  const char* vorlage =
      dahinter == 1
          ? QT_TRANSLATE_NOOP("Tarolin",
                              "Der Schwerpunkt für %2 % %3 (%4) liegt hinter dem Neutralpunkt des "
                              "Wirbelgitters (%1): dort ausgewogen wäre das Modell instabil.")
      : dahinter == 2
          ? QT_TRANSLATE_NOOP("Tarolin",
                              "Die Schwerpunkte für %2 % %3 (%4) und %5 (%6) liegen hinter dem "
                              "Neutralpunkt des Wirbelgitters (%1): dort ausgewogen wäre das "
                              "Modell instabil.")
          : QT_TRANSLATE_NOOP("Tarolin",
                              "Die Schwerpunkte für %2 % %3 (%4), %5 (%6) und %7 (%8) liegen "
                              "hinter dem Neutralpunkt des Wirbelgitters (%1): dort ausgewogen "
                              "wäre das Modell instabil.");
  werte.resize(8);
  return Einsetzen(
      vorlage, {werte[0], werte[1], werte[2], werte[3], werte[4], werte[5], werte[6], werte[7]});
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
    e.grund = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Für eine Ente kennt nur das Wirbelgitter den Neutralpunkt, und es hat keine Werte: "
        "kein empfohlener Schwerpunkt.");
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
  // The band's ends, then what the kind of model and the lattice add, each a template of its own
  // with the ends' sentence as "%1".
  const std::string enden =
      Mm(vorne.neutralpunkt) == Mm(hinten.neutralpunkt)
          ? Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt %1 (%2)"),
                      {Mm(vorne.neutralpunkt), vorne.bezeichnung})
          : Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                        "Vorderes Ende des Neutralpunktbands, %1 (%2); es reicht "
                                        "bis %3 (%4)"),
                      {Mm(vorne.neutralpunkt), vorne.bezeichnung, Mm(hinten.neutralpunkt),
                       hinten.bezeichnung});
  const char* schluss = QT_TRANSLATE_NOOP("Tarolin", "%1.");
  const char* ohneGitter = QT_TRANSLATE_NOOP("Tarolin", "%1; das Wirbelgitter hat keine Werte.");
  switch (e.art) {
    case Modellart::MitLeitwerk:
      if (klassischDaneben)
        schluss = QT_TRANSLATE_NOOP("Tarolin",
                                    "%1. Schenk, Altenkirch und Russow kennen V-Winkel und V-Form "
                                    "nicht und stehen nicht im Band (nach Russow %2).");
      else if (!gitter)
        schluss = g.mitWinkeln ? QT_TRANSLATE_NOOP("Tarolin",
                                                   "%1; das Wirbelgitter hat keine Werte, und "
                                                   "V-Winkel und V-Form kennen die drei Verfahren "
                                                   "nicht.")
                               : ohneGitter;
      break;
    case Modellart::Nurfluegel:
      if (!gitter) schluss = ohneGitter;
      break;
    case Modellart::Ente:
      schluss =
          QT_TRANSLATE_NOOP("Tarolin", "%1. Schenk, Altenkirch und Russow kennen keine Ente.");
      break;
  }
  e.grund = Einsetzen(schluss, {enden, Mm(g.npRussow)});
  e.bereich = BereichVor(vorne.neutralpunkt, EmpfohleneMasse(e.art), g);
  if (gitter) e.warnung = Warnung(g, *gitter, EmpfohleneMasse(e.art));
  return e;
}

}  // namespace tarolin
