/*
 * Reads a printed sheet back from its PDF through the poppler command-line tools, so that tests
 * can check what was really drawn. LiesText runs pdftotext -bbox and turns its page and word
 * elements into a PdfText with positions in millimetres, which the PdfText methods then search by
 * text, page and line. Seite renders one page to an RGB32 image with pdftoppm, and Senkrechte and
 * Waagerechte count, in a rectangle of that image, the pixels near a colour per column or row and
 * turn runs of busy columns or rows into line centres in mm. Bilder counts raster images via
 * pdfimages.
 */
#include "pdf_pruefung.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tarolin::testing {

namespace {

// Millimetres per PostScript point, the unit pdftotext reports in: an A4 landscape width of 842 pt
// gives 297.0 mm.
constexpr double kMmJePunkt = 25.4 / 72;

// Runs a tool and returns its standard output, or an empty array when it does not finish within 60
// s or exits non-zero, so callers see a failed tool as empty output.
QByteArray Ausfuehren(const QString& programm, const QStringList& argumente) {
  QProcess p;
  p.start(programm, argumente);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput();
}

// XML entities back to characters, and the sans-serif face's ligatures (fi, fl) back to their
// letters: on paper they are the same text.
std::string Entschaerft(QString s) {
  // Ligatures are split first so that words compare equal to the plain strings the tests search
  // for.
  s.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
  // "&amp;" is replaced last: done first, an escaped "&amp;lt;" would wrongly turn into "<"
  // instead of "&lt;".
  s.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
  return s.replace("&amp;", "&").toStdString();
}

// Centres of the runs of indices whose count reaches `mindestens`, weighted by the counts.
std::vector<double> Gruppen(const std::vector<int>& anzahl, int mindestens) {
  std::vector<double> mitten;
  double summe = 0, gewicht = 0;
  // The loop runs one step past the end so that a run reaching the last index is still closed and
  // pushed.
  for (std::size_t i = 0; i <= anzahl.size(); ++i) {
    if (i < anzahl.size() && anzahl[i] >= mindestens) {
      // Index i stands for the pixel from i to i+1, hence its centre i + 0.5: counts {0, 3, 5, 0}
      // with mindestens 2 give (3·1.5 + 5·2.5) / 8 = 2.125.
      summe += anzahl[i] * (static_cast<double>(i) + 0.5);
      gewicht += anzahl[i];
    } else if (gewicht > 0) {
      mitten.push_back(summe / gewicht);
      summe = gewicht = 0;
    }
  }
  return mitten;
}

}  // namespace

bool Nahe(QRgb a, QRgb b, int toleranz) {
  // Each channel is compared separately and alpha is ignored; the colours match only if all three
  // differ by at most toleranz.
  return std::abs(qRed(a) - qRed(b)) <= toleranz && std::abs(qGreen(a) - qGreen(b)) <= toleranz &&
         std::abs(qBlue(a) - qBlue(b)) <= toleranz;
}

const PdfWort& PdfText::Anfang(const PdfWort& wort) const {
  // Starts from the word itself, so it is returned when nothing on its line lies further left;
  // "same line" means the same page and tops less than 1 mm apart.
  const PdfWort* anfang = &wort;
  for (const PdfWort& w : woerter)
    if (w.seite == wort.seite && std::fabs(w.oben - wort.oben) < 1.0 && w.links < anfang->links)
      anfang = &w;
  return *anfang;
}

const PdfWort& PdfText::Ende(const PdfWort& wort) const {
  const PdfWort* ende = &wort;
  for (const PdfWort& w : woerter)
    if (w.seite == wort.seite && std::fabs(w.oben - wort.oben) < 1.0 && w.rechts > ende->rechts)
      ende = &w;
  return *ende;
}

// Searches in reading order, so the first match on the page, or on any page when seite is
// negative, wins; the text must match the whole word after Entschaerft.
const PdfWort* PdfText::Wort(const std::string& text, int seite) const {
  for (const PdfWort& w : woerter)
    if (w.text == text && (seite < 0 || w.seite == seite)) return &w;
  return nullptr;
}

std::string PdfText::Zeile(const PdfWort& wort) const {
  std::vector<const PdfWort*> zeile;
  for (const PdfWort& w : woerter)
    if (w.seite == wort.seite && std::fabs(w.oben - wort.oben) < 1.0) zeile.push_back(&w);
  // pdftotext's order need not be left to right within a line, so the words are sorted by their
  // left edges before being joined with single spaces.
  std::sort(zeile.begin(), zeile.end(),
            [](const PdfWort* a, const PdfWort* b) { return a->links < b->links; });
  std::string text;
  for (const PdfWort* w : zeile) text += (text.empty() ? "" : " ") + w->text;
  return text;
}

bool WerkzeugeDa() {
  // Each of the three tools is looked up on PATH; the first one not found makes the result false.
  for (const char* name : {"pdftotext", "pdftoppm", "pdfimages"})
    if (QStandardPaths::findExecutable(name).isEmpty()) return false;
  return true;
}

