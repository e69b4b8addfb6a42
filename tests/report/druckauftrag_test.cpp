/*
 * Tests printing the report through QPrinter into PDF files and reads them back with pdftotext to
 * check page count, page size and where each word lands. Positions are converted to 0.1 mm from
 * the top-left of the printable area, the unit Berichtsseite places texts in. DruckenTest gives
 * each test a temporary folder and a high-resolution A4 PDF printer; PdfAblage decides whether the
 * PDFs can be checked or are only stored, in which case tests skip after printing. Further cases
 * drive the error paths of ErgebnisDrucken1Click and Druckauftrag: no output file, an unwritable
 * path, a job already open on the printer, and an exception in the middle of drawing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "core/zahlen.h"
#include "report/druckauftrag.h"
#include "support/englisch.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "support/pdf_ablage.h"

namespace tarolin {
namespace {

constexpr double kPunktJeEinheit = 72.0 / 254.0;  // PDF points per 0.1 mm

// A word of a PDF page as pdftotext sees it, in 0.1 mm from the top-left of the printable area.
struct Wort {
  std::string text;
  double x = 0;       // left edge
  double rechts = 0;  // right edge
  double y = 0;       // top of the character cell
  double hoehe = 0;   // cell height
};

struct PdfInhalt {
  int seiten = 0;
  double breitePt = 0;
  double hoehePt = 0;
  std::vector<Wort> woerter;  // in the order they were drawn
};

// Undoes the XML entities of pdftotext's output. &amp; comes last so that a literal "&amp;lt;"
// ends as "&lt;" and is not turned into "<".
std::string Entschaerft(QString s) {
  s.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
  return s.replace("&amp;", "&").toStdString();
}

// Reads a PDF with pdftotext -bbox; `-raw` keeps the words in the order of the content stream.
PdfInhalt LiesPdf(const QString& pfad, const QPrinter& drucker) {
  QProcess p;
  // Waits at most 30 s; a failed run shows its standard error in the test output.
  p.start("pdftotext", {"-raw", "-bbox", pfad, "-"});
  EXPECT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QString xml = QString::fromUtf8(p.readAllStandardOutput());
  // The printable rectangle's top-left in points; subtracting it makes every position relative to
  // the margins instead of the paper edge.
  const QPointF ursprung = drucker.pageLayout().paintRect(QPageLayout::Point).topLeft();

  PdfInhalt pdf;
  static const QRegularExpression seite(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  // Counts every page, while width and height are those of the last page matched.
  for (auto it = seite.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    ++pdf.seiten;
    pdf.breitePt = m.captured(1).toDouble();
    pdf.hoehePt = m.captured(2).toDouble();
  }
  static const QRegularExpression wort(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = wort.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    const double yMin = m.captured(2).toDouble();
    // Each word gets x from xMin and rechts from xMax, y from yMin, and its cell height as yMax
    // minus yMin, all converted to 0.1 mm.
    pdf.woerter.push_back({Entschaerft(m.captured(5)),
                           (m.captured(1).toDouble() - ursprung.x()) / kPunktJeEinheit,
                           (m.captured(3).toDouble() - ursprung.x()) / kPunktJeEinheit,
                           (yMin - ursprung.y()) / kPunktJeEinheit,
                           (m.captured(4).toDouble() - yMin) / kPunktJeEinheit});
  }
  return pdf;
}

// Returns the message of a thrown Fehler, or "(no error)" if nothing is thrown; any other
// exception passes through to the test.
std::string FehlerVon(const std::function<void()>& f) {
  try {
    f();
  } catch (const Fehler& e) {
    return e.what();
  }
  return "(no error)";
}

class DruckenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp stops the test before its body runs.
    ASSERT_TRUE(verzeichnis.isValid());
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(QPageSize::A4));
  }
  QString Pfad(const QString& name) const { return verzeichnis.filePath(name); }
  bool OhnePdftotext() const { return !pdfs.Pruefbar(); }

  QTemporaryDir verzeichnis;
  QPrinter drucker{QPrinter::HighResolution};
  testing::PdfAblage pdfs;
};

// Courier New and Liberation Mono: a character is 0.6 em wide, the cell 1.1328 em high.
double Vorschub(double zellenhoehe) {
  // Advance per character from the cell height: a 40-unit cell gives 40 × 0.6 / 1.1328, about
  // 21.19 units, so a word after n characters starts n of these to the right.
  return zellenhoehe * 0.6 / 1.1328;
}

TEST_F(DruckenTest, WorkedModelLandsOnOneA4PortraitPageWithTextsInPlace) {
  if (OhnePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  app.form.SetText("Edit7", "Testmodell Übermut");
  app.Ausfuehren(Button1MouseDown);
  drucker.setOutputFileName(Pfad("bericht.pdf"));
  // Printing must set portrait itself, as the check after the print shows.
  drucker.setPageOrientation(QPageLayout::Landscape);  // as left by the printer set-up

  ErgebnisDrucken1Click(app.zustand, app.form, drucker);

  EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Portrait);
  const QString bericht = pdfs.Gedruckt(Pfad("bericht.pdf"));
  if (pdfs.NurAblegen()) GTEST_SKIP() << testing::PdfAblage::kNurAbgelegt;
  const PdfInhalt pdf = LiesPdf(bericht, drucker);
  EXPECT_EQ(pdf.seiten, 1);
  // A4 is 595 × 842 points.
  EXPECT_NEAR(pdf.breitePt, 595, 1);
  EXPECT_NEAR(pdf.hoehePt, 842, 1);

  // Each expected x is the placement's column plus the advance of the characters before the word
  // on its line; "Übermut" follows the 11 characters of "Testmodell ".
  const struct {
    std::string text;
    double x;
    double y;
    double hoehe;
  } erwartet[] = {
      {"Testmodell", 200, 100, 80},
      {"Übermut", 200 + 11 * Vorschub(80), 100, 80},
      {"Flügel", 200, 250, 48},
      {"der", 200 + 7 * Vorschub(40), 300, 40},
      {"Profiltiefe", 740, 350, 40},
      {"Hebelarm", 1040, 850, 40},
      {"900", 1510, 850, 40},
      {"Höhenleitwerk", 200, 950, 48},
      {"Endrippe", 200, 1150, 40},
      {"Fläche", 200, 1300, 40},
      {"Vordere", 850, 1550, 48},
      {"Nurflügel", 1200, 1650, 40},
      {"115.1", 1025 + Vorschub(40), 1700, 40},
      {"Rußow", 200 + 5 * Vorschub(40), 1750, 40},
      {"97.6", 1025 + 2 * Vorschub(40), 1750, 40},
      {"[°]", 200 + 4 * Vorschub(40), 2100, 40},
      {"16%", 200, 2600, 40},
  };
  std::size_t ab = 0;  // each text is looked for after the one before it
  for (const auto& e : erwartet) {
    SCOPED_TRACE(e.text);
    std::size_t i = ab;
    while (i < pdf.woerter.size() && pdf.woerter[i].text != e.text) ++i;
    ASSERT_LT(i, pdf.woerter.size()) << "missing or out of order";
    const Wort& w = pdf.woerter[i];
    // A tolerance of 5 units is half a millimetre.
    EXPECT_NEAR(w.x, e.x, 5);
    EXPECT_NEAR(w.y, e.y, 5);
    EXPECT_NEAR(w.hoehe, e.hoehe, 5);
    ab = i + 1;
  }
}

// The page printed in English: the texts stand where the German ones stand, none runs into the
// next on its line or past the right margin, and no German word of the page is left.
TEST_F(DruckenTest, InEnglishTheTextsKeepTheirPlacesAndFitAndNoGermanIsLeft) {
  if (OhnePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const struct {
    const char* name;
    void (*modell)(MemoryForm&);
    std::vector<std::pair<std::string, double>> erwartet;  // a word and its line's top, x = 200
  } faelle[] = {
      {"with tail",
       testing::ZweiTrapezModell,
       {{"Wing", 250},
        {"Stabilizer", 950},
        {"Area", 1300},
        {"CG", 1850},
        {"CL", 2000},
        {"CG", 2050}}},
      {"flying wing", testing::TrapezNurfluegel, {{"Wing", 250}, {"The", 1850}}},
  };
  // The German and English files of each case are printed first, and all are read only after the
  // check whether PDFs may be examined.
  std::vector<std::pair<QString, QString>> gedruckt;  // per case: German, English
  for (const auto& fall : faelle) {
    MemoryApp app;
    fall.modell(app.form);
    app.form.SetText("Edit7", "Testmodell");
    app.Ausfuehren(Button1MouseDown);
    const auto drucken = [&](const char* sprache) {
      // The index in the file name keeps each case's files apart.
      const QString pfad = Pfad(QString("%1-%2.pdf").arg(gedruckt.size()).arg(sprache));
      drucker.setOutputFileName(pfad);
      ErgebnisDrucken1Click(app.zustand, app.form, drucker);
      return pdfs.Gedruckt(pfad);
    };
    const QString deutsch = drucken("deutsch");
    // The German page is printed before this object exists and the English page after; it lasts
    // until the end of this pass, so the next case starts in German again.
    testing::Englisch uebersetzung;
    gedruckt.emplace_back(deutsch, drucken("englisch"));
  }
  if (pdfs.NurAblegen()) GTEST_SKIP() << testing::PdfAblage::kNurAbgelegt;
  for (std::size_t f = 0; f < gedruckt.size(); ++f) {
    const auto& fall = faelle[f];
    SCOPED_TRACE(fall.name);
    const PdfInhalt deutsch = LiesPdf(gedruckt[f].first, drucker);
    const PdfInhalt englisch = LiesPdf(gedruckt[f].second, drucker);
    EXPECT_EQ(englisch.seiten, 1);

    std::set<std::string> deutscheWoerter;
    for (const Wort& w : deutsch.woerter) deutscheWoerter.insert(w.text);
    // Names, units and words the two languages share.
    const std::set<std::string> gemeinsam = {"Testmodell", "Schenk", "Altenkirch", "so", "[mm]",
                                             "[°]",        "[%]",    "[dm²]",      "[]"};
    // A word with at least one letter that is not in the shared set must not occur on the German
    // page of the same case.
    for (const Wort& w : englisch.woerter) {
      const bool buchstaben = std::any_of(w.text.begin(), w.text.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c));
      });
      if (buchstaben && !gemeinsam.count(w.text)) {
        EXPECT_FALSE(deutscheWoerter.count(w.text)) << "German left: " << w.text;
      }
      // 1900 units is the right margin at 190 mm.
      EXPECT_LE(w.rechts, 1900 + 5) << w.text << " runs past the margin";
    }
    // On each line, every word ends before the next begins.
    std::vector<Wort> woerter = englisch.woerter;
    // Sorts by line, then by x, with lines told apart by rounded y.
    std::sort(woerter.begin(), woerter.end(), [](const Wort& a, const Wort& b) {
      return std::round(a.y) != std::round(b.y) ? a.y < b.y : a.x < b.x;
    });
    // Neighbours whose tops differ by less than 5 units count as one line; 1 unit of overlap is
    // allowed.
    for (std::size_t i = 1; i < woerter.size(); ++i)
      if (std::abs(woerter[i].y - woerter[i - 1].y) < 5) {
        EXPECT_LE(woerter[i - 1].rechts, woerter[i].x + 1)
            << woerter[i - 1].text << " runs into " << woerter[i].text;
      }
    // Each listed word must start at x 200 on the line given for it.
    for (const auto& [text, y] : fall.erwartet) {
      SCOPED_TRACE(text);
      const auto w =
          std::find_if(englisch.woerter.begin(), englisch.woerter.end(),
                       [&](const Wort& w) { return w.text == text && std::abs(w.y - y) < 5; });
      ASSERT_NE(w, englisch.woerter.end()) << "missing at its line";
      EXPECT_NEAR(w->x, 200, 5);
    }
  }
}

// The user's data is printed as typed in English too, even where it reads like a text of the
// program: only the program's own texts are translated.
TEST_F(DruckenTest, InEnglishTheUsersNamesArePrintedAsTypedThoughTheyReadLikeProgramTexts) {
  if (OhnePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  // User texts that equal words the program translates, to show they are printed unchanged.
  app.form.SetText(kModellname, "Flügel");
  app.form.SetText(kProfilname, "Profil");
  app.Ausfuehren(Button1MouseDown);
  drucker.setOutputFileName(Pfad("englisch.pdf"));
  {
    // The block ends the English setting right after the print.
    testing::Englisch uebersetzung;
    ErgebnisDrucken1Click(app.zustand, app.form, drucker);
  }
  const PdfInhalt pdf = LiesPdf(Pfad("englisch.pdf"), drucker);
  // Returns the last word whose top-left lies within half a millimetre of the point, or "" if
  // there is none.
  const auto an = [&](double x, double y) {
    std::string text;
    for (const Wort& w : pdf.woerter)
      if (std::abs(w.x - x) < 5 && std::abs(w.y - y) < 5) text = w.text;
    return text;
  };
  EXPECT_EQ(an(200, 100), "Flügel");   // the title
  EXPECT_EQ(an(200, 250), "Wing");     // the program's heading beneath it
  EXPECT_EQ(an(1510, 700), "Profil");  // the airfoil's name beside "Airfoil"
  EXPECT_EQ(an(1040, 700), "Airfoil");
}

TEST_F(DruckenTest, LongModelNameShrinksToItsLineAndTheOtherTextsKeepTheirPlaces) {
  if (OhnePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // 68 characters, the most a title prints; at full size it would run 290 mm wide.
  const std::string name = "Ka 8 b Schulgleiter der Fliegergruppe Übermut Nachbau im Maßstab 1:3";
  // QString counts UTF-16 units, so the umlauts count once each and the name has exactly 68
  // characters.
  ASSERT_EQ(QString::fromStdString(name).size(), 68);
  struct Fall {
    std::string name;
    double hoehe;  // of the title's cells
  };
  // A height of 0 marks the case whose title must shrink; the short name keeps the full 80-unit
  // cell.
  const Fall faelle[] = {{name, 0}, {"Ka 8 b", 80}};
  std::vector<QString> gedruckt;
  for (const Fall& fall : faelle) {
    MemoryApp app;
    testing::ZweiTrapezModell(app.form);
    app.form.SetText("Edit7", fall.name);
    app.Ausfuehren(Button1MouseDown);
    const QString pfad = Pfad(QString("bericht-%1.pdf").arg(gedruckt.size()));
    drucker.setOutputFileName(pfad);
    ErgebnisDrucken1Click(app.zustand, app.form, drucker);
    gedruckt.push_back(pdfs.Gedruckt(pfad));
  }
  if (pdfs.NurAblegen()) GTEST_SKIP() << testing::PdfAblage::kNurAbgelegt;
  for (std::size_t f = 0; f < gedruckt.size(); ++f) {
    const Fall& fall = faelle[f];
    SCOPED_TRACE(fall.name);
    const PdfInhalt pdf = LiesPdf(gedruckt[f], drucker);

    std::string titel;
    std::size_t i = 0;
    // Every word above y 200 belongs to the title; the words are joined with single spaces to
    // compare with the name.
    for (; i < pdf.woerter.size() && pdf.woerter[i].y < 200; ++i)
      titel += (titel.empty() ? "" : " ") + pdf.woerter[i].text;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(titel, fall.name);
    EXPECT_NEAR(pdf.woerter.front().x, 200, 5);
    EXPECT_NEAR(pdf.woerter.front().y, 100, 5);
    EXPECT_LE(pdf.woerter[i - 1].rechts, 1900 + 5);  // the line ends at 190 mm
    if (fall.hoehe > 0) {
      EXPECT_NEAR(pdf.woerter.front().hoehe, fall.hoehe, 5);
    } else {
      // Shrunk means more than 0.5 mm below the full 80-unit height.
      EXPECT_LT(pdf.woerter.front().hoehe, 80 - 5);  // shrunk
    }
    // The next text, the heading "Flügel", stands where it always does.
    ASSERT_LT(i, pdf.woerter.size());
    EXPECT_EQ(pdf.woerter[i].text, "Flügel");
    EXPECT_NEAR(pdf.woerter[i].x, 200, 5);
    EXPECT_NEAR(pdf.woerter[i].y, 250, 5);
    EXPECT_NEAR(pdf.woerter[i].hoehe, 48, 5);
  }
}

TEST_F(DruckenTest, WithoutPrinterOrFileTheErrorReportSaysNoDefaultPrinter) {
  MemoryApp app;
  testing::ZweiTrapezModell(app.form);
  // Without any CUPS printer a fresh QPrinter writes PDF and has no file to write to.
  app.Ausfuehren([&](Zustand& z, Form& f) { ErgebnisDrucken1Click(z, f, drucker); });
  // The failure ends in exactly one error dialog with this sentence.
  EXPECT_EQ(app.form.dialoge.Texte(RecordingDialogs::Art::Fehler),
            std::vector<std::string>{"Zur Zeit ist kein Standard-Drucker gewählt."});

  // The printer was not opened, so once a file is chosen it prints.
  drucker.setOutputFileName(Pfad("danach.pdf"));
  // The same printer, now with a file, prints without error and produces a non-empty PDF.
  ErgebnisDrucken1Click(app.zustand, app.form, drucker);
  EXPECT_GT(QFile(Pfad("danach.pdf")).size(), 0);
}

TEST_F(DruckenTest, UnwritableFileIsAnInvalidPrinterAndTheNextPrintWorks) {
  MemoryForm f;
  drucker.setOutputFileName(Pfad("fehlt/bericht.pdf"));
  // A folder that does not exist makes the file unwritable; the error must not leave the printer
  // painting.
  EXPECT_EQ(FehlerVon([&] { ErgebnisDrucken1Click(Zustand{}, f, drucker); }), kDruckerUngueltig);
  EXPECT_FALSE(drucker.paintingActive());

  drucker.setOutputFileName(Pfad("bericht.pdf"));
  EXPECT_EQ(FehlerVon([&] { ErgebnisDrucken1Click(Zustand{}, f, drucker); }), "(no error)");
  EXPECT_GT(QFile(Pfad("bericht.pdf")).size(), 0);
}

TEST_F(DruckenTest, OpenJobRefusesASecondPrintAndGoesOnUndisturbed) {
  if (OhnePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  drucker.setOutputFileName(Pfad("offen.pdf"));
  QPainter offen;
  // An outside painter holds the printer open for the whole test.
  ASSERT_TRUE(offen.begin(&drucker));

  MemoryForm f;
  // The refused second job must leave the outside painter active and its page untouched, as the
  // checks below show.
  EXPECT_EQ(FehlerVon([&] { ErgebnisDrucken1Click(Zustand{}, f, drucker); }), kDruckenImGang);

  ASSERT_TRUE(offen.isActive());
  offen.drawText(QPointF(100, 100), "Erster");
  ASSERT_TRUE(offen.end());
  const QString gedruckt = pdfs.Gedruckt(Pfad("offen.pdf"));
  if (pdfs.NurAblegen()) GTEST_SKIP() << testing::PdfAblage::kNurAbgelegt;
  const PdfInhalt pdf = LiesPdf(gedruckt, drucker);
  EXPECT_EQ(pdf.seiten, 1);
  // The PDF holds only the outside painter's word, so the refused job drew nothing.
  ASSERT_EQ(pdf.woerter.size(), 1u);
  EXPECT_EQ(pdf.woerter[0].text, "Erster");
}

TEST_F(DruckenTest, JobInterruptedWhileDrawingIsAbandonedAndThePrinterFreed) {
  drucker.setOutputFileName(Pfad("bericht.pdf"));
  const auto seite = Berichtsseite(Zustand{}, MemoryForm{});
  try {
    // Leaving this scope by the exception destroys the job before it is finished.
    Druckauftrag auftrag(drucker);
    auftrag.Text(seite.front());
    throw std::runtime_error("Fehler beim Zeichnen");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(drucker.paintingActive());
  // The abandoned job leaves no file and frees the printer, so the next print succeeds.
  EXPECT_FALSE(QFile::exists(Pfad("bericht.pdf"))) << "half a page left behind";

  EXPECT_EQ(FehlerVon([&] { SeiteDrucken(seite, drucker); }), "(no error)");
  EXPECT_GT(QFile(Pfad("bericht.pdf")).size(), 0);
}

}  // namespace
}  // namespace tarolin
