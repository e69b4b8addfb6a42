#include "files/windows1252.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tarolin {

namespace {

// Qt's converters look the set up by name; "windows-1252" is ICU's name for it.
constexpr const char* kZeichensatz = "windows-1252";

bool Zeilenfremd(char32_t c) {
  return c == U'\r' || c == U'\n' || c == 26;
}

}  // namespace

bool InWindows1252(char32_t zeichen) {
  if (zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) return false;
  QStringEncoder encoder(kZeichensatz);
  const char32_t eins[1] = {zeichen};
  const QByteArray bytes = encoder.encode(QString::fromUcs4(eins, 1));
  return !encoder.hasError() && bytes.size() == 1;
}

bool InWindows1252(const QString& text) {
  QStringEncoder encoder(kZeichensatz);
  const QByteArray bytes = encoder.encode(text);
  return !encoder.hasError();
}

bool InModellzeile(const QString& text) {
  for (QChar c : text)
    if (Zeilenfremd(c.unicode())) return false;
  return InWindows1252(text);
}

std::string AusWindows1252(QByteArrayView bytes) {
  QStringDecoder decoder(kZeichensatz);
  const QString text = decoder.decode(bytes);
  return text.toStdString();
}

std::optional<QByteArray> NachWindows1252(std::string_view utf8, char32_t* fehlend) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  QStringEncoder encoder(kZeichensatz);
  QByteArray bytes = encoder.encode(text);
  if (!encoder.hasError() && bytes.size() == text.size()) return bytes;
  if (fehlend) {
    *fehlend = 0xFFFD;  // malformed UTF-8 decodes to the replacement character
    for (char32_t c : text.toUcs4()) {
      if (!InWindows1252(c)) {
        *fehlend = c;
        break;
      }
    }
  }
  return std::nullopt;
}

}  // namespace tarolin
