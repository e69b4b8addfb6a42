/*
 * Prints the centre-of-gravity template for test models and checks the resulting PDF with the
 * pdf_pruefung helpers: words for labels and page counts, and the 300 dpi rendering for the
 * positions of the lines drawn in each mark colour. Blatt locates the rib's part of a page between
 * the word "Wurzelrippe" above and "nachmessen," below, measures lines there relative to the
 * leading edge, and also gives the position of the scale bar. Most tests need the poppler tools
 * and skip without them; the test of the non-numeric marks works on the laid-out pages directly,
 * and the refusal test expects an exception before any PDF exists.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <string>

#include "airfoil/profile_command.h"
#include "blatt_fixture.h"
#include "core/empfehlung.h"
#include "core/zahlen.h"
#include "sheets/blatt_druck.h"
#include "sheets/schwerpunktschablone.h"
#include "support/temp_ordner.h"
#include "support/testdaten.h"

namespace tarolin {
namespace {

using testing::BlattTest;
// At 300 dpi one millimetre is about 11.8 px, so the 0.3 mm tolerances below allow about 3.5 px.
constexpr int kDpi = 300;
constexpr QRgb kSchwarz = qRgb(0, 0, 0);
constexpr QRgb kRot = qRgb(210, 0, 0);
constexpr QRgb kViolett = qRgb(130, 0, 170);
constexpr QRgb kOrange = qRgb(210, 110, 0);
constexpr QRgb kBlau = qRgb(0, 90, 200);
constexpr QRgb kKontur = qRgb(30, 70, 140);

// The read is checked as a non-fatal expectation, so a failing read reports an error but the test
// goes on with what was read.
ProfilDaten Naca2412() {
  ProfilDaten daten;
  const std::string bytes = testing::Bytes(testing::Testdaten("airfoil/naca2412.dat"));
  EXPECT_FALSE(ProfilDateiLesen("naca2412.dat", bytes, daten).fehler);
  return daten;
}

// One page of the template read back: its words and its rendering, and the part of it between
// the header and the scale bar where the rib and its marks are.
struct Blatt {
  // If either anchor word is missing, oben and unten stay 0 and the tests' checks on them or on
  // the lines found fail.
  Blatt(const QString& pdf, const testing::PdfText& text, int seite)
      : bild(testing::Seite(pdf, seite, kDpi)) {
    const testing::PdfWort* kopf = text.Wort("Wurzelrippe", seite);
    const testing::PdfWort* fuss = text.Wort("nachmessen,", seite);
    EXPECT_TRUE(kopf && fuss);
    if (!kopf || !fuss) return;
    // The rib region starts 1 mm below the header word and ends 10 mm above the scale text,
    // keeping header and scale bar out of the line counts.
    oben = kopf->unten + 1;
    unten = fuss->oben - 10;
    massMitte = (fuss->oben + fuss->unten) / 2;
    massEnde = fuss->links - 1;
  }
  // Vertical lines of a colour through the rib's part of the page, mm from the left edge.
  std::vector<double> Linien(QRgb farbe, int toleranz = 60) const {
    // Columns 0 to 400 mm span any page once clamped; 200 px is about 17 mm of line at 300 dpi, so
    // letters and short ticks do not count as lines.
    return testing::Senkrechte(bild, kDpi, farbe, oben, unten, 0, 400, 200, toleranz);
  }
  // The topmost pixel of a colour in the column at x mm, mm from the top edge.
  double Oberstes(double x, QRgb farbe) const {
    // Scans down from the region's top; the colour tolerance here is 30 rather than 60, and -1
    // means the colour does not occur in that column.
    const int spalte = static_cast<int>(x * kDpi / 25.4);
    for (int y = static_cast<int>(oben * kDpi / 25.4); y < bild.height(); ++y)
      if (testing::Nahe(bild.pixel(spalte, y), farbe, 30)) return (y + 0.5) * 25.4 / kDpi;
    return -1;
  }
  // The bounding box of a colour within the rib's part, in pixels.
  QRect Bereich(QRgb farbe) const {
    // A default QRect is null and uniting with a null rect returns the other one, so the first
    // matching pixel starts the box; with no match it stays null.
    QRect r;
    const double px = kDpi / 25.4;
    for (int y = static_cast<int>(oben * px); y < static_cast<int>(unten * px); ++y) {
      const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
      for (int x = 0; x < bild.width(); ++x)
        if (testing::Nahe(zeile[x], farbe, 30)) r = r.united(QRect(x, y, 1, 1));
    }
    return r;
  }

  QImage bild;
  double oben = 0, unten = 0, massMitte = 0, massEnde = 0;
};

// The scale bar: the centres of its end ticks, above the bar's line.
std::vector<double> Massstabsstriche(const Blatt& b) {
  // The ticks are looked for 3.8 to 0.6 mm above the middle of the scale text and left of it; 30
  // px is about 2.5 mm of tick.
  return testing::Senkrechte(b.bild, kDpi, kSchwarz, b.massMitte - 3.8, b.massMitte - 0.6, 0,
                             b.massEnde, 30);
}

TEST_F(BlattTest, TemplateOfTheWorkedModelIsTheRootRibAtFullScaleWithItsMarks) {
  if (!testing::WerkzeugeDa()) GTEST_SKIP() << "poppler-utils are not installed";
  DatenblattDaten d = testing::ArbeitsModell();
  d.profil = Naca2412();
  const Grundriss& g = *d.stand.letzter;
  const double tiefe = g.fluegel.tiefe[0];
  // The label rows below expect "250.0 mm" literally, so the model's root chord must be exactly
  // 250.
  ASSERT_EQ(tiefe, 250);

  SchwerpunktschabloneDrucken1Click(d, drucker, dialoge);

  EXPECT_TRUE(dialoge.eintraege.empty());
  // Printing switches to landscape for the sheet, and the printer must be back in portrait
  // afterwards.
  EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Portrait) << "as it was before";
  const testing::PdfText text = testing::LiesText(Pfad());
  ASSERT_EQ(text.seiten, 1);
  EXPECT_NEAR(text.breiteMm, 297, 0.5);
  EXPECT_NEAR(text.hoeheMm, 210, 0.5);
  EXPECT_EQ(testing::Bilder(Pfad()), 0);
  const Blatt blatt(Pfad(), text, 0);
  ASSERT_GT(blatt.unten, blatt.oben);

  // Exactly two black lines in the rib region; the left one, the leading edge, is the origin for
  // every mark position below.
  const std::vector<double> kanten = blatt.Linien(kSchwarz);
  ASSERT_EQ(kanten.size(), 2u) << "leading and trailing edge";
  const double nase = kanten[0];
  EXPECT_NEAR(kanten[1] - nase, tiefe, 0.3) << "the chord at 1:1";
  const SchwerpunktBereich b = *EmpfehlungVon(g).bereich;
  const struct {
    const char* was;
    QRgb farbe;
    std::vector<double> lagen;
  } marken[] = {
      {"NP nach Rußow", kRot, {g.npRussow}},
      {"NP Wirbelgitter", kViolett, {d.wirbelgitter->werte.neutralpunkt}},
      {"CG band", kOrange, {static_cast<double>(b.vorn), static_cast<double>(b.hinten)}},
  };
  for (const auto& m : marken) {
    SCOPED_TRACE(m.was);
    const std::vector<double> linien = blatt.Linien(m.farbe);
    ASSERT_EQ(linien.size(), m.lagen.size());
    // Linien returns centres left to right, so a band's front line is compared with vorn and its
    // rear with hinten.
    for (std::size_t i = 0; i < linien.size(); ++i) EXPECT_NEAR(linien[i] - nase, m.lagen[i], 0.3);
  }
  // Each label beside its mark, in a row of its own.
  const struct {
    const char* wort;
    double lage;
    std::string zeile;
  } texte[] = {{"Vorderkante", 0, "Vorderkante (Nase) 0 mm"},
               {"Rußow", g.npRussow, "NP nach Rußow " + FormatFixed(g.npRussow, 0, 1) + " mm"},
               {"Hinterkante", tiefe, "Hinterkante 250.0 mm"}};
  for (const auto& t : texte) {
    SCOPED_TRACE(t.wort);
    const testing::PdfWort* w = text.Wort(t.wort);
    ASSERT_TRUE(w);
    EXPECT_EQ(text.Zeile(*w), t.zeile);
    // Beside the mark, on the side with room: the trailing edge's left of it.
    const testing::PdfWort& anfang = text.Anfang(*w);
    // Marks before the trailing edge carry their label starting 0.8 mm to their right; the
    // trailing edge's label instead ends 0.8 mm to its left.
    if (t.lage < tiefe)
      EXPECT_NEAR(anfang.links, nase + t.lage + 0.8, 0.5);
    else
      EXPECT_NEAR(text.Ende(*w).rechts, nase + t.lage - 0.8, 0.5);
  }
  // The airfoil from its file: nose at the leading edge, as thick as the file says.
  const auto [unterstes, oberstes] =
      std::minmax_element(d.profil->ProfilY.begin(), d.profil->ProfilY.end());
  const QRect kontur = blatt.Bereich(kKontur);
  const double px = kDpi / 25.4;
  EXPECT_NEAR(kontur.left() / px, nase, 0.4);
  // ProfilY is in percent of the chord, so a spread of 12 between the highest and lowest point
  // gives 12 / 100 · 250 = 30 mm of contour height.
  EXPECT_NEAR(kontur.height() / px, (*oberstes - *unterstes) / 100 * tiefe, 0.5);

  const std::vector<double> striche = Massstabsstriche(blatt);
  ASSERT_EQ(striche.size(), 2u);
  EXPECT_NEAR(striche[1] - striche[0], 100, 0.3) << "the scale bar";

  // A 100 dpi picture of the page is kept for looking at.
  testing::Seite(Pfad(), 0, 100)
      .save(QStringLiteral(TAROLIN_BILDER "/schablone_arbeitsmodell.png"));
}

TEST_F(BlattTest, LongRootRibIsSplitIntoPiecesThatMeetAtTheirPassMarks) {
  if (!testing::WerkzeugeDa()) GTEST_SKIP() << "poppler-utils are not installed";
  DatenblattDaten d = testing::ArbeitsModell();
  d.profil = Naca2412();
  // At 400 mm the rib no longer fits across one sheet and must be split into two pieces.
  d.stand.letzter->fluegel.tiefe[0] = 400;  // longer than A4 landscape is wide

  SchwerpunktschabloneDrucken1Click(d, drucker, dialoge);

  const testing::PdfText text = testing::LiesText(Pfad());
  ASSERT_EQ(text.seiten, 2);
  const Blatt erstes(Pfad(), text, 0), zweites(Pfad(), text, 1);
  const std::vector<double> kanten1 = erstes.Linien(kSchwarz), kanten2 = zweites.Linien(kSchwarz);
  // The blue pass marks are matched with the tighter tolerance of 30.
  const std::vector<double> pass1 = erstes.Linien(kBlau, 30), pass2 = zweites.Linien(kBlau, 30);
  ASSERT_EQ(kanten1.size(), 1u) << "the leading edge on the first piece";
  ASSERT_EQ(kanten2.size(), 1u) << "the trailing edge on the second";
  ASSERT_EQ(pass1.size(), 1u);
  ASSERT_EQ(pass2.size(), 1u);
  // Nose to pass mark on the first piece plus pass mark to trailing edge on the second must add up
  // to the 400 mm chord.
  EXPECT_NEAR((pass1[0] - kanten1[0]) + (kanten2[0] - pass2[0]), 400, 0.3)
      << "laid on each other at the pass marks, the pieces give the whole chord";
  // The pass marks' crossbars at the same heights, and the contour passing through at the
  // same height on both pieces.
  const auto arme = [](const Blatt& b, double x) {
    // Horizontal blue lines in a 4 mm wide strip centred on x; 20 px is about 1.7 mm of line.
    return testing::Waagerechte(b.bild, kDpi, kBlau, b.oben, b.unten, x - 2, x + 2, 20, 30);
  };
  const std::vector<double> arme1 = arme(erstes, pass1[0] - 4), arme2 = arme(zweites, pass2[0] - 4);
  ASSERT_EQ(arme1.size(), 2u);
  ASSERT_EQ(arme2.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(arme1[i], arme2[i], 0.3);
  // Three millimetres right of each pass mark, the contour's top must lie at the same height on
  // both pieces.
  EXPECT_NEAR(erstes.Oberstes(pass1[0] + 3, kKontur), zweites.Oberstes(pass2[0] + 3, kKontur), 0.3);

  const testing::PdfWort* anlegen = text.Wort("anlegen", 0);
  ASSERT_TRUE(anlegen);
  EXPECT_EQ(text.Zeile(*anlegen).find("Seite 2 hier anlegen"), 0u) << text.Zeile(*anlegen);
  const testing::PdfWort* abschneiden = text.Wort("abschneiden,", 1);
  ASSERT_TRUE(abschneiden);
  EXPECT_NE(text.Wort("Seite", 1), nullptr);
  for (const Blatt* b : {&erstes, &zweites}) {
    const std::vector<double> striche = Massstabsstriche(*b);
    ASSERT_EQ(striche.size(), 2u);
    EXPECT_NEAR(striche[1] - striche[0], 100, 0.3);
  }
  testing::Seite(Pfad(), 0, 100).save(QStringLiteral(TAROLIN_BILDER "/schablone_geteilt_1.png"));
  testing::Seite(Pfad(), 1, 100).save(QStringLiteral(TAROLIN_BILDER "/schablone_geteilt_2.png"));
}

TEST_F(BlattTest, FlyingWingTemplateMarksTheWingsOwnNeutralPointOnTheChordLineAlone) {
  if (!testing::WerkzeugeDa()) GTEST_SKIP() << "poppler-utils are not installed";
  // The flying wing's chord line is expected to be 200 mm long.
  const DatenblattDaten d = testing::Nurfluegel();  // no airfoil file read
  const Grundriss& g = *d.stand.letzter;

  SchwerpunktschabloneDrucken1Click(d, drucker, dialoge);

  const testing::PdfText text = testing::LiesText(Pfad());
  ASSERT_EQ(text.seiten, 1);
  const testing::PdfWort* ohne = text.Wort("ohne");
  ASSERT_TRUE(ohne);
  EXPECT_NE(text.Zeile(*ohne).find("ohne Profilkontur: die Sehne allein"), std::string::npos)
      << text.Zeile(*ohne);
  EXPECT_TRUE(text.Wort("Flügels"));
  EXPECT_FALSE(text.Wort("Rußow"));
  const Blatt blatt(Pfad(), text, 0);
  const std::vector<double> kanten = blatt.Linien(kSchwarz);
  ASSERT_EQ(kanten.size(), 2u);
  EXPECT_NEAR(kanten[1] - kanten[0], 200, 0.3);
  const std::vector<double> np = blatt.Linien(kRot);
  ASSERT_EQ(np.size(), 1u);
  EXPECT_NEAR(np[0] - kanten[0], g.npF, 0.3);
  const std::vector<double> band = blatt.Linien(kOrange);
  ASSERT_EQ(band.size(), 2u);
  // The band is checked for a width of 4 % of mittlTiefeF.
  EXPECT_NEAR(band[1] - band[0], 0.04 * g.mittlTiefeF, 0.3) << "4 to 8 % of the mean chord";
  EXPECT_EQ(testing::Bilder(Pfad()), 0);
  testing::Seite(Pfad(), 0, 100).save(QStringLiteral(TAROLIN_BILDER "/schablone_nurfluegel.png"));
}

// Marks that are no numbers are left out; the rest of the template stands.
TEST(Schwerpunktschablone, LeavesOutMarksThatAreNoNumbers) {
  DatenblattDaten d = testing::ArbeitsModell();
  // Every neutral-point input is made NaN or infinite, so each mark that depends on one has to be
  // dropped.
  d.stand.letzter->npRussow = NAN;
  d.wirbelgitter->werte.neutralpunkt = INFINITY;
  d.stand.letzter->npWirbelgitter = INFINITY;
  d.stand.letzter->npWirbelgitterBeiEta = NAN;
  // Lays the pages out directly, without a printer or PDF, so this test needs no poppler tools.
  const std::vector<BlattSeite> seiten = Schwerpunktschablone(d, {2870, 2000});  // A4 less 5 mm
  ASSERT_EQ(seiten.size(), 1u);
  std::string texte;
  for (const BlattText& t : seiten[0].texte) texte += t.text + "\n";
  EXPECT_NE(texte.find("Hinterkante 250.0 mm"), std::string::npos);
  // "Rußow –" would be the label with a dash in place of a number, which must not appear either.
  for (const char* unsinn : {"nan", "inf", "Rußow –", "Wirbelgitter"})
    EXPECT_EQ(texte.find(unsinn), std::string::npos) << unsinn;
  for (const BlattLinie& l : seiten[0].linien)
    EXPECT_TRUE(std::isfinite(l.x0) && std::isfinite(l.x1) && std::isfinite(l.y0) &&
                std::isfinite(l.y1));
}

// A template that cannot be made says why and prints nothing; the printer keeps its
// orientation.
TEST_F(BlattTest, TemplateWithoutAUsableChordIsRefusedWithAGermanMessage) {
  // A zero or NaN chord and one needing more pages than allowed must each raise Fehler with the
  // exact message.
  const struct {
    float tiefe;
    const char* meldung;
  } faelle[] = {
      {0, "Die Wurzelrippe hat keine Tiefe: keine Schwerpunktschablone."},
      {NAN, "Die Wurzelrippe hat keine Tiefe: keine Schwerpunktschablone."},
      {5000,
       "Die Schwerpunktschablone reicht von 0.0 mm bis 5000.0 mm und bräuchte 21 Seiten; "
       "gedruckt werden höchstens 12."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.tiefe);
    DatenblattDaten d = testing::ArbeitsModell();
    d.stand.letzter->fluegel.tiefe[0] = f.tiefe;
    try {
      SchwerpunktschabloneDrucken1Click(d, drucker, dialoge);
      // Reached only when printing returned without throwing.
      ADD_FAILURE() << "no message";
    } catch (const Fehler& e) {
      EXPECT_EQ(std::string(e.what()), f.meldung);
    }
    // Refusal must happen before anything is written: no PDF file and the printer still in
    // portrait.
    EXPECT_FALSE(QFile::exists(Pfad()));
    EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Portrait);
  }
}

}  // namespace
}  // namespace tarolin
