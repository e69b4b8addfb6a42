#include "aero/wirbelgitter_loeser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "aero/gemischte_zerlegung.h"
#include "core/modell_zusatz.h"
#include "core/texte.h"

namespace tarolin {
namespace {

// Inputs beyond a kilometre are typing errors; the lattice would still solve, but nothing a
// model builder can mean.
constexpr double kGroessterWert = 1e6;
// Narrowest trapezoid and smallest chord sum of a trapezoid, mm.
constexpr double kKleinsteBreite = 1e-3;
constexpr std::size_t kGroessteStationenzahl = 200;
constexpr int kGroessteTeilungSpannweise = WirbelgitterLoeser::kGroessteTeilungSpannweise;
constexpr int kGroessteTeilungTiefe = WirbelgitterLoeser::kGroessteTeilungTiefe;
constexpr double kGrad = std::numbers::pi / 180;

struct Vektor {
  double x = 0, y = 0, z = 0;
};
Vektor operator-(const Vektor& a, const Vektor& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Skalarprodukt(const Vektor& a, const Vektor& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vektor Kreuz(const Vektor& a, const Vektor& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Velocity at p normal to (0, ny, nz) induced by the straight vortex a -> b of unit circulation.
// Points closer to the vortex line than the core radius get nothing (they only occur on the
// line's extension).
double NormalSegment(const Vektor& p, const Vektor& a, const Vektor& b, double ny, double nz,
                     double kern2) {
  const Vektor r1 = p - a, r2 = p - b, r0 = b - a;
  const Vektor c = Kreuz(r1, r2);
  const double c2 = Skalarprodukt(c, c);
  const double l2 = Skalarprodukt(r0, r0);
  const double n1 = std::sqrt(Skalarprodukt(r1, r1)), n2 = std::sqrt(Skalarprodukt(r2, r2));
  if (c2 <= kern2 * l2 || n1 == 0 || n2 == 0) return 0;
  const double k =
      (Skalarprodukt(r0, r1) / n1 - Skalarprodukt(r0, r2) / n2) / (4 * std::numbers::pi * c2);
  return c.y * k * ny + c.z * k * nz;
}

// The same for the vortex from a to infinity along +x, whose velocity is (0, -r.z, r.y) times
// (1 + r.x / |r|) / (4 pi c2).
double NormalHalbgerade(const Vektor& p, const Vektor& a, double ny, double nz, double kern2) {
  const Vektor r = p - a;
  const double c2 = r.y * r.y + r.z * r.z;  // |x cross r|^2
  if (c2 <= kern2) return 0;
  const double n = std::sqrt(Skalarprodukt(r, r));
  return (-r.z * ny + r.y * nz) * (1 + r.x / n) / (4 * std::numbers::pi * c2);
}

// Horseshoe: from infinity to a, bound a -> b, b to infinity. With a left of b a positive
// circulation lifts.
double Hufeisen(const Vektor& p, const Vektor& a, const Vektor& b, double ny, double nz,
                double kern2) {
  return NormalSegment(p, a, b, ny, nz, kern2) - NormalHalbgerade(p, a, ny, nz, kern2) +
         NormalHalbgerade(p, b, ny, nz, kern2);
}

Vektor Gespiegelt(const Vektor& v) {
  return {v.x, -v.y, v.z};
}

// Leading edge and chord of a surface at the position s along its half span, linear within each
// trapezoid.
struct Schnitt {
  double vorderkante = 0;
  double tiefe = 0;
};
Schnitt SchnittBei(const WirbelFlaeche& f, double y) {
  const auto& s = f.stationen;
  std::size_t i = 1;
  while (i + 1 < s.size() && s[i].spannweite / 2 < y) ++i;
  const double ya = s[i - 1].spannweite / 2, yb = s[i].spannweite / 2;
  const double t = std::clamp((y - ya) / (yb - ya), 0.0, 1.0);
  return {s[i - 1].versatz + t * (s[i].versatz - s[i - 1].versatz),
          s[i - 1].tiefe + t * (s[i].tiefe - s[i - 1].tiefe)};
}

double HalbeSpannweite(const WirbelFlaeche& f) {
  return f.stationen.back().spannweite / 2;
}

// A value the lattice can take: finite and within a kilometre.
bool Zulaessig(double v) {
  return std::isfinite(v) && std::abs(v) <= kGroessterWert;
}

std::string FlaechePruefen(const WirbelFlaeche& f, const std::string& name) {
  const auto& s = f.stationen;
  if (s.size() < 2)
    return Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin", "%1: Es fehlen Stationen (mindestens Wurzel und Endrippe)."),
        {name});
  if (s.size() > kGroessteStationenzahl)
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1: Zu viele Stationen (höchstens %2)."),
                     {name, std::to_string(kGroessteStationenzahl)});
  for (const auto& st : s) {
    if (!Zulaessig(st.spannweite) || !Zulaessig(st.tiefe) || !Zulaessig(st.versatz))
      return Einsetzen(
          QT_TRANSLATE_NOOP("Tarolin", "%1: Ein Eingabewert ist zu groß oder keine Zahl."), {name});
  }
  if (s.front().spannweite != 0)
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1: Die Wurzel muss bei Spannweite 0 liegen."),
                     {name});
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].tiefe < 0)
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1: Eine Profiltiefe ist negativ."), {name});
    if (i == 0) continue;
    if (s[i].spannweite - s[i - 1].spannweite < kKleinsteBreite)
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                         "%1: Ein Trapez hat keine Breite (die Spannweite muss "
                                         "von Station zu Station zunehmen)."),
                       {name});
    if (s[i].tiefe + s[i - 1].tiefe < kKleinsteBreite)
      return Einsetzen(
          QT_TRANSLATE_NOOP("Tarolin", "%1: Ein Trapez hat keine Fläche (Profiltiefe null)."),
          {name});
  }
  return {};
}

