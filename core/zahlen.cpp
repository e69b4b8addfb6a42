#include "core/zahlen.h"
#include "core/texte.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace tarolin {

void Gleitkommafehler(std::string_view message) {
  throw Fehler(std::string(message));
}

Real Wurzel(Real x) {
  if (x < 0 || x != x) Gleitkommafehler(kUngueltigeOperation);
  return Endlich(std::sqrt(x));
}

namespace {

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

// Powers of ten that extended precision holds exactly (5^27 < 2^64).
constexpr std::array<Real, 28> kZehner = [] {
  std::array<Real, 28> z{};
  Real p = 1;
  for (auto& e : z) {
    e = p;
    p *= 10;
  }
  return z;
}();

// Up to 19 digits and 10^27 are exact in extended precision, so one multiplication or division
// rounds correctly.
bool Exakt(std::size_t ziffern, long long exponent) {
  return ziffern <= 19 && exponent >= -27 && exponent <= 27;
}

Real ExaktSkaliert(unsigned long long m, long long exponent) {
  return exponent < 0 ? static_cast<Real>(m) / kZehner[static_cast<std::size_t>(-exponent)]
                      : static_cast<Real>(m) * kZehner[static_cast<std::size_t>(exponent)];
}

// M × 10^e, correctly rounded, from the digits of M held as text (full precision).
Real Skaliert(const std::string& ziffern, long long exponent) {
  if (ziffern.empty()) return 0;
  if (Exakt(ziffern.size(), exponent)) {
    unsigned long long m = 0;
    for (char c : ziffern) m = 10 * m + static_cast<unsigned>(c - '0');
    return ExaktSkaliert(m, exponent);
  }
  const std::string text = ziffern + "e" + std::to_string(exponent);
  return std::strtold(text.c_str(), nullptr);
}

enum class Zahlform { Vollstaendig, Lang, Keine };

// One pass over a text that should be one complete number (sign, digits with at most one
// decimal point and at least one digit, optional exponent with digits, nothing else). Vollstaendig:
// `wert` holds its value, computed exactly as Skaliert does for up to 19 digits and 10^27.
// Lang: a complete number beyond that, for the full-precision way. Keine: any other text.
// Reading each number once, without copying its digits, keeps files of many numbers fast.
[[gnu::always_inline]] inline Zahlform SchnellLesen(std::string_view s, Real& wert) {
  const char* p = s.data();
  const char* const ende = p + s.size();
  auto ziffer = [&](unsigned& d) {
    return p < ende && (d = static_cast<unsigned char>(*p) - '0') < 10;
  };
  bool negativ = false;
  if (p < ende && (*p == '+' || *p == '-')) negativ = *p++ == '-';
  unsigned long long m = 0;  // wraps beyond 19 digits, which then take the full-precision way
  unsigned d;
  const char* const vorKomma = p;
  while (ziffer(d)) m = 10 * m + d, ++p;
  long long ziffern = p - vorKomma;
  long long nachkomma = 0;
  if (p < ende && *p == '.') {
    const char* const nachPunkt = ++p;
    while (ziffer(d)) m = 10 * m + d, ++p;
    nachkomma = p - nachPunkt;
    ziffern += nachkomma;
  }
  if (ziffern == 0) return Zahlform::Keine;
  long long exponent = 0;
  bool exponentGross = false;
  if (p < ende && (*p == 'e' || *p == 'E')) {
    ++p;
    bool minus = false;
    if (p < ende && (*p == '+' || *p == '-')) minus = *p++ == '-';
    if (!ziffer(d)) return Zahlform::Keine;
    while (ziffer(d)) {
      if (exponent < 1000)
        exponent = 10 * exponent + d;
      else
        exponentGross = true;
      ++p;
    }
    if (minus) exponent = -exponent;
  }
  if (p != ende) return Zahlform::Keine;
  const long long e = exponent - nachkomma;
  if (exponentGross || !Exakt(static_cast<std::size_t>(ziffern), e)) return Zahlform::Lang;
  const Real betrag = ExaktSkaliert(m, e);
  wert = negativ ? -betrag : betrag;
  return Zahlform::Vollstaendig;
}

// The integer nearest to q (0 <= q < 2^62). Adding 2^63 leaves exactly the integer part in the
// 64-bit significand of the extended format, rounded to nearest; this avoids the slow change of
// the x87 rounding mode that a truncating conversion needs.
unsigned long long NaechsteGanzzahl(Real q) {
  static_assert(std::numeric_limits<Real>::digits == 64, "x87 extended precision expected");
  volatile Real r = q + 0x1p63L;  // volatile: the sum must be rounded to the extended format
  const Real summe = r;
  unsigned long long signifikand = 0;
  std::memcpy(&signifikand, &summe, sizeof signifikand);
  return signifikand - (1ULL << 63);
}

// The 17 significant digits of x (>= 0) and the place value of the first, for the usual
// range of sizes: x × 10^k is one correctly rounded product, off by less than 2^-8, so the
// digits are certain unless the product lies close to a half; then the caller falls back to
// the library's exact conversion.
bool SiebzehnZiffernSchnell(Real x, char (&ziffern)[17], int& exponent) {
  if (x == 0) {
    std::fill(std::begin(ziffern), std::end(ziffern), '0');
    exponent = 0;
    return true;
  }
  if (!(x >= 1e-10L && x < 1e17L)) return false;
  // The decimal exponent, by steps from 0 (values here are mostly between 0.01 and 10000);
  // the loop below corrects a rounding miss.
  int e = 0;
  if (x >= 1) {
    while (e < 16 && x >= kZehner[static_cast<std::size_t>(e + 1)]) ++e;
  } else {
    while (e > -10 && x * kZehner[static_cast<std::size_t>(-e)] < 1) --e;
  }
  for (int versuch = 0; versuch < 3; ++versuch) {
    const int k = 16 - e;
    if (k < 0 || k > 27) return false;
    const Real q = x * kZehner[static_cast<std::size_t>(k)];
    if (q >= 1e17L) {
      ++e;
      continue;
    }
    if (q < 1e16L) {
      --e;
      continue;
    }
    unsigned long long m = NaechsteGanzzahl(q);
    if (std::fabs(q - static_cast<Real>(m)) > 0.48L) return false;
    if (m == 100000000000000000ULL) {
      m = 10000000000000000ULL;
      ++e;
    }
    // Two halves of 8 and 9 digits in 32-bit arithmetic.
    auto schreiben = [](std::uint32_t v, char* bis, int stellen) {
      for (int i = stellen - 1; i >= 0; --i) {
        bis[i] = static_cast<char>('0' + v % 10);
        v /= 10;
      }
    };
    schreiben(static_cast<std::uint32_t>(m / 1000000000ULL), ziffern, 8);
    schreiben(static_cast<std::uint32_t>(m % 1000000000ULL), ziffern + 8, 9);
    exponent = e;
    return true;
  }
  return false;
}

}  // namespace

