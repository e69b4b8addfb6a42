// The non-planar lattice: dihedral of the wing's trapezoids, V-tails and canards.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "aero/wirbelgitter.h"
#include "aero/wirbelgitter_loeser.h"
#include "wirbelgitter_modelle.h"

namespace tarolin {
namespace {

// Polyhedral glider with a V-tail: 3 and 8 degrees of dihedral, a 40 degree V.
WirbelgitterModell VLeitwerkModell() {
  WirbelgitterModell m = testing::ZweiTrapezGitter();
  m.vFormFluegel = {3, 8};
  m.vWinkelLeitwerk = 40;
  m.leitwerksHoehe = 30;
  return m;
}

WirbelgitterErgebnis Ok(const WirbelgitterModell& m) {
  const WirbelgitterErgebnis e = Wirbelgitter(m);
  EXPECT_TRUE(e.Ok()) << e.fehler;
  return e;
}

void ExpectGleich(const WirbelgitterErgebnis& a, const WirbelgitterErgebnis& b, double toleranz,
                  const char* name) {
  EXPECT_NEAR(a.werte.neutralpunkt, b.werte.neutralpunkt, toleranz * 1000) << name;
  EXPECT_NEAR(a.werte.anstiegModell, b.werte.anstiegModell, toleranz) << name;
  EXPECT_NEAR(a.werte.anstiegFluegel, b.werte.anstiegFluegel, toleranz) << name;
  EXPECT_NEAR(a.werte.anstiegLeitwerk.value_or(0), b.werte.anstiegLeitwerk.value_or(0), toleranz)
      << name;
  EXPECT_NEAR(a.werte.abwindGradient.value_or(0), b.werte.abwindGradient.value_or(0), toleranz)
      << name;
}

TEST(WirbelgitterVForm, AnglesCloseToZeroGiveTheFlatValues) {
  // Angles of 1e-9 degrees take the inclined geometry's path (sines, cosines and the normals of
  // every panel) and must land on the flat lattice's figures.
  const WirbelgitterModell flach = testing::ZweiTrapezGitter();
  WirbelgitterModell fast = flach;
  fast.vFormFluegel = {1e-9, 1e-9};
  fast.vWinkelLeitwerk = 1e-9;
  ExpectGleich(Ok(fast), Ok(flach), 1e-9, "1e-9 degrees");
  // Zeros given explicitly are no angles at all.
  WirbelgitterModell null = flach;
  null.vFormFluegel = {0, 0};
  const WirbelgitterErgebnis n = Ok(null), f = Ok(flach);
  EXPECT_EQ(n.werte.neutralpunkt, f.werte.neutralpunkt);
  EXPECT_EQ(*n.leitwerkFlaecheFlach, *n.leitwerkFlaeche);
}

TEST(WirbelgitterVForm, VerticalTailHalvesAddNothingToThePitchStability) {
  WirbelgitterModell m = testing::ZweiTrapezGitter();
  m.vWinkelLeitwerk = 90;
  const WirbelgitterErgebnis e = Ok(m);
  // The fin carries no load: the model's lift is the wing's.
  EXPECT_EQ(*e.werte.anstiegLeitwerk, 0);
  EXPECT_EQ(e.werte.anstiegModell, e.werte.anstiegFluegel);
  EXPECT_EQ(*e.leitwerkFlaecheFlach, 0);
  const WirbelgitterLoeser l(m, m.gitter);
  const WirbelgitterLast last = l.Loesen(0.1, {}, 0);
  for (std::size_t k = 0; k < last.auftrieb.size(); ++k) {
    if (l.Streifen()[k].leitwerk) {
      EXPECT_EQ(last.auftrieb[k], 0);
    }
  }
  // And the neutral point is the wing's own (whose lattice differs by the tail's stations).
  WirbelgitterModell allein = m;
  allein.leitwerk.reset();
  const WirbelgitterErgebnis a = Ok(allein);
  EXPECT_NEAR(e.werte.neutralpunkt, a.werte.neutralpunkt, 1e-5 * e.mittlTiefe);
  EXPECT_NEAR(e.werte.anstiegModell, a.werte.anstiegModell, 1e-5);
  // Raising the halves towards the vertical takes the tail's share away step by step.
  double vorher = Ok(testing::ZweiTrapezGitter()).werte.neutralpunkt;
  for (double v : {30.0, 60.0, 85.0}) {
    m.vWinkelLeitwerk = v;
    const double np = Ok(m).werte.neutralpunkt;
    EXPECT_LT(np, vorher) << v;
    EXPECT_GT(np, a.werte.neutralpunkt) << v;
    vorher = np;
  }
}

TEST(WirbelgitterVForm, DihedralReducesTheLiftSlopeByTheSquareOfItsCosine) {
  // Rectangular wing of aspect ratio 10.
  WirbelgitterModell m;
  m.fluegel = {{{0, 200, 0}, {2000, 200, 0}}};
  const double flach = Ok(m).werte.anstiegModell;
  for (double grad : {5.0, 10.0, 20.0}) {
    m.vFormFluegel = {grad};
    const double c = std::cos(grad * std::numbers::pi / 180);
    const WirbelgitterErgebnis e = Ok(m);
    EXPECT_NEAR(e.werte.anstiegModell, c * c * flach, 0.02 * c * c * flach) << grad;
    EXPECT_LT(e.werte.anstiegModell, flach) << grad;
  }
}

TEST(WirbelgitterVForm, MirrorScaleAndHeightLeaveTheFiguresAsTheyAre) {
  const WirbelgitterModell m = VLeitwerkModell();
  const WirbelgitterErgebnis e = Ok(m);

  // Mirrored at the wing plane: anhedral for dihedral and the tail as far below, flat tail.
  WirbelgitterModell oben = m, unten = m;
  oben.vWinkelLeitwerk = unten.vWinkelLeitwerk = 0;
  unten.vFormFluegel = {-3, -8};
  unten.leitwerksHoehe = -m.leitwerksHoehe;
  ExpectGleich(Ok(unten), Ok(oben), 1e-9, "mirrored");

  // Every length times 2.5.
  const WirbelgitterErgebnis g = Ok(testing::Skaliert(m, 2.5));
  EXPECT_NEAR(g.werte.neutralpunkt, 2.5 * e.werte.neutralpunkt, 1e-7);
  EXPECT_NEAR(g.werte.anstiegModell, e.werte.anstiegModell, 1e-9);
  EXPECT_NEAR(*g.werte.abwindGradient, *e.werte.abwindGradient, 1e-9);
  EXPECT_NEAR(*g.leitwerkFlaecheFlach, 6.25 * *e.leitwerkFlaecheFlach, 1e-6);

  // The V-tail raised: its downwash fades, and a tail far above the wake sees none.
  WirbelgitterModell hoch = m;
  double vorher = *e.werte.abwindGradient;
  for (double h : {100.0, 400.0}) {
    hoch.leitwerksHoehe = h;
    const double abwind = *Ok(hoch).werte.abwindGradient;
    EXPECT_LT(abwind, vorher) << h;
    vorher = abwind;
  }
  hoch.leitwerksHoehe = 1e4;  // the highest a tail may be: under a hundredth of it is left
  EXPECT_LT(std::abs(*Ok(hoch).werte.abwindGradient), 0.01 * *e.werte.abwindGradient);
}

TEST(WirbelgitterVForm, SymmetricSolveEqualsTheFullSolveWithEveryAngle) {
  for (WirbelgitterModell m : {VLeitwerkModell(), testing::ZweiTrapezGitter()}) {
    m.vFormFluegel = {12, -4};
    for (double v : {0.0, 25.0, 60.0, 90.0}) {
      m.vWinkelLeitwerk = v;
      WirbelgitterModell voll = m;
      voll.ohneSymmetrie = true;
      const WirbelgitterErgebnis e = Ok(m), b = Ok(voll);
      EXPECT_EQ(b.fein.unbekannte, 2 * e.fein.unbekannte);
      ExpectGleich(b, e, 1e-9, "full solve");
      // The solver object's loads agree as well.
      const WirbelgitterLoeser halb(m, m.gitter), ganz(voll, m.gitter);
      std::vector<double> einfall;
      for (const WirbelStreifen& s : halb.Streifen()) einfall.push_back(0.01 * s.y / 1000);
      const WirbelgitterLast lh = halb.Loesen(0.05, einfall, 100);
      const WirbelgitterLast lg = ganz.Loesen(0.05, einfall, 100);
      EXPECT_NEAR(lh.auftriebsbeiwert, lg.auftriebsbeiwert, 1e-12);
      EXPECT_NEAR(lh.momentenbeiwert, lg.momentenbeiwert, 1e-12);
      for (std::size_t k = 0; k < lh.auftrieb.size(); ++k)
        EXPECT_NEAR(lh.auftrieb[k], lg.auftrieb[k], 1e-9);
    }
  }
}

TEST(WirbelgitterVForm, StationsLieAlongTheSurface) {
  WirbelgitterModell m = VLeitwerkModell();
  const WirbelgitterLoeser l(m, m.gitter);
  ASSERT_TRUE(l.Ok()) << l.Fehler();
  const double g = std::numbers::pi / 180;
  for (const WirbelStreifen& s : l.Streifen()) {
    if (s.leitwerk) {
      // Along the surface from the root at its height.
      const double entlang = std::hypot(s.y, s.z - 30);
      EXPECT_NEAR(s.neigung, 40 * g, 1e-12);
      EXPECT_NEAR(s.y, entlang * std::cos(40 * g), 1e-9);
      EXPECT_NEAR(s.breiteY, s.breite * std::cos(40 * g), 1e-9);
    } else if (s.y < 600 * std::cos(3 * g)) {
      EXPECT_NEAR(s.z, s.y * std::tan(3 * g), 1e-9);
    } else {
      EXPECT_NEAR(s.z, 600 * std::sin(3 * g) + (s.y - 600 * std::cos(3 * g)) * std::tan(8 * g),
                  1e-9);
    }
  }
}

TEST(WirbelgitterVForm, CanardMovesTheNeutralPointAheadOfTheWingsOwn) {
  WirbelgitterModell m;
  m.fluegel = {{{0, 250, 0}, {1200, 230, 10}, {2400, 150, 60}}};
  m.leitwerk = WirbelFlaeche{{{0, 120, 0}, {700, 90, 15}}};
  m.abstand = -600;  // the canard's root leading edge 600 mm ahead of the wing's
  const WirbelgitterErgebnis e = Ok(m);
  WirbelgitterModell allein = m;
  allein.leitwerk.reset();
  const WirbelgitterErgebnis a = Ok(allein);
  EXPECT_TRUE(e.ente);
  EXPECT_LT(e.werte.neutralpunkt, a.werte.neutralpunkt - 0.1 * e.mittlTiefe);
  // The canard flies in the wing's upwash; its own wake, narrower than the wing, washes the
  // wing's middle down (a negative upwash on average) and takes lift from it.
  EXPECT_LT(*e.werte.abwindGradient, 0);
  EXPECT_LT(*e.werte.aufwindFluegel, 0);
  EXPECT_LT(e.werte.anstiegFluegel, a.werte.anstiegFluegel);
  EXPECT_GT(*e.werte.anstiegLeitwerk, 0);
  // Behind the wing the same surface has downwash instead, and the wing feels little of it.
  m.abstand = 900;
  const WirbelgitterErgebnis h = Ok(m);
  EXPECT_FALSE(h.ente);
  EXPECT_GT(*h.werte.abwindGradient, 0);
  EXPECT_LT(3 * std::abs(*h.werte.aufwindFluegel), std::abs(*e.werte.aufwindFluegel));
  // A canard at the wing's height that overlaps it in plan view is refused.
  m.abstand = -50;
  EXPECT_EQ(Wirbelgitter(m).fehler.rfind("Das Höhenleitwerk überdeckt", 0), 0u);
}

TEST(WirbelgitterVForm, AnglesOutsideTheirRangeGetAGermanMessage) {
  struct Fall {
    const char* name;
    std::vector<double> vForm;
    double vWinkel;
    const char* meldung;
  };
  const double nan = std::nan("");
  const Fall faelle[] = {
      {"V-tail above 90", {}, 91, "Der V-Winkel des Leitwerks muss zwischen 0° und 90° liegen."},
      {"V-tail negative", {}, -5, "Der V-Winkel des Leitwerks muss zwischen 0° und 90° liegen."},
      {"V-tail not a number", {}, nan, "Der V-Winkel des Leitwerks"},
      {"dihedral beyond 90", {5, 95}, 0, "Die V-Form von Trapez 2 muss zwischen -90° und 90°"},
      {"dihedral not a number", {nan}, 0, "Die V-Form von Trapez 1"},
      {"more angles than trapezoids", {1, 2, 3}, 0, "Es sind mehr V-Formen angegeben"},
  };
  for (const Fall& f : faelle) {
    WirbelgitterModell m = testing::ZweiTrapezGitter();
    m.vFormFluegel = f.vForm;
    m.vWinkelLeitwerk = f.vWinkel;
    const WirbelgitterErgebnis e = Wirbelgitter(m);
    EXPECT_EQ(e.fehler.rfind(f.meldung, 0), 0u) << f.name << ": " << e.fehler;
    EXPECT_EQ(e.werte.neutralpunkt, 0) << f.name;
  }
  // The wing's dihedral alone, a whole wing standing upright, gives no lift: a message as well.
  WirbelgitterModell senkrecht;
  senkrecht.fluegel = {{{0, 200, 0}, {2000, 200, 0}}};
  senkrecht.vFormFluegel = {90};
  EXPECT_FALSE(Wirbelgitter(senkrecht).Ok());
}

}  // namespace
}  // namespace tarolin