PdfText LiesText(const QString& pdf) {
  const QString xml = QString::fromUtf8(Ausfuehren("pdftotext", {"-bbox", pdf, "-"}));
  PdfText text;
  // One pattern matches both page and word elements; capture 1 is non-empty only for a page, which
  // tells the two apart in the loop.
  static const QRegularExpression element(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = element.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    if (!m.captured(1).isEmpty()) {
      // seiten counts the pages seen so far, so words that follow get seiten - 1 as their
      // zero-based page; width and height are overwritten by each page and end as the last page's.
      ++text.seiten;
      text.breiteMm = m.captured(1).toDouble() * kMmJePunkt;
      text.hoeheMm = m.captured(2).toDouble() * kMmJePunkt;
      continue;
    }
    text.woerter.push_back(
        {text.seiten - 1, Entschaerft(m.captured(7)), m.captured(3).toDouble() * kMmJePunkt,
         m.captured(4).toDouble() * kMmJePunkt, m.captured(5).toDouble() * kMmJePunkt,
         m.captured(6).toDouble() * kMmJePunkt});
  }
  return text;
}

int Bilder(const QString& pdf) {
  // On a failing tool the list is empty and the max below yields 0.
  const QString liste = QString::fromUtf8(Ausfuehren("pdfimages", {"-list", pdf}));
  // Two header lines, then one line per image.
  return std::max<int>(0, static_cast<int>(liste.split('\n', Qt::SkipEmptyParts).size()) - 2);
}

QImage Seite(const QString& pdf, int seite, int dpi) {
  // The temporary directory lives only until this function returns, so the PNG is loaded into
  // memory before it is removed.
  QTemporaryDir ordner;
  const QString basis = ordner.filePath("seite");
  const QString nummer = QString::number(seite + 1);
  // pdftoppm numbers pages from 1, and -singlefile writes basis + ".png" without a page suffix,
  // which is the name read back below.
  Ausfuehren("pdftoppm", {"-r", QString::number(dpi), "-f", nummer, "-l", nummer, "-png",
                          "-singlefile", pdf, basis});
  QImage bild(basis + ".png");
  // RGB32 is required by Linien, which reads scan lines directly as QRgb; a missing PNG gives a
  // null image.
  return bild.convertToFormat(QImage::Format_RGB32);
}

namespace {

// The centres (mm) of the lines of colour `farbe` within the rectangle: columns for vertical lines,
// rows for horizontal ones, each counted where at least `mindestens` of its pixels are near it.
std::vector<double> Linien(bool senkrecht, const QImage& bild, int dpi, QRgb farbe, double obenMm,
                           double untenMm, double linksMm, double rechtsMm, int mindestens,
                           int toleranz) {
  // Pixels per millimetre, 11.81 at 300 dpi.
  const double px = dpi / 25.4;
  // The rectangle is clamped to the image, so a bound such as 400 mm beyond the page's width is
  // harmless; an empty or inverted rectangle gives no counts and no lines.
  const int y0 = std::max(0, static_cast<int>(obenMm * px));
  const int y1 = std::min(bild.height(), static_cast<int>(untenMm * px));
  const int x0 = std::max(0, static_cast<int>(linksMm * px));
  const int x1 = std::min(bild.width(), static_cast<int>(rechtsMm * px));
  const int anfang = senkrecht ? x0 : y0;
  // One counter per column for vertical lines or per row for horizontal ones, indexed from the
  // rectangle's first column or row.
  std::vector<int> anzahl(static_cast<std::size_t>(std::max(0, (senkrecht ? x1 : y1) - anfang)), 0);
  for (int y = y0; y < y1; ++y) {
    const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    for (int x = x0; x < x1; ++x)
      if (Nahe(zeile[x], farbe, toleranz))
        ++anzahl[static_cast<std::size_t>((senkrecht ? x : y) - anfang)];
  }
  std::vector<double> mitten = Gruppen(anzahl, mindestens);
  // Group centres are relative to anfang and in pixels; adding anfang and dividing by px gives mm
  // from the page edge, e.g. 1181.5 px at 300 dpi is 100.03 mm.
  for (double& m : mitten) m = (m + anfang) / px;
  return mitten;
}

}  // namespace

std::vector<double> Senkrechte(const QImage& bild, int dpi, QRgb farbe, double obenMm,
                               double untenMm, double linksMm, double rechtsMm, int mindestens,
                               int toleranz) {
  return Linien(true, bild, dpi, farbe, obenMm, untenMm, linksMm, rechtsMm, mindestens, toleranz);
}

std::vector<double> Waagerechte(const QImage& bild, int dpi, QRgb farbe, double obenMm,
                                double untenMm, double linksMm, double rechtsMm, int mindestens,
                                int toleranz) {
  return Linien(false, bild, dpi, farbe, obenMm, untenMm, linksMm, rechtsMm, mindestens, toleranz);
}

}  // namespace tarolin::testing
