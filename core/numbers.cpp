#include "core/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tarolin {

void Gleitkommafehler(std::string_view message) { throw Fehler(std::string(message)); }

Real Wurzel(Real x) {
  if (x < 0 || x != x) Gleitkommafehler(kUngueltigeOperation);
  return Endlich(std::sqrt(x));
}

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// M × 10^e, correctly rounded, from the digits of M held as text (full precision).
Real Skaliert(const std::string& ziffern, long long exponent) {
  if (ziffern.empty()) return 0;
  const std::string text = ziffern + "e" + std::to_string(exponent);
  return std::strtold(text.c_str(), nullptr);
}

}  // namespace

Real ParseReal(std::string_view text) {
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

std::string IntegerFehlertext(std::string_view text) {
  return "'" + std::string(text) + "' ist kein gültiger Integerwert";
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

std::string FormatFixed(Real x, int width, int decimals) {
  const bool negativ = x < 0;
  // The value's decimal form of 17 significant digits: d.dddddddddddddddde±X.
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.16Le", std::fabs(x));
  std::string ziffern;
  ziffern += puffer[0];
  ziffern.append(puffer + 2, 16);
  const int exponent = std::atoi(puffer + 19);  // position of the first digit's place value

  // Digits before the point: exponent + 1 (at least one). Keep exponent + 1 + decimals digits.
  int vorKomma = exponent + 1;
  std::string stellen;  // all kept digits, integer part first
  const int behalten = vorKomma + decimals;
  if (behalten < 0) {
    stellen = "0";
  } else {
    // Pad with zeros so that the digit string covers everything kept plus the rounding digit.
    std::string voll = ziffern;
    if (vorKomma < 0) {
      voll = std::string(-vorKomma, '0') + voll;
      vorKomma = 0;
    }
    const std::size_t noetig = static_cast<std::size_t>(vorKomma + decimals + 1);
    if (voll.size() < noetig) voll.append(noetig - voll.size(), '0');
    stellen = voll.substr(0, vorKomma + decimals);
    const bool aufrunden = voll[vorKomma + decimals] >= '5';  // half away from zero
    if (aufrunden) {
      int k = static_cast<int>(stellen.size()) - 1;
      while (k >= 0 && stellen[k] == '9') stellen[k--] = '0';
      if (k >= 0) {
        ++stellen[k];
      } else {
        stellen.insert(stellen.begin(), '1');
        ++vorKomma;
      }
    }
    if (vorKomma == 0) {
      stellen.insert(stellen.begin(), '0');
      vorKomma = 1;
    }
  }
  std::string text;
  if (behalten < 0) {
    text = "0";
    if (decimals > 0) text += "." + std::string(decimals, '0');
  } else {
    text = stellen.substr(0, vorKomma);
    if (decimals > 0) text += "." + stellen.substr(vorKomma);
  }
  if (negativ) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string Anfang(std::string text, std::size_t n) {
  if (text.size() > n) text.resize(n);
  return text;
}

}  // namespace tarolin
