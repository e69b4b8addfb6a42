/*
 * Assembles the neutral-point band from neutral points already computed. It refuses an
 * out-of-range eta bound (checked only when there is a tail or canard) and a missing mean chord.
 * Otherwise it collects the finite members in the model kind's order and picks the front and back
 * ends. It then measures both recommended CG positions from the front end with EmpfohleneMasse's
 * margins. BandSatz turns the band into the lattice panel's line.
 */
#include "core/neutralpunkt_band.h"

#include <cmath>

#include "core/empfehlung.h"
#include "core/modell_zusatz.h"
#include "core/stabilitaetsmass.h"
#include "core/texte.h"
#include "core/zahlen.h"

namespace tarolin {

namespace {

std::string Mm(double x) {
  return FormatFixed(x, 0, 1);
}

}  // namespace

std::string WirbelgitterBeiEtaBezeichnung(double eta) {
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Wirbelgitter, η %1"), {FormatFixed(eta, 0, 2)});
}

NeutralpunktBand NeutralpunktBandBerechnen(const NeutralpunktBandEingabe& e) {
  NeutralpunktBand band;
  const bool mitEta = e.bauart != Modellart::Nurfluegel;
  // The range test is negated so that a NaN bound fails too; a bound of 0.3 gives the sentence
  // that η must lie between 0.5 and 1.
  if (mitEta && !(e.etaUntergrenze >= kEtaUntergrenze.kleinste &&
                  e.etaUntergrenze <= kEtaUntergrenze.groesste)) {
    band.fehler = ZusatzPruefen(kEtaUntergrenzeGrenze, e.etaUntergrenze);
    return band;
  }
  // This is checked for every kind, a flying wing included, because the margins are counted in
  // mean chords.
  if (!(std::isfinite(e.mittlTiefe) && e.mittlTiefe > 0)) {
    band.fehler = QT_TRANSLATE_NOOP("Tarolin",
                                    "Ohne mittlere Flügeltiefe gibt es keinen Schwerpunktbereich.");
    return band;
  }
  auto dazu = [&](const char* bezeichnung, const std::optional<double>& np) {
    if (np && std::isfinite(*np)) band.glieder.push_back({bezeichnung, *np});
  };
  switch (e.bauart) {
    case Modellart::MitLeitwerk:
      dazu(QT_TRANSLATE_NOOP("Tarolin", "nach Schenk"), e.schenk);
      dazu(QT_TRANSLATE_NOOP("Tarolin", "nach Altenkirch"), e.altenkirch);
      dazu(QT_TRANSLATE_NOOP("Tarolin", "nach Russow"), e.russow);
      break;
    case Modellart::Nurfluegel:
      dazu(QT_TRANSLATE_NOOP("Tarolin", "des Flügels"), e.fluegel);
      break;
    case Modellart::Ente:
      // A canard has no method members; only the lattice's two can enter its band.
      break;
  }
  dazu(QT_TRANSLATE_NOOP("Tarolin", "Wirbelgitter"), e.wirbelgitter);
  // At the bound 1 the member would be the lattice's own.
  if (mitEta && e.etaUntergrenze < 1 && e.wirbelgitterBeiEta &&
      std::isfinite(*e.wirbelgitterBeiEta))
    band.glieder.push_back(
        {WirbelgitterBeiEtaBezeichnung(e.etaUntergrenze), *e.wirbelgitterBeiEta});
  if (band.glieder.empty()) {
    band.fehler =
        QT_TRANSLATE_NOOP("Tarolin", "Es ist kein Neutralpunkt berechnet: bitte zuerst rechnen.");
    return band;
  }
  // The comparisons are strict, so when two neutral points are equal the earlier member in list
  // order is kept.
  band.vorne = band.hinten = band.glieder.front();
  for (const BandGlied& g : band.glieder) {
    if (g.neutralpunkt < band.vorne.neutralpunkt) band.vorne = g;
    if (g.neutralpunkt > band.hinten.neutralpunkt) band.hinten = g;
  }
  const Stabilitaetsmasse masse = EmpfohleneMasse(e.bauart);
  band.schwerpunktVorn =
      static_cast<double>(SchwerpunktBeiMass(band.vorne.neutralpunkt, masse.vorn, e.mittlTiefe));
  band.schwerpunktHinten =
      static_cast<double>(SchwerpunktBeiMass(band.vorne.neutralpunkt, masse.hinten, e.mittlTiefe));
  return band;
}

std::string BandSatz(const NeutralpunktBand& band) {
  if (!band.Ok()) return band.fehler;
  const std::string vorne = Mm(band.vorne.neutralpunkt), hinten = Mm(band.hinten.neutralpunkt);
  const std::string schwerpunkt = Mm(band.schwerpunktHinten);
  // The rounded texts are compared, so ends that differ by less than the shown precision give the
  // single-point sentence.
  return vorne == hinten
             ? Einsetzen(
                   QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt bei %1 mm, Schwerpunkt bis %2 mm"),
                   {vorne, schwerpunkt})
             : Einsetzen(
                   QT_TRANSLATE_NOOP("Tarolin",
                                     "Neutralpunkt zwischen %1 und %2 mm, Schwerpunkt bis %3 mm"),
                   {vorne, hinten, schwerpunkt});
}

}  // namespace tarolin
