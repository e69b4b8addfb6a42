#include "aero/wirbelgitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "aero/wirbelgitter_loeser.h"
#include "core/texte.h"

namespace tarolin {
namespace {

const char* const kNichtLoesbar = QT_TRANSLATE_NOOP(
    "Tarolin", "Das Wirbelgitter ist für diesen Grundriss nicht lösbar (entartete Geometrie).");

bool Endlich(const WirbelgitterWerte& w) {
  return std::isfinite(w.anstiegModell) && std::isfinite(w.anstiegFluegel) &&
         std::isfinite(w.anstiegLeitwerk.value_or(0)) && std::isfinite(w.neutralpunkt) &&
         std::isfinite(w.neutralpunktProzent) && std::isfinite(w.abwindGradient.value_or(0)) &&
         std::isfinite(w.aufwindFluegel.value_or(0)) && std::isfinite(w.lastmitteFluegel) &&
         std::isfinite(w.anteilLeitwerk.value_or(0)) &&
         std::isfinite(w.lastmitteLeitwerk.value_or(0));
}

// The three lattices are 2, 3 and 4 times this one: half the model's division, rounded up, and
// at least one strip per interval (two, three and four in the lattices).
Gitterteilung Basis(const Gitterteilung& g) {
  return {(g.spannweise + 1) / 2, (g.tiefe + 1) / 2, 1};
}
constexpr std::array<int, 3> kFaktoren{2, 3, 4};
// When the neutral points of those are not monotone (the coarsest not yet on its way to the
// limit, seen on strongly swept flying wings), the next finer three, which share the finest.
constexpr std::array<int, 3> kFeinereFaktoren{4, 6, 8};
// Their largest number of unknowns: a flying wing of four trapezoids (some 600) in a few tens of
// milliseconds. Larger models, mostly gliders whose coarse lattices pass their wake close to the
// tail, keep the extrapolation of the coarse three, which is within the tenth of a percent there.
constexpr int kFeinereHoechstens = 640;
// The finer three are built only within this (the full solve of both halves has twice the
// unknowns of the same lattice).
int FeinereGrenze(const WirbelgitterModell& m) {
  return kFeinereHoechstens * (m.ohneSymmetrie ? 2 : 1);
}

// Root kink of the wing's quarter-chord line (change of its slope dx/dy, twice the slope) from
// which the lowest order is 1: a sweep of 10 degrees.
const double kVollerKnick = 2 * std::tan(10 * std::numbers::pi / 180);

// The lowest order of the discretisation error that the wing's root allows. Where quarter-chord
// lines run straight through the axis, halving every panel divides the error by four (order 2);
// a swept wing's quarter-chord line has a kink at the root where it meets its mirror image, and
// the error then falls only like the panel size (order 1) once the panels are small. On coarse
// lattices a slightly kinked root still looks like order 1 (a forward-swept glider wing measured
// 1.8 on 2, 3, 4 and 2.3 on 8, 12, 16), so the floor falls linearly with the kink from 2 to 1.
double KleinsteOrdnung(const WirbelFlaeche& f) {
  const auto& a = f.stationen[0];
  const auto& b = f.stationen[1];
  const double steigung =
      (b.versatz + b.tiefe / 4 - a.versatz - a.tiefe / 4) / ((b.spannweite - a.spannweite) / 2);
  return 2 - std::min(1.0, 2 * std::abs(steigung) / kVollerKnick);
}

// The limit of f(h) = f0 + C h^p from the values at h = 1/2, 1/3, 1/4 (in units of the base
// lattice's panel). The order follows from the ratio of the two differences; it is held
// between the root's floor and 2, the orders this lattice shows once its panels are small, so
// that a sequence still far from that range is not pushed further than the order allows.
// (Over 250 random planforms of tools/wirbelgitter_konvergenz.cpp this lies within 0.1 % of the
// mean chord of the same procedure on lattices with four times the panels; the finest lattice
// alone misses by up to 0.67 %.)
struct Grenzwert {
  double wert = 0;
  double ordnung = 0;  // 0: not extrapolated, the finest value
  bool gemessen = true;
};
double H(double p, double n) {
  return std::pow(n, -p);
}
// The limit from the two finer values for the order p: linear in the values.
double MitOrdnung(double f1, double f2, double p) {
  return f2 + (f2 - f1) * H(p, 4) / (H(p, 3) - H(p, 4));
}
Grenzwert Hochrechnen(const std::array<double, 3>& f, double kleinste) {
  const double d1 = f[1] - f[0], d2 = f[2] - f[1];
  if (!(d1 * d2 > 0)) {
    // Not monotone: the coarsest lattice is not yet on the way to the limit (the discrete wake of
    // a coarse lattice passing close to the tail). The two finer ones are extrapolated with the
    // root's order, which is not measured then.
    if (d2 == 0) return {f[2], 0, false};
    return {MitOrdnung(f[1], f[2], kleinste), kleinste, false};
  }
  auto verhaeltnis = [](double p) { return (H(p, 2) - H(p, 3)) / (H(p, 3) - H(p, 4)); };
  const double r = d1 / d2;
  double p = kleinste;
  if (r >= verhaeltnis(2)) {
    p = 2;
  } else if (r > verhaeltnis(kleinste)) {
    double unten = kleinste, oben = 2;  // the ratio grows with the order
    for (int i = 0; i < 40; ++i) {
      const double mitte = (unten + oben) / 2;
      (verhaeltnis(mitte) < r ? unten : oben) = mitte;
    }
    p = (unten + oben) / 2;
  }
  return {MitOrdnung(f[1], f[2], p), p};
}

// The lattices' sizes as words, each text a template for the translation: "Flügel 8 × 2, 16 × 4
// und 32 × 8, Leitwerk ...".
std::string Gitter(const std::array<GitterGroesse, 3>& g, int anzahl, bool mitLeitwerk) {
  auto liste = [&](auto streifen) {
    std::array<std::string, 6> z;
    for (int i = 0; i < anzahl && i < 3; ++i) {
      z[2 * i] = std::to_string(streifen(g[i]));
      z[2 * i + 1] = std::to_string(g[i].tiefe);
    }
    if (anzahl <= 1) return Einsetzen("%1 × %2", {z[0], z[1]});
    if (anzahl == 2)
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 × %2 und %3 × %4"),
                       {z[0], z[1], z[2], z[3]});
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 × %2, %3 × %4 und %5 × %6"),
                     {z[0], z[1], z[2], z[3], z[4], z[5]});
  };
  const std::string fluegel = liste([](const GitterGroesse& x) { return x.streifenFluegel; });
  if (!mitLeitwerk) return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Flügel %1"), {fluegel});
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Flügel %1, Leitwerk %2"),
                   {fluegel, liste([](const GitterGroesse& x) { return x.streifenLeitwerk; })});
}

