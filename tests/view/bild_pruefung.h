// Reading rendered pictures back: where the pixels of one colour are.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace tarolin::testing {

bool Nahe(QRgb a, QRgb b, int toleranz = 3);

// Bounding box of all pixels near `farbe`; empty when there are none.
QRect Bereich(const QImage& bild, QRgb farbe, int toleranz = 3);
QRect Bereich(const QImage& bild, const QRect& in, QRgb farbe, int toleranz = 3);

// Rows of one column whose pixel is near `farbe`, top to bottom.
std::vector<int> Zeilen(const QImage& bild, int spalte, QRgb farbe, int toleranz = 3);

int Anzahl(const QImage& bild, const QRect& in, QRgb farbe, int toleranz = 3);

// Saves the picture under the test build folder's bilder/ for a look by eye.
void Ablegen(const QImage& bild, const QString& name);

// Writes the picture of `zeichnen` as SVG to a temporary file and returns its text.
std::string SvgText(const std::function<void(QPainter&, const QRectF&)>& zeichnen,
                    QSizeF groesse = QSizeF(1000, 700));

}  // namespace tarolin::testing
