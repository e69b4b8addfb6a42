#include "widgets/aussehen.h"

#include <QStringList>
#include <QWidget>

namespace tarolin {

QFont Fensterschrift(int pixel) {
  // The classic "MS Sans Serif" is missing on Linux; Liberation Sans has nearly its widths.
  QFont schrift(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                            QStringLiteral("DejaVu Sans")});
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(pixel);
  return schrift;
}

void Farbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
  QPalette p = w->palette();
  p.setColor(rolle, farbe);
  w->setPalette(p);
}

}  // namespace tarolin
