#include "widgets/zahlen_feld.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>
#include <QValidator>
#include <array>
#include <charconv>

#include "widgets/aussehen.h"

namespace tarolin {

namespace {

// The characters of a number here: the main window's (digits, "-", "." and "," for ".") and
// those of the exponent form.
char16_t Zahlzeichen(char16_t c) {
  if (c == u',') return u'.';
  if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')
    return c;
  return 0;
}

// The character rule as a validator; unlike TextPruefer it may change the text (the comma).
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
    const char16_t erlaubt = Zahlzeichen(c.unicode());
    if (erlaubt == 0) return false;
    c = QChar(erlaubt);
  }
  return true;
}

QString FeldText(float wert, int dezimalen) {
  if (dezimalen >= 0) {
    const std::string fest = FormatFixed(wert, 0, dezimalen);
    const std::optional<Real> zurueck = VollstaendigeZahl(fest);
    if (zurueck && static_cast<float>(*zurueck) == wert) return QString::fromStdString(fest);
  }
  std::array<char, 32> puffer{};
  const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
  return fehler == std::errc() ? QString::fromLatin1(puffer.data(), ende - puffer.data())
                               : QStringLiteral("0");
}

ZahlenFeld::ZahlenFeld(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setAccessibleName(name);
  setValidator(new ZahlenPruefer(this));
  connect(this, &QLineEdit::textChanged, this, [this] {
    hinweis_.clear();
    Kennzeichnen();
  });
}

std::optional<Real> ZahlenFeld::Zahl() const {
  const std::string t = text().toStdString();
  if (t.empty()) return Real{0};
  // A typed "-0" is 0: a negative zero would not come back from the extras file with its sign.
  const std::optional<Real> zahl = VollstaendigeZahl(t);
  return zahl ? std::optional<Real>(*zahl + Real{0}) : std::nullopt;
}

Real ZahlenFeld::Wert() const {
  return ParseReal(text().toStdString());
}

void ZahlenFeld::Kennzeichnen() {
  const bool zahl = Zahl().has_value();
  Farbe(this, QPalette::Text,
        zahl ? QApplication::palette(this).color(QPalette::Text) : QColor(kRot));
  setToolTip(zahl ? QString() : QString::fromUtf8(kKeineVollstaendigeZahl));
}

void ZahlenFeld::keyPressEvent(QKeyEvent* event) {
  const QString getippt = event->text();
  const bool druckbar = getippt.size() == 1 && getippt.front().isPrint();
  if (druckbar && !(event->modifiers() & Qt::ControlModifier) &&
      Zahlzeichen(getippt.front().unicode()) == 0) {
    // Said where the user looks, and heard: the key does nothing else.
    hinweis_ = QString::fromUtf8(kZeichenAbgelehnt).arg(getippt);
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), hinweis_, this);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace tarolin