// The angles within the extras' limits (core/modell_zusatz.h), which keep them inside what the
// geometry below can take: dihedral within a right angle either way, a V angle from flat to
// upright.
static_assert(kVFormGrenze.kleinste >= -90 && kVFormGrenze.groesste <= 90);
static_assert(kVWinkelGrenze.kleinste >= 0 && kVWinkelGrenze.groesste <= 90);
std::string WinkelPruefen(const WirbelgitterModell& m) {
  for (std::size_t i = 0; i < m.vFormFluegel.size(); ++i)
    if (auto f = ZusatzPruefen(kVFormGrenze, m.vFormFluegel[i], std::to_string(i + 1)); !f.empty())
      return f;
  if (m.vFormFluegel.size() + 1 > std::max<std::size_t>(m.fluegel.stationen.size(), 2))
    return QT_TRANSLATE_NOOP("Tarolin",
                             "Es sind mehr V-Formen angegeben, als der Flügel Trapeze hat.");
  return ZusatzPruefen(kVWinkelGrenze, m.vWinkelLeitwerk);
}

// Parameter range t in [0, 1] where f0 + (f1 - f0) t > grenze, as [lo, hi]; empty if lo > hi.
std::pair<double, double> Positiv(double f0, double f1, double grenze) {
  const bool p0 = f0 > grenze, p1 = f1 > grenze;
  if (p0 && p1) return {0, 1};
  if (!p0 && !p1) return {1, 0};
  const double t = (grenze - f0) / (f1 - f0);
  return p0 ? std::pair{0.0, t} : std::pair{t, 1.0};
}

// Whether the tail's outline shares area with the wing's in plan view (spans along the
// surfaces). Both edges are linear between neighbouring breakpoints of the shared grid, so each
// interval is decided exactly.
bool Ueberdeckt(const WirbelgitterModell& m, const std::vector<double>& knoten, double grenze) {
  const double ende = std::min(HalbeSpannweite(m.fluegel), HalbeSpannweite(*m.leitwerk));
  for (std::size_t i = 0; i + 1 < knoten.size() && knoten[i + 1] <= ende + grenze; ++i) {
    const double ya = knoten[i], yb = knoten[i + 1];
    const Schnitt fa = SchnittBei(m.fluegel, ya), fb = SchnittBei(m.fluegel, yb);
    const Schnitt la = SchnittBei(*m.leitwerk, ya), lb = SchnittBei(*m.leitwerk, yb);
    // Wing trailing edge behind the tail's leading edge, and tail trailing edge behind the
    // wing's leading edge.
    const auto r1 = Positiv(fa.vorderkante + fa.tiefe - la.vorderkante - m.abstand,
                            fb.vorderkante + fb.tiefe - lb.vorderkante - m.abstand, grenze);
    const auto r2 = Positiv(la.vorderkante + m.abstand + la.tiefe - fa.vorderkante,
                            lb.vorderkante + m.abstand + lb.tiefe - fb.vorderkante, grenze);
    if (std::max(r1.first, r2.first) < std::min(r1.second, r2.second)) return true;
  }
  return false;
}

// Exact span integrals over the trapezoids: area, chord-weighted mean chord and leading edge.
struct MittlereTiefe {
  double flaeche = 0;
  double tiefe = 0;
  double vorderkante = 0;
};
MittlereTiefe MittlereTiefeVon(const WirbelFlaeche& f) {
  double flaeche = 0, tiefe2 = 0, moment = 0;
  for (std::size_t i = 1; i < f.stationen.size(); ++i) {
    const auto& p = f.stationen[i - 1];
    const auto& q = f.stationen[i];
    const double l = (q.spannweite - p.spannweite) / 2;
    flaeche += l * (p.tiefe + q.tiefe) / 2;
    tiefe2 += l * (p.tiefe * p.tiefe + p.tiefe * q.tiefe + q.tiefe * q.tiefe) / 3;
    moment += l *
              (2 * p.tiefe * p.versatz + p.tiefe * q.versatz + q.tiefe * p.versatz +
               2 * q.tiefe * q.versatz) /
              6;
  }
  return {2 * flaeche, tiefe2 / flaeche, moment / flaeche};
}

