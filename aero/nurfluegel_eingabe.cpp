/*
 * Checks a flying wing's input and gives its airfoil values and twist at any half-span position.
 * NurfluegelEingabePruefen checks the stations' shape first and then passes on to
 * NurfluegelWertePruefen, which checks only the values, so both report the first fault they meet.
 * ProfilBei blends root and tip linearly over the whole half span, while SchraenkungBei uses
 * LageBei to find the trapezoid and blends between its two stations.
 */
#include "aero/nurfluegel_eingabe.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/texte.h"

namespace tarolin {
namespace {

// Where y lies among the stations: the trapezoid i-1 .. i and the fraction t within it.
struct Lage {
  std::size_t i = 1;
  double t = 0;
};
// Needs at least two stations. Example: half spans 0, 400 and 1000 with y = 700 give i = 2 and t =
// 0.5. A y beyond the tip keeps the last trapezoid with t clamped to 1.
Lage LageBei(const WirbelFlaeche& f, double y) {
  const auto& s = f.stationen;
  Lage l;
  while (l.i + 1 < s.size() && s[l.i].spannweite / 2 < y) ++l.i;
  const double ya = s[l.i - 1].spannweite / 2, yb = s[l.i].spannweite / 2;
  // A trapezoid of zero width gives t = 0 rather than a division by zero.
  l.t = yb > ya ? std::clamp((y - ya) / (yb - ya), 0.0, 1.0) : 0.0;
  return l;
}

}  // namespace

std::string NurfluegelEingabePruefen(const NurfluegelEingabe& e) {
  const auto& s = e.fluegel.stationen;
  if (s.size() < 2)
    return QT_TRANSLATE_NOOP("Tarolin", "Der Flügel braucht mindestens Wurzel und Endrippe.");
  for (const auto& st : s)
    if (!std::isfinite(st.spannweite) || !std::isfinite(st.tiefe) || !std::isfinite(st.versatz))
      return QT_TRANSLATE_NOOP("Tarolin", "Eine Station des Flügels ist keine Zahl.");
  if (!(s.back().spannweite > 0))
    return QT_TRANSLATE_NOOP("Tarolin", "Der Flügel hat keine Spannweite.");
  if (!(s.front().tiefe > 0))
    return QT_TRANSLATE_NOOP("Tarolin", "Die Wurzel des Flügels hat keine Profiltiefe.");
  // An empty list is accepted and means no twist.
  if (!e.schraenkung.empty() && e.schraenkung.size() != s.size())
    return QT_TRANSLATE_NOOP("Tarolin", "Für jede Station des Flügels braucht es eine Schränkung.");
  return NurfluegelWertePruefen(e);
}

std::string NurfluegelWertePruefen(const NurfluegelEingabe& e) {
  // Every cm0 is checked before any zero-lift angle, so the order of the loops decides which fault
  // is reported.
  const std::pair<const Profilwerte&, std::string_view> profile[] = {{e.innen, kInnen},
                                                                     {e.aussen, kAussen}};
  for (const auto& [profil, teil] : profile)
    if (auto f = ZusatzPruefen(kMomentenbeiwertGrenze, profil.cm0, teil); !f.empty()) return f;
  for (const auto& [profil, teil] : profile)
    if (auto f = ZusatzPruefen(kNullauftriebswinkelGrenze, profil.a0, teil); !f.empty()) return f;
  if (auto f = ZusatzPruefen(kAuftriebsbeiwertGrenze, e.auftriebsbeiwert); !f.empty()) return f;
  if (auto f = ZusatzPruefen(kStabilitaetsmassGrenze, e.stabilitaetsmass); !f.empty()) return f;
  // The station's index names the field at fault, and the root's entry is checked as well.
  for (std::size_t i = 0; i < e.schraenkung.size(); ++i)
    if (auto f = ZusatzPruefen(kSchraenkungGrenze, e.schraenkung[i], std::to_string(i)); !f.empty())
      return f;
  return {};
}

Profilwerte ProfilBei(const NurfluegelEingabe& e, double y) {
  const double halb = e.fluegel.stationen.back().spannweite / 2;
  // A y beyond the tip clamps to the tip's values. Half of halb gives t = 0.5, midway between root
  // and tip.
  const double t = halb > 0 ? std::clamp(y / halb, 0.0, 1.0) : 0.0;
  return {e.innen.cm0 + t * (e.aussen.cm0 - e.innen.cm0),
          e.innen.a0 + t * (e.aussen.a0 - e.innen.a0)};
}

std::string SchraenkungGrenzeText() {
  return GrenzText(kSchraenkungGrenze.groesste) + std::string(kSchraenkungGrenze.einheit);
}

double SchraenkungBei(const NurfluegelEingabe& e, double y) {
  // A list that does not match the stations gives an untwisted wing.
  if (e.schraenkung.size() != e.fluegel.stationen.size() || e.schraenkung.size() < 2) return 0;
  const Lage l = LageBei(e.fluegel, y);
  // The root's twist is 0 by definition, whatever the field holds.
  const double a = l.i == 1 ? 0.0 : e.schraenkung[l.i - 1];
  return a + l.t * (e.schraenkung[l.i] - a);
}

}  // namespace tarolin
