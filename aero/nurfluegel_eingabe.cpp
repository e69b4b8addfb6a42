#include "aero/nurfluegel_eingabe.h"

#include <algorithm>
#include <cmath>

namespace tarolin {
namespace {

bool Innerhalb(double v, double grenze) {
  return std::isfinite(v) && std::abs(v) <= grenze;
}

std::string Grad(double v) {
  return std::to_string(static_cast<int>(v)) + "°";
}

// Where y lies among the stations: the trapezoid i-1 .. i and the fraction t within it.
struct Lage {
  std::size_t i = 1;
  double t = 0;
};
Lage LageBei(const WirbelFlaeche& f, double y) {
  const auto& s = f.stationen;
  Lage l;
  while (l.i + 1 < s.size() && s[l.i].spannweite / 2 < y) ++l.i;
  const double ya = s[l.i - 1].spannweite / 2, yb = s[l.i].spannweite / 2;
  l.t = yb > ya ? std::clamp((y - ya) / (yb - ya), 0.0, 1.0) : 0.0;
  return l;
}

}  // namespace

std::string NurfluegelEingabePruefen(const NurfluegelEingabe& e) {
  const auto& s = e.fluegel.stationen;
  if (s.size() < 2) return "Der Flügel braucht mindestens Wurzel und Endrippe.";
  for (const auto& st : s)
    if (!std::isfinite(st.spannweite) || !std::isfinite(st.tiefe) || !std::isfinite(st.versatz))
      return "Eine Station des Flügels ist keine Zahl.";
  if (!(s.back().spannweite > 0)) return "Der Flügel hat keine Spannweite.";
  if (!(s.front().tiefe > 0)) return "Die Wurzel des Flügels hat keine Profiltiefe.";
  if (!e.schraenkung.empty() && e.schraenkung.size() != s.size())
    return "Für jede Station des Flügels braucht es eine Schränkung.";
  return NurfluegelWertePruefen(e);
}

std::string NurfluegelWertePruefen(const NurfluegelEingabe& e) {
  if (!Innerhalb(e.innen.cm0, kGroessterMomentenbeiwert) ||
      !Innerhalb(e.aussen.cm0, kGroessterMomentenbeiwert))
    return "Der Momentenbeiwert cm0 muss zwischen -0.5 und 0.5 liegen.";
  if (!Innerhalb(e.innen.a0, kGroessterNullauftriebswinkel) ||
      !Innerhalb(e.aussen.a0, kGroessterNullauftriebswinkel))
    return "Der Nullauftriebswinkel a0 muss zwischen " + Grad(-kGroessterNullauftriebswinkel) +
           " und " + Grad(kGroessterNullauftriebswinkel) + " liegen.";
  if (!std::isfinite(e.auftriebsbeiwert) || !(e.auftriebsbeiwert > 0) ||
      e.auftriebsbeiwert > kGroessterAuftriebsbeiwert)
    return "Der Auftriebsbeiwert muss größer als 0 und höchstens 2 sein.";
  if (!std::isfinite(e.stabilitaetsmass) || e.stabilitaetsmass < 0 ||
      e.stabilitaetsmass > kGroesstesStabilitaetsmass)
    return "Das Stabilitätsmaß muss zwischen 0 und 50 % liegen.";
  for (double w : e.schraenkung)
    if (!Innerhalb(w, kGroessteSchraenkung))
      return "Die Schränkung einer Station muss zwischen " + Grad(-kGroessteSchraenkung) + " und " +
             Grad(kGroessteSchraenkung) + " liegen.";
  return {};
}

Profilwerte ProfilBei(const NurfluegelEingabe& e, double y) {
  const double halb = e.fluegel.stationen.back().spannweite / 2;
  const double t = halb > 0 ? std::clamp(y / halb, 0.0, 1.0) : 0.0;
  return {e.innen.cm0 + t * (e.aussen.cm0 - e.innen.cm0),
          e.innen.a0 + t * (e.aussen.a0 - e.innen.a0)};
}

double SchraenkungBei(const NurfluegelEingabe& e, double y) {
  if (e.schraenkung.size() != e.fluegel.stationen.size() || e.schraenkung.size() < 2) return 0;
  const Lage l = LageBei(e.fluegel, y);
  // The root's twist is 0 by definition, whatever the field holds.
  const double a = l.i == 1 ? 0.0 : e.schraenkung[l.i - 1];
  return a + l.t * (e.schraenkung[l.i] - a);
}

}  // namespace tarolin
