// Convergence study of the lattice neutral point: random planforms of gliders (one to four wing
// trapezoids, straight or swept, tails of one or two trapezoids at several heights) and flying
// wings (straight and swept), each solved as the program does (aero/wirbelgitter.h) and compared
// with a reference. Prints the deviations in % of the wing's mean chord and the worst planform.
//
//   aero_konvergenz [count] [seed] [reference]    (defaults 300, 1, "doppelt")
//
// Reference "doppelt": the program's own result with the division doubled, i.e. from three
// lattices with four times as many panels each (twice as many strips and chordwise panels).
// Reference "vierfach": one lattice four times finer than the finest the program uses, in both
// directions (sixteen times the panels; slow, seconds per planform). A single lattice still
// lags its limit where the root is swept, so against it an extrapolated result shows part of
// the reference's own error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "aero/wirbelgitter.h"
#include "aero/wirbelgitter_loeser.h"

namespace {

using tarolin::WirbelFlaeche;
using tarolin::WirbelgitterModell;

class Zufall {
 public:
  explicit Zufall(unsigned saat) : rng_(saat) {}
  double Zahl(double von, double bis) { return std::uniform_real_distribution<>(von, bis)(rng_); }
  int Ganz(int von, int bis) { return std::uniform_int_distribution<>(von, bis)(rng_); }

