// The kind of model and the recommended neutral point with its CG range: one table of models
// (tailed flat and with angles, canard, flying wing; with and without lattice figures) against
// the rule, the margins and the sentence on a CG behind the lattice's neutral point.
#include "core/empfehlung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/grundriss_modelle.h"

namespace tarolin {
namespace {

// Only the sign matters: any positive distance means a tail, any negative distance a canard. Zero,
// negative zero and NaN all count as a flying wing.
TEST(ModellartVon, DecidesOnTheSignOfTheDistance) {
  EXPECT_EQ(ModellartVon(900), Modellart::MitLeitwerk);
  EXPECT_EQ(ModellartVon(0.5L), Modellart::MitLeitwerk);
  EXPECT_EQ(ModellartVon(0), Modellart::Nurfluegel);
  EXPECT_EQ(ModellartVon(-0.0L), Modellart::Nurfluegel);
  EXPECT_EQ(ModellartVon(std::numeric_limits<Real>::quiet_NaN()), Modellart::Nurfluegel);
  EXPECT_EQ(ModellartVon(-700), Modellart::Ente);
}

using testing::ArbeitsmodellGrundriss;
using testing::NurfluegelGrundriss;

TEST(EmpfehlungVon, TakesTheMostForwardCredibleNeutralPointWithTheKindsMargins) {
  // A lattice figure that is not a number must act like no lattice figure at all, as the first two
  // cases show with equal results.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    const char* name;
    Grundriss g;
    // No source means no CG range is expected at all; np, vorn and hinten are then unused.
    std::optional<NeutralpunktQuelle> quelle;  // none: no recommendation at all
    double np;
    int vorn, hinten;
    // Each entry only has to appear somewhere in the sentence, so rounding and wording around the
    // figures stay free.
    std::vector<std::string> warnung;  // figures the sentence must name; empty: no sentence
  };
  // For a flat tail the lattice replaces Russow's 132.6 mm only when it lies further forward. With
  // the V angle the lattice wins even behind it, and a canard needs lattice figures. A flying wing
  // keeps the wing's 309.03 mm unless the lattice is ahead. The margins are 16 and 8 % for tailed
  // models and canards, and 8 and 4 % for the flying wing.
  const Fall faelle[] = {
      {"tailed, no lattice",
       ArbeitsmodellGrundriss(900, std::nullopt),
       NeutralpunktQuelle::Russow,
       132.6,
       16,
       8,
       {}},
      {"tailed, lattice not a number",
       ArbeitsmodellGrundriss(900, nan),
       NeutralpunktQuelle::Russow,
       132.6,
       16,
       8,
       {}},
      {"tailed flat, lattice behind Russow",
       ArbeitsmodellGrundriss(900, 140.0),
       NeutralpunktQuelle::Russow,
       132.6,
       16,
       8,
       {}},
      {"tailed flat, lattice ahead of Russow",
       ArbeitsmodellGrundriss(900, 125.0),
       NeutralpunktQuelle::Wirbelgitter,
       125.0,
       16,
       8,
       {}},
      {"tailed flat, lattice ahead of every CG at 8 %",
       ArbeitsmodellGrundriss(900, 114.3),
       NeutralpunktQuelle::Wirbelgitter,
       114.3,
       16,
       8,
       {"122.6", "118.5", "115.1", "114.3 mm"}},
      {"V angle: the lattice even behind Russow",
       ArbeitsmodellGrundriss(900, 140.0, true),
       NeutralpunktQuelle::Wirbelgitter,
       140.0,
       16,
       8,
       {}},
      {"V angle, lattice without figures",
       ArbeitsmodellGrundriss(900, std::nullopt, true),
       NeutralpunktQuelle::Russow,
       132.6,
       16,
       8,
       {}},
      {"canard",
       ArbeitsmodellGrundriss(-700, 1.9),
       NeutralpunktQuelle::Wirbelgitter,
       1.9,
       16,
       8,
       {}},
      {"canard without lattice",
       ArbeitsmodellGrundriss(-700, std::nullopt),
       std::nullopt,
       0,
       0,
       0,
       {}},
      {"flying wing, lattice ahead",
       NurfluegelGrundriss(295.1),
       NeutralpunktQuelle::Wirbelgitter,
       295.1,
       8,
       4,
       {"aus dem Flügel (296.8 mm)", "295.1 mm"}},
      {"flying wing, lattice behind",
       NurfluegelGrundriss(320.0),
       NeutralpunktQuelle::Fluegel,
       309.03,
       8,
       4,
       {}},
      {"flying wing, no lattice",
       NurfluegelGrundriss(std::nullopt),
       NeutralpunktQuelle::Fluegel,
       309.03,
       8,
       4,
       {}},
  };
  // SCOPED_TRACE puts the case name on every failure inside the loop body.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Empfehlung e = EmpfehlungVon(f.g);
    EXPECT_EQ(e.art, ModellartVon(f.g.abstand));
    // A reason is expected in every case, including the canard that gets no range.
    EXPECT_FALSE(e.grund.empty());
    // ASSERT stops the case here, so *e.bereich below is only read when a range exists.
    ASSERT_EQ(e.bereich.has_value(), f.quelle.has_value());
    if (!f.quelle) {
      EXPECT_TRUE(e.npName.empty());
      EXPECT_TRUE(e.warnung.empty());
      continue;
    }
    EXPECT_EQ(e.quelle, *f.quelle);
    const SchwerpunktBereich& b = *e.bereich;
    EXPECT_NEAR(static_cast<double>(b.neutralpunkt), f.np, 1e-4);
    EXPECT_EQ(b.vornProzent, f.vorn);
    EXPECT_EQ(b.hintenProzent, f.hinten);
    // One margin rule: the ends lie the margins' share of the mean chord in front of the NP.
    EXPECT_NEAR(static_cast<double>(b.vorn), f.np - f.vorn / 100.0 * f.g.mittlTiefeF, 1e-3);
    EXPECT_NEAR(static_cast<double>(b.hinten), f.np - f.hinten / 100.0 * f.g.mittlTiefeF, 1e-3);
    // Streaming the sentence shows its full text when its presence does not match the case.
    EXPECT_EQ(e.warnung.empty(), f.warnung.empty()) << e.warnung;
    for (const std::string& zahl : f.warnung)
      EXPECT_NE(e.warnung.find(zahl), std::string::npos) << zahl << " in: " << e.warnung;
  }
}