double Flaeche(const WirbelFlaeche& f) {
  double s = 0;
  for (std::size_t i = 1; i < f.stationen.size(); ++i)
    s += (f.stationen[i].spannweite - f.stationen[i - 1].spannweite) *
         (f.stationen[i].tiefe + f.stationen[i - 1].tiefe) / 2;
  return s;
}

// Breakpoints of the shared spanwise grid: every station of both surfaces, half spans along the
// surfaces.
std::vector<double> Knoten(const WirbelgitterModell& m) {
  std::vector<double> k;
  for (const auto& s : m.fluegel.stationen) k.push_back(s.spannweite / 2);
  if (m.leitwerk)
    for (const auto& s : m.leitwerk->stationen) k.push_back(s.spannweite / 2);
  std::sort(k.begin(), k.end());
  std::vector<double> ohneDoppelte;
  for (double y : k)
    if (ohneDoppelte.empty() || y - ohneDoppelte.back() > kKleinsteBreite / 4)
      ohneDoppelte.push_back(y);
  return ohneDoppelte;
}

// Strips per interval: the share of its width, at least `mindestens`.
std::vector<int> StreifenJeIntervall(const std::vector<double>& knoten, Gitterteilung t) {
  const double s = knoten.back();
  std::vector<int> n;
  for (std::size_t i = 0; i + 1 < knoten.size(); ++i) {
    const double anteil = t.spannweise * (knoten[i + 1] - knoten[i]) / s;
    n.push_back(std::max(t.mindestens, static_cast<int>(std::ceil(anteil - 1e-9))));
  }
  return n;
}

// Number of grid intervals that a surface spans, from the axis outwards.
std::size_t Intervalle(const WirbelFlaeche& f, const std::vector<double>& knoten) {
  const double ende = HalbeSpannweite(f) + kKleinsteBreite / 4;
  std::size_t i = 0;
  while (i + 1 < knoten.size() && knoten[i + 1] <= ende) ++i;
  return i;
}

// Where a surface's half span runs: the position along the surface s of each station, the
// angle of each trapezoid, and y, z of each station.
class Verlauf {
 public:
  Verlauf(const WirbelFlaeche& f, const std::vector<double>& winkelGrad, double z0) {
    double y = 0, z = z0;
    for (std::size_t i = 0; i < f.stationen.size(); ++i) {
      if (i > 0) {
        const double w = i - 1 < winkelGrad.size() ? winkelGrad[i - 1] * kGrad : 0;
        const double l = (f.stationen[i].spannweite - f.stationen[i - 1].spannweite) / 2;
        // Exact 0 and 90 degrees keep flat surfaces bit for bit and fins truly vertical.
        const double c = w == 0 ? 1 : std::abs(w) == std::numbers::pi / 2 ? 0 : std::cos(w);
        y += l * c;
        z += l * (w == 0 ? 0 : std::sin(w));
        winkel_.push_back(w);
        flach_.push_back(w == 0 && (flach_.empty() || flach_.back()));
      }
      s_.push_back(f.stationen[i].spannweite / 2);
      y_.push_back(y);
      z_.push_back(z);
    }
  }
  // The trapezoid holding the position s (ends included).
  std::size_t Trapez(double s) const {
    std::size_t i = 1;
    while (i + 1 < s_.size() && s_[i] < s) ++i;
    return i - 1;
  }
  Vektor Punkt(double s, double x) const {
    const std::size_t i = Trapez(s);
    // Flat from the root: y is the position along the surface itself.
    if (flach_[i]) return {x, s, z_[i]};
    const double t = (s - s_[i]) / (s_[i + 1] - s_[i]);
    return {x, y_[i] + t * (y_[i + 1] - y_[i]), z_[i] + t * (z_[i + 1] - z_[i])};
  }
  double Winkel(double s) const { return winkel_[Trapez(s)]; }

 private:
  std::vector<double> s_, y_, z_, winkel_;
  std::vector<bool> flach_;
};

