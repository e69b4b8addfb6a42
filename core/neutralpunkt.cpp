/*
 * Computes the lever arm and the tailed model's three neutral points from the surfaces' geometry
 * already in z.ergebnis. HebelarmBerechnen must run first, because all three methods read
 * e.Hebelarm. Each intermediate value passes through Speichern into a float before the next step
 * uses it.
 */
#include "core/neutralpunkt.h"

namespace tarolin {

namespace {

Real Quadrat(Real x) {
  return x * x;
}

}  // namespace

void HebelarmBerechnen(Zustand& z) {
  Ergebnis& e = z.ergebnis;
  // The tail's neutral point lies NPHLW behind its root leading edge, which is at Abstand.
  e.Hebelarm = Speichern((Real(z.Abstand) - e.NPF) + e.NPHLW);
}

Real AbwindBeiwert(float hebelVerh) {
  // Piecewise linear in x: 1.65 from 1.6 up, 1.8 at 1.0, 2.85 at 0.4; x = 0.5 gives 4.05 - 1.5 =
  // 2.55. Below 0.2, and for NaN, where every comparison fails, the result is 1.65.
  const Real x = hebelVerh;
  if (x >= 1.6L) return 1.65L;
  if (x >= 1.0L) return 2.05L - 0.25L * x;
  if (x >= 0.6L) return 2.92L - 1.12L * x;
  if (x >= 0.4L) return 4.05L - 3 * x;
  if (x >= 0.2L) return 6.15L - 8.25L * x;
  return 1.65L;
}

void Schenk(Zustand& z) {
  const Ergebnis& e = z.ergebnis;
  const float flaechenVerh = Speichern(Div(e.FlaecheF, e.FlaecheHLW));
  const float streckungsVerh = Speichern(
      Div(Div((Real(e.StreckungHLW) + 2) * e.StreckungF, e.StreckungHLW), Real(e.StreckungF) + 2));
  // The ratio is capped at 1, so only a tail wider than the wing shrinks the downwash term.
  const float spannVerh =
      e.SpannweiteF >= e.SpannweiteHLW ? 1.0f : Speichern(Div(e.SpannweiteF, e.SpannweiteHLW));
  const float hebelVerh = Speichern(Div(2 * Real(e.Hebelarm), e.SpannweiteF));
  const float abwindBeiwert = Speichern(AbwindBeiwert(hebelVerh));
  const float abwindSchenk =
      Speichern(1 - Div(1, 0.5L * e.StreckungF + 1) * spannVerh * abwindBeiwert);
  z.NPSchenk = Speichern(
      Div(e.Hebelarm, Div(Real(flaechenVerh) * streckungsVerh, abwindSchenk) + 1) + e.NPF);
}

void Altenkirch(Zustand& z) {
  const Ergebnis& e = z.ergebnis;
  const float abwindGradient = Speichern(Div(4, Real(e.StreckungF) + 2));
  const float anstiegF = Speichern(Div(6.28L * e.StreckungF, Real(e.StreckungF) + 2));
  const float leitwerksVolumen =
      Speichern(Div(Real(e.FlaecheHLW) * e.Hebelarm, Real(e.FlaecheF) * e.MittlTiefeF));
  const float leitwerksAnteil = Speichern(Div(-0.9L * leitwerksVolumen * e.StreckungHLW * 3.14L,
                                              Wurzel(Quadrat(Real(e.StreckungHLW) / 2) + 1) + 1));
  const float npRelativ =
      Speichern(0.25L - Div(leitwerksAnteil, anstiegF) * (1 - Real(abwindGradient)));
  // npRelativ counts in mean chords with 0.25 at NPF, so subtracting 0.25 chord places the result
  // relative to NPF. A positive tail volume makes leitwerksAnteil negative and moves the point
  // aft.
  z.NPAltenkirch = Speichern((-0.25L * e.MittlTiefeF + Real(npRelativ) * e.MittlTiefeF) + e.NPF);
}

void Russow(Zustand& z) {
  const Ergebnis& e = z.ergebnis;
  const float wurzelF = Speichern(Wurzel(Real(e.StreckungF) * e.StreckungF / 4 + 1));
  const float wurzelHLW = Speichern(Wurzel(Real(e.StreckungHLW) * e.StreckungHLW / 4 + 1));
  const float anstiegRussowF = Speichern(Div(3.14L * e.StreckungF, Real(wurzelF) + 1));
  const float anstiegRussowHLW = Speichern(Div(3.14L * e.StreckungHLW, Real(wurzelHLW) + 1));
  const Real q = Div(2 * Real(e.Hebelarm), e.SpannweiteF);  // not the stored HebelVerh
  const float abwindRussow =
      Speichern(Div((2 * Real(wurzelF) - 2) - Div(0.5L, q * q), 2 * Real(wurzelF) + 2));
  const float anstiegGesamt =
      Speichern(Div(e.FlaecheHLW, e.FlaecheF) * anstiegRussowHLW * abwindRussow + anstiegRussowF);
  z.NPRussow = Speichern((Div(e.FlaecheHLW, e.FlaecheF) * e.Hebelarm) *
                             Div(anstiegRussowHLW, anstiegGesamt) * abwindRussow +
                         e.NPF);
}

}  // namespace tarolin
