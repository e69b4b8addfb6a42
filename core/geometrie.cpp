#include "core/geometrie.h"

#include <array>

namespace tarolin {

namespace {

Real Quadrat(Real x) {
  return x * x;
}

}  // namespace

void Geometrie(Zustand& z) {
  Ergebnis& e = z.ergebnis;
  const bool fluegel = z.Durchgang == 1;
  float& flaeche = fluegel ? e.FlaecheF : e.FlaecheHLW;
  float& streckung = fluegel ? e.StreckungF : e.StreckungHLW;
  float& mittlTiefe = fluegel ? e.MittlTiefeF : e.MittlTiefeHLW;
  float& np = fluegel ? e.NPF : e.NPHLW;

  e.FlaechenSumme = 0;
  float integralTiefe = 0;   // mm³: integral of chord² over the half span
  float integralMoment = 0;  // mm³: integral of chord × quarter-chord position
  flaeche = streckung = mittlTiefe = np = 0;

  const int n = z.AnzahlTrapeze;
  const auto& b = z.Spannweite;
  const auto& c = z.Profiltiefe;
  const auto& p = z.Pfeilung;
  std::array<float, 5> deltaTiefe{}, deltaSpannweite{}, deltaPfeilung{}, tiefenSumme{};
  for (int i = 0; i < n; ++i) {
    deltaTiefe[i] = Speichern(Real(c[i + 1]) - c[i]);
    deltaPfeilung[i] = Speichern(Real(p[i + 1]) - p[i]);
    deltaSpannweite[i] = Speichern(Real(b[i + 1]) - b[i]);
    tiefenSumme[i] = Speichern(Real(c[i + 1]) + c[i]);
  }

  // Spans are full spans, so this is the area of both halves.
  for (int i = 0; i < n; ++i)
    e.FlaechenSumme = Speichern(Real(tiefenSumme[i]) * deltaSpannweite[i] / 2 + e.FlaechenSumme);

  streckung = Speichern(Div(Real(b[n]) * b[n], e.FlaechenSumme));
  flaeche = Speichern(Real(e.FlaechenSumme) / 10000);

  // Within panel i the chord is c(b) = (c_i - k b_i) + k b; integrate c² over y = b/2.
  for (int i = 0; i < n; ++i) {
    const Real k = Div(deltaTiefe[i], deltaSpannweite[i]);
    const float a = Speichern(Real(c[i]) * c[i] + (k * b[i]) * (k * b[i] - 2 * Real(c[i])));
    const float bb = Speichern((4 * Div(deltaTiefe[i], deltaSpannweite[i])) * (c[i] - k * b[i]));
    const float cc = Speichern(Div(Real(deltaTiefe[i]) * deltaTiefe[i] * 4,
                                   Real(deltaSpannweite[i]) * deltaSpannweite[i]));
    integralTiefe =
        Speichern((Real(b[i + 1]) - b[i]) * (Real(a) / 2) + integralTiefe +
                  (Quadrat(b[i + 1]) - Quadrat(b[i])) * (Real(bb) / 8) +
                  (Quadrat(b[i + 1]) * b[i + 1] - Quadrat(b[i]) * b[i]) * (Real(cc) / 24));
  }
  mittlTiefe = Speichern(Div(2 * Real(integralTiefe), e.FlaechenSumme));

  // The quarter-chord line x25(b) = p(b) + c(b)/4 is linear in each panel; the neutral point
  // is the chord-weighted mean of x25 over the half span.
  for (int i = 0; i < n; ++i) {
    const Real k = Div(deltaTiefe[i], deltaSpannweite[i]);
    const Real kp = Div(deltaPfeilung[i], deltaSpannweite[i]);
    const float d = Speichern((p[i] - kp * b[i] + Real(c[i]) / 4) - k * (Real(b[i]) / 4));
    const float ee = Speichern(2 * Div(deltaPfeilung[i], deltaSpannweite[i]) + k / 2);
    const float f = Speichern((c[i] - k * b[i]) * d);
    const float g =
        Speichern((c[i] - k * b[i]) * ee + Div(2 * Real(d) * deltaTiefe[i], deltaSpannweite[i]));
    const float h = Speichern(Div(2 * Real(ee) * deltaTiefe[i], deltaSpannweite[i]));
    integralMoment =
        Speichern((Real(b[i + 1]) - b[i]) * (Real(f) / 2) + integralMoment +
                  (Quadrat(b[i + 1]) - Quadrat(b[i])) * (Real(g) / 8) +
                  (Quadrat(b[i + 1]) * b[i + 1] - Quadrat(b[i]) * b[i]) * (Real(h) / 24));
  }
  np = Speichern(Div(2 * Real(integralMoment), e.FlaechenSumme));
}

}  // namespace tarolin
