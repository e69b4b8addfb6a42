#include "aero/wirbelgitter.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarolin {
namespace {

// Inputs beyond a kilometre are typing errors; the lattice would still solve, but nothing a
// model builder can mean.
constexpr double kGroessterWert = 1e6;
// Narrowest trapezoid and smallest chord sum of a trapezoid, mm.
constexpr double kKleinsteBreite = 1e-3;
constexpr std::size_t kGroessteStationenzahl = 200;
constexpr int kGroessteTeilungSpannweise = 400;
constexpr int kGroessteTeilungTiefe = 32;
// Unknowns of the refined lattice; keeps the dense solve of odd inputs (many stations, a fine
// division) to about a second on a slow machine.
constexpr int kGroessteUnbekannte = 1600;
// Root kink of a quarter-chord line (change of its slope dx/dy, twice the slope) from which the
// Richardson order is 1: a sweep of 10 degrees.
const double kVollerKnick = 2 * std::tan(10 * std::numbers::pi / 180);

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

// Upward velocity at p induced by the straight vortex a -> b of unit circulation. Points closer
// to the vortex line than the core radius get nothing (they only occur on the line's extension).
double AufwaertsSegment(const Vektor& p, const Vektor& a, const Vektor& b, double kern2) {
  const Vektor r1 = p - a, r2 = p - b, r0 = b - a;
  const Vektor c = Kreuz(r1, r2);
  const double c2 = Skalarprodukt(c, c);
  const double l2 = Skalarprodukt(r0, r0);
  const double n1 = std::sqrt(Skalarprodukt(r1, r1)), n2 = std::sqrt(Skalarprodukt(r2, r2));
  if (c2 <= kern2 * l2 || n1 == 0 || n2 == 0) return 0;
  const double k =
      (Skalarprodukt(r0, r1) / n1 - Skalarprodukt(r0, r2) / n2) / (4 * std::numbers::pi * c2);
  return c.z * k;
}

// Upward velocity at p induced by the vortex from a to infinity along +x, unit circulation.
double AufwaertsHalbgerade(const Vektor& p, const Vektor& a, double kern2) {
  const Vektor r = p - a;
  const double c2 = r.y * r.y + r.z * r.z;  // |x cross r|^2
  if (c2 <= kern2) return 0;
  const double n = std::sqrt(Skalarprodukt(r, r));
  return r.y * (1 + r.x / n) / (4 * std::numbers::pi * c2);
}

// Horseshoe: from infinity to a, bound a -> b, b to infinity. With a left of b (a.y < b.y) a
// positive circulation lifts.
double Hufeisen(const Vektor& p, const Vektor& a, const Vektor& b, double kern2) {
  return AufwaertsSegment(p, a, b, kern2) - AufwaertsHalbgerade(p, a, kern2) +
         AufwaertsHalbgerade(p, b, kern2);
}

Vektor Gespiegelt(const Vektor& v) {
  return {v.x, -v.y, v.z};
}

struct Panel {
  Vektor a, b, kontrolle;
  double breite = 0;   // strip width, mm
  double flaeche = 0;  // panel area, mm^2
  bool leitwerk = false;
};

// Leading edge and chord of a surface at half-span position y, linear within each trapezoid.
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
  if (s.size() < 2) return name + ": Es fehlen Stationen (mindestens Wurzel und Endrippe).";
  if (s.size() > kGroessteStationenzahl)
    return name + ": Zu viele Stationen (höchstens " + std::to_string(kGroessteStationenzahl) +
           ").";
  for (const auto& st : s) {
    if (!Zulaessig(st.spannweite) || !Zulaessig(st.tiefe) || !Zulaessig(st.versatz))
      return name + ": Ein Eingabewert ist zu groß oder keine Zahl.";
  }
  if (s.front().spannweite != 0) return name + ": Die Wurzel muss bei Spannweite 0 liegen.";
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].tiefe < 0) return name + ": Eine Profiltiefe ist negativ.";
    if (i == 0) continue;
    if (s[i].spannweite - s[i - 1].spannweite < kKleinsteBreite)
      return name +
             ": Ein Trapez hat keine Breite (die Spannweite muss von Station zu Station "
             "zunehmen).";
    if (s[i].tiefe + s[i - 1].tiefe < kKleinsteBreite)
      return name + ": Ein Trapez hat keine Fläche (Profiltiefe null).";
  }
  return {};
}