Real ParseReal(std::string_view text) {
  Real schnell = 0;
  if (SchnellLesen(text, schnell) == Zahlform::Vollstaendig) return schnell;
  // M collects every digit of mantissa and fraction; F counts the fraction digits. A text that
  // breaks the pattern gives M as collected so far, unsigned and unscaled.
  std::string m;
  long long f = 0;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto unformed = [&]() { return Skaliert(m, 0); };

  while (i < n && text[i] == ' ') ++i;
  if (i == n) return text.empty() ? 0 : unformed();
  bool negativ = false;
  if (text[i] == '+' || text[i] == '-') {
    negativ = text[i] == '-';
    ++i;
    if (i == n) return unformed();
  }
  while (i < n && IstZiffer(text[i])) m += text[i++];
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IstZiffer(text[i])) {
      m += text[i++];
      ++f;
    }
  }
  long long x = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool xNegativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) xNegativ = text[i++] == '-';
    if (i == n || !IstZiffer(text[i])) return unformed();
    while (i < n && IstZiffer(text[i])) {
      // Beyond this the result is 0 or an overflow either way.
      if (x < 100000000) x = 10 * x + (text[i] - '0');
      ++i;
    }
    if (xNegativ) x = -x;
  }
  if (i != n) return unformed();
  const Real wert = Skaliert(m, x - f);
  return negativ ? -wert : wert;
}

