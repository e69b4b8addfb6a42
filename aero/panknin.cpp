/*
 * Reduces a planform to a straight tapered equivalent wing and applies Panknin's twist formula to
 * it. Panknin checks the input, builds the equivalent wing, and refuses a wing without area or
 * sweep. It then computes both twists and clears them whenever they exceed the limit, so a result
 * either has figures or has fehler.
 */
#include "aero/panknin.h"

#include <cmath>
#include <numbers>

#include "core/texte.h"

namespace tarolin {

ErsatzFluegel ErsatzFluegelVon(const WirbelFlaeche& f) {
  const auto& s = f.stationen;
  ErsatzFluegel w;
  if (s.size() < 2) return w;
  w.wurzeltiefe = s.front().tiefe;
  w.endtiefe = s.back().tiefe;
  // Half span and quarter-chord offset are measured between the root and tip stations only, so any
  // kinks in between are ignored.
  const double halb = (s.back().spannweite - s.front().spannweite) / 2;
  const double rueck =
      s.back().versatz + s.back().tiefe / 4 - s.front().versatz - s.front().tiefe / 4;
  // atan2 keeps the sign, so backward sweep is positive. Example: 100 mm back over 1000 mm gives
  // about 5.7 degrees.
  w.pfeilung = std::atan2(rueck, halb) * 180 / std::numbers::pi;
  double flaeche = 0;
  // The trapezoid rule over full spans gives the whole wing's area.
  for (std::size_t i = 1; i < s.size(); ++i)
    flaeche += (s[i].spannweite - s[i - 1].spannweite) * (s[i].tiefe + s[i - 1].tiefe) / 2;
  const double b = s.back().spannweite;
  w.streckung = flaeche > 0 ? b * b / flaeche : 0;
  return w;
}

PankninErgebnis Panknin(const NurfluegelEingabe& e) {
  PankninErgebnis r;
  NurfluegelEingabe ohneSchraenkung = e;
  // The twists are dropped before the check, since they are not read, so a twist list that does
  // not match the stations cannot refuse the formula.
  ohneSchraenkung.schraenkung.clear();
  r.fehler = NurfluegelEingabePruefen(ohneSchraenkung);
  if (!r.Ok()) return r;
  r.ersatz = ErsatzFluegelVon(e.fluegel);
  r.mehrereTrapeze = e.fluegel.stationen.size() > 2;
  const ErsatzFluegel& w = r.ersatz;
  if (!(w.streckung > 0) || !std::isfinite(w.streckung)) {
    r.fehler = QT_TRANSLATE_NOOP("Tarolin", "Der Flügel hat keine Fläche.");
    return r;
  }
  if (std::abs(w.pfeilung) < kKleinstePankninPfeilung) {
    r.fehler = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Für einen ungepfeilten Flügel gibt Panknins Formel keinen Wert: sie teilt durch die "
        "Pfeilung, und ohne Pfeilung trimmt Schränkung nicht.");
    return r;
  }
  const double lambda = w.endtiefe / w.wurzeltiefe;
  // Example: lambda = 0.5 gives 4.25 / 7, about 0.607. The root chord is positive by the check
  // above.
  r.k1 = (3 + 2 * lambda + lambda * lambda) / (4 * (1 + lambda + lambda * lambda));
  const double k2 = 1 - r.k1;
  const double moment =
      r.k1 * e.innen.cm0 + k2 * e.aussen.cm0 - e.auftriebsbeiwert * e.stabilitaetsmass / 100;
  // Fitted constants of the formula: 1.4e-5 per degree of sweep and the exponent 1.43 of the
  // aspect ratio.
  const double nenner = 1.4e-5 * std::pow(w.streckung, 1.43) * w.pfeilung;
  r.aerodynamischeSchraenkung = moment / nenner;
  r.geometrischeSchraenkung = r.aerodynamischeSchraenkung + e.aussen.a0 - e.innen.a0;
  // The aerodynamic twist may reach twice the limit, but the geometric twist only the limit
  // itself.
  if (!std::isfinite(r.geometrischeSchraenkung) ||
      std::abs(r.geometrischeSchraenkung) > kSchraenkungGrenze.groesste ||
      std::abs(r.aerodynamischeSchraenkung) > 2 * kSchraenkungGrenze.groesste) {
    r.fehler = Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Panknins Formel ergibt für diesen Flügel mehr als %1 Schränkung: zu "
                          "wenig Pfeilung oder Streckung für diesen Auftriebsbeiwert und dieses "
                          "Stabilitätsmaß."),
        {SchraenkungGrenzeText()});
    r.aerodynamischeSchraenkung = r.geometrischeSchraenkung = 0;
  }
  return r;
}

}  // namespace tarolin
