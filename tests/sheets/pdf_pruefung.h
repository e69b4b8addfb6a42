// Reading printed sheets back from their PDF file: the words as pdftotext places them, and the
// pages rendered by pdftoppm, where lines of one colour are found and measured.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <string>
#include <vector>

namespace tarolin::testing {

// A word in mm from the top-left corner of its page.
struct PdfWort {
  int seite = 0;  // from 0
  std::string text;
  double links = 0, oben = 0, rechts = 0, unten = 0;
};

struct PdfText {
  int seiten = 0;
  double breiteMm = 0, hoeheMm = 0;  // of the last page
  std::vector<PdfWort> woerter;      // in reading order
  // The first word with this text on `seite` (-1: any page); nullptr when there is none.
  const PdfWort* Wort(const std::string& text, int seite = -1) const;
  // The leftmost word on the line of `w`.
  const PdfWort& Anfang(const PdfWort& w) const;
  // The rightmost word on the line of `w`.
  const PdfWort& Ende(const PdfWort& w) const;
  // All words of one line (the same page and nearly the same top) as one text.
  std::string Zeile(const PdfWort& w) const;
};

bool WerkzeugeDa();
bool Nahe(QRgb a, QRgb b, int toleranz);  // pdftotext, pdftoppm and pdfimages are installed
PdfText LiesText(const QString& pdf);
// Number of raster images in the file (pdfimages -list).
int Bilder(const QString& pdf);
// Page `seite` (from 0) at `dpi`.
QImage Seite(const QString& pdf, int seite, int dpi);

// Vertical lines of a colour within the rows [oben, unten) and columns [links, rechts) of an
// image: the columns with at least `mindestens` pixels near the colour, grouped where they
// touch; for each group the centre in mm from the page's left edge, weighted by the counts.
std::vector<double> Senkrechte(const QImage& bild, int dpi, QRgb farbe, double obenMm,
                               double untenMm, double linksMm, double rechtsMm, int mindestens,
                               int toleranz = 60);
// The same for horizontal lines: centres in mm from the page's top edge.
std::vector<double> Waagerechte(const QImage& bild, int dpi, QRgb farbe, double obenMm,
                                double untenMm, double linksMm, double rechtsMm, int mindestens,
                                int toleranz = 60);

}  // namespace tarolin::testing