std::optional<Real> VollstaendigeZahl(std::string_view text) {
  Real wert = 0;
  switch (SchnellLesen(text, wert)) {
    case Zahlform::Vollstaendig:
      return wert;
    case Zahlform::Lang:
      return ParseReal(text);
    case Zahlform::Keine:
      break;
  }
  return std::nullopt;
}

std::string IntegerFehlertext(std::string_view text) {
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "'%1' ist kein gültiger Integerwert"), {text});
}

int ParseCount(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  long long wert = 0;
  bool negativ = false;
  bool hex = false;
  if (i < n && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i < n && (text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  } else if (i < n && (text[i] == '+' || text[i] == '-')) {
    negativ = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  const long long grenze = negativ ? 2147483648LL : 2147483647LL;
  for (; i < n; ++i) {
    const char c = text[i];
    int ziffer;
    if (IstZiffer(c)) {
      ziffer = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      ziffer = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      ziffer = c - 'A' + 10;
    } else {
      throw Fehler(IntegerFehlertext(text));
    }
    wert = wert * (hex ? 16 : 10) + ziffer;
    if (wert > grenze) throw Fehler(IntegerFehlertext(text));
  }
  if (i == start) throw Fehler(IntegerFehlertext(text));
  return static_cast<int>(negativ ? -wert : wert);
}

namespace {

// Lays out sign, digits and point, right-aligned in `width`; `stellen` holds all kept digits
// (at least decimals + 1 of them).
std::string Ausrichten(bool negativ, const char* stellen, std::size_t anzahl, int width,
                       int decimals) {
  const std::size_t vorKomma = anzahl - static_cast<std::size_t>(decimals);
  const std::size_t laenge = anzahl + (decimals > 0 ? 1 : 0) + (negativ ? 1 : 0);
  const std::size_t luecke =
      static_cast<int>(laenge) < width ? static_cast<std::size_t>(width) - laenge : 0;
  std::string text(luecke + laenge, ' ');
  char* out = text.data() + luecke;
  if (negativ) *out++ = '-';
  out = std::copy(stellen, stellen + vorKomma, out);
  if (decimals > 0) {
    *out++ = '.';
    std::copy(stellen + vorKomma, stellen + anzahl, out);
  }
  return text;
}

// Stored values are 32-bit floats: for them the rounding is done exactly in integers, which
// gives the same text as rounding the 17-digit form, since a float's scaled fraction is never
// closer to a half than 17 digits can resolve (for up to 8 places and magnitudes below 2^40).
std::optional<std::string> FloatSchnell(Real x, int width, int decimals) {
  const float f = static_cast<float>(x);
  if (static_cast<Real>(f) != x || decimals < 0 || decimals > 8) return std::nullopt;
  const float betrag = std::fabs(f);
  if (!(betrag < 0x1p40f)) return std::nullopt;
  int e = 0;
  const float mantisse = std::frexp(betrag, &e);  // betrag = mantisse × 2^e, 0.5 <= m < 1
  const auto m = static_cast<std::uint64_t>(std::ldexp(mantisse, 24));  // exact, < 2^24
  e -= 24;                                                              // betrag = m × 2^e
  std::uint64_t zehner = 1;
  for (int i = 0; i < decimals; ++i) zehner *= 10;
  unsigned __int128 n = static_cast<unsigned __int128>(m) * zehner;  // < 2^51
  std::uint64_t q = 0;
  if (e >= 0) {
    // e <= 16 here, so n << e < 2^67: check that it fits 64 bits.
    if ((n << e) >> 64) return std::nullopt;
    q = static_cast<std::uint64_t>(n << e);
  } else if (-e >= 100) {
    q = 0;  // far below half a unit of the last place
  } else {
    const int s = -e;
    const unsigned __int128 ganz = n >> s;
    const unsigned __int128 rest = n - (ganz << s);
    const unsigned __int128 halb = static_cast<unsigned __int128>(1) << (s - 1);
    if (ganz >> 63) return std::nullopt;
    q = static_cast<std::uint64_t>(ganz) + (rest >= halb ? 1 : 0);  // half away from zero
  }
  char stellen[32];
  std::size_t anzahl = 0;
  do {
    stellen[anzahl++] = static_cast<char>('0' + q % 10);
    q /= 10;
  } while (q != 0);
  while (anzahl < static_cast<std::size_t>(decimals) + 1) stellen[anzahl++] = '0';
  std::reverse(stellen, stellen + anzahl);
  return Ausrichten(x < 0, stellen, anzahl, width, decimals);
}

}  // namespace

std::string FormatFixed(Real x, int width, int decimals) {
  if (auto schnell = FloatSchnell(x, width, decimals)) return std::move(*schnell);
  const bool negativ = x < 0;
  // The value's decimal form of 17 significant digits: d.dddddddddddddddde±X.
  char ziffern[17];
  int exponent = 0;
  const Real betrag = std::fabs(x);
  if (!SiebzehnZiffernSchnell(betrag, ziffern, exponent)) {
    char puffer[64];
    const double alsDouble = static_cast<double>(betrag);
    if (static_cast<Real>(alsDouble) == betrag) {
      const auto ende = std::to_chars(puffer, puffer + sizeof puffer - 1, alsDouble,
                                      std::chars_format::scientific, 16);
      *ende.ptr = '\0';
    } else {
      std::snprintf(puffer, sizeof puffer, "%.16Le", betrag);
    }
    ziffern[0] = puffer[0];
    std::copy(puffer + 2, puffer + 18, ziffern + 1);
    for (const char* e = puffer + 20; *e >= '0' && *e <= '9'; ++e)
      exponent = 10 * exponent + (*e - '0');
    if (puffer[19] == '-') exponent = -exponent;
  }

  // Place j holds the digit worth 10^j; significant digit k sits at place exponent - k.
  // stellen[0] is kept free for a carry out of the highest place.
  const int hoechste = std::max(exponent, 0);
  const std::size_t anzahl = static_cast<std::size_t>(hoechste + decimals + 1);
  char klein[64];
  std::string gross;
  char* stellen = klein;
  if (anzahl + 1 > sizeof klein) {
    gross.resize(anzahl + 1);
    stellen = gross.data();
  }
  stellen[0] = '0';
  for (std::size_t i = 0; i < anzahl; ++i) {
    const int k = exponent - hoechste + static_cast<int>(i);
    stellen[i + 1] = k >= 0 && k < 17 ? ziffern[k] : '0';
  }
  const int rundung = exponent + decimals + 1;                    // the first dropped digit
  if (rundung >= 0 && rundung < 17 && ziffern[rundung] >= '5') {  // half away from zero
    std::size_t k = anzahl;
    while (stellen[k] == '9') stellen[k--] = '0';
    ++stellen[k];
  }
  const char* anfang = stellen[0] == '0' ? stellen + 1 : stellen;
  const std::size_t ziffernZahl = anzahl + 1 - static_cast<std::size_t>(anfang - stellen);
  return Ausrichten(negativ, anfang, ziffernZahl, width, decimals);
}

std::string Anfang(std::string text, std::size_t n) {
  if (text.size() > n) text.resize(n);
  return text;
}

}  // namespace tarolin