// Why the lattice of `teilung` refined by `faktor` cannot be built for the model, or nothing.
std::string Pruefen(const WirbelgitterModell& m, Gitterteilung teilung, int faktor) {
  if (auto f = FlaechePruefen(m.fluegel, QT_TRANSLATE_NOOP("Tarolin", "Flügel")); !f.empty())
    return f;
  if (m.leitwerk) {
    if (auto f = FlaechePruefen(*m.leitwerk, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk"));
        !f.empty())
      return f;
    if (!Zulaessig(m.abstand))
      return QT_TRANSLATE_NOOP("Tarolin", "Der Abstand ist zu groß oder keine Zahl.");
    if (auto f = ZusatzPruefen(kLeitwerksHoeheGrenze, m.leitwerksHoehe); !f.empty()) return f;
  }
  if (auto f = WinkelPruefen(m); !f.empty()) return f;
  if (teilung.spannweise < 1 || teilung.spannweise > kGroessteTeilungSpannweise ||
      teilung.tiefe < 1 || teilung.tiefe > kGroessteTeilungTiefe || teilung.mindestens < 1 ||
      teilung.mindestens > kGroessteTeilungSpannweise || faktor < 1 ||
      faktor > kGroessteTeilungSpannweise)
    return QT_TRANSLATE_NOOP("Tarolin", "Die Teilung des Wirbelgitters ist ungültig.");
  // A tail in the wing's plane on top of the wing would put control points onto vortex lines.
  const std::vector<double> knoten = Knoten(m);
  if (m.leitwerk && std::abs(m.leitwerksHoehe) < 0.01 * MittlereTiefeVon(m.fluegel).tiefe &&
      Ueberdeckt(m, knoten, 1e-9 * knoten.back()))
    return QT_TRANSLATE_NOOP(
        "Tarolin",
        "Das Höhenleitwerk überdeckt im Grundriss den Flügel. Für das Wirbelgitter muss es "
        "dann über oder unter der Flügelebene liegen: bitte eine Leitwerkshöhe angeben.");
  return {};
}

// The strips of every interval of the shared grid `knoten` and the size of the lattice, for a
// model that Pruefen() accepts.
struct Zuschnitt {
  std::vector<int> jeIntervall;
  GitterGroesse groesse;
  long long unbekannte = 0;  // beyond int for absurd divisions of many stations
};
Zuschnitt Zuschneiden(const WirbelgitterModell& m, const std::vector<double>& knoten,
                      Gitterteilung teilung, int faktor) {
  Zuschnitt z;
  z.jeIntervall = StreifenJeIntervall(knoten, teilung);
  if (m.leitwerk) {
    // Over the tail's span, half the division across the tail alone at least: the tail's
    // downwash comes from the wing's trailing legs in front of it, which must not lie much
    // further apart than the tail above the wake.
    const std::vector<double> innen(knoten.begin(),
                                    knoten.begin() + Intervalle(*m.leitwerk, knoten) + 1);
    const std::vector<int> leitwerk = StreifenJeIntervall(
        innen, {(teilung.spannweise + 3) / 4, teilung.tiefe, teilung.mindestens});
    for (std::size_t i = 0; i < leitwerk.size(); ++i)
      z.jeIntervall[i] = std::max(z.jeIntervall[i], leitwerk[i]);
  }
  for (int& s : z.jeIntervall) s *= faktor;
  z.groesse.tiefe = teilung.tiefe * faktor;
  auto streifen = [&](const WirbelFlaeche& f) {
    long long n = 0;
    for (std::size_t i = 0; i < Intervalle(f, knoten); ++i) n += z.jeIntervall[i];
    return n;
  };
  const long long fluegel = streifen(m.fluegel);
  const long long leitwerk = m.leitwerk ? streifen(*m.leitwerk) : 0;
  z.unbekannte = (fluegel + leitwerk) * z.groesse.tiefe * (m.ohneSymmetrie ? 2 : 1);
  z.groesse.streifenFluegel = static_cast<int>(fluegel);
  z.groesse.streifenLeitwerk = static_cast<int>(leitwerk);
  z.groesse.unbekannte = static_cast<int>(std::min<long long>(z.unbekannte, INT_MAX));
  return z;
}

const char* const kNichtLoesbar = QT_TRANSLATE_NOOP(
    "Tarolin", "Das Wirbelgitter ist für diesen Grundriss nicht lösbar (entartete Geometrie).");

}  // namespace

GitterGroesse WirbelgitterLoeser::GroesseVorab(const WirbelgitterModell& m, Gitterteilung teilung,
                                               int faktor) {
  if (!Pruefen(m, teilung, faktor).empty()) return {};
  return Zuschneiden(m, Knoten(m), teilung, faktor).groesse;
}