std::string Verfahren(const WirbelgitterErgebnis& e, int anzahl, bool mitLeitwerk) {
  // Each clause a template of its own: the translation fills them from the outside in.
  const auto satz = [&](std::string_view rest) {
    return Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin", "Gitter je Hälfte (Streifen × Felder in der Tiefe): %1; %2"),
        {Gitter({e.grob, e.mitte, e.fein}, anzahl, mitLeitwerk), rest});
  };
  if (anzahl == 1) return satz(QT_TRANSLATE_NOOP("Tarolin", "ein Gitter, nicht hochgerechnet."));
  if (!e.hochgerechnet)
    return satz(QT_TRANSLATE_NOOP("Tarolin", "die Gitter stimmen überein, nicht hochgerechnet."));
  char ordnung[32];
  std::snprintf(ordnung, sizeof ordnung, "%.2f", e.ordnung);
  const std::string ergebnis =
      e.ordnungGemessen
          ? Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                        "Ergebnis auf das unendlich feine Gitter hochgerechnet "
                                        "(gemessene Ordnung %1)."),
                      {ordnung})
          : Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                        "die Folge der Neutralpunkte ist nicht gleichmäßig, daher "
                                        "aus den beiden feineren Gittern hochgerechnet (Ordnung %1 "
                                        "nach der Pfeilung an der Wurzel)."),
                      {ordnung});
  if (!e.feinereGitter) return satz(ergebnis);
  return satz(
      Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                  "die Neutralpunkte der drei gröberen Gitter folgten "
                                  "nicht gleichmäßig aufeinander, daher diese feineren; %1"),
                {ergebnis}));
}