// Parameter range t in [0, 1] where f0 + (f1 - f0) t > grenze, as [lo, hi]; empty if lo > hi.
std::pair<double, double> Positiv(double f0, double f1, double grenze) {
  const bool p0 = f0 > grenze, p1 = f1 > grenze;
  if (p0 && p1) return {0, 1};
  if (!p0 && !p1) return {1, 0};
  const double t = (grenze - f0) / (f1 - f0);
  return p0 ? std::pair{0.0, t} : std::pair{t, 1.0};
}

// Whether the tail's outline shares area with the wing's in plan view. Both edges are linear
// between neighbouring breakpoints of the shared grid, so each interval is decided exactly.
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

struct MittlereTiefe {
  double tiefe = 0;
  double vorderkante = 0;
};
// Exact span integrals over the trapezoids: chord-weighted mean chord and leading edge. The
// solver stands alone, so it computes its own; the tests pin it to the calculation run's.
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
  return {tiefe2 / flaeche, moment / flaeche};
}

double Flaeche(const WirbelFlaeche& f) {
  double s = 0;
  for (std::size_t i = 1; i < f.stationen.size(); ++i)
    s += (f.stationen[i].spannweite - f.stationen[i - 1].spannweite) *
         (f.stationen[i].tiefe + f.stationen[i - 1].tiefe) / 2;
  return s;
}

// Breakpoints of the shared spanwise grid: every station of both surfaces, half-span values.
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

