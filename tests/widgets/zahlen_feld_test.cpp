// The number field of the windows beyond the main window, typed key by key: the exponent form
// is a number, a key that cannot stand in a number is refused where the user sees it, and a
// text that is no complete number is marked and has no value, so no typed text silently
// becomes another number.
#include "widgets/zahlen_feld.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <optional>

namespace tarolin {
namespace {

TEST(ZahlenFeld, TypedTextIsTheNumberItSaysOrVisiblyNone) {
  struct Fall {
    const char* getippt;
    const char* text;                 // what the field holds afterwards
    std::optional<long double> zahl;  // its value; none for no complete number
    bool abgelehnt;                   // the last key was refused, and said so
  };
  const Fall faelle[] = {
      {"1e9", "1e9", 1e9L, false},  // once "19", the "e" dropped unseen
      {"2.5E-1", "2.5E-1", 0.25L, false},
      {"-1e+3", "-1e+3", -1000.0L, false},
      {"12,5", "12.5", 12.5L, false},
      {"", "", 0.0L, false},
      {"-0", "-0", 0.0L, false},
      {"1e", "1e", std::nullopt, false},  // on the way to an exponent
      {"1.2.3", "1.2.3", std::nullopt, false},
      {"5-", "5-", std::nullopt, false},
      {"1x", "1", 1.0L, true},
      {"7 ", "7", 7.0L, true},
      {"3%", "3", 3.0L, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.getippt);
    ZahlenFeld feld(QStringLiteral("Feld"));
    QTest::keyClicks(&feld, QString::fromUtf8(f.getippt));
    EXPECT_EQ(feld.text(), QString::fromUtf8(f.text));
    EXPECT_EQ(feld.Zahl(), f.zahl);
    if (feld.Zahl() == 0.0L) {
      EXPECT_FALSE(std::signbit(*feld.Zahl()));  // never a negative zero
    }
    EXPECT_EQ(feld.Hinweis().isEmpty(), !f.abgelehnt) << feld.Hinweis().toStdString();
    // A text without value is marked in the field itself.
    EXPECT_EQ(feld.toolTip().isEmpty(), f.zahl.has_value());
  }
  ZahlenFeld feld(QStringLiteral("Feld"));
  QTest::keyClicks(&feld, "1x");
  EXPECT_EQ(feld.Hinweis(),
            QString::fromUtf8("„x“ kann in keiner Zahl stehen. Zahlen schreiben sich wie 12.5, -3 "
                              "oder 1e3."));
  QTest::keyClicks(&feld, "9");  // the note was seen: the next key goes on from it
  EXPECT_EQ(feld.Hinweis(), QString());
}

TEST(ZahlenFeld, ShownValueReadsBackAsTheSameFloat) {
  struct Fall {
    float wert;
    int dezimalen;
    const char* text;
  };
  const Fall faelle[] = {
      {45, 1, "45.0"},       {19.5f, 1, "19.5"},        {19.25f, 1, "19.25"},  // not "19.3"
      {0.1f, -1, "0.1"},     {-2.9f, -1, "-2.9"},       {1e-7f, 1, "1e-07"},
      {10000, 1, "10000.0"}, {-0.0123f, -1, "-0.0123"},
  };
  for (const Fall& f : faelle) {
    const QString text = FeldText(f.wert, f.dezimalen);
    EXPECT_EQ(text, QString::fromUtf8(f.text)) << f.wert;
    EXPECT_EQ(static_cast<float>(*VollstaendigeZahl(text.toStdString())), f.wert) << f.text;
  }
}

}  // namespace
}  // namespace tarolin