// The band's members by kind, the lattice at the tail efficiency's lower bound among them: the
// range lies in front of the band's front end; with angles the three methods stand beside it.
TEST(EmpfehlungVon, MeasuresFromTheFrontOfTheBandOfCredibleMembers) {
  // Adds a lattice member at the tail efficiency's lower bound, which is 0.85 unless given.
  const auto mitEta = [](Grundriss g, double beiEta, double eta = 0.85) {
    g.npWirbelgitterBeiEta = beiEta;
    g.etaUntergrenze = eta;
    return g;
  };
  Grundriss schenkVorn = ArbeitsmodellGrundriss(900, std::nullopt);
  // Moving Schenk to 130 mm puts it ahead of Russow's 132.6 mm, so without a lattice it becomes
  // the front of the three methods.
  schenkVorn.npSchenk = 130;
  struct Fall {
    const char* name;
    Grundriss g;
    std::vector<std::string> glieder;
    std::string vorne, npName, grund;
    std::size_t daneben;
  };
  // With bound 1 the lattice adds no second member. With the V angle only lattice members form the
  // band, and the three methods stand beside it (daneben 3). For the canard the plain lattice at
  // -8.2 stays the front, ahead of the 2.4 mm member. For the flying wing no η member joins the
  // wing and the lattice.
  const Fall faelle[] = {
      {"tailed flat",
       mitEta(ArbeitsmodellGrundriss(900, 134.8), 125.8),
       {"nach Schenk", "nach Altenkirch", "nach Russow", "Wirbelgitter", "Wirbelgitter, η 0.85"},
       "Wirbelgitter, η 0.85",
       "NP des Wirbelgitters mit η 0.85",
       "Vorderes Ende des Neutralpunktbands, 125.8 mm (Wirbelgitter, η 0.85); es reicht bis 140.1 "
       "mm (nach Schenk).",
       0},
      {"tailed flat, bound 1: the lattice's own member",
       mitEta(ArbeitsmodellGrundriss(900, 134.8), 134.8, 1),
       {"nach Schenk", "nach Altenkirch", "nach Russow", "Wirbelgitter"},
       "nach Russow",
       "NP nach Russow",
       "132.6 mm (nach Russow)",
       0},
      {"V angle",
       mitEta(ArbeitsmodellGrundriss(900, 114.3, true), 108.1),
       {"Wirbelgitter", "Wirbelgitter, η 0.85"},
       "Wirbelgitter, η 0.85",
       "NP des Wirbelgitters mit η 0.85",
       "stehen nicht im Band (nach Russow 132.6 mm)",
       3},
      {"no lattice: the front of the three methods",
       schenkVorn,
       {"nach Schenk", "nach Altenkirch", "nach Russow"},
       "nach Schenk",
       "NP nach Schenk",
       "das Wirbelgitter hat keine Werte.",
       0},
      {"canard: the canard in slower air moves it back",
       mitEta(ArbeitsmodellGrundriss(-700, -8.2), 2.4),
       {"Wirbelgitter", "Wirbelgitter, η 0.85"},
       "Wirbelgitter",
       "NP des Wirbelgitters",
       "kennen keine Ente",
       0},
      {"flying wing: no tail to weigh",
       mitEta(NurfluegelGrundriss(295.1), 250),
       {"des Flügels", "Wirbelgitter"},
       "Wirbelgitter",
       "NP des Wirbelgitters",
       "es reicht bis 309.0 mm (des Flügels)",
       0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Empfehlung e = EmpfehlungVon(f.g);
    // Both must hold before the members and the range are read, and the band's error text is
    // printed if not.
    ASSERT_TRUE(e.band.Ok() && e.bereich) << e.band.fehler;
    std::vector<std::string> glieder;
    for (const BandGlied& g : e.band.glieder) glieder.push_back(g.bezeichnung);
    EXPECT_EQ(glieder, f.glieder);
    EXPECT_EQ(e.band.vorne.bezeichnung, f.vorne);
    EXPECT_EQ(e.npName, f.npName);
    EXPECT_NE(e.grund.find(f.grund), std::string::npos) << e.grund;
    EXPECT_EQ(e.daneben.size(), f.daneben);
    // The range is the band's front member: its neutral point is taken exactly, and its CG ends
    // agree to 1e-9.
    EXPECT_EQ(static_cast<double>(e.bereich->neutralpunkt), e.band.vorne.neutralpunkt);
    EXPECT_NEAR(static_cast<double>(e.bereich->hinten), e.band.schwerpunktHinten, 1e-9);
    EXPECT_NEAR(static_cast<double>(e.bereich->vorn), e.band.schwerpunktVorn, 1e-9);
  }
  // A canard without lattice figures: no band, the reason as its message.
  const Empfehlung ente = EmpfehlungVon(ArbeitsmodellGrundriss(-700, std::nullopt));
  EXPECT_FALSE(ente.band.Ok());
  EXPECT_EQ(ente.band.fehler, ente.grund);
}

// A CG shown as the same figure as the neutral point is not "behind" it.
TEST(EmpfehlungVon, NamesOnlyTheCentresOfGravityShownBehindTheLatticesNeutralPoint) {
  // The lattice at 115.1 mm equals Russow's rear CG as shown, so Russow must not be named, while
  // Schenk and Altenkirch, shown further back, must be named.
  const Empfehlung e =
      EmpfehlungVon(ArbeitsmodellGrundriss(900, 115.1));  // Russow's 8 % CG shows 115.1
  EXPECT_EQ(e.warnung.find("Russow"), std::string::npos) << e.warnung;
  EXPECT_NE(e.warnung.find("nach Schenk (122.6 mm) und nach Altenkirch (118.5 mm) liegen"),
            std::string::npos)
      << e.warnung;
}

}  // namespace
}  // namespace tarolin