 private:
  std::mt19937 rng_;
};

// A surface of `anzahl` trapezoids: half span, root chord, tip chord as a share of the root's,
// leading-edge sweep in degrees (each trapezoid its own, around the given one).
WirbelFlaeche Flaeche(Zufall& z, int anzahl, double halbspannweite, double wurzel,
                      double zuspitzung, double pfeilung) {
  std::vector<double> anteile;
  double summe = 0;
  for (int i = 0; i < anzahl; ++i) summe += anteile.emplace_back(z.Zahl(0.1, 1));
  WirbelFlaeche f;
  f.stationen.push_back({0, wurzel, 0});
  double y = 0, versatz = 0;
  for (int i = 0; i < anzahl; ++i) {
    const double breite = halbspannweite * anteile[i] / summe;
    y += breite;
    const double winkel = std::clamp(pfeilung + z.Zahl(-5, 5), -10.0, 50.0);
    versatz += breite * std::tan(winkel * std::numbers::pi / 180);
    const double t = y / halbspannweite;
    const double tiefe = wurzel * (1 - (1 - zuspitzung) * t) * z.Zahl(0.95, 1.05);
    f.stationen.push_back({2 * y, tiefe, versatz});
  }
  return f;
}

struct Fall {
  std::string art;
  WirbelgitterModell modell;
};

Fall Zufallsmodell(Zufall& z) {
  Fall f;
  WirbelgitterModell& m = f.modell;
  const int art = z.Ganz(0, 9);
  const double halb = z.Zahl(500, 2000);
  const double wurzel = z.Zahl(0.08, 0.2) * halb;
  if (art < 6) {
    const bool gepfeilt = art >= 4;
    const double pfeil = gepfeilt ? z.Zahl(5, 25) : z.Zahl(-2, 4);
    m.fluegel = Flaeche(z, z.Ganz(1, 4), halb, wurzel, z.Zahl(0.4, 1), pfeil);
    const double lHalb = halb * z.Zahl(0.18, 0.35);
    m.leitwerk =
        Flaeche(z, z.Ganz(1, 2), lHalb, wurzel * z.Zahl(0.5, 0.9), z.Zahl(0.5, 1), z.Zahl(0, 25));
    m.abstand = wurzel * z.Zahl(2.5, 5);
    const double hoehen[] = {0, 0.02, 0.05, 0.1, 0.2, 0.5, 1.5};
    m.leitwerksHoehe = hoehen[z.Ganz(0, 6)] * wurzel * z.Zahl(0.8, 1.2);
    f.art = gepfeilt ? "glider, swept" : "glider";
  } else {
    const bool gepfeilt = art >= 7;
    m.fluegel = Flaeche(z, z.Ganz(1, 4), halb, wurzel * 1.3, z.Zahl(0.3, 0.9),
                        gepfeilt ? z.Zahl(15, 40) : z.Zahl(-2, 5));
    f.art = gepfeilt ? "flying wing, swept" : "flying wing";
  }
  return f;
}

void Ausgeben(const WirbelgitterModell& m) {
  auto flaeche = [](const char* name, const WirbelFlaeche& f) {
    std::printf("  %s:", name);
    for (const auto& s : f.stationen)
      std::printf(" (%.1f, %.1f, %.1f)", s.spannweite, s.tiefe, s.versatz);
    std::printf("\n");
  };
  flaeche("wing", m.fluegel);
  if (m.leitwerk) {
    flaeche("tail", *m.leitwerk);
    std::printf("  distance %.1f, height %.1f\n", m.abstand, m.leitwerksHoehe);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int anzahl = argc > 1 ? std::atoi(argv[1]) : 300;
  Zufall z(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u);
  const bool vierfach = argc > 3 && std::string(argv[3]) == "vierfach";
  std::vector<double> abweichung, feinste;
  double schlimmste = -1;
  int hochgerechnet = 0;
  for (int n = 0; n < anzahl; ++n) {
    const Fall f = Zufallsmodell(z);
    const tarolin::WirbelgitterErgebnis e = tarolin::Wirbelgitter(f.modell);
    // The finest lattice of the result is four times the base (half the model's division).
    const tarolin::Gitterteilung basis{(f.modell.gitter.spannweise + 1) / 2,
                                       (f.modell.gitter.tiefe + 1) / 2, 1};
    const tarolin::WirbelgitterLoeser fein(f.modell, basis, 4);
    double np = 0;
    int unbekannte = 0;
    std::string fehler;
    if (vierfach) {
      const tarolin::WirbelgitterLoeser referenz(f.modell, basis, 16, 100000);
      np = referenz.Anstieg().werte.neutralpunkt;
      unbekannte = referenz.Groesse().unbekannte;
      fehler = referenz.Fehler();
    } else {
      tarolin::WirbelgitterModell doppelt = f.modell;
      doppelt.gitter = {2 * f.modell.gitter.spannweise, 2 * f.modell.gitter.tiefe};
      const tarolin::WirbelgitterErgebnis r = tarolin::Wirbelgitter(doppelt);
      np = r.werte.neutralpunkt;
      unbekannte = r.fein.unbekannte;
      fehler = r.fehler;
    }
    if (!e.Ok() || !fehler.empty()) {
      std::printf("%3d %s: %s\n", n, f.art.c_str(), e.Ok() ? fehler.c_str() : e.fehler.c_str());
      continue;
    }
    const double d = 100 * (e.werte.neutralpunkt - np) / e.mittlTiefe;
    const double dFein = 100 * (fein.Anstieg().werte.neutralpunkt - np) / e.mittlTiefe;
    abweichung.push_back(std::abs(d));
    feinste.push_back(std::abs(dFein));
    hochgerechnet += e.hochgerechnet;
    std::printf("%3d %-19s %3d unknowns, order %.2f: %+.4f %% (finest lattice %+.4f %%)\n", n,
                f.art.c_str(), unbekannte, e.ordnung, d, dFein);
    if (std::abs(d) > schlimmste) {
      schlimmste = std::abs(d);
      Ausgeben(f.modell);
    }
    std::fflush(stdout);
  }
  auto zeigen = [](const char* name, std::vector<double> v) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    std::printf(
        "%s: median %.4f %%, 95 %% %.4f %%, worst %.4f %%, over 0.1 %%: %d\n", name,
        v[v.size() / 2], v[v.size() * 95 / 100], v.back(),
        static_cast<int>(std::count_if(v.begin(), v.end(), [](double x) { return x > 0.1; })));
  };
  std::printf("%zu planforms, %d extrapolated\n", abweichung.size(), hochgerechnet);
  zeigen("result against the reference", abweichung);
  zeigen("finest lattice alone", feinste);
}
