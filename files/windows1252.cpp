#include "files/windows1252.h"

#include <QList>
#include <array>

namespace tarolin {

namespace {

// Bytes 0x80..0x9F; every other byte is the Latin-1 character of its value. 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D have no character of their own in Windows-1252: as in ICU's table they stand
// for the control characters of the same number, so that every byte reads and writes back.
constexpr std::array<char16_t, 32> kObereSteuerzone = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Zeichen(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kObereSteuerzone[byte - 0x80] : byte;
}

// The byte of a character, or -1 when Windows-1252 has none.
int Byte(char32_t zeichen) {
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<int>(zeichen);
  for (std::size_t i = 0; i < kObereSteuerzone.size(); ++i) {
    if (kObereSteuerzone[i] == zeichen) return static_cast<int>(0x80 + i);
  }
  return -1;
}

bool Zeilenfremd(char32_t c) {
  return c == U'\r' || c == U'\n' || c == 26;
}

}  // namespace

bool InWindows1252(char32_t zeichen) {
  return Byte(zeichen) >= 0;
}

bool InWindows1252(const QString& text) {
  // toUcs4 turns an unpaired surrogate into U+FFFD, which has no byte either.
  for (char32_t c : text.toUcs4()) {
    if (!InWindows1252(c)) return false;
  }
  return true;
}

bool InModellzeile(const QString& text) {
  for (QChar c : text)
    if (Zeilenfremd(c.unicode())) return false;
  return InWindows1252(text);
}

std::string AusWindows1252(QByteArrayView bytes) {
  std::string utf8;
  utf8.reserve(static_cast<std::size_t>(bytes.size()));
  for (char b : bytes) {
    const char32_t c = Zeichen(static_cast<unsigned char>(b));
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

std::optional<QByteArray> NachWindows1252(std::string_view utf8, char32_t* fehlend) {
  // Malformed UTF-8 decodes to the replacement character, which has no byte.
  const QList<uint> zeichen =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
  QByteArray bytes;
  bytes.reserve(zeichen.size());
  for (char32_t c : zeichen) {
    const int b = Byte(c);
    if (b < 0) {
      if (fehlend) *fehlend = c;
      return std::nullopt;
    }
    bytes += static_cast<char>(b);
  }
  return bytes;
}

}  // namespace tarolin