WirbelgitterErgebnis Rechnen(const WirbelgitterModell& m, bool extrapoliert) {
  WirbelgitterErgebnis e;
  const Gitterteilung& g = m.gitter;
  if (g.spannweise < 1 || g.spannweise > WirbelgitterLoeser::kGroessteTeilungSpannweise ||
      g.tiefe < 1 || g.tiefe > WirbelgitterLoeser::kGroessteTeilungTiefe) {
    e.fehler = QT_TRANSLATE_NOOP("Tarolin", "Die Teilung des Wirbelgitters ist ungültig.");
    return e;
  }
  std::array<WirbelgitterWerte, 3> werte;
  std::array<GitterGroesse, 3> groesse;
  const int anzahl = extrapoliert ? 3 : 1;
  // Solves the lattice of factor `faktor` (0: the model's division itself) into slot i.
  auto loesen = [&](int i, int faktor, int hoechstens) {
    const WirbelgitterLoeser l =
        faktor > 0 ? WirbelgitterLoeser(m, Basis(g), faktor, hoechstens) : WirbelgitterLoeser(m, g);
    const auto a = l.Anstieg();
    if (!a.fehler.empty()) return a.fehler;
    werte[i] = a.werte;
    groesse[i] = l.Groesse();
    e.mittlTiefe = l.MittlTiefe();
    e.mittlTiefeVorderkante = l.MittlTiefeVorderkante();
    if (m.leitwerk) {
      const double v = m.vWinkelLeitwerk * std::numbers::pi / 180;
      // cos(90 degrees) is not exactly 0 in floating point.
      const double c = m.vWinkelLeitwerk == 90 ? 0 : std::cos(v);
      e.leitwerkFlaeche = l.LeitwerkFlaeche();
      e.leitwerkFlaecheFlach = l.LeitwerkFlaeche() * c * c;
      e.ente = m.abstand < 0;
    }
    return std::string();
  };
  // The finest lattice first: when it is too large, nothing is solved.
  for (int i = anzahl - 1; i >= 0; --i) {
    const std::string fehler =
        loesen(i, extrapoliert ? kFaktoren[i] : 0, WirbelgitterLoeser::kGroessteUnbekannte);
    if (!fehler.empty()) {
      e.fehler = fehler;
      return e;
    }
  }
  if (extrapoliert) {
    const double d1 = werte[1].neutralpunkt - werte[0].neutralpunkt;
    const double d2 = werte[2].neutralpunkt - werte[1].neutralpunkt;
    if (!(d1 * d2 > 0)) {
      // Not monotone: the finer three, when they stay small (a lattice beyond the limit is not
      // built, and the coarse three then stand).
      const auto grob = werte;
      const auto grobGroesse = groesse;
      werte[0] = werte[2];
      groesse[0] = groesse[2];
      bool feiner = true;
      for (int i = 2; i >= 1 && feiner; --i)
        feiner = loesen(i, kFeinereFaktoren[i], FeinereGrenze(m)).empty();
      if (!feiner) {
        werte = grob;
        groesse = grobGroesse;
      }
      e.feinereGitter = feiner;
    }
  }
  e.grob = groesse[0];
  e.mitte = groesse[anzahl / 2];
  e.fein = groesse[anzahl - 1];
  e.werte = werte[anzahl - 1];
  e.gitterWerte = {werte[0], werte[anzahl / 2], werte[anzahl - 1]};
  if (extrapoliert) {
    const double kleinste = KleinsteOrdnung(m.fluegel);
    const Grenzwert np = Hochrechnen(
        {werte[0].neutralpunkt, werte[1].neutralpunkt, werte[2].neutralpunkt}, kleinste);
    e.ordnung = np.ordnung;
    e.hochgerechnet = np.ordnung > 0;
    e.ordnungGemessen = np.gemessen;
    if (e.hochgerechnet) {
      auto r = [&](auto feld) {
        return Hochrechnen({feld(werte[0]), feld(werte[1]), feld(werte[2])}, kleinste).wert;
      };
      e.werte.neutralpunkt = np.wert;
      e.werte.anstiegModell = r([](const WirbelgitterWerte& w) { return w.anstiegModell; });
      e.werte.anstiegFluegel = r([](const WirbelgitterWerte& w) { return w.anstiegFluegel; });
      if (m.leitwerk) {
        e.werte.anstiegLeitwerk = r([](const auto& w) { return *w.anstiegLeitwerk; });
        e.werte.abwindGradient = r([](const auto& w) { return *w.abwindGradient; });
        e.werte.aufwindFluegel = r([](const auto& w) { return *w.aufwindFluegel; });
        e.werte.anteilLeitwerk = r([](const auto& w) { return *w.anteilLeitwerk; });
      }
      // The load centres with the neutral point's own weights: NeutralpunktBeiWirkungsgrad()
      // at eta = 0 is then the wing's centre, at eta = 1 the neutral point.
      e.werte.lastmitteFluegel =
          MitOrdnung(werte[1].lastmitteFluegel, werte[2].lastmitteFluegel, np.ordnung);
      if (werte[1].lastmitteLeitwerk && werte[2].lastmitteLeitwerk)
        e.werte.lastmitteLeitwerk =
            MitOrdnung(*werte[1].lastmitteLeitwerk, *werte[2].lastmitteLeitwerk, np.ordnung);
    }
  }
  e.werte.neutralpunktProzent =
      (e.werte.neutralpunkt - e.mittlTiefeVorderkante) / e.mittlTiefe * 100;
  if (!Endlich(e.werte)) {
    e.fehler = kNichtLoesbar;
    e.werte = {};
    return e;
  }
  e.verfahren = Verfahren(e, anzahl, m.leitwerk.has_value());
  return e;
}

}  // namespace

