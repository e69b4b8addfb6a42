/*
 * Tests reading, storing and formatting numbers. ParseReal is the lenient reader,
 * VollstaendigeZahl accepts only a whole-text number, Speichern narrows a value to float with an
 * overflow fault, Div and Wurzel turn faults into messages, ParseCount reads decimal or hex
 * integers, and FormatFixed prints at a fixed width. Two randomized tests compare
 * VollstaendigeZahl with strtold bit for bit and FormatFixed with Referenz, a hand rounding of the
 * 17-digit decimal form.
 */
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace tarolin {
namespace {

TEST(ParseReal, ReadsWellFormedAndMalformedTexts) {
  struct Fall {
    const char* text;
    long double erwartet;
  };
  // A malformed text is not read as its leading number: "12.5 " gives 125 and "-2.5x" gives 25.
  // The table pins each result exactly.
  const Fall faelle[] = {
      {"", 0},          {"  12.5", 12.5L}, {"12.5 ", 125}, {"12,5", 12},      {"-2.5x", 25},
      {"1.2.3", 12},    {"5-", 5},         {"--1", 0},     {".", 0},          {"-.5", -0.5L},
      {".5", 0.5L},     {"1e3", 1000},     {"1E+2", 100},  {"1e", 1},         {"e5", 0},
      {"-", 0},         {"   ", 0},        {"+7", 7},      {"2.5e-1", 0.25L}, {"1.5e3x", 15},
      {"1000,5", 1000}, {"-0", 0},         {"0.1", 0.1L},
  };
  for (const auto& f : faelle) EXPECT_EQ(ParseReal(f.text), f.erwartet) << '"' << f.text << '"';
}

// Thirty digits are more than one exact step holds, so this covers the long path.
TEST(ParseReal, KeepsFullPrecisionOfLongDigitRuns) {
  EXPECT_EQ(ParseReal("123456789012345678901234567890"), 123456789012345678901234567890.0L);
  EXPECT_EQ(ParseReal("0.000000000000000000000000000001"), 1e-30L);
}

// Rejected: lone signs or points, exponents without digits, any spaces, hex, suffixes and doubled
// signs. "5." and ".5e1" are accepted.
TEST(VollstaendigeZahl, TakesOnlyTextsThatAreOneCompleteNumber) {
  for (const char* text :
       {"",     " ",  "+",  "-",   ".",    "-.",    "e5",  "1e",  "1e+", "1E-", "1.2.3",
        "12,5", " 1", "1 ", "1\t", "0x10", "1e5.5", "--1", "+-1", "1f",  "∞"}) {
    EXPECT_FALSE(VollstaendigeZahl(text)) << '"' << text << '"';
  }
  struct Fall {
    const char* text;
    long double erwartet;
  };
  const Fall faelle[] = {
      {"0", 0},      {"+7", 7},         {"-.5", -0.5L}, {"5.", 5},           {".5e1", 5},
      {"1E+2", 100}, {"2.5e-1", 0.25L}, {"007", 7},     {"1e0000003", 1000}, {"0.1", 0.1L}};
  for (const Fall& f : faelle) {
    const auto wert = VollstaendigeZahl(f.text);
    ASSERT_TRUE(wert) << f.text;
    EXPECT_EQ(*wert, f.erwartet) << f.text;
  }
  EXPECT_TRUE(std::signbit(*VollstaendigeZahl("-0")));
}

// The quick way (up to 19 digits and 10^27 in one exact step) and the long way (everything
// else) both give the correctly rounded value, which is the C library's, and ParseReal's.
TEST(VollstaendigeZahl, EqualsParseRealAndTheCorrectlyRoundedValueToTheLastBit) {
  std::mt19937 zufall(2412);
  std::uniform_int_distribution<int> laenge(1, 24), stelle(0, 9), exponent(-45, 45), wahl(0, 3);
  for (int i = 0; i < 20000; ++i) {
    std::string text = wahl(zufall) == 0 ? "-" : "";
    const int n = laenge(zufall);
    // A punkt of -1 or n adds no point, and 0 gives a leading one such as ".5".
    const int punkt = std::uniform_int_distribution<int>(-1, n)(zufall);
    for (int k = 0; k < n; ++k) {
      if (k == punkt) text += '.';
      text += static_cast<char>('0' + stelle(zufall));
    }
    if (wahl(zufall) != 0) text += (wahl(zufall) ? "e" : "E") + std::to_string(exponent(zufall));
    const auto wert = VollstaendigeZahl(text);
    ASSERT_TRUE(wert) << text;
    const long double bibliothek = std::strtold(text.c_str(), nullptr);
    ASSERT_EQ(std::memcmp(&*wert, &bibliothek, 10), 0) << text;  // the 80 bits of the value
    const long double parseReal = ParseReal(text);
    ASSERT_EQ(std::memcmp(&*wert, &parseReal, 10), 0) << text;
  }
}

// Only values beyond FLT_MAX fault. 3.4028234e38 becomes FLT_MAX itself, and 1e-50 quietly becomes
// 0.
TEST(Speichern, ValueBeyondFloatRangeIsOverflow) {
  EXPECT_THROW(
      {
        try {
          Speichern(ParseReal("1e39"));
        } catch (const Fehler& f) {
          EXPECT_STREQ(f.what(), "Gleitkommaüberlauf");
          throw;
        }
      },
      Fehler);
  EXPECT_THROW(Speichern(ParseReal("-1e99999")), Fehler);
  EXPECT_EQ(Speichern(ParseReal("3.4028234e38")), FLT_MAX);
  EXPECT_EQ(Speichern(ParseReal("1e-50")), 0.0f);  // underflow is silent
}

TEST(CheckedArithmetic, FaultsBecomeTheirMessages) {
  auto meldung = [](auto&& f) -> std::string {
    try {
      f();
    } catch (const Fehler& e) {
      return e.what();
    }
    return "kein Fehler";
  };
  EXPECT_EQ(meldung([] { Div(1, 0); }), "Gleitkommadivision durch Null");
  EXPECT_EQ(meldung([] { Div(-1, 0); }), "Gleitkommadivision durch Null");
  // 0 / 0 is an invalid operation, while a nonzero value over 0 is a division by zero.
  EXPECT_EQ(meldung([] { Div(0, 0); }), "Ungültige Gleitkommaoperation");
  EXPECT_EQ(meldung([] { Wurzel(-1); }), "Ungültige Gleitkommaoperation");
  EXPECT_EQ(Wurzel(9), 3);
  EXPECT_EQ(Div(1, 4), 0.25L);
}

TEST(ParseCount, AcceptsDecimalAndHexIntegersOnly) {
  struct Fall {
    const char* text;
    int erwartet;
  };
  const Fall gut[] = {{"3", 3},
                      {" 3", 3},
                      {"$A", 10},
                      {"0x1f", 31},
                      {"X10", 16},
                      {"-2147483648", INT32_MIN},
                      {"2147483647", INT32_MAX},
                      {"+4", 4},
                      {"007", 7}};
  for (const auto& f : gut) EXPECT_EQ(ParseCount(f.text), f.erwartet) << f.text;

  // Trailing spaces, out-of-range values, a sign before "$" and bare prefixes all fail with the
  // same message format.
  const char* schlecht[] = {"3 ", "",   "2147483648", "-2147483649", "x", "-",         "1.5",
                            "$",  "0x", "-$A",        " ",           "a", "$100000000"};
  for (const char* text : schlecht) {
    try {
      ParseCount(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const Fehler& f) {
      EXPECT_EQ(std::string(f.what()), "'" + std::string(text) + "' ist kein gültiger Integerwert");
    }
  }
}

TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheDecimalForm) {
  struct Fall {
    long double x;
    int breite, stellen;
    const char* erwartet;
  };
  // 0.995 as a double lies just below 0.995, but its 17-digit form reads 0.99500000000000000, so
  // it rounds to 1.00. Texts wider than the width are not cut.
  const Fall faelle[] = {
      {0.125L, 6, 2, "  0.13"},
      {0.995, 6, 2, "  1.00"},
      {-0.03, 6, 1, "  -0.0"},
      {1234.5L, 6, 2, "1234.50"},
      {2.5L, 4, 0, "   3"},
      {-2.5L, 4, 0, "  -3"},
      {0, 6, 2, "  0.00"},
      {0, 5, 1, "  0.0"},
      {0.0049L, 6, 2, "  0.00"},
      {0.005L, 6, 2, "  0.01"},
      {9.995L, 4, 2, "10.00"},
      {99.96L, 6, 1, " 100.0"},
      {1e-9L, 6, 2, "  0.00"},
      {-1e-9L, 6, 2, " -0.00"},
      {44.047619f, 6, 2, " 44.05"},
      {-12345.67f, 4, 2, "-12345.67"},
      {1.0f + 1e-7f, 2, 1, "1.0"},
      {123456789.0L, 1, 0, "123456789"},
      {3.4028234e38L, 1, 0, "340282340000000000000000000000000000000"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(FormatFixed(f.x, f.breite, f.stellen), f.erwartet) << static_cast<double>(f.x);
}

}  // namespace
}  // namespace tarolin

namespace tarolin {
namespace {

// Reference: round the library's exact 17-significant-digit form by hand.
std::string Referenz(long double x, int breite, int stellen) {
  char puffer[64];
  // The magnitude is printed as one digit, a point, 16 digits, "e" and a signed exponent, so its
  // digits and exponent sit at fixed offsets.
  std::snprintf(puffer, sizeof puffer, "%.16Le", x < 0 ? -x : x);
  std::string ziffern = std::string(1, puffer[0]) + std::string(puffer + 2, 16);
  const int exponent = std::atoi(puffer + 19);
  // Digits of the value × 10^stellen as an integer string, then the first dropped digit.
  const int ganz = exponent + 1 + stellen;  // number of kept digits
  std::string kept;
  char gerundet = '0';
  // With ganz 0 the first digit decides: 0.005 at 2 places keeps "0", then rounds up to "1",
  // giving "0.01". Below 0 the value is always under half a unit.
  if (ganz <= 0) {
    kept = "0";
    gerundet = ganz == 0 ? ziffern[0] : '0';
  } else {
    while (static_cast<int>(ziffern.size()) <= ganz) ziffern += '0';
    kept = ziffern.substr(0, ganz);
    gerundet = ziffern[ganz];
  }
  // A carry runs through trailing 9s: 9.995 at 2 places gives "999", which becomes "1000", shown
  // as "10.00".
  if (gerundet >= '5') {
    int k = static_cast<int>(kept.size()) - 1;
    while (k >= 0 && kept[k] == '9') kept[k--] = '0';
    if (k < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[k];
  }
  while (static_cast<int>(kept.size()) <= stellen) kept.insert(kept.begin(), '0');
  std::string text = kept.substr(0, kept.size() - stellen);
  if (stellen > 0) text += "." + kept.substr(kept.size() - stellen);
  // The sign stays even when the value rounds to zero, so -1e-9 gives " -0.00".
  if (x < 0) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) < breite) text.insert(0, breite - text.size(), ' ');
  return text;
}

TEST(FormatFixed, AgreesWithTheExactDecimalFormOverManyValues) {
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> mantisse(-10, 10);
  std::uniform_int_distribution<int> zehner(-14, 20), stellen(0, 8);
  for (int i = 0; i < 200000; ++i) {
    long double x = mantisse(rng) * std::pow(10.0L, zehner(rng));
    if (i % 3 == 0) x = static_cast<float>(x);                  // stored values
    // Every seventh value is placed near a half at the fourth decimal, where rounding on the
    // binary value and on the decimal form most often differ.
    if (i % 7 == 0) x = std::round(x * 1000) / 1000 + 0.0005L;  // near a half
    const int d = stellen(rng);
    ASSERT_EQ(FormatFixed(x, 6, d), Referenz(x, 6, d)) << static_cast<double>(x) << " " << d;
  }
}

}  // namespace
}  // namespace tarolin
