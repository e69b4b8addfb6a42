#include "aero/wirbelgitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "aero/wirbelgitter_loeser.h"

namespace tarolin {
namespace {

// Root kink of a quarter-chord line (change of its slope dx/dy, twice the slope) from which the
// Richardson order is 1: a sweep of 10 degrees.
const double kVollerKnick = 2 * std::tan(10 * std::numbers::pi / 180);

const char* const kNichtLoesbar =
    "Das Wirbelgitter ist für diesen Grundriss nicht lösbar (entartete Geometrie).";

bool Endlich(const WirbelgitterWerte& w) {
  return std::isfinite(w.anstiegModell) && std::isfinite(w.anstiegFluegel) &&
         std::isfinite(w.anstiegLeitwerk.value_or(0)) && std::isfinite(w.neutralpunkt) &&
         std::isfinite(w.neutralpunktProzent) && std::isfinite(w.abwindGradient.value_or(0)) &&
         std::isfinite(w.aufwindFluegel.value_or(0));
}

// Order of the discretisation error for the Richardson step. With quarter-chord lines that run
// straight through the axis, halving every panel divides the error of lift slope and neutral
// point by four (order 2). On a swept surface the quarter-chord line has a kink at the root where
// it meets its mirror image, and the error then falls only like the panel size (order 1). Between
// the two the order falls linearly with the larger root kink of both surfaces, so that the result
// changes smoothly with the sweep. (Measured on lattices up to 16 times finer: rectangular,
// tapered and circular wings order 2, wings swept by 20 to 45 degrees order 0.85 to 1.05.)
double FehlerOrdnung(const WirbelgitterModell& m) {
  double knick = 0;
  for (const WirbelFlaeche* f : {&m.fluegel, m.leitwerk ? &*m.leitwerk : nullptr}) {
    if (!f) continue;
    const auto& a = f->stationen[0];
    const auto& b = f->stationen[1];
    const double steigung =
        (b.versatz + b.tiefe / 4 - a.versatz - a.tiefe / 4) / ((b.spannweite - a.spannweite) / 2);
    knick = std::max(knick, 2 * std::abs(steigung));
  }
  return 2 - std::min(1.0, knick / kVollerKnick);
}

double Richardson(double grob, double fein, double ordnung) {
  return fein + (fein - grob) / (std::pow(2.0, ordnung) - 1);
}

WirbelgitterErgebnis Rechnen(const WirbelgitterModell& m, bool extrapoliert) {
  WirbelgitterErgebnis e;
  // The refined lattice first: when it is too large, nothing is solved.
  std::optional<WirbelgitterLoeser> fein;
  if (extrapoliert) {
    fein.emplace(m, m.gitter, 2);
    if (!fein->Ok()) {
      e.fehler = fein->Fehler();
      return e;
    }
  }
  const WirbelgitterLoeser grob(m, m.gitter, 1);
  if (!grob.Ok()) {
    e.fehler = grob.Fehler();
    return e;
  }
  e.mittlTiefe = grob.MittlTiefe();
  e.mittlTiefeVorderkante = grob.MittlTiefeVorderkante();
  const auto g = grob.Anstieg();
  if (!g.fehler.empty()) {
    e.fehler = g.fehler;
    return e;
  }
  e.grob = e.fein = grob.Groesse();
  e.werte = g.werte;
  if (fein) {
    const auto f = fein->Anstieg();
    if (!f.fehler.empty()) {
      e.fehler = f.fehler;
      return e;
    }
    e.fein = fein->Groesse();
    const double p = e.ordnung = FehlerOrdnung(m);
    auto r = [p](double grob, double fein) { return Richardson(grob, fein, p); };
    e.werte.anstiegModell = r(g.werte.anstiegModell, f.werte.anstiegModell);
    e.werte.anstiegFluegel = r(g.werte.anstiegFluegel, f.werte.anstiegFluegel);
    e.werte.neutralpunkt = r(g.werte.neutralpunkt, f.werte.neutralpunkt);
    if (m.leitwerk) {
      e.werte.anstiegLeitwerk = r(*g.werte.anstiegLeitwerk, *f.werte.anstiegLeitwerk);
      e.werte.abwindGradient = r(*g.werte.abwindGradient, *f.werte.abwindGradient);
      e.werte.aufwindFluegel = r(*g.werte.aufwindFluegel, *f.werte.aufwindFluegel);
    }
  }
  e.werte.neutralpunktProzent =
      (e.werte.neutralpunkt - e.mittlTiefeVorderkante) / e.mittlTiefe * 100;
  if (!Endlich(e.werte)) {
    e.fehler = kNichtLoesbar;
    e.werte = {};
  }
  return e;
}

}  // namespace

WirbelgitterErgebnis Wirbelgitter(const WirbelgitterModell& modell) {
  return Rechnen(modell, true);
}

WirbelgitterErgebnis WirbelgitterEinzeln(const WirbelgitterModell& modell) {
  return Rechnen(modell, false);
}

}  // namespace tarolin