WirbelgitterLoeser::WirbelgitterLoeser(const WirbelgitterModell& m, Gitterteilung teilung,
                                       int faktor, int hoechstens)
    : ohneSymmetrie_(m.ohneSymmetrie), mitLeitwerk_(m.leitwerk.has_value()) {
  if (auto f = Pruefen(m, teilung, faktor); !f.empty()) {
    fehler_ = f;
    return;
  }
  const MittlereTiefe mt = MittlereTiefeVon(m.fluegel);
  mittlTiefe_ = mt.tiefe;
  mittlTiefeVorderkante_ = mt.vorderkante;
  flaecheFluegel_ = Flaeche(m.fluegel);
  const std::vector<double> knoten = Knoten(m);

  // Size first: nothing is built for a lattice beyond the limit.
  const Zuschnitt zuschnitt = Zuschneiden(m, knoten, teilung, faktor);
  if (zuschnitt.unbekannte > hoechstens) {
    fehler_ = "Das Wirbelgitter wäre zu groß (zu viele Stationen oder zu feine Teilung).";
    return;
  }
  const Aufteilung aufteilung{knoten, zuschnitt.jeIntervall, zuschnitt.groesse.tiefe,
                              m.gleichverteilt};
  FlaecheBelegen(m.fluegel, m.vFormFluegel, 0, 0, false, aufteilung, groesse_.streifenFluegel);
  if (m.leitwerk) {
    flaecheLeitwerk_ = Flaeche(*m.leitwerk);
    const std::vector<double> vWinkel(m.leitwerk->stationen.size(), m.vWinkelLeitwerk);
    leitwerkFlach_ = m.vWinkelLeitwerk == 0;
    FlaecheBelegen(*m.leitwerk, vWinkel, m.leitwerksHoehe, m.abstand, true, aufteilung,
                   groesse_.streifenLeitwerk);
  }
  groesse_.tiefe = aufteilung.tiefe;
  if (m.ohneSymmetrie) LinkeHaelfteAnfuegen();
  const int n = static_cast<int>(panels_.size());
  groesse_.unbekannte = n;

  const double laenge = std::max(knoten.back(), 1.0);
  kern2_ = (1e-9 * laenge) * (1e-9 * laenge);
  einfluss_.resize(n, n);
  Einfluesse(!m.ohneSymmetrie, aufteilung.tiefe);
  SymmetrieebeneFesthalten();
  zerlegung_.emplace(einfluss_);
}

void WirbelgitterLoeser::FlaecheBelegen(const WirbelFlaeche& f,
                                        const std::vector<double>& winkelGrad, double z0, double dx,
                                        bool leitwerk, const Aufteilung& a, int& anzahl) {
  const Verlauf v(f, winkelGrad, z0);
  const std::vector<double>& knoten = a.knoten;
  const int tiefe = a.tiefe;
  auto teilungBei = [&](double t) {
    return a.gleichverteilt ? t : (1 - std::cos(std::numbers::pi * t)) / 2;
  };
  for (std::size_t i = 0; i < Intervalle(f, knoten); ++i) {
    const double sa = knoten[i], l = knoten[i + 1] - knoten[i];
    const int n = a.jeIntervall[i];
    for (int k = 0; k < n; ++k) {
      const double s0 = sa + l * teilungBei(double(k) / n);
      const double s1 = sa + l * teilungBei(double(k + 1) / n);
      const double sm = sa + l * teilungBei((k + 0.5) / n);
      const Schnitt q0 = SchnittBei(f, s0), q1 = SchnittBei(f, s1), qm = SchnittBei(f, sm);
      const double winkel = v.Winkel(sm);
      const Vektor p0 = v.Punkt(s0, 0), p1 = v.Punkt(s1, 0), pm = v.Punkt(sm, 0);
      WirbelStreifen st;
      st.leitwerk = leitwerk;
      st.y = pm.y;
      st.z = pm.z;
      st.breite = s1 - s0;
      st.breiteY = p1.y - p0.y;
      st.tiefe = qm.tiefe;
      st.vorderkante = dx + qm.vorderkante;
      st.neigung = winkel;
      for (int j = 0; j < tiefe; ++j) {
        Panel p;
        p.ax = dx + q0.vorderkante + (j + 0.25) / tiefe * q0.tiefe;
        p.ay = p0.y;
        p.az = p0.z;
        p.bx = dx + q1.vorderkante + (j + 0.25) / tiefe * q1.tiefe;
        p.by = p1.y;
        p.bz = p1.z;
        p.kx = dx + qm.vorderkante + (j + 0.75) / tiefe * qm.tiefe;
        p.ky = pm.y;
        p.kz = pm.z;
        p.ny = winkel == 0 ? 0 : -std::sin(winkel);
        p.nz = winkel == 0 ? 1 : std::cos(winkel);
        p.breiteY = st.breiteY;
        p.flaeche = (s1 - s0) * (q0.tiefe + q1.tiefe) / 2 / tiefe;
        p.streifen = static_cast<int>(streifen_.size());
        p.leitwerk = leitwerk;
        panels_.push_back(p);
      }
      streifen_.push_back(st);
      ++anzahl;
    }
  }
}

void WirbelgitterLoeser::LinkeHaelfteAnfuegen() {
  // The left half as unknowns of their own; its bound legs run left to right as well.
  const std::size_t rechts = panels_.size();
  for (std::size_t i = 0; i < rechts; ++i) {
    Panel p = panels_[i];
    p.ax = panels_[i].bx;
    p.ay = -panels_[i].by;
    p.az = panels_[i].bz;
    p.bx = panels_[i].ax;
    p.by = -panels_[i].ay;
    p.bz = panels_[i].az;
    p.ky = -panels_[i].ky;
    p.ny = -panels_[i].ny;
    panels_.push_back(p);
  }
}

