/*
 * Tests the data sheet: how drawing scales are rounded and captioned, which sections the composed
 * page holds for which inputs, and the printed PDF read back as words and as a raster. Page
 * composition is checked directly on the BlattSeite that Datenblatt returns. The printing tests go
 * through DatenblattDrucken1Click into the fixture's PDF printer, then read the file with LiesText
 * and Seite; they are skipped when poppler-utils are missing. The last test prints nothing and
 * needs no tools.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <set>
#include <string>

#include "blatt_fixture.h"
#include "core/empfehlung.h"
#include "core/zahlen.h"
#include "sheets/blatt_druck.h"
#include "sheets/datenblatt.h"

namespace tarolin {
namespace {

using testing::BlattTest;

// Each case pairs an exact scale with its round one: the result is never smaller than the input,
// so the drawing never grows (12.6 gives 15, 8.01 gives 10), while a round input stays as it is,
// even with a tiny excess such as 1.0000000001. Zero, negative, infinite and NaN inputs all give
// 0.
TEST(RunderMassstab, TakesTheNextRoundScaleSoTheDrawingNeverGrows) {
  const struct {
    double genau, rund;
  } faelle[] = {{12.1, 12.5}, {12.5, 12.5}, {12.6, 15},    {7.6, 8},          {8.01, 10},
                {99, 100},    {0.33, 0.4},  {1, 1},        {1.0000000001, 1}, {1e5 + 1, 1.25e5},
                {0, 0},       {-3, 0},      {INFINITY, 0}, {NAN, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.genau);
    EXPECT_DOUBLE_EQ(RunderMassstab(f.genau), f.rund);
  }
  // The caption uses as many decimals as the scale needs: 12.5 keeps one, while 15 and 125000 get
  // none and no exponent form.
  EXPECT_EQ(MassstabText(12.5), "Maßstab 1:12.5");
  EXPECT_EQ(MassstabText(15), "Maßstab 1:15");
  EXPECT_EQ(MassstabText(0.4), "Maßstab 1:0.4");
  EXPECT_EQ(MassstabText(1.25e5), "Maßstab 1:125000");
}

// Each text is followed by a newline, so a search for "nach Rußow\n" matches only a text that ends
// right there.
std::string Alles(const BlattSeite& s) {
  std::string text;
  for (const BlattText& t : s.texte) text += t.text + "\n";
  return text;
}

// Which sections the page holds for which inputs: a part without values is left out.
TEST(Datenblatt, HoldsTheSectionsThatHaveValuesAndOnlyThose) {
  // These assertions guard the variants below, which dereference both the last run and the
  // lattice.
  const DatenblattDaten modell = testing::ArbeitsModell();
  ASSERT_TRUE(modell.stand.letzter);
  ASSERT_TRUE(modell.wirbelgitter && modell.wirbelgitter->Ok());
  DatenblattDaten ohneGitter = modell;
  // A lattice with a message is left out, and its NP is reset too, so the band spans only the
  // three methods: 132.6 to 140.1 mm instead of 125.8 to 140.1 mm.
  ohneGitter.wirbelgitter->fehler = "Das Leitwerk überdeckt den Flügel.";
  ohneGitter.stand.letzter->npWirbelgitter.reset();  // as the published run keeps them
  DatenblattDaten gewogen = modell;
  gewogen.waegung = AuswiegeErgebnis{Schwerpunktmessung{800, 166.1f}, Ballast{-150, 23.5f, 823.5f},
                                     Waegung{40, 300, 412, 388}, 90.0L};
  DatenblattDaten nurfluegel = testing::Nurfluegel();
  // Only the lattice's twist and the Panknin hint are set, so every other flying-wing row must
  // stay off the page.
  nurfluegel.nurfluegel = NurfluegelBlatt{};
  nurfluegel.nurfluegel->schraenkungWirbelgitter = -2.345;
  nurfluegel.nurfluegel->pankninHinweis = "ungepfeilt: die Formel teilt durch die Pfeilung";
  // Values that are no numbers must print as "–" or drop their row, never as "nan" or "inf".
  DatenblattDaten unsinn = modell;  // what no run gives, but a sheet must survive
  unsinn.stand.letzter->npSchenk = NAN;
  unsinn.stand.letzter->npRussow = INFINITY;
  unsinn.wirbelgitter->werte.anstiegModell = NAN;
  unsinn.wirbelgitter->werte.abwindGradient = -INFINITY;
  DatenblattDaten ohneLauf = modell;
  ohneLauf.stand.letzter.reset();

  // The cases hold references to the locals above, so the array must not outlive them.
  const struct {
    const char* fall;
    const DatenblattDaten& daten;
    std::vector<std::string> mit, ohne;
  } faelle[] = {
      {"model with tail",
       modell,
       {"Testmodell Übermut", "17.12.2026", "Neutralpunkte und Schwerpunktbereich",
        "Neutralpunktband", "nach Schenk (hinten)", "nach Rußow\n", "Wirbelgitter\n",
        "Wirbelgitter, η 0.85 (vorn)",
        "Neutralpunkt zwischen 125.8 und 140.1 mm, Schwerpunkt bis 108.3 mm.",
        "Empfohlener Schwerpunkt 90.7 mm bis 108.3 mm (16 bis 8 % vor dem NP des Wirbelgitters "
        "mit η 0.85).",
        "Auftriebsanstieg (Wirbelgitter)", "Abwindgradient am Leitwerk", "Schwerpunkt 16 %"},
       {"Auswiegen", "Nurflügel", "des Flügels", "(empfohlen)"}},
      {"lattice with a message: the band of the three methods",
       ohneGitter,
       {"nach Schenk (hinten)", "nach Rußow (vorn)",
        "Neutralpunkt zwischen 132.6 und 140.1 mm, Schwerpunkt bis 115.1 mm."},
       {"Wirbelgitter\n", "Auftriebsanstieg (Wirbelgitter)", "Abwind"}},
      {"weighed",
       gewogen,
       {"Auswiegen", "Auflage hinten", "300.0 mm", "388.0 g", "800.0 g", "166.1 mm",
        "Lage zum Bereich", "Stabilitätsmaß", "23.5 g bei -150.0 mm", "823.5 g"},
       {"Nurflügel"}},
      {"flying wing",
       nurfluegel,
       {"des Flügels", "Neutralpunktband", "Schwerpunkt 8 %", "Schwerpunkt 4 %",
        "Nurflügel: Schränkung und Trimmung", "-2.35°",
        "ungepfeilt: die Formel teilt durch die Pfeilung"},
       {"Rußow", "Abwindgradient", "Auswiegen", "Anstellwinkel"}},
      {"values that are no numbers",
       unsinn,
       {"nach Altenkirch", "–"},
       {"nan", "inf", "NaN", "nach Schenk"}},  // a member that is no number is left out
      {"no run", ohneLauf, {"Testmodell Übermut"}, {"Neutralpunkt", "Maßstab"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // The page is 1900 × 2770 units, which is 190 × 277 mm in the sheet's 0.1 mm units.
    const BlattSeite seite = Datenblatt(f.daten, {1900, 2770});
    const std::string text = Alles(seite);
    for (const std::string& t : f.mit) EXPECT_NE(text.find(t), std::string::npos) << t;
    for (const std::string& t : f.ohne) EXPECT_EQ(text.find(t), std::string::npos) << t;
    // The top view is drawn exactly when there is a run.
    EXPECT_EQ(seite.grundriss.has_value(), f.daten.stand.letzter.has_value());
    // Everything lies on the page.
    for (const BlattText& t : seite.texte) {
      EXPECT_GE(t.x, 0) << t.text;
      // The 0.001 margin lets a right edge computed in floating point touch the page's edge.
      EXPECT_LE(t.x + t.breite, 1900.001) << t.text;
      EXPECT_LE(t.y + t.hoehe, 2770) << t.text;
    }
  }
}

TEST_F(BlattTest, DataSheetOfTheWorkedModelIsOneA4PageWithTextsInPlaceAndTheDrawingToScale) {
  if (!testing::WerkzeugeDa()) GTEST_SKIP() << "poppler-utils are not installed";
  DatenblattDaten d = testing::ArbeitsModell();
  const Grundriss& g = *d.stand.letzter;
  // Starting in landscape checks that the data sheet's print command turns the printer back to
  // portrait, as asserted below.
  drucker.setPageOrientation(QPageLayout::Landscape);  // as a template may have left it

  DatenblattDrucken1Click(d, drucker, dialoge);

  EXPECT_TRUE(dialoge.eintraege.empty());
  EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Portrait);
  const testing::PdfText pdf = testing::LiesText(Pfad());
  ASSERT_EQ(pdf.seiten, 1);
  EXPECT_NEAR(pdf.breiteMm, 210, 0.5);
  EXPECT_NEAR(pdf.hoeheMm, 297, 0.5);
  // The page must contain no raster images.
  EXPECT_EQ(testing::Bilder(Pfad()), 0) << "text, lines and drawing are vectors";

  const QPointF o = Ursprung();
  const double rechts = drucker.pageLayout().paintRect(QPageLayout::Millimeter).right();
  const testing::PdfWort* titel = pdf.Wort("Testmodell");
  ASSERT_TRUE(titel);
  EXPECT_NEAR(titel->links, o.x(), 0.5);
  EXPECT_NEAR(titel->oben, o.y(), 1.5);
  const testing::PdfWort* datum = pdf.Wort("17.12.2026");
  ASSERT_TRUE(datum);
  EXPECT_NEAR(datum->rechts, rechts, 0.5);

  // The scale under the drawing, right-aligned; the drawing at that scale: the wing's fill
  // spans the wing's span divided by N (less the outline's stroke).
  const testing::PdfWort* massstab = pdf.Wort("Maßstab");
  ASSERT_TRUE(massstab);
  const std::string zeile = pdf.Zeile(*massstab);
  ASSERT_EQ(zeile.rfind("Maßstab 1:", 0), 0u) << zeile;
  // The number is read from the text after "Maßstab 1:"; it must already be round, so
  // RunderMassstab returns it unchanged.
  const double n = std::stod(zeile.substr(std::string("Maßstab 1:").size()));
  EXPECT_DOUBLE_EQ(RunderMassstab(n), n);
  // The line's last word is the number, and it must end at the printable area's right edge.
  EXPECT_NEAR(pdf.Wort(zeile.substr(zeile.rfind(' ') + 1))->rechts, rechts, 0.5);
  constexpr int kDpi = 300;
  const QImage bild = testing::Seite(Pfad(), 0, kDpi);
  const double spannweite = g.fluegel.spannweite[g.fluegel.anzahl];
  // Pixels per mm: at 300 dpi that is 300 / 25.4 ≈ 11.81.
  const double px = kDpi / 25.4;
  int erste = bild.width(), letzte = -1;  // the first and last column with wing fill
  // Only rows between the area's top and the scale caption are scanned, for the exact fill colour;
  // the leftmost and rightmost matching columns give the fill's width. For example, a 2000 mm span
  // at 1:12.5 must fill 160 mm, about 1890 px, within 0.6 mm.
  for (int y = static_cast<int>(o.y() * px); y < static_cast<int>(massstab->oben * px); ++y) {
    const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    for (int x = 0; x < bild.width(); ++x)
      if (zeile[x] == qRgb(150, 190, 235)) {
        erste = std::min(erste, x);
        letzte = std::max(letzte, x);
      }
  }
  ASSERT_LT(erste, letzte);
  EXPECT_NEAR((letzte + 1 - erste) / px, spannweite / n, 0.6);

  // The band's strip under the top view, above the scale: each member's tick labelled; the
  // band's sentence as its caption.
  bool streifen = false, satz = false;
  for (const testing::PdfWort& w : pdf.woerter) {
    // Only words above the scale caption are considered, so the strip and its sentence are looked
    // for in the drawing's area and not in the table.
    if (w.oben >= massstab->oben) continue;
    streifen =
        streifen || (w.text == "Schenk" && pdf.Zeile(w).find("Schenk 140.1") != std::string::npos);
    satz = satz || pdf.Zeile(w).find(
                       "Neutralpunkt zwischen 125.8 und 140.1 mm, Schwerpunkt bis "
                       "108.3 mm") != std::string::npos;
  }
  EXPECT_TRUE(streifen);
  EXPECT_TRUE(satz);
  // No word over another anywhere on the page: labels, strip, table and sentences.
  for (std::size_t i = 0; i < pdf.woerter.size(); ++i)
    for (std::size_t j = i + 1; j < pdf.woerter.size(); ++j) {
      const testing::PdfWort& a = pdf.woerter[i];
      const testing::PdfWort& b = pdf.woerter[j];
      // Boxes count as overlapping only when they share more than 0.2 mm both across and down, so
      // touching words and rounding pass.
      const double breite = std::min(a.rechts, b.rechts) - std::max(a.links, b.links);
      const double hoehe = std::min(a.unten, b.unten) - std::max(a.oben, b.oben);
      EXPECT_FALSE(breite > 0.2 && hoehe > 0.2) << a.text << " / " << b.text;
    }

  // The table: each row's values on the label's line, right-aligned under the headings.
  const testing::PdfWort* kopf = nullptr;  // the heading of the neutral points' column
  // The heading is identified by its whole line, because "Neutralpunkt" also appears in the band's
  // sentence.
  for (const testing::PdfWort& w : pdf.woerter)
    if (w.text == "Neutralpunkt" &&
        pdf.Zeile(w) == "Neutralpunktband Neutralpunkt Schwerpunkt 16 % Schwerpunkt 8 %")
      kopf = &w;
  ASSERT_TRUE(kopf);
  const struct {
    const char* wort;
    float np;
  } reihen[] = {{"Schenk", g.npSchenk},
                {"Altenkirch", g.npAltenkirch},
                {"Rußow", g.npRussow},
                {"(vorn)", static_cast<float>(*g.npWirbelgitterBeiEta)}};
  const SchwerpunktBereich b = *EmpfehlungVon(g).bereich;
  for (const auto& r : reihen) {
    SCOPED_TRACE(r.wort);
    // The row's word under the table's heading (the drawing's strip names the members too).
    const testing::PdfWort* w = nullptr;
    // The first word with the member's name below the heading is taken, which skips the strip's
    // labels above it.
    for (const testing::PdfWort& x : pdf.woerter)
      if (!w && x.text == r.wort && x.oben > kopf->oben) w = &x;
    ASSERT_TRUE(w);
    const auto mm = [](double x) { return FormatFixed(x, 0, 1) + " mm"; };
    // Each row is expected to show the NP, the NP minus 16 % of the mean chord, and the NP minus 8
    // %, each to one decimal. For example, an NP of 140.1 with a 200 mm chord gives 108.1 and
    // 124.1 mm.
    const std::string erwartet =
        mm(r.np) + " " + mm(r.np - 0.16 * g.mittlTiefeF) + " " + mm(r.np - 0.08 * g.mittlTiefeF);
    EXPECT_NE(pdf.Zeile(*w).find(erwartet), std::string::npos) << pdf.Zeile(*w);
  }
  // The recommended range's front edge is the 16 % column checked above.
  EXPECT_EQ(b.vornProzent, 16);
  std::vector<double> rechteKanten;
  for (const testing::PdfWort& w : pdf.woerter)
    if (w.text == "mm" && std::fabs(w.oben - pdf.Wort("Rußow")->oben) < 1 && w.oben > kopf->oben)
      rechteKanten.push_back(w.rechts);
  ASSERT_EQ(rechteKanten.size(), 3u);
  EXPECT_NEAR(rechteKanten[0], kopf->rechts, 0.5);
  EXPECT_NEAR(rechteKanten[2], rechts, 0.5);

  const QImage kleiner = testing::Seite(Pfad(), 0, 100);
  kleiner.save(QStringLiteral(TAROLIN_BILDER "/datenblatt_arbeitsmodell.png"));
}

// The fullest page: a flying wing with every section; all of it on the one page.
TEST_F(BlattTest, FlyingWingDataSheetWithWeighingAndTwistFitsItsOnePage) {
  if (!testing::WerkzeugeDa()) GTEST_SKIP() << "poppler-utils are not installed";
  DatenblattDaten d = testing::VollerNurfluegel();
  NurfluegelBlatt& n = *d.nurfluegel;
  // The outer section's values and the unswept hint are added so that the fullest form of each row
  // is printed.
  n.cm0Aussen = 0.01;
  n.a0Aussen = 0.4;
  n.pankninHinweis = "ungepfeilt: die Formel teilt durch die Pfeilung";

  DatenblattDrucken1Click(d, drucker, dialoge);

  const testing::PdfText pdf = testing::LiesText(Pfad());
  ASSERT_EQ(pdf.seiten, 1);
  const QRectF seite = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
  for (const testing::PdfWort& w : pdf.woerter) {
    EXPECT_GE(w.links, seite.left() - 0.5) << w.text;
    EXPECT_LE(w.rechts, seite.right() + 0.5) << w.text;
    EXPECT_LE(w.unten, seite.bottom() + 0.5) << w.text;
  }
  std::set<std::string> zeilen;
  for (const testing::PdfWort& w : pdf.woerter) zeilen.insert(pdf.Zeile(w));
  const Grundriss& g = *d.stand.letzter;
  // The measured CG of 57.3 mm lies behind the range's rear end, so the position row states the
  // difference to one decimal with "hinter dem Bereich (schwanzlastig)".
  const double hinten = static_cast<double>(EmpfehlungVon(g).bereich->hinten);  // rear end
  for (const std::string& zeile : {
           std::string("Auswiegen"),
           std::string("Gesamtmasse 550.0 g Schwerpunkt 57.3 mm"),
           "Lage zum Bereich " + FormatFixed(57.3 - hinten, 0, 1) +
               " mm hinter dem Bereich (schwanzlastig)",
           std::string("Nurflügel: Schränkung und Trimmung"),
           std::string("Schränkung (Wirbelgitter) -2.35°"),
           std::string("Schränkung (Panknin) ungepfeilt: die Formel teilt durch die Pfeilung"),
           std::string("Stabi [%] 2.5 3.0 3.5 4.0 4.5 5.0 5.5 6.0 6.5 7.0 7.5 8.0"),
       })
    EXPECT_EQ(zeilen.count(zeile), 1u) << zeile;
  // Abwindgradient is a tail-only row, so a flying wing's sheet must not print it.
  EXPECT_FALSE(pdf.Wort("Abwindgradient")) << "a flying wing has no tail";
  testing::Seite(Pfad(), 0, 100).save(QStringLiteral(TAROLIN_BILDER "/datenblatt_nurfluegel.png"));
}

// No poppler check is needed here because nothing is read back: each print command must show
// kKeinLauf, and no file may be written.
TEST_F(BlattTest, WithoutARunTheSheetsSayWhyAndPrintNothing) {
  DatenblattDaten d = testing::ArbeitsModell();
  d.stand.letzter.reset();
  DatenblattDrucken1Click(d, drucker, dialoge);
  SchwerpunktschabloneDrucken1Click(d, drucker, dialoge);
  EXPECT_EQ(dialoge.Texte(RecordingDialogs::Art::Meldung),
            (std::vector<std::string>{kKeinLauf, kKeinLauf}));
  EXPECT_FALSE(QFile::exists(Pfad()));
}

}  // namespace
}  // namespace tarolin
