/*
 * Checks how the neutral-point band is assembled from separately computed estimates.
 * NeutralpunktBandBerechnen keeps the members that the kind of model takes and that are finite,
 * sets the front and rear ends to the smallest and largest member, and derives the recommended CG
 * range from the front end and the mean chord. BandSatz turns the result, or its error, into one
 * sentence. An error leaves the member list empty and puts the error text in the sentence.
 */
#include "core/neutralpunkt_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarolin {
namespace {

// The worked model's mean chord, mm.
constexpr double kMittlTiefe = 219.22;

// Tailed reference input: every member is filled and the η bound is left at its default, which the
// member label shows as 0.85.
NeutralpunktBandEingabe MitLeitwerk() {
  NeutralpunktBandEingabe e;
  e.bauart = Modellart::MitLeitwerk;
  e.schenk = 140.1;
  e.altenkirch = 136.0;
  e.russow = 132.6;
  e.fluegel = 72.25;  // not a member of a tailed model's band
  e.wirbelgitter = 134.8;
  e.wirbelgitterBeiEta = 129.8;
  e.mittlTiefe = kMittlTiefe;
  return e;
}

// The tailed model changed by `aendern`.
NeutralpunktBandEingabe Mit(void (*aendern)(NeutralpunktBandEingabe&)) {
  NeutralpunktBandEingabe e = MitLeitwerk();
  aendern(e);
  return e;
}

// Member labels in band order, so that both the chosen members and their order are compared as one
// list.
std::vector<std::string> Bezeichnungen(const NeutralpunktBand& b) {
  std::vector<std::string> s;
  for (const BandGlied& g : b.glieder) s.push_back(g.bezeichnung);
  return s;
}

TEST(NeutralpunktBand, TailedModelSpansTheMethodsAndTheLatticeDownToTheEfficiencysBound) {
  const NeutralpunktBand b = NeutralpunktBandBerechnen(MitLeitwerk());
  ASSERT_TRUE(b.Ok()) << b.fehler;
  EXPECT_EQ(Bezeichnungen(b),
            (std::vector<std::string>{"nach Schenk", "nach Altenkirch", "nach Russow",
                                      "Wirbelgitter", "Wirbelgitter, η 0.85"}));
  EXPECT_EQ(b.vorne.bezeichnung, "Wirbelgitter, η 0.85");
  EXPECT_EQ(b.vorne.neutralpunkt, 129.8);
  EXPECT_EQ(b.hinten.bezeichnung, "nach Schenk");
  EXPECT_EQ(b.hinten.neutralpunkt, 140.1);
  // The recommended range from the front end: 16 % and 8 % of the mean chord ahead of it.
  EXPECT_NEAR(b.schwerpunktVorn, 129.8 - 0.16 * kMittlTiefe, 1e-9);
  EXPECT_NEAR(b.schwerpunktHinten, 129.8 - 0.08 * kMittlTiefe, 1e-9);
  // 0.08 × 219.22 = 17.54 mm ahead of 129.8 gives 112.26, printed to one decimal as the sentence's
  // rear CG limit.
  EXPECT_EQ(BandSatz(b), "Neutralpunkt zwischen 129.8 und 140.1 mm, Schwerpunkt bis 112.3 mm");
}

// Each kind of model takes its own members; what was not computed is left out.
TEST(NeutralpunktBand, MembersByKindOfModel) {
  struct Fall {
    const char* name;
    NeutralpunktBandEingabe eingabe;
    std::vector<std::string> glieder;
    const char* satz;
  };
  // Worked limits: the flying wing takes 4 % from 70.47, giving 70.47 − 8.77 = 61.70; the canard
  // takes 8 % from −8.2, giving −8.2 − 17.54 = −25.74; a single member is stated with "bei"
  // instead of a range.
  const Fall faelle[] = {
      {"flying wing: the wing's own and the lattice, 8 % and 4 %",
       Mit([](NeutralpunktBandEingabe& e) {
         // For a flying wing the tailed model's Schenk, Altenkirch, Russow and η members drop out.
         e.bauart = Modellart::Nurfluegel;
         e.fluegel = 72.24;
         e.wirbelgitter = 70.47;
       }),
       {"des Flügels", "Wirbelgitter"},
       "Neutralpunkt zwischen 70.5 und 72.2 mm, Schwerpunkt bis 61.7 mm"},
      {"canard: the lattice at full and at the bound's efficiency",
       Mit([](NeutralpunktBandEingabe& e) {
         // A canard takes only the lattice members, with the bound's value shown in the second
         // label.
         e.bauart = Modellart::Ente;
         e.wirbelgitter = -8.2;
         e.wirbelgitterBeiEta = 2.4;
         e.etaUntergrenze = 0.8;
       }),
       {"Wirbelgitter", "Wirbelgitter, η 0.80"},
       "Neutralpunkt zwischen -8.2 und 2.4 mm, Schwerpunkt bis -25.7 mm"},
      {"no lattice yet",
       Mit([](NeutralpunktBandEingabe& e) {
         e.wirbelgitter.reset();
         e.wirbelgitterBeiEta.reset();
       }),
       {"nach Schenk", "nach Altenkirch", "nach Russow"},
       "Neutralpunkt zwischen 132.6 und 140.1 mm, Schwerpunkt bis 115.1 mm"},
      {"a member that is no number",
       Mit([](NeutralpunktBandEingabe& e) {
         // NaN and infinity are dropped like unset members rather than ending the band.
         e.schenk = std::nan("");
         e.altenkirch = std::numeric_limits<double>::infinity();
       }),
       {"nach Russow", "Wirbelgitter", "Wirbelgitter, η 0.85"},
       "Neutralpunkt zwischen 129.8 und 134.8 mm, Schwerpunkt bis 112.3 mm"},
      {"bound 1: the lattice once",
       Mit([](NeutralpunktBandEingabe& e) { e.etaUntergrenze = 1; }),
       {"nach Schenk", "nach Altenkirch", "nach Russow", "Wirbelgitter"},
       "Neutralpunkt zwischen 132.6 und 140.1 mm, Schwerpunkt bis 115.1 mm"},
      {"one member",
       Mit([](NeutralpunktBandEingabe& e) {
         // Without its η member a canard keeps a single member, so the front and rear ends
         // coincide.
         e.bauart = Modellart::Ente;
         e.wirbelgitterBeiEta.reset();
       }),
       {"Wirbelgitter"},
       "Neutralpunkt bei 134.8 mm, Schwerpunkt bis 117.3 mm"},
  };
  for (const Fall& f : faelle) {
    const NeutralpunktBand b = NeutralpunktBandBerechnen(f.eingabe);
    ASSERT_TRUE(b.Ok()) << f.name << ": " << b.fehler;
    EXPECT_EQ(Bezeichnungen(b), f.glieder) << f.name;
    EXPECT_EQ(BandSatz(b), f.satz) << f.name;
    // Whatever the members, both ends enclose every one of them.
    for (const BandGlied& g : b.glieder) {
      EXPECT_LE(b.vorne.neutralpunkt, g.neutralpunkt) << f.name;
      EXPECT_GE(b.hinten.neutralpunkt, g.neutralpunkt) << f.name;
    }
  }
}

TEST(NeutralpunktBand, NoBandGetsASentenceAndNoFigures) {
  struct Fall {
    const char* name;
    NeutralpunktBandEingabe eingabe;
    const char* fehler;
  };
  // An η bound outside 0.5 to 1, or not a number, ends the band with this sentence.
  const char* const kEta =
      "Die Untergrenze des Leitwerkswirkungsgrads η muss zwischen 0.5 und 1 liegen.";
  const Fall faelle[] = {
      {"bound below its limit", Mit([](NeutralpunktBandEingabe& e) { e.etaUntergrenze = 0.49; }),
       kEta},
      {"bound above 1", Mit([](NeutralpunktBandEingabe& e) { e.etaUntergrenze = 1.01; }), kEta},
      {"bound no number", Mit([](NeutralpunktBandEingabe& e) { e.etaUntergrenze = std::nan(""); }),
       kEta},
      {"no mean chord", Mit([](NeutralpunktBandEingabe& e) { e.mittlTiefe = 0; }),
       "Ohne mittlere Flügeltiefe gibt es keinen Schwerpunktbereich."},
      {"nothing computed", Mit([](NeutralpunktBandEingabe& e) {
         // Resetting the whole input but keeping the chord shows that a missing chord is not the
         // failure here.
         e = NeutralpunktBandEingabe();
         e.mittlTiefe = kMittlTiefe;
       }),
       "Es ist kein Neutralpunkt berechnet: bitte zuerst rechnen."},
      {"flying wing without its members", Mit([](NeutralpunktBandEingabe& e) {
         e.bauart = Modellart::Nurfluegel;
         e.fluegel.reset();
         e.wirbelgitter.reset();
       }),
       "Es ist kein Neutralpunkt berechnet: bitte zuerst rechnen."},
  };
  // Every failure gives the same text as error and as sentence, with no members.
  for (const Fall& f : faelle) {
    const NeutralpunktBand b = NeutralpunktBandBerechnen(f.eingabe);
    EXPECT_EQ(b.fehler, f.fehler) << f.name;
    EXPECT_TRUE(b.glieder.empty()) << f.name;
    EXPECT_EQ(BandSatz(b), f.fehler) << f.name;
  }
  // A flying wing has no tail efficiency: its bound is not checked.
  NeutralpunktBandEingabe n = MitLeitwerk();
  // With the bound at 0, far outside its range, the flying wing still gets a band.
  n.bauart = Modellart::Nurfluegel;
  n.etaUntergrenze = 0;
  EXPECT_TRUE(NeutralpunktBandBerechnen(n).Ok());
}

}  // namespace
}  // namespace tarolin