void WirbelgitterLoeser::SymmetrieebeneFesthalten() {
  // Panels in the plane of symmetry (the halves of a tail at 90 degrees, which stand on each
  // other) carry no load in symmetric flow; their horseshoe and its image cancel, and their
  // circulation is held at zero.
  for (int i = 0; i < static_cast<int>(panels_.size()); ++i) {
    const Panel& p = panels_[i];
    if (p.ay != 0 || p.by != 0 || p.ky != 0) continue;
    einfluss_.row(i).setZero();
    einfluss_.col(i).setZero();
    einfluss_(i, i) = 1;
    panels_[i].inSymmetrieebene = true;
  }
}

namespace {

// The vectors from one corner point e of the lattice to every control point, their inverse
// lengths (0 for a control point on e) and the normal velocity that the trailing leg from e to
// infinity along +x induces there with unit circulation: (0, -r.z, r.y) (1 + r.x / |r|) /
// (4 pi (r.y^2 + r.z^2)), nothing closer to the leg than the core radius.
struct Ecke {
  std::vector<double> x, y, z, kehrwert, halbgerade;
};

struct Kontrollpunkte {
  std::vector<double> x, y, z, ny, nz;
};

// Building the influence matrix is most of a lattice's cost, and divisions and roots most of
// that: the loops below are flat and without branches so that the compiler runs them on vector
// registers, and where two quotients are needed they share one division (1/a and 1/b from
// 1/(a b)). On Linux the two loops are also compiled for AVX2 and chosen when the processor
// has it.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define TAROLIN_VEKTORISIERT __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define TAROLIN_VEKTORISIERT
#endif

// The loop of EckeBerechnen; the outputs are declared apart from everything else (restrict), or
// the compiler, unsure whether a store changes an input, would not vectorise it.
TAROLIN_VEKTORISIERT
void EckeSchleife(std::size_t n, const double* kx, const double* ky, const double* kz,
                  const double* ny, const double* nz, double ex, double ey, double ez, double kern2,
                  double* __restrict x, double* __restrict y, double* __restrict z,
                  double* __restrict kehrwert, double* __restrict halbgerade) {
  for (std::size_t i = 0; i < n; ++i) {
    const double rx = kx[i] - ex, ry = ky[i] - ey, rz = kz[i] - ez;
    const double c2 = ry * ry + rz * rz;
    const double l = std::sqrt(rx * rx + c2);
    const double lk = l > kern2 ? l : kern2;
    const double ck = c2 > kern2 ? c2 : kern2;
    const double beide = 1 / (lk * ck);
    const double kehr = (l > 0 ? 1.0 : 0.0) * ck * beide;
    const double frei = c2 > kern2 ? 1.0 : 0.0;
    x[i] = rx;
    y[i] = ry;
    z[i] = rz;
    kehrwert[i] = kehr;
    halbgerade[i] =
        frei * (-rz * ny[i] + ry * nz[i]) * (1 + rx * kehr) * lk * beide / (4 * std::numbers::pi);
  }
}

void EckeBerechnen(const Kontrollpunkte& k, double ex, double ey, double ez, double kern2,
                   Ecke& e) {
  const std::size_t n = k.x.size();
  e.x.resize(n);
  e.y.resize(n);
  e.z.resize(n);
  e.kehrwert.resize(n);
  e.halbgerade.resize(n);
  EckeSchleife(n, k.x.data(), k.y.data(), k.z.data(), k.ny.data(), k.nz.data(), ex, ey, ez, kern2,
               e.x.data(), e.y.data(), e.z.data(), e.kehrwert.data(), e.halbgerade.data());
}

// The bound leg p -> q at control point i: the numerator of its normal velocity and the squared
// distance term it is divided by (the core's where the point is closer to the line).
struct Gebunden {
  double zaehler, nenner;
};
[[gnu::always_inline]] inline Gebunden GebundenBei(const Ecke& p, const Ecke& q,
                                                   const Kontrollpunkte& k, double kern2,
                                                   std::size_t i) {
  const double r1x = p.x[i], r1y = p.y[i], r1z = p.z[i];
  const double r2x = q.x[i], r2y = q.y[i], r2z = q.z[i];
  const double r0x = r1x - r2x, r0y = r1y - r2y, r0z = r1z - r2z;  // q - p
  const double cx = r1y * r2z - r1z * r2y;
  const double cy = r1z * r2x - r1x * r2z;
  const double cz = r1x * r2y - r1y * r2x;
  const double c2 = cx * cx + cy * cy + cz * cz;
  const double grenze = kern2 * (r0x * r0x + r0y * r0y + r0z * r0z);
  const double frei = c2 > grenze ? 1.0 : 0.0;
  const double zaehler = frei * (cy * k.ny[i] + cz * k.nz[i]) *
                         ((r0x * r1x + r0y * r1y + r0z * r1z) * p.kehrwert[i] -
                          (r0x * r2x + r0y * r2y + r0z * r2z) * q.kehrwert[i]);
  return {zaehler, c2 > grenze ? c2 : grenze};
}

// Adds to w[i] the normal velocity at every control point i induced by the horseshoe a -> b of
// unit circulation (bound leg a -> b, trailing legs from both corners) and, when a2 is given, by
// the horseshoe a2 -> b2 as well (its mirror image). The bound leg gives nothing at a point
// closer to its line than the core radius; a control point on a corner falls under the core too.
TAROLIN_VEKTORISIERT
void HufeisenSpalte(const Ecke& a, const Ecke& b, const Ecke* a2, const Ecke* b2,
                    const Kontrollpunkte& k, double kern2, double* __restrict w) {
  const std::size_t n = k.x.size();
  const double* h1 = a.halbgerade.data();
  const double* h2 = b.halbgerade.data();
  if (!a2) {
    for (std::size_t i = 0; i < n; ++i) {
      const Gebunden g = GebundenBei(a, b, k, kern2, i);
      w[i] += g.zaehler / (4 * std::numbers::pi * g.nenner) - h1[i] + h2[i];
    }
    return;
  }
  const double* h3 = a2->halbgerade.data();
  const double* h4 = b2->halbgerade.data();
  for (std::size_t i = 0; i < n; ++i) {
    const Gebunden g = GebundenBei(a, b, k, kern2, i), s = GebundenBei(*a2, *b2, k, kern2, i);
    const double beide = 1 / (4 * std::numbers::pi * g.nenner * s.nenner);
    w[i] += (g.zaehler * s.nenner + s.zaehler * g.nenner) * beide - h1[i] + h2[i] - h3[i] + h4[i];
  }
}

}  // namespace