// Strips per interval of the coarse lattice: the share of its width, at least two.
std::vector<int> StreifenJeIntervall(const std::vector<double>& knoten, int spannweise) {
  const double s = knoten.back();
  std::vector<int> n;
  for (std::size_t i = 0; i + 1 < knoten.size(); ++i) {
    const double anteil = spannweise * (knoten[i + 1] - knoten[i]) / s;
    n.push_back(std::max(2, static_cast<int>(std::ceil(anteil - 1e-9))));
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

// Unknowns of a lattice before it is built.
long long Unbekannte(const WirbelgitterModell& m, const std::vector<double>& knoten,
                     const std::vector<int>& streifen, int tiefe) {
  long long n = 0;
  for (const WirbelFlaeche* f : {&m.fluegel, m.leitwerk ? &*m.leitwerk : nullptr}) {
    if (!f) continue;
    const std::size_t k = Intervalle(*f, knoten);
    for (std::size_t i = 0; i < k; ++i) n += streifen[i];
  }
  return n * tiefe * (m.ohneSymmetrie ? 2 : 1);
}

void FlaecheBelegen(const WirbelFlaeche& f, double dx, double z, bool leitwerk,
                    const std::vector<double>& knoten, const std::vector<int>& streifen, int tiefe,
                    bool gleichverteilt, std::vector<Panel>& panels, int& anzahlStreifen) {
  auto teilung = [&](double t) {
    return gleichverteilt ? t : (1 - std::cos(std::numbers::pi * t)) / 2;
  };
  const std::size_t intervalle = Intervalle(f, knoten);
  for (std::size_t i = 0; i < intervalle; ++i) {
    const double ya = knoten[i], l = knoten[i + 1] - knoten[i];
    const int n = streifen[i];
    for (int k = 0; k < n; ++k) {
      const double y0 = ya + l * teilung(double(k) / n);
      const double y1 = ya + l * teilung(double(k + 1) / n);
      const double ym = ya + l * teilung((k + 0.5) / n);
      const Schnitt s0 = SchnittBei(f, y0), s1 = SchnittBei(f, y1), sm = SchnittBei(f, ym);
      ++anzahlStreifen;
      for (int j = 0; j < tiefe; ++j) {
        Panel p;
        p.a = {dx + s0.vorderkante + (j + 0.25) / tiefe * s0.tiefe, y0, z};
        p.b = {dx + s1.vorderkante + (j + 0.25) / tiefe * s1.tiefe, y1, z};
        p.kontrolle = {dx + sm.vorderkante + (j + 0.75) / tiefe * sm.tiefe, ym, z};
        p.breite = y1 - y0;
        p.flaeche = (y1 - y0) * (s0.tiefe + s1.tiefe) / 2 / tiefe;
        p.leitwerk = leitwerk;
        panels.push_back(p);
      }
    }
  }
}

struct Loesung {
  std::string fehler;
  WirbelgitterWerte werte;
  GitterGroesse groesse;
};

const char* const kNichtLoesbar =
    "Das Wirbelgitter ist für diesen Grundriss nicht lösbar (entartete Geometrie).";

Loesung Loesen(const WirbelgitterModell& m, const std::vector<double>& knoten,
               const std::vector<int>& streifen, int tiefe) {
  Loesung l;
  std::vector<Panel> panels;
  FlaecheBelegen(m.fluegel, 0, 0, false, knoten, streifen, tiefe, m.gleichverteilt, panels,
                 l.groesse.streifenFluegel);
  if (m.leitwerk)
    FlaecheBelegen(*m.leitwerk, m.abstand, m.leitwerksHoehe, true, knoten, streifen, tiefe,
                   m.gleichverteilt, panels, l.groesse.streifenLeitwerk);
  l.groesse.tiefe = tiefe;
  const int haelften = m.ohneSymmetrie ? 1 : 2;
  if (m.ohneSymmetrie) {
    // The left half as unknowns of their own; its bound legs run left to right as well.
    const std::size_t rechts = panels.size();
    for (std::size_t i = 0; i < rechts; ++i) {
      Panel p = panels[i];
      p.a = Gespiegelt(panels[i].b);
      p.b = Gespiegelt(panels[i].a);
      p.kontrolle = Gespiegelt(panels[i].kontrolle);
      panels.push_back(p);
    }
  }
  const int n = static_cast<int>(panels.size());
  l.groesse.unbekannte = n;

  const double laenge = std::max(knoten.back(), 1.0);
  const double kern2 = (1e-9 * laenge) * (1e-9 * laenge);
  Eigen::MatrixXd einfluss(n, n);
  for (int j = 0; j < n; ++j) {
    const Panel& q = panels[j];
    const Vektor a2 = Gespiegelt(q.b), b2 = Gespiegelt(q.a);
    for (int i = 0; i < n; ++i) {
      const Vektor& p = panels[i].kontrolle;
      double w = Hufeisen(p, q.a, q.b, kern2);
      if (!m.ohneSymmetrie) w += Hufeisen(p, a2, b2, kern2);
      einfluss(i, j) = w;
    }
  }
  // Unit flow along x at an angle of attack of one radian (linearised): the induced upward
  // velocity must cancel the normal component 1 at every control point.
  const Eigen::PartialPivLU<Eigen::MatrixXd> lu(einfluss);
  const Eigen::VectorXd gamma = lu.solve(Eigen::VectorXd::Constant(n, -1.0));

  double auftriebF = 0, auftriebL = 0, moment = 0;
  for (int j = 0; j < n; ++j) {
    const double f = gamma[j] * panels[j].breite;
    (panels[j].leitwerk ? auftriebL : auftriebF) += f;
    moment += f * (panels[j].a.x + panels[j].b.x) / 2;
  }
  const double gesamt = auftriebF + auftriebL;
  if (!std::isfinite(gesamt) || !std::isfinite(moment) || !(auftriebF > 0) || !(gesamt > 0)) {
    l.fehler = kNichtLoesbar;
    return l;
  }
  // Lift per unit dynamic pressure is 2 * Gamma * width for unit flow; both halves.
  const double flaecheF = Flaeche(m.fluegel);
  l.werte.anstiegFluegel = 2 * haelften * auftriebF / flaecheF;
  l.werte.anstiegModell = 2 * haelften * gesamt / flaecheF;
  l.werte.neutralpunkt = moment / gesamt;
  if (m.leitwerk) {
    l.werte.anstiegLeitwerk = 2 * haelften * auftriebL / Flaeche(*m.leitwerk);
    double summe = 0, gewicht = 0;
    for (int i = 0; i < n; ++i) {
      if (!panels[i].leitwerk) continue;
      double w = 0;
      for (int j = 0; j < n; ++j)
        if (!panels[j].leitwerk) w += einfluss(i, j) * gamma[j];
      summe += -w * panels[i].flaeche;
      gewicht += panels[i].flaeche;
    }
    l.werte.abwindGradient = summe / gewicht;
  }
  return l;
}

bool Endlich(const WirbelgitterWerte& w) {
  return std::isfinite(w.anstiegModell) && std::isfinite(w.anstiegFluegel) &&
         std::isfinite(w.anstiegLeitwerk.value_or(0)) && std::isfinite(w.neutralpunkt) &&
         std::isfinite(w.neutralpunktProzent) && std::isfinite(w.abwindGradient.value_or(0));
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

// Checks the input and sets up the shared grid; an empty message means the lattice can be built.
std::string Vorbereiten(const WirbelgitterModell& m, WirbelgitterErgebnis& e,
                        std::vector<double>& knoten) {
  if (auto f = FlaechePruefen(m.fluegel, "Flügel"); !f.empty()) return f;
  if (m.leitwerk) {
    if (auto f = FlaechePruefen(*m.leitwerk, "Höhenleitwerk"); !f.empty()) return f;
    if (!Zulaessig(m.abstand)) return "Der Abstand ist zu groß oder keine Zahl.";
    if (!Zulaessig(m.leitwerksHoehe)) return "Die Leitwerkshöhe ist zu groß oder keine Zahl.";
  }
  if (m.gitter.spannweise < 1 || m.gitter.spannweise > kGroessteTeilungSpannweise ||
      m.gitter.tiefe < 1 || m.gitter.tiefe > kGroessteTeilungTiefe)
    return "Die Teilung des Wirbelgitters ist ungültig.";
  const MittlereTiefe mt = MittlereTiefeVon(m.fluegel);
  e.mittlTiefe = mt.tiefe;
  e.mittlTiefeVorderkante = mt.vorderkante;
  knoten = Knoten(m);
  // A tail in the wing's plane on top of the wing would put control points onto vortex lines.
  if (m.leitwerk && std::abs(m.leitwerksHoehe) < 0.01 * mt.tiefe &&
      Ueberdeckt(m, knoten, 1e-9 * knoten.back()))
    return "Das Höhenleitwerk überdeckt im Grundriss den Flügel. Für das Wirbelgitter muss es "
           "dann über oder unter der Flügelebene liegen: bitte eine Leitwerkshöhe angeben.";
  return {};
}

WirbelgitterErgebnis Rechnen(const WirbelgitterModell& m, bool extrapoliert) {
  WirbelgitterErgebnis e;
  std::vector<double> knoten;
  e.fehler = Vorbereiten(m, e, knoten);
  if (!e.fehler.empty()) return e;
  const std::vector<int> streifen = StreifenJeIntervall(knoten, m.gitter.spannweise);
  const int stufe = extrapoliert ? 2 : 1;
  if (Unbekannte(m, knoten, streifen, m.gitter.tiefe) * stufe * stufe > kGroessteUnbekannte) {
    e.fehler = "Das Wirbelgitter wäre zu groß (zu viele Stationen oder zu feine Teilung).";
    return e;
  }
  const Loesung grob = Loesen(m, knoten, streifen, m.gitter.tiefe);
  if (!grob.fehler.empty()) {
    e.fehler = grob.fehler;
    return e;
  }
  e.grob = e.fein = grob.groesse;
  e.werte = grob.werte;
  if (extrapoliert) {
    std::vector<int> doppelt = streifen;
    for (int& s : doppelt) s *= 2;
    const Loesung fein = Loesen(m, knoten, doppelt, 2 * m.gitter.tiefe);
    if (!fein.fehler.empty()) {
      e.fehler = fein.fehler;
      return e;
    }
    e.fein = fein.groesse;
    const auto& g = grob.werte;
    const auto& f = fein.werte;
    const double p = e.ordnung = FehlerOrdnung(m);
    e.werte.anstiegModell = Richardson(g.anstiegModell, f.anstiegModell, p);
    e.werte.anstiegFluegel = Richardson(g.anstiegFluegel, f.anstiegFluegel, p);
    e.werte.neutralpunkt = Richardson(g.neutralpunkt, f.neutralpunkt, p);
    if (m.leitwerk) {
      e.werte.anstiegLeitwerk = Richardson(*g.anstiegLeitwerk, *f.anstiegLeitwerk, p);
      e.werte.abwindGradient = Richardson(*g.abwindGradient, *f.abwindGradient, p);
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
