#include "ui/schrift.h"

#include <QStringList>

namespace tarolin {

QFont Schrift(int pixel) {
  // The classic "MS Sans Serif" is missing on Linux; Liberation Sans has nearly its widths.
  QFont schrift(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                            QStringLiteral("DejaVu Sans")});
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(pixel);
  return schrift;
}

}  // namespace tarolin