// Column j of the influence matrix is horseshoe j (and, for the symmetric solve, its mirror
// image) at every control point. Neighbouring strips of a surface share the corner where their
// bound legs meet, and with it a trailing leg: the columns are built row by row along the span,
// and each corner's vectors and trailing leg are computed once for all control points.
void WirbelgitterLoeser::Einfluesse(bool gespiegelt, int tiefe) {
  const int n = static_cast<int>(panels_.size());
  Kontrollpunkte k;
  for (const Panel& p : panels_) {
    k.x.push_back(p.kx);
    k.y.push_back(p.ky);
    k.z.push_back(p.kz);
    k.ny.push_back(p.ny);
    k.nz.push_back(p.nz);
  }
  Ecke a, b, a2, b2;
  for (int reihe = 0; reihe < tiefe; ++reihe) {
    for (int j = reihe; j < n; j += tiefe) {
      const Panel& q = panels_[j];
      const Panel* vorher = j >= tiefe ? &panels_[j - tiefe] : nullptr;
      const bool geteilt = vorher && vorher->leitwerk == q.leitwerk && vorher->bx == q.ax &&
                           vorher->by == q.ay && vorher->bz == q.az;
      // The outer corner of the strip before is this strip's inner corner; mirrored, the image
      // runs from b' to a', and b' is the image of the strip before's a'.
      if (geteilt) {
        std::swap(a, b);
        std::swap(b2, a2);
      } else {
        EckeBerechnen(k, q.ax, q.ay, q.az, kern2_, a);
        if (gespiegelt) EckeBerechnen(k, q.ax, -q.ay, q.az, kern2_, b2);
      }
      EckeBerechnen(k, q.bx, q.by, q.bz, kern2_, b);
      if (gespiegelt) EckeBerechnen(k, q.bx, -q.by, q.bz, kern2_, a2);
      double* spalte = einfluss_.col(j).data();
      std::fill(spalte, spalte + n, 0.0);
      HufeisenSpalte(a, b, gespiegelt ? &a2 : nullptr, gespiegelt ? &b2 : nullptr, k, kern2_,
                     spalte);
    }
  }
}

Eigen::VectorXd WirbelgitterLoeser::Zirkulation(double anstellwinkel,
                                                const std::vector<double>& einfall) const {
  // Linearised unit flow along x at the angle of attack: the induced velocity normal to each
  // panel must cancel the free stream's normal component, alpha cos(inclination) plus the
  // strip's own incidence.
  const int n = static_cast<int>(panels_.size());
  Eigen::VectorXd rechts(n);
  for (int i = 0; i < n; ++i) {
    const Panel& p = panels_[i];
    const double e = p.streifen < static_cast<int>(einfall.size()) ? einfall[p.streifen] : 0;
    rechts[i] = p.inSymmetrieebene ? 0 : -(anstellwinkel * p.nz + e);
  }
  // A residual of 1e-13 of the right-hand side leaves the circulations exact to far more
  // digits than any figure shows; where the mixed precision does not get there, the direct
  // solve in double precision does.
  if (auto x = zerlegung_->Loesen(einfluss_, rechts, 1e-13)) return *x;
  return einfluss_.partialPivLu().solve(rechts);
}

