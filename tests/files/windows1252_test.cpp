#include "files/windows1252.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

namespace tarolin {
namespace {

// The table must say what ICU's "windows-1252" says, which the program used before and which
// files written by it rely on. Qt for Windows is built without ICU: there the table stands alone
// and these comparisons are made on Linux only.
#ifdef _WIN32
#define TAROLIN_OHNE_ICU_UEBERSPRINGEN() GTEST_SKIP() << "Qt für Windows ohne ICU"
#else
#define TAROLIN_OHNE_ICU_UEBERSPRINGEN() (void)0
#endif

TEST(Windows1252, EveryByteReadsAsIcuReadsIt) {
  TAROLIN_OHNE_ICU_UEBERSPRINGEN();
  QStringDecoder icu("windows-1252");
  ASSERT_TRUE(icu.isValid());
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const QString erwartet = icu.decode(QByteArrayView(&byte, 1));
    EXPECT_EQ(QString::fromStdString(AusWindows1252(QByteArrayView(&byte, 1))), erwartet) << b;
  }
  // The five bytes without a character of their own are the control characters of their number.
  for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    const char byte = static_cast<char>(b);
    EXPECT_EQ(QString::fromStdString(AusWindows1252(QByteArrayView(&byte, 1))), QString(QChar(b)));
  }
  EXPECT_EQ(AusWindows1252("Fl\xfcgel \x80\x84\x93"), "Flügel €„“");
}

TEST(Windows1252, ExactlyTheCharactersIcuWritesHaveABytePlane0AndBeyond) {
  TAROLIN_OHNE_ICU_UEBERSPRINGEN();
  ASSERT_TRUE(QStringEncoder("windows-1252").isValid());
  int mitByte = 0;
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // no characters
    QStringEncoder icu("windows-1252");        // a fresh one: its error flag is sticky
    const QString text = QString::fromUcs4(&c, 1);
    const QByteArray erwartet = icu.encode(text);
    const bool icuKann = !icu.hasError() && erwartet.size() == 1;
    ASSERT_EQ(InWindows1252(c), icuKann) << std::hex << static_cast<unsigned>(c);
    // A leading U+FEFF is a byte order mark, which reading UTF-8 drops: nothing to write.
    if (c == 0xFEFF) continue;
    const auto bytes = NachWindows1252(text.toStdString());
    ASSERT_EQ(bytes.has_value(), icuKann) << std::hex << static_cast<unsigned>(c);
    if (icuKann) {
      EXPECT_EQ(*bytes, erwartet) << std::hex << static_cast<unsigned>(c);
      ++mitByte;
    }
  }
  EXPECT_EQ(mitByte, 256);
  for (char32_t c : {char32_t{0x1F600}, char32_t{0x10FFFF}, char32_t{0x110000}, char32_t{0xD800}})
    EXPECT_FALSE(InWindows1252(c)) << std::hex << static_cast<unsigned>(c);
}

TEST(Windows1252, WritingNamesTheFirstCharacterWithoutAByte) {
  char32_t fehlend = 0;
  EXPECT_EQ(NachWindows1252("Möwe €"), QByteArray("M\xf6we \x80"));
  EXPECT_FALSE(NachWindows1252("aΩbŁ", &fehlend));
  EXPECT_EQ(fehlend, U'Ω');
  // Malformed UTF-8 is the replacement character, which has no byte.
  EXPECT_FALSE(NachWindows1252("a\xff", &fehlend));
  EXPECT_EQ(fehlend, char32_t{0xFFFD});
  EXPECT_FALSE(InWindows1252(QString("Möwe Ω")));
  EXPECT_FALSE(InWindows1252(QString(QChar(0xD800))));  // an unpaired surrogate
}

}  // namespace
}  // namespace tarolin
