// What a lattice result can cost, from the solver's own sizing rules: the sizes it reports before
// building are those it builds, and the largest inputs of the lattice fuzz target stay within the
// bound its one-second limit per input rests on.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "aero/wirbelgitter.h"
#include "aero/wirbelgitter_loeser.h"
#include "fuzz/fuzz_wirbelgitter_eingabe.h"
#include "wirbelgitter_modelle.h"

namespace tarolin {
namespace {

using testing::kFuzzFluegelStationen;
using testing::kFuzzHoechsteUnbekannte;
using testing::kFuzzLeitwerkStationen;

// Stations at the given half spans (root first), all of chord 200 and unswept.
WirbelFlaeche Halbspannweiten(const std::vector<double>& y) {
  WirbelFlaeche f;
  for (double h : y) f.stationen.push_back({2 * h, 200, 0});
  return f;
}

int Unbekannte(const std::vector<GitterGroesse>& gitter) {
  int n = 0;
  for (const GitterGroesse& g : gitter) n = std::max(n, g.unbekannte);
  return n;
}

// The most unknowns of any lattice that the fuzz target's input solves.
int Groesste(const WirbelgitterModell& m, bool einzeln) {
  return einzeln ? WirbelgitterLoeser::GroesseVorab(m, m.gitter).unbekannte
                 : Unbekannte(WirbelgitterGroessen(m));
}

TEST(WirbelgitterGroesse, SizesKnownBeforehandAreThoseSolved) {
  WirbelgitterModell vForm = testing::ZweiTrapezGitter();
  vForm.vWinkelLeitwerk = 40;
  vForm.vFormFluegel = {5, 5};
  WirbelgitterModell beide = testing::ZweiTrapezGitter();
  beide.ohneSymmetrie = true;
  for (const WirbelgitterModell& m : {testing::ZweiTrapezGitter(), testing::VierTrapezGitter(),
                                      vForm, beide, testing::GroessterProgrammfall()}) {
    const WirbelgitterErgebnis e = Wirbelgitter(m);
    ASSERT_TRUE(e.Ok()) << e.fehler;
    const std::vector<GitterGroesse> g = WirbelgitterGroessen(m);
    ASSERT_TRUE(g.size() == 3 || g.size() == 5);
    // With the finer three, the finest regular lattice is the coarsest of them.
    const std::size_t erstes = e.feinereGitter ? 2 : 0;
    ASSERT_LE(erstes + 3, g.size());
    for (std::size_t i = 0; i < 3; ++i) {
      const GitterGroesse& soll = (i == 0 ? e.grob : i == 1 ? e.mitte : e.fein);
      EXPECT_EQ(g[erstes + i].streifenFluegel, soll.streifenFluegel) << i;
      EXPECT_EQ(g[erstes + i].streifenLeitwerk, soll.streifenLeitwerk) << i;
      EXPECT_EQ(g[erstes + i].tiefe, soll.tiefe) << i;
      EXPECT_EQ(g[erstes + i].unbekannte, soll.unbekannte) << i;
    }
  }
  const WirbelgitterErgebnis groesster = Wirbelgitter(testing::GroessterProgrammfall());
  EXPECT_TRUE(groesster.feinereGitter);
  EXPECT_EQ(groesster.fein.unbekannte, kFuzzHoechsteUnbekannte);
  WirbelgitterModell m = testing::VierTrapezGitter();
  const GitterGroesse vorab = WirbelgitterLoeser::GroesseVorab(m, {5, 3, 1}, 2);
  EXPECT_EQ(vorab.unbekannte, WirbelgitterLoeser(m, {5, 3, 1}, 2).Groesse().unbekannte);
  EXPECT_EQ(WirbelgitterLoeser::GroesseVorab(m, {0, 2}).unbekannte, 0);
  m.fluegel.stationen.pop_back();
  m.fluegel.stationen.pop_back();
  m.fluegel.stationen.pop_back();
  m.fluegel.stationen.pop_back();
  EXPECT_TRUE(WirbelgitterGroessen(m).empty());
}

// The fuzz target's worst cases. At the program's division the regular lattices have 2, 3 and 4
// times 8 strips' worth across the larger half span, each interval between stations rounded up
// to whole strips; the finer three, 4, 6 and 8 times, only up to 640 unknowns.
TEST(WirbelgitterGroesse, LargestFuzzInputsStayWithinTheBoundOfTheTarget) {
  struct Fall {
    std::string name;
    WirbelgitterModell modell;
    bool einzeln;
    int unbekannte;
  };
  // Four wing trapezoids whose shares of 8 strips are 1.5, 1.5, 2.5 and 2.5: 10 strips, and the
  // finest of the finer three 8 x 8 x 10.
  WirbelgitterModell grenze;
  grenze.fluegel = Halbspannweiten({0, 150, 300, 550, 800});
  // One share more past a whole strip: 11, and the finer three are not built.
  WirbelgitterModell darueber;
  darueber.fluegel = Halbspannweiten({0, 110, 220, 550, 800});
  // Four wing and two tail trapezoids on seven distinct stations, the tail a little wider, and
  // every share just past a whole strip: 2, 2, 2, 2, 4 of the wing, and the tail's 1 beyond
  // them, 25 strips and 4 x 4 x 25 unknowns.
  WirbelgitterModell meiste;
  meiste.fluegel = Halbspannweiten({0, 119.2, 238.4, 357.6, 796});
  meiste.leitwerk = Halbspannweiten({0, 476.8, 800});
  meiste.abstand = 600;
  meiste.leitwerksHoehe = 50;
  // The same as one lattice of both halves at the program's division: 16 strips' worth, at least
  // two per interval, 19 and 21 strips, two panels along the chord, both halves.
  WirbelgitterModell beide = meiste;
  beide.ohneSymmetrie = true;
  const Fall faelle[] = {
      {"finer three at their limit", grenze, false, 8 * 8 * 10},
      {"one strip more, no finer three", darueber, false, 4 * 4 * 11},
      {"most stations, wing and tail", meiste, false, 4 * 4 * 25},
      {"one lattice of both halves", beide, true, 40 * 2 * 2},
  };
  ASSERT_EQ(grenze.fluegel.stationen.size(), std::size_t{kFuzzFluegelStationen});
  ASSERT_EQ(meiste.leitwerk->stationen.size(), std::size_t{kFuzzLeitwerkStationen});
  for (const Fall& f : faelle) {
    ASSERT_TRUE(Wirbelgitter(f.modell).Ok()) << f.name;
    const int n = Groesste(f.modell, f.einzeln);
    EXPECT_EQ(n, f.unbekannte) << f.name;
    EXPECT_LE(n, kFuzzHoechsteUnbekannte) << f.name;
  }

  // Any planform of those stations, wing or tail the wider, at any of the target's divisions.
  std::mt19937 zufall(32);
  std::uniform_real_distribution<double> spanne(1, 1000);
  int groesste = 0;
  for (int i = 0; i < 4000; ++i) {
    auto stationen = [&](int anzahl) {
      std::vector<double> y{0};
      for (int k = 1; k < anzahl; ++k) y.push_back(spanne(zufall));
      std::sort(y.begin(), y.end());
      return Halbspannweiten(y);
    };
    WirbelgitterModell m;
    m.fluegel = stationen(2 + i % (kFuzzFluegelStationen - 1));
    if (i % 4) {
      m.leitwerk = stationen(2 + i / 4 % (kFuzzLeitwerkStationen - 1));
      m.abstand = 600;
      m.leitwerksHoehe = 50;
    }
    m.gitter = {1 + i % 16, 1 + i / 16 % 2};
    m.ohneSymmetrie = i % 3 == 0;
    groesste = std::max(groesste, Groesste(m, m.ohneSymmetrie));
    m.ohneSymmetrie = false;
    groesste = std::max(groesste, Groesste(m, false));
  }
  EXPECT_LE(groesste, kFuzzHoechsteUnbekannte);

  // The bytes of the target never ask for more: a full solve of both halves is one lattice only.
  const std::uint8_t alle[] = {kFuzzFluegelStationen, kFuzzLeitwerkStationen, 2 | 1, 16, 2};
  const auto eingabe = testing::WirbelgitterEingabeAus(alle, sizeof alle);
  EXPECT_FALSE(eingabe.einzeln || eingabe.modell.ohneSymmetrie);
  EXPECT_EQ(eingabe.modell.fluegel.stationen.size(), std::size_t{kFuzzFluegelStationen});
  EXPECT_EQ(eingabe.modell.leitwerk->stationen.size(), std::size_t{kFuzzLeitwerkStationen});
  EXPECT_EQ(eingabe.modell.gitter.spannweise, WirbelgitterModell{}.gitter.spannweise);
  EXPECT_EQ(eingabe.modell.gitter.tiefe, WirbelgitterModell{}.gitter.tiefe);
  const std::uint8_t einzeln[] = {kFuzzFluegelStationen, 0, 4 | 2};
  EXPECT_TRUE(testing::WirbelgitterEingabeAus(einzeln, sizeof einzeln).modell.ohneSymmetrie);
}

}  // namespace
}  // namespace tarolin
