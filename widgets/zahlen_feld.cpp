#include "widgets/zahlen_feld.h"

#include <QValidator>

#include "core/eingaberegeln.h"

namespace tarolin {

namespace {

// The number rule as a validator; unlike TextPruefer it may change the text (the comma).
class ZahlenPruefer : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int&) const override {
    return ZahlenText(text) ? Acceptable : Invalid;
  }
};

}  // namespace

bool ZahlenText(QString& text) {
  for (QChar& c : text) {
    const char32_t erlaubt = ZahlenFilter(c.unicode());
    if (erlaubt == 0 || erlaubt == 8) return false;
    c = QChar(static_cast<char16_t>(erlaubt));
  }
  return true;
}

ZahlenFeld::ZahlenFeld(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setAccessibleName(name);
  setValidator(new ZahlenPruefer(this));
}

Real ZahlenFeld::Wert() const {
  return ParseReal(text().toStdString());
}

}  // namespace tarolin