WirbelgitterErgebnis Wirbelgitter(const WirbelgitterModell& modell) {
  return Rechnen(modell, true);
}

WirbelgitterErgebnis WirbelgitterEinzeln(const WirbelgitterModell& modell) {
  return Rechnen(modell, false);
}

std::optional<double> NeutralpunktBeiWirkungsgrad(const WirbelgitterErgebnis& e, double eta) {
  if (!e.Ok() || !e.werte.anteilLeitwerk || !std::isfinite(eta) || eta < 0) return std::nullopt;
  auto gitter = [eta](const WirbelgitterWerte& w) {
    const double lw = w.anstiegFluegel, lt = w.anteilLeitwerk.value_or(0);
    // A tail without lift increment has no load centre and adds nothing.
    if (!w.lastmitteLeitwerk) return w.lastmitteFluegel;
    // Only a tail that loses lift with the angle of attack, scaled beyond 1, can get here.
    if (!(lw + eta * lt > 0)) return std::numeric_limits<double>::quiet_NaN();
    return (lw * w.lastmitteFluegel + eta * lt * *w.lastmitteLeitwerk) / (lw + eta * lt);
  };
  const double fein = gitter(e.gitterWerte[2]);
  const double np = e.hochgerechnet ? MitOrdnung(gitter(e.gitterWerte[1]), fein, e.ordnung) : fein;
  if (!std::isfinite(np)) return std::nullopt;
  return np;
}

std::vector<GitterGroesse> WirbelgitterGroessen(const WirbelgitterModell& modell) {
  const Gitterteilung& g = modell.gitter;
  std::vector<GitterGroesse> gitter;
  if (g.spannweise < 1 || g.spannweise > WirbelgitterLoeser::kGroessteTeilungSpannweise ||
      g.tiefe < 1 || g.tiefe > WirbelgitterLoeser::kGroessteTeilungTiefe)
    return gitter;
  for (int faktor : kFaktoren)
    gitter.push_back(WirbelgitterLoeser::GroesseVorab(modell, Basis(g), faktor));
  if (gitter.back().unbekannte == 0 ||
      gitter.back().unbekannte > WirbelgitterLoeser::kGroessteUnbekannte)
    return {};
  // The finer three share the finest of these; the other two are built only within their limit,
  // the finest first.
  const GitterGroesse fein =
      WirbelgitterLoeser::GroesseVorab(modell, Basis(g), kFeinereFaktoren[2]);
  if (fein.unbekannte <= FeinereGrenze(modell)) {
    gitter.push_back(WirbelgitterLoeser::GroesseVorab(modell, Basis(g), kFeinereFaktoren[1]));
    gitter.push_back(fein);
  }
  return gitter;
}

}  // namespace tarolin
