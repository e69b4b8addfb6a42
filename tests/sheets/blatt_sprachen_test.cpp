// Both sheets in both languages: every word inside the printable area and inside the box its
// page gives it, no word over another, no German left in English, the user's names as typed.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "airfoil/profile_command.h"
#include "blatt_fixture.h"
#include "core/empfehlung.h"
#include "core/neutralpunkt_band.h"
#include "language/uebersetzung.h"
#include "sheets/blatt_druck.h"
#include "sheets/datenblatt.h"
#include "sheets/schwerpunktschablone.h"
#include "support/englisch.h"
#include "support/temp_ordner.h"
#include "support/testdaten.h"

namespace tarolin {
namespace {

using testing::BlattTest;

ProfilDaten Naca2412() {
  ProfilDaten daten;
  const std::string bytes = testing::Bytes(testing::Testdaten("airfoil/naca2412.dat"));
  EXPECT_FALSE(ProfilDateiLesen("naca2412.dat", bytes, daten).fehler);
  return daten;
}

std::string InProgrammsprache(std::string_view deutsch) {
  return Uebersetzt(deutsch).toStdString();
}

// A word without the punctuation around it.
QString Wort(const std::string& text) {
  static const QRegularExpression kRand(QStringLiteral("^[^\\p{L}\\p{N}]+|[^\\p{L}\\p{N}]+$"));
  return QString::fromStdString(text).remove(kRand);
}

// Every word of the program's English texts.
const std::set<QString>& EnglischeWoerter() {
  static const std::set<QString> woerter = [] {
    std::set<QString> w;
    for (const QString& text : Quelltexte())
      for (const QString& teil :
           Uebersetzt(text.toStdString())
               .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        w.insert(Wort(teil.toStdString()));
    return w;
  }();
  return woerter;
}

// The words of the core's texts marked for translation where they are written (the band's sentence,
// its members' names, the recommendation's reason): while this build has no English for one of
// them, the sheet prints it as it is. Each is held to English as soon as it has a translation.
std::set<QString> WoerterNochOhneEnglisch(const DatenblattDaten& d) {
  std::set<QString> woerter;
  if (!d.stand.letzter) return woerter;
  const Empfehlung e = EmpfehlungVon(*d.stand.letzter);
  std::vector<std::string> quellen{BandSatz(e.band), e.grund, e.warnung};
  for (const auto* glieder : {&e.band.glieder, &e.daneben})
    for (const BandGlied& g : *glieder) quellen.push_back(g.bezeichnung);
  for (const std::string& q : quellen) {
    if (q.empty() || Uebersetzt(q) != QString::fromStdString(q)) continue;
    for (const QString& wort : QString::fromStdString(q).split(u' ', Qt::SkipEmptyParts))
      woerter.insert(Wort(wort.toStdString()));
  }
  return woerter;
}

class BlattSprachen : public BlattTest {
 protected:
  // The sheet printed and read back, with the pages' text boxes as composed for it.
  struct Gedruckt {
    testing::PdfText text;
    std::vector<BlattSeite> seiten;
  };
  Gedruckt Drucken(bool schablone, const DatenblattDaten& d) {
    Gedruckt g;
    if (schablone) {
      drucker.setPageOrientation(QPageLayout::Landscape);
      g.seiten = Schwerpunktschablone(d, Druckflaeche(drucker), InProgrammsprache);
      drucker.setPageOrientation(QPageLayout::Portrait);
      SchwerpunktschabloneDrucken1Click(d, drucker, dialoge);
    } else {
      g.seiten = {Datenblatt(d, Druckflaeche(drucker), InProgrammsprache)};
      DatenblattDrucken1Click(d, drucker, dialoge);
    }
    EXPECT_TRUE(dialoge.eintraege.empty());
    g.text = testing::LiesText(Pfad());
    return g;
  }

  // Inside the printable area, inside a box of its page (words of the top view, which the view
  // draws, only inside the drawing's box), and over no other word.
  void Geometrie(const Gedruckt& g, bool schablone) {
    EXPECT_EQ(g.text.seiten, static_cast<int>(g.seiten.size()));
    if (schablone) drucker.setPageOrientation(QPageLayout::Landscape);
    const QRectF flaeche = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
    drucker.setPageOrientation(QPageLayout::Portrait);
    constexpr double kToleranz = 0.5;  // mm
    const auto& woerter = g.text.woerter;
    for (const testing::PdfWort& w : woerter) {
      SCOPED_TRACE(w.text);
      EXPECT_GE(w.links, flaeche.left() - kToleranz);
      EXPECT_LE(w.rechts, flaeche.right() + kToleranz);
      EXPECT_GE(w.oben, flaeche.top() - kToleranz);
      EXPECT_LE(w.unten, flaeche.bottom() + kToleranz);
      ASSERT_LT(w.seite, static_cast<int>(g.seiten.size()));
      const BlattSeite& seite = g.seiten[static_cast<std::size_t>(w.seite)];
      // Boxes in mm on the page: the page's units are 0.1 mm from the printable area's corner.
      const auto drin = [&](double x, double y, double breite, double hoehe) {
        const double links = flaeche.left() + x / 10, oben = flaeche.top() + y / 10;
        const bool waagerecht = breite <= 0 || (w.links >= links - kToleranz &&
                                                w.rechts <= links + breite / 10 + kToleranz);
        return waagerecht && w.unten > oben && w.oben < oben + hoehe / 10;
      };
      bool inKasten = std::any_of(seite.texte.begin(), seite.texte.end(), [&](const BlattText& t) {
        return !t.text.empty() && drin(t.x, t.y, t.breite, t.hoehe);
      });
      if (const auto& f = seite.grundriss)
        inKasten = inKasten || drin(f->x, f->y, f->breite, f->hoehe) ||
                   drin(f->massstab.x, f->massstab.y, f->massstab.breite, f->massstab.hoehe);
      EXPECT_TRUE(inKasten) << "outside every box of its page";
    }
    for (std::size_t i = 0; i < woerter.size(); ++i)
      for (std::size_t j = i + 1; j < woerter.size(); ++j) {
        const testing::PdfWort& a = woerter[i];
        const testing::PdfWort& b = woerter[j];
        if (a.seite != b.seite) continue;
        const double breite = std::min(a.rechts, b.rechts) - std::max(a.links, b.links);
        const double hoehe = std::min(a.unten, b.unten) - std::max(a.oben, b.oben);
        EXPECT_FALSE(breite > 0.2 && hoehe > 0.2) << a.text << " / " << b.text;
      }
  }
};

TEST_F(BlattSprachen, BothSheetsInBothLanguagesStayInTheirBoxesAndEnglishKeepsNoGerman) {
  if (!testing::WerkzeugeDa()) GTEST_SKIP() << "poppler-utils are not installed";
  const struct {
    const char* name;
    bool schablone;
    std::function<DatenblattDaten()> daten;
    std::vector<std::string> englisch;  // lines of the English sheet
  } faelle[] = {
      {"data sheet, model with tail",
       false,
       [] {
         DatenblattDaten d = testing::ArbeitsModell();
         d.waegung = AuswiegeErgebnis{Schwerpunktmessung{800, 110.4f}, std::nullopt,
                                      Waegung{-20, 150, 500, 300}, std::nullopt};
         return d;
       },
       {"Neutral points and CG range", "Neutral-point band Neutral point CG 16 % CG 8 %",
        "Weighing"}},
      {"data sheet, flying wing with every section",
       false,
       testing::VollerNurfluegel,
       {"Flying wing: washout and trim", "Weighing"}},
      {"template, model with tail",
       true,
       [] {
         DatenblattDaten d = testing::ArbeitsModell();
         d.profil = Naca2412();
         return d;
       },
       {"100 mm: measure whether the printer prints 1:1"}},
      {"template in two pieces",
       true,
       [] {
         DatenblattDaten d = testing::ArbeitsModell();
         d.profil = Naca2412();
         d.stand.letzter->fluegel.tiefe[0] = 400;
         return d;
       },
       {"Place page 2 here"}},
      {"template of a flying wing", true, testing::VollerNurfluegel, {}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    DatenblattDaten d = fall.daten();
    // A name that reads like a text of the program: printed as typed in both languages.
    d.modellname = "Flügel";
    const Gedruckt deutsch = Drucken(fall.schablone, d);
    {
      SCOPED_TRACE("German");
      Geometrie(deutsch, fall.schablone);
    }
    // English from here to the end of the case: the checks below ask the translation too.
    testing::Englisch uebersetzung;
    const Gedruckt englisch = Drucken(fall.schablone, d);
    for (int seite = 0; seite < englisch.text.seiten; ++seite)
      testing::Seite(Pfad(), seite, 100)
          .save(QStringLiteral(TAROLIN_BILDER "/englisch_%1_%2.png")
                    .arg(QString::fromUtf8(fall.name).replace(QRegularExpression("\\W+"), "_"))
                    .arg(seite + 1));
    SCOPED_TRACE("English");
    Geometrie(englisch, fall.schablone);
    ASSERT_FALSE(englisch.text.woerter.empty());
    const testing::PdfWort* titel = englisch.text.Wort("Flügel", 0);
    ASSERT_TRUE(titel) << "the model's name as typed";
    EXPECT_LT(titel->oben, drucker.pageLayout().paintRect(QPageLayout::Millimeter).top() + 10);

    std::set<std::string> zeilen;
    for (const testing::PdfWort& w : englisch.text.woerter) zeilen.insert(englisch.text.Zeile(w));
    for (const std::string& zeile : fall.englisch) EXPECT_EQ(zeilen.count(zeile), 1u) << zeile;
    // Every word of the German sheet that the English one still has is a word of the English
    // texts too ("in", "Ballast", the methods' names), or the user's name.
    const std::set<QString> nochDeutsch = WoerterNochOhneEnglisch(d);
    // The user's data: the model's name and the airfoil's, printed as typed.
    std::set<QString> eigene;
    for (const std::string& name : {d.modellname, d.profil ? d.profil->bezeichnung : std::string(),
                                    d.profil ? d.profil->name : std::string()})
      for (const QString& teil : QString::fromStdString(name).split(u' ', Qt::SkipEmptyParts))
        eigene.insert(Wort(teil.toStdString()));
    std::set<QString> deutscheWoerter;
    for (const testing::PdfWort& w : deutsch.text.woerter) deutscheWoerter.insert(Wort(w.text));
    for (const testing::PdfWort& w : englisch.text.woerter) {
      const QString wort = Wort(w.text);
      if (wort.contains(QRegularExpression(QStringLiteral("\\p{L}"))) && !eigene.count(wort) &&
          deutscheWoerter.count(wort) && !nochDeutsch.count(wort) &&
          !EnglischeWoerter().count(wort))
        ADD_FAILURE() << "German left: " << w.text << " in \"" << englisch.text.Zeile(w) << "\"";
    }
  }
}

}  // namespace
}  // namespace tarolin