WirbelgitterLast WirbelgitterLoeser::Loesen(double anstellwinkel,
                                            const std::vector<double>& einfall,
                                            double bezugX) const {
  WirbelgitterLast last;
  if (!Ok()) return last;
  const Eigen::VectorXd gamma = Zirkulation(anstellwinkel, einfall);
  // Strips belong to the right half; a full solve adds the left half's panels to them too.
  const double jeHaelfte = ohneSymmetrie_ ? 0.5 : 1;
  last.auftrieb.assign(streifen_.size(), 0);
  last.beiwert.assign(streifen_.size(), 0);
  double fluegel = 0, leitwerk = 0, moment = 0;
  for (int j = 0; j < static_cast<int>(panels_.size()); ++j) {
    const Panel& p = panels_[j];
    // Lift per unit dynamic pressure is 2 Gamma times the projected width for unit flow.
    const double l = 2 * gamma[j] * p.breiteY;
    last.auftrieb[p.streifen] += jeHaelfte * l;
    last.beiwert[p.streifen] += jeHaelfte * 2 * gamma[j] / streifen_[p.streifen].tiefe;
    (p.leitwerk ? leitwerk : fluegel) += l;
    moment -= l * ((p.ax + p.bx) / 2 - bezugX);
  }
  // Both halves.
  const double k = 2 * jeHaelfte / flaecheFluegel_;
  last.auftriebsbeiwertFluegel = k * fluegel;
  last.auftriebsbeiwertLeitwerk = k * leitwerk;
  last.auftriebsbeiwert = k * (fluegel + leitwerk);
  last.momentenbeiwert = k * moment / mittlTiefe_;
  return last;
}

// Upward velocity at panel i's control point induced by horseshoe j (and its mirror image).
double WirbelgitterLoeser::Vertikal(int i, int j) const {
  const Panel& p = panels_[i];
  if (p.ny == 0 && p.nz == 1) return einfluss_(i, j);
  const Panel& q = panels_[j];
  const Vektor k{p.kx, p.ky, p.kz};
  const Vektor a{q.ax, q.ay, q.az}, b{q.bx, q.by, q.bz};
  double w = Hufeisen(k, a, b, 0, 1, kern2_);
  if (!ohneSymmetrie_) w += Hufeisen(k, Gespiegelt(b), Gespiegelt(a), 0, 1, kern2_);
  return w;
}

WirbelgitterLoeser::Ableitungen WirbelgitterLoeser::Anstieg() const {
  Ableitungen a;
  if (!Ok()) {
    a.fehler = fehler_;
    return a;
  }
  const Eigen::VectorXd gamma = Zirkulation(1, {});
  const int n = static_cast<int>(panels_.size());
  // The moment of each surface apart as well; the model's is summed as before, so that its
  // figures keep every digit.
  double auftriebF = 0, auftriebL = 0, moment = 0, momentF = 0, momentL = 0;
  for (int j = 0; j < n; ++j) {
    const double f = gamma[j] * panels_[j].breiteY;
    const double m = f * (panels_[j].ax + panels_[j].bx) / 2;
    (panels_[j].leitwerk ? auftriebL : auftriebF) += f;
    (panels_[j].leitwerk ? momentL : momentF) += m;
    moment += m;
  }
  const double gesamt = auftriebF + auftriebL;
  if (!std::isfinite(gesamt) || !std::isfinite(moment) || !(auftriebF > 0) || !(gesamt > 0)) {
    a.fehler = kNichtLoesbar;
    return a;
  }
  const int haelften = ohneSymmetrie_ ? 1 : 2;
  WirbelgitterWerte& w = a.werte;
  w.anstiegFluegel = 2 * haelften * auftriebF / flaecheFluegel_;
  w.anstiegModell = 2 * haelften * gesamt / flaecheFluegel_;
  w.neutralpunkt = moment / gesamt;
  w.neutralpunktProzent = (w.neutralpunkt - mittlTiefeVorderkante_) / mittlTiefe_ * 100;
  w.lastmitteFluegel = momentF / auftriebF;
  if (mitLeitwerk_) {
    w.anstiegLeitwerk = 2 * haelften * auftriebL / flaecheLeitwerk_;
    w.anteilLeitwerk = 2 * haelften * auftriebL / flaecheFluegel_;
    if (auftriebL != 0) w.lastmitteLeitwerk = momentL / auftriebL;
    // Mean vertical velocity that one surface induces at the other's control points, weighted
    // by the panel areas: downwash at the tail, upwash at the wing.
    auto mittel = [&](bool bei) {
      double summe = 0, gewicht = 0;
      for (int i = 0; i < n; ++i) {
        if (panels_[i].leitwerk != bei) continue;
        double v = 0;
        for (int j = 0; j < n; ++j)
          if (panels_[j].leitwerk == !bei) v += Vertikal(i, j) * gamma[j];
        summe += v * panels_[i].flaeche;
        gewicht += panels_[i].flaeche;
      }
      return summe / gewicht;
    };
    w.abwindGradient = -mittel(true);
    w.aufwindFluegel = mittel(false);
  }
  return a;
}

}  // namespace tarolin
