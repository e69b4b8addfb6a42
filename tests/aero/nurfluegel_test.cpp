/*
 * Checks the flying-wing design against Panknin's formula and the vortex lattice, then against
 * invariants that must hold on every planform from Grundrisse. The invariants are the airfoil's
 * own moment without twist, twist linear in lift coefficient times margin, the sign of twist by
 * sweep direction, trim at the design point once the computed twist is typed in, the trim table's
 * shape, mirroring, and scaling. Trapez and Fluegel build the input, and each test calls
 * Nurfluegel or TrimmBei on fresh copies, so no state is shared between cases. The last tests
 * cover wings that cannot be trimmed and input that is rejected with a German message.
 */
#include "aero/nurfluegel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "aero/panknin.h"

namespace tarolin {
namespace {

// A trapezoid wing of full span b, chords wurzel and spitze, quarter-chord line swept back by
// `pfeilung` degrees.
WirbelFlaeche Trapez(double b, double wurzel, double spitze, double pfeilung) {
  // The tip's quarter chord, at versatz + spitze/4, must lie b/2·tan(pfeilung) behind the root's
  // at wurzel/4. For example, b 2400, chords 260 and 150 and 20 degrees give 1200·0.364 + 65 −
  // 37.5 ≈ 464.3.
  const double versatz =
      b / 2 * std::tan(pfeilung * std::numbers::pi / 180) + wurzel / 4 - spitze / 4;
  // Stations are {spannweite, tiefe, versatz}, and the tip's spannweite is the full span b, which
  // is why later tests halve it to get the half span.
  return {{{0, wurzel, 0}, {b, spitze, versatz}}};
}

// Profilwerte are {cm0, a0}, with innen at the root and aussen at the tip. schraenkung stays
// empty, so the wing is untwisted until a test fills one value per station.
NurfluegelEingabe Fluegel(WirbelFlaeche f, Profilwerte innen, Profilwerte aussen, double ca,
                          double mass) {
  NurfluegelEingabe e;
  e.fluegel = std::move(f);
  e.innen = innen;
  e.aussen = aussen;
  e.auftriebsbeiwert = ca;
  e.stabilitaetsmass = mass;
  return e;
}

// The planforms the invariants are checked on: rectangle, tapered and swept back, swept forward,
// a wing of three trapezoids with a straight centre panel and a cranked outer one.
struct Grundriss {
  const char* name;
  WirbelFlaeche fluegel;
};
// The three-trapezoid wing has stations at 0, 600, 2000 and 2800 of full span, with the sweep of
// its outer panel steeper than the inner ones.
std::vector<Grundriss> Grundrisse() {
  return {
      {"rectangle", Trapez(2000, 200, 200, 0)},
      {"tapered, swept 20", Trapez(2400, 260, 150, 20)},
      {"swept forward 15", Trapez(2000, 220, 180, -15)},
      {"three trapezoids", {{{0, 300, 0}, {600, 290, 20}, {2000, 220, 200}, {2800, 120, 420}}}}};
}

// Symmetric means no zero-lift moment and no zero-lift angle, and the cambered airfoil has a
// nose-down cm0 and a0 of −2.5 degrees.
constexpr Profilwerte kSymmetrisch{0, 0};
constexpr Profilwerte kGewoelbt{-0.06, -2.5};

// Panknin's published example (see the formula's tests): the lattice lands where the published
// text does (about -3.2 degrees), and the lattice's lift slope and neutral point are those of the
// lattice result the other windows show.
TEST(Nurfluegel, PublishedExampleAgreesWithPankninAndTheLattice) {
  // The example's lengths are in millimetres, and the 0.3 degree tolerance against Panknin allows
  // for the formula being an approximation where Nurfluegel uses the lattice.
  NurfluegelEingabe e =
      Fluegel(Trapez(3048, 330.2, 279.4, 17), {-0.097, -3.65}, {0.053, 1.73}, 0.6, 5);
  const NurfluegelErgebnis r = Nurfluegel(e);
  ASSERT_TRUE(r.Ok()) << r.fehler;
  ASSERT_TRUE(r.schraenkung) << r.schraenkungHinweis;
  EXPECT_NEAR(*r.schraenkung, -3.2, 0.1);
  EXPECT_NEAR(*r.schraenkung, Panknin(e).geometrischeSchraenkung, 0.3);

  WirbelgitterModell m;
  m.fluegel = e.fluegel;
  const WirbelgitterErgebnis gitter = Wirbelgitter(m);
  ASSERT_TRUE(gitter.Ok());
  // auftriebsanstieg is per radian and the lattice's slope per degree, so the factor 180/π brings
  // them to the same unit.
  EXPECT_NEAR(r.auftriebsanstieg * 180 / std::numbers::pi, gitter.werte.anstiegFluegel,
              0.005 * gitter.werte.anstiegFluegel);
  EXPECT_NEAR(r.neutralpunkt, gitter.werte.neutralpunkt, 0.002 * gitter.mittlTiefe);
  EXPECT_DOUBLE_EQ(r.mittlTiefe, gitter.mittlTiefe);
  // A margin of 5 puts the CG 5 % of the mean chord ahead of the neutral point.
  EXPECT_NEAR(r.schwerpunkt, r.neutralpunkt - 0.05 * r.mittlTiefe, 1e-9);
}

// With one airfoil on every strip and no twist, the spanwise loading adds no moment, so the moment
// about the neutral point must come back as the airfoil's cm0.
TEST(Nurfluegel, SameAirfoilAndNoTwistGiveTheAirfoilsMomentAboutTheNeutralPoint) {
  for (const Grundriss& g : Grundrisse()) {
    for (const Profilwerte p : {kGewoelbt, Profilwerte{0.02, -0.5}}) {
      const NurfluegelErgebnis r = Nurfluegel(Fluegel(g.fluegel, p, p, 0.4, 6));
      ASSERT_TRUE(r.Ok()) << g.name << ": " << r.fehler;
      // The strips' chord squared times width stands for the exact integral: about 1e-4 off.
      EXPECT_NEAR(r.momentNeutralpunkt, p.cm0, 2e-3 * std::abs(p.cm0)) << g.name;
    }
  }
}

TEST(Nurfluegel, SymmetricAirfoilNeedsTwistInProportionToLiftTimesMargin) {
  for (const Grundriss& g : Grundrisse()) {
    // The rectangle is unswept, where twist cannot trim, as the unswept test below expects.
    if (std::string(g.name) == "rectangle") continue;
    const NurfluegelErgebnis null =
        Nurfluegel(Fluegel(g.fluegel, kSymmetrisch, kSymmetrisch, 0.5, 0));
    ASSERT_TRUE(null.Ok()) << g.name << ": " << null.fehler;
    ASSERT_TRUE(null.schraenkung) << g.name << ": " << null.schraenkungHinweis;
    // With symmetric airfoils and zero margin there is nothing to trim, so the twist must be
    // exactly 0 and not merely small.
    EXPECT_EQ(*null.schraenkung, 0) << g.name;

    const NurfluegelErgebnis bezug =
        Nurfluegel(Fluegel(g.fluegel, kSymmetrisch, kSymmetrisch, 0.3, 4));
    ASSERT_TRUE(bezug.schraenkung) << g.name << ": " << bezug.schraenkungHinweis;
    // The reference point's product is 0.3·4 = 1.2. Then CL 0.6 at margin 4 (2.4) must need twice
    // its twist, and CL 0.8 at 2.5 (2.0) needs 2/1.2 of it.
    const double jeEinheit = *bezug.schraenkung / (0.3 * 4);
    struct Punkt {
      double ca, mass;
    };
    for (const Punkt p : {Punkt{0.6, 4}, Punkt{0.3, 8}, Punkt{0.8, 2.5}}) {
      const NurfluegelErgebnis r =
          Nurfluegel(Fluegel(g.fluegel, kSymmetrisch, kSymmetrisch, p.ca, p.mass));
      ASSERT_TRUE(r.schraenkung) << g.name;
      EXPECT_NEAR(*r.schraenkung, jeEinheit * p.ca * p.mass, 1e-9 * std::abs(*r.schraenkung))
          << g.name << " CL " << p.ca << " margin " << p.mass;
    }
  }
}

// Negative twist is washout, so a swept-back wing needs washout and a forward-swept one needs
// wash-in, each beyond one degree here.
TEST(Nurfluegel, SweptBackNeedsWashoutSweptForwardWashIn) {
  const NurfluegelErgebnis zurueck =
      Nurfluegel(Fluegel(Trapez(2400, 260, 150, 20), kGewoelbt, kGewoelbt, 0.4, 6));
  const NurfluegelErgebnis vor =
      Nurfluegel(Fluegel(Trapez(2400, 260, 150, -20), kGewoelbt, kGewoelbt, 0.4, 6));
  ASSERT_TRUE(zurueck.schraenkung && vor.schraenkung);
  EXPECT_LT(*zurueck.schraenkung, -1);
  EXPECT_GT(*vor.schraenkung, 1);
}

// The computed linear twist, typed into the stations, makes the wing trim at the design point:
// the trim table's column of the design lift coefficient shows the chosen margin and CG.
TEST(Nurfluegel, TheComputedTwistTypedInTrimsAtTheDesignPoint) {
  for (const Grundriss& g : Grundrisse()) {
    if (std::string(g.name) == "rectangle") continue;
    NurfluegelEingabe e = Fluegel(g.fluegel, kGewoelbt, Profilwerte{-0.01, -1}, 0.4, 6);
    const NurfluegelErgebnis entwurf = Nurfluegel(e);
    ASSERT_TRUE(entwurf.schraenkung) << g.name << ": " << entwurf.schraenkungHinweis;
    // The twist grows linearly from 0 at the root to the full value at the tip. For the
    // three-trapezoid wing, halb is 1400, and the station at 600 full span gets 300/1400 ≈ 0.21 of
    // it.
    const double halb = e.fluegel.stationen.back().spannweite / 2;
    for (const WirbelStation& s : e.fluegel.stationen)
      e.schraenkung.push_back(*entwurf.schraenkung * s.spannweite / 2 / halb);
    const NurfluegelErgebnis gebaut = Nurfluegel(e);
    ASSERT_TRUE(gebaut.Ok()) << gebaut.fehler;
    // Column 3 is CL 0.4, because the columns run 0.1, 0.2, … as the next test asserts.
    const TrimmPunkt& spalte = gebaut.trimmTabelle.at(3);
    ASSERT_DOUBLE_EQ(spalte.auftriebsbeiwert, 0.4);
    EXPECT_NEAR(spalte.stabilitaetsmass, 6, 1e-9) << g.name;
    EXPECT_NEAR(spalte.schwerpunkt, entwurf.schwerpunkt, 1e-9 * halb) << g.name;

    // The weighing's question the other way round: the CG of that column trims at 0.4.
    const TrimmBeiSchwerpunkt t = TrimmBei(gebaut, spalte.schwerpunkt);
    ASSERT_TRUE(t.auftriebsbeiwert) << t.hinweis;
    EXPECT_NEAR(*t.auftriebsbeiwert, 0.4, 1e-9);
    EXPECT_NEAR(t.stabilitaetsmass, 6, 1e-9);
  }
}

// Trim needs CL·margin/100 = the moment about the neutral point, so the margin falls as 1/CL. With
// a moment of 0.02, for example, CL 0.1 needs margin 20 and CL 0.4 needs 5.
TEST(Nurfluegel, TrimTableHasTwelveColumnsWhoseMarginFallsWithLift) {
  NurfluegelEingabe e = Fluegel(Trapez(2400, 260, 150, 20), kGewoelbt, kGewoelbt, 0.4, 6);
  e.schraenkung = {0, -12};
  const NurfluegelErgebnis r = Nurfluegel(e);
  ASSERT_TRUE(r.Ok()) << r.fehler;
  ASSERT_EQ(r.trimmTabelle.size(), 12u);
  ASSERT_GT(r.momentNeutralpunkt, 0);
  for (std::size_t i = 0; i < r.trimmTabelle.size(); ++i) {
    const TrimmPunkt& p = r.trimmTabelle[i];
    EXPECT_NEAR(p.auftriebsbeiwert, (i + 1) / 10.0, 1e-12);
    EXPECT_NEAR(p.auftriebsbeiwert * p.stabilitaetsmass / 100, r.momentNeutralpunkt, 1e-12);
    // The CG of each column sits its margin's share of the mean chord ahead of the neutral point.
    EXPECT_NEAR(p.schwerpunkt, r.neutralpunkt - p.stabilitaetsmass / 100 * r.mittlTiefe, 1e-9);
    if (i > 0) {
      EXPECT_LT(p.stabilitaetsmass, r.trimmTabelle[i - 1].stabilitaetsmass);
    }
  }
}

// The wing reflected in its own plane (flown on its back): airfoils and twist change sign, and
// so do its moment about the neutral point and the twist it needs at zero margin; the CGs of the
// trim table mirror about the neutral point.
TEST(Nurfluegel, MirroredWingMirrorsTheResults) {
  // Margin 0 makes the twist computed for zero margin comparable in sign. The twist of −1.5 per
  // station index gives the wing a moment to mirror.
  for (const Grundriss& g : Grundrisse()) {
    NurfluegelEingabe e = Fluegel(g.fluegel, kGewoelbt, Profilwerte{0.01, -0.8}, 0.4, 0);
    for (std::size_t i = 0; i < e.fluegel.stationen.size(); ++i) e.schraenkung.push_back(-1.5 * i);
    NurfluegelEingabe m = e;
    m.innen = {-e.innen.cm0, -e.innen.a0};
    m.aussen = {-e.aussen.cm0, -e.aussen.a0};
    for (double& w : m.schraenkung) w = -w;
    const NurfluegelErgebnis r = Nurfluegel(e), s = Nurfluegel(m);
    ASSERT_TRUE(r.Ok() && s.Ok()) << g.name;
    EXPECT_NEAR(s.momentNeutralpunkt, -r.momentNeutralpunkt, 1e-12) << g.name;
    // Only airfoils and twist change, not the geometry, so the neutral point must be identical,
    // not merely close.
    EXPECT_DOUBLE_EQ(s.neutralpunkt, r.neutralpunkt) << g.name;
    if (r.schraenkung) {
      ASSERT_TRUE(s.schraenkung);
      EXPECT_NEAR(*s.schraenkung, -*r.schraenkung, 1e-9) << g.name;
    }
    for (int i = 0; i < kTrimmSpalten; ++i)
      EXPECT_NEAR(s.trimmTabelle[i].schwerpunkt - r.neutralpunkt,
                  r.neutralpunkt - r.trimmTabelle[i].schwerpunkt, 1e-9 * r.mittlTiefe)
          << g.name;
  }
}

// Scaling by 0.1 and by 7 multiplies every length. Positions must scale with it, while
// coefficients and angles stay as they are.
TEST(Nurfluegel, ScaledWingKeepsAnglesAndScalesLengths) {
  for (const Grundriss& g : Grundrisse()) {
    NurfluegelEingabe e = Fluegel(g.fluegel, kGewoelbt, Profilwerte{0.01, -0.8}, 0.5, 5);
    for (std::size_t i = 0; i < e.fluegel.stationen.size(); ++i) e.schraenkung.push_back(-1.0 * i);
    for (const double k : {0.1, 7.0}) {
      NurfluegelEingabe s = e;
      for (WirbelStation& st : s.fluegel.stationen) {
        st.spannweite *= k;
        st.tiefe *= k;
        st.versatz *= k;
      }
      const NurfluegelErgebnis a = Nurfluegel(e), b = Nurfluegel(s);
      ASSERT_TRUE(a.Ok() && b.Ok()) << g.name;
      EXPECT_NEAR(b.neutralpunkt, k * a.neutralpunkt, 1e-9 * k * a.mittlTiefe) << g.name;
      EXPECT_NEAR(b.schwerpunkt, k * a.schwerpunkt, 1e-9 * k * a.mittlTiefe) << g.name;
      EXPECT_NEAR(b.momentNeutralpunkt, a.momentNeutralpunkt, 1e-12) << g.name;
      ASSERT_EQ(a.schraenkung.has_value(), b.schraenkung.has_value()) << g.name;
      if (a.schraenkung) {
        EXPECT_NEAR(*b.schraenkung, *a.schraenkung, 1e-9) << g.name;
        EXPECT_NEAR(*b.anstellwinkel, *a.anstellwinkel, 1e-9) << g.name;
      }
    }
  }
}

// Without sweep, twist moves no lift fore and aft of the neutral point, so no twist is given. The
// wing's CG is still finite, and its trim table stays near margin 0 because the symmetric airfoils
// give no moment.
TEST(Nurfluegel, UnsweptWingWithSymmetricAirfoilCannotBeTrimmedByTwist) {
  for (const WirbelFlaeche& f : {Trapez(2000, 200, 200, 0), Trapez(2400, 260, 150, 0)}) {
    const NurfluegelErgebnis r = Nurfluegel(Fluegel(f, kSymmetrisch, kSymmetrisch, 0.4, 6));
    ASSERT_TRUE(r.Ok()) << r.fehler;
    EXPECT_FALSE(r.schraenkung) << *r.schraenkung;
    EXPECT_FALSE(r.anstellwinkel);
    EXPECT_NE(r.schraenkungHinweis.find("nicht gepfeilt"), std::string::npos)
        << r.schraenkungHinweis;
    // The wing itself has figures: its CG for the margin and a trim table at margin 0.
    EXPECT_TRUE(std::isfinite(r.schwerpunkt));
    for (const TrimmPunkt& p : r.trimmTabelle) EXPECT_NEAR(p.stabilitaetsmass, 0, 0.05);
  }
  // Slightly swept, still too little for the margin: no huge number either.
  const NurfluegelErgebnis r =
      Nurfluegel(Fluegel(Trapez(2400, 260, 150, 2), kSymmetrisch, kSymmetrisch, 0.4, 10));
  // At 2 degrees of sweep and margin 10, the result is a hint about more than 30° instead of an
  // enormous twist.
  ASSERT_TRUE(r.Ok()) << r.fehler;
  EXPECT_FALSE(r.schraenkung);
  EXPECT_NE(r.schraenkungHinweis.find("mehr als 30°"), std::string::npos) << r.schraenkungHinweis;
}

TEST(Nurfluegel, BadInputGetsAGermanMessageAndNoFigures) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Fall {
    const char* name;
    void (*aendern)(NurfluegelEingabe&);
    const char* meldungEnthaelt;
  };
  // Each case changes one field of a fresh swept wing, and the result must carry the named word in
  // its message, no twist and an empty trim table.
  const Fall faelle[] = {
      {"no tip", [](NurfluegelEingabe& e) { e.fluegel.stationen.pop_back(); }, "Endrippe"},
      {"span not a number", [](NurfluegelEingabe& e) { e.fluegel.stationen[1].spannweite = nan; },
       "keine Zahl"},
      {"span of a kilometre and more",
       [](NurfluegelEingabe& e) { e.fluegel.stationen[1].spannweite = 1e12; }, "zu groß"},
      {"negative tip chord", [](NurfluegelEingabe& e) { e.fluegel.stationen[1].tiefe = -5; },
       "negativ"},
      {"tip cm0 infinite", [](NurfluegelEingabe& e) { e.aussen.cm0 = inf; }, "cm0"},
      {"root a0 absurd", [](NurfluegelEingabe& e) { e.innen.a0 = -400; }, "a0"},
      {"lift coefficient negative", [](NurfluegelEingabe& e) { e.auftriebsbeiwert = -0.2; },
       "Auftriebsbeiwert"},
      {"margin not a number", [](NurfluegelEingabe& e) { e.stabilitaetsmass = nan; },
       "Stabilitätsmaß"},
      {"twist absurd",
       [](NurfluegelEingabe& e) {
         e.schraenkung = {0, 1e300};
       },
       "Schränkung"},
      {"twist not a number",
       [](NurfluegelEingabe& e) {
         e.schraenkung = {0, nan};
       },
       "Schränkung"},
      {"twist for too few stations", [](NurfluegelEingabe& e) { e.schraenkung = {0}; },
       "jede Station"},
  };
  for (const Fall& f : faelle) {
    NurfluegelEingabe e = Fluegel(Trapez(2400, 260, 150, 20), kGewoelbt, kGewoelbt, 0.4, 6);
    f.aendern(e);
    const NurfluegelErgebnis r = Nurfluegel(e);
    EXPECT_FALSE(r.Ok()) << f.name;
    EXPECT_NE(r.fehler.find(f.meldungEnthaelt), std::string::npos) << f.name << ": " << r.fehler;
    EXPECT_FALSE(r.schraenkung) << f.name;
    EXPECT_TRUE(r.trimmTabelle.empty()) << f.name;
  }
}

TEST(Nurfluegel, CgOfTheWeighingThatDoesNotTrimSaysWhy) {
  NurfluegelEingabe e = Fluegel(Trapez(2400, 260, 150, 20), kGewoelbt, kGewoelbt, 0.4, 6);
  e.schraenkung = {0, -12};
  const NurfluegelErgebnis r = Nurfluegel(e);
  ASSERT_TRUE(r.Ok() && r.momentNeutralpunkt > 0);
  struct Fall {
    double schwerpunkt;
    const char* hinweis;
  };
  // A CG at or behind the neutral point is unstable. One ahead by a quarter of the moment times
  // the mean chord would need CL = 4 and gets the hint about exceeding a lift coefficient. An
  // infinite CG gets no trim.
  for (const Fall& f : {Fall{r.neutralpunkt + 5, "instabil"}, Fall{r.neutralpunkt, "instabil"},
                        Fall{r.neutralpunkt - r.momentNeutralpunkt / 4 * r.mittlTiefe,
                             "über einem Auftriebsbeiwert"},
                        Fall{std::numeric_limits<double>::infinity(), "keine Trimmung"}}) {
    const TrimmBeiSchwerpunkt t = TrimmBei(r, f.schwerpunkt);
    EXPECT_FALSE(t.auftriebsbeiwert) << f.hinweis;
    EXPECT_NE(t.hinweis.find(f.hinweis), std::string::npos) << t.hinweis;
  }
  // Wash-in makes the moment about the neutral point negative, so no CG gives trim at a positive
  // lift coefficient.
  e.schraenkung = {0, 3};  // wash-in on a swept wing: nose-down about the neutral point
  const TrimmBeiSchwerpunkt t = TrimmBei(Nurfluegel(e), r.schwerpunkt);
  EXPECT_FALSE(t.auftriebsbeiwert);
  EXPECT_NE(t.hinweis.find("keinem positiven"), std::string::npos) << t.hinweis;
}

}  // namespace
}  // namespace tarolin
