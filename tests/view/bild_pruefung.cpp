/*
 * Reads rendered test pictures back by colour. Nahe compares two colours channel by channel, and
 * Bereich, Zeilen and Anzahl scan pixels with it to give a bounding box, the matching rows of one
 * column, or a count. Ablegen saves a picture to look at, and SvgText draws through BildSchreiben
 * into a temporary SVG and returns its text.
 */
#include "bild_pruefung.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "view/bild_datei.h"

namespace tarolin::testing {

bool Nahe(QRgb a, QRgb b, int toleranz) {
  // Alpha is not compared, so only red, green and blue must each lie within the tolerance.
  return std::abs(qRed(a) - qRed(b)) <= toleranz && std::abs(qGreen(a) - qGreen(b)) <= toleranz &&
         std::abs(qBlue(a) - qBlue(b)) <= toleranz;
}

QRect Bereich(const QImage& bild, QRgb farbe, int toleranz) {
  return Bereich(bild, bild.rect(), farbe, toleranz);
}

QRect Bereich(const QImage& bild, const QRect& in, QRgb farbe, int toleranz) {
  QRect r;
  // Clipping the search to the picture keeps pixel() in bounds when the rectangle reaches past the
  // picture's edge.
  const QRect suche = in.intersected(bild.rect());
  for (int y = suche.top(); y <= suche.bottom(); ++y)
    for (int x = suche.left(); x <= suche.right(); ++x)
      if (Nahe(bild.pixel(x, y), farbe, toleranz)) r |= QRect(x, y, 1, 1);
  return r;
}

std::vector<int> Zeilen(const QImage& bild, int spalte, QRgb farbe, int toleranz) {
  std::vector<int> zeilen;
  for (int y = 0; y < bild.height(); ++y)
    if (Nahe(bild.pixel(spalte, y), farbe, toleranz)) zeilen.push_back(y);
  return zeilen;
}

int Anzahl(const QImage& bild, const QRect& in, QRgb farbe, int toleranz) {
  int n = 0;
  const QRect r = in.intersected(bild.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (Nahe(bild.pixel(x, y), farbe, toleranz)) ++n;
  return n;
}

void Ablegen(const QImage& bild, const QString& name) {
  bild.save(QString(TAROLIN_BILDER) + "/" + name + ".png");
}

std::string SvgText(const std::function<void(QPainter&, const QRectF&)>& zeichnen, QSizeF groesse) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath("bild.svg");
  BildSchreiben(pfad.toStdString(), BildFormat::Svg, groesse, zeichnen);
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return datei.readAll().toStdString();
}

}  // namespace tarolin::testing
