#include "airfoil/kontur_leser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "core/zahlen.h"

namespace tarolin {

namespace {

// A point as read, with the file line (counted from 1) it came from, for the messages.
struct Dateipunkt {
  float x;
  float y;
  int zeile;
};

// Outcome of reading the points: either points or a message.
struct Gelesen {
  std::vector<Dateipunkt> punkte;
  KonturFormat format = KonturFormat::Keins;
  std::optional<std::string> fehler;
};

constexpr float kRandToleranz = 0.1f;  // percent of chord: 0..100 files stay untouched
constexpr Real kRueckschritt = 0.2;    // percent of chord a side may step back
constexpr Real kHoechstesY = 50;       // percent of chord
constexpr Real kHintenAb = 80;         // both loop ends lie behind this station
constexpr Real kBruchGrenze = 1.5;     // largest x up to this: fractions of the chord
constexpr std::size_t kMindestPunkte = 5;
constexpr Real kAusserhalb = 1;        // percent of chord a point may lie beyond nose or tail
constexpr Real kHoechsteUmlaeufe = 4;  // contour length over the extent (an airfoil's: ~2)
constexpr Real kHoechsteDrehung = 45;  // degrees: a chord line turned further is not turned
constexpr Real kAchsToleranz = 0.001;  // percent of chord: a midpoint this near the axis is on it
constexpr Real kDrehungNennen = 0.3;   // degrees: smaller turns are corrections of rounding
constexpr Real kGekuerztAb = 90;       // percent: a shorter chord is not a cut trailing edge
constexpr Real kGekuerztDrehung = 3;   // degrees: the chord line of a cut airfoil, at most

bool IstBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Getrimmt(std::string_view s) {
  while (!s.empty() && IstBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IstBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string OhneBlanks(std::string_view s) {
  std::string ziel;
  for (char c : s) {
    if (!IstBlank(c)) ziel += c;
  }
  return ziel;
}

std::string MitZeile(int zeile, const std::string& text) {
  return "Zeile " + std::to_string(zeile) + " der Profildatei: " + text;
}

std::string Zahltext(Real wert) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%g", static_cast<double>(wert));
  return puffer;
}

// File text quoted in a message: decoded like the file's other texts, and at most 40 characters
// of it (a number of hundreds of digits is no more readable than its start).
std::string Zitat(std::string_view text, const TextDekoder& dekoder) {
  constexpr std::size_t kHoechstens = 40;
  const std::string_view anfang = text.substr(0, kHoechstens);
  return (dekoder ? dekoder(anfang) : std::string(anfang)) + (text.size() > kHoechstens ? "…" : "");
}

// A number as a stored coordinate, or the message for a number beyond the float range.
std::optional<std::string> AlsKoordinate(Real zahl, std::string_view text, int zeile, float& wert,
                                         const TextDekoder& dekoder) {
  // Inside the float range (Speichern's own bound) the conversion cannot fail.
  if (std::fabs(zahl) < 0x1.ffffffp127L) {
    wert = static_cast<float>(zahl);
    return std::nullopt;
  }
  try {
    wert = Speichern(zahl);
  } catch (const Fehler&) {
    return MitZeile(zeile,
                    "die Zahl " + Zitat(text, dekoder) + " liegt außerhalb des Zahlenbereichs");
  }
  return std::nullopt;
}

// A number text as a stored coordinate, read with ParseReal (.koo and .pro lines).
std::optional<std::string> AlsKoordinate(std::string_view text, int zeile, float& wert,
                                         const TextDekoder& dekoder) {
  return AlsKoordinate(ParseReal(text), text, zeile, wert, dekoder);
}

struct Zahlenpaar {
  std::string_view textX, textY;
  Real x, y;
};

// The two numbers of a point line of a .dat file, or nothing for any other line.
std::optional<Zahlenpaar> PunktZeile(std::string_view zeile) {
  zeile = Getrimmt(zeile);
  std::string_view a, b;
  const auto komma = zeile.find(',');
  if (komma != std::string_view::npos) {
    a = Getrimmt(zeile.substr(0, komma));
    b = Getrimmt(zeile.substr(komma + 1));
  } else {
    std::size_t ende = 0;
    while (ende < zeile.size() && !IstBlank(zeile[ende])) ++ende;
    a = zeile.substr(0, ende);
    b = Getrimmt(zeile.substr(ende));
  }
  const auto x = VollstaendigeZahl(a);
  if (!x) return std::nullopt;
  const auto y = VollstaendigeZahl(b);
  if (!y) return std::nullopt;
  return Zahlenpaar{a, b, *x, *y};
}

bool IstGanzeZahlAbZwei(float v) {
  return v >= 2 && v == std::floor(v) && v < 1e9f;
}

Gelesen DatLesen(std::span<const std::string_view> zeilen, ProfilDaten& daten,
                 const TextDekoder& dekoder) {
  Gelesen ergebnis;
  ergebnis.format = KonturFormat::EineSchleife;
  bool nameGesucht = false;
  ergebnis.punkte.reserve(
      std::min(zeilen.size(), static_cast<std::size_t>(kHoechstePunktzahl) + 1));
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const int nummer = static_cast<int>(i) + 1;
    const auto paar = PunktZeile(zeilen[i]);
    if (!paar) {
      if (!nameGesucht && !Getrimmt(zeilen[i]).empty()) {
        daten.bezeichnung = dekoder ? dekoder(zeilen[i]) : std::string(zeilen[i]);
        nameGesucht = true;
      }
      continue;
    }
    nameGesucht = true;
    // One more than the limit leaves room for the counts line of a Lednicer file.
    if (ergebnis.punkte.size() > static_cast<std::size_t>(kHoechstePunktzahl)) {
      ergebnis.fehler = std::string(kZuGross);
      return ergebnis;
    }
    Dateipunkt p{0, 0, nummer};
    if (auto f = AlsKoordinate(paar->x, paar->textX, nummer, p.x, dekoder)) {
      ergebnis.fehler = f;
      return ergebnis;
    }
    if (auto f = AlsKoordinate(paar->y, paar->textY, nummer, p.y, dekoder)) {
      ergebnis.fehler = f;
      return ergebnis;
    }
    ergebnis.punkte.push_back(p);
  }
  if (ergebnis.punkte.empty()) return ergebnis;

  // Lednicer: a counts line before the two sides.
  const Dateipunkt kopf = ergebnis.punkte.front();
  if (!IstGanzeZahlAbZwei(kopf.x) || !IstGanzeZahlAbZwei(kopf.y)) {
    if (ergebnis.punkte.size() > static_cast<std::size_t>(kHoechstePunktzahl)) {
      ergebnis.fehler = std::string(kZuGross);
    }
    return ergebnis;
  }
  const std::size_t folgende = ergebnis.punkte.size() - 1;
  float groesstesX = 0;
  for (std::size_t i = 1; i < ergebnis.punkte.size(); ++i) {
    groesstesX = std::max(groesstesX, std::fabs(ergebnis.punkte[i].x));
  }
  const auto oben = static_cast<std::size_t>(kopf.x);
  const auto unten = static_cast<std::size_t>(kopf.y);
  const bool weitAusserhalb = kopf.x > 2 * groesstesX && kopf.y > 2 * groesstesX;
  if (!weitAusserhalb && oben + unten != folgende) {
    if (ergebnis.punkte.size() > static_cast<std::size_t>(kHoechstePunktzahl)) {
      ergebnis.fehler = std::string(kZuGross);
    }
    return ergebnis;
  }
  if (oben + unten != folgende) {
    ergebnis.fehler = MitZeile(kopf.zeile, "die Punktzahlen " + std::to_string(oben) + " und " +
                                               std::to_string(unten) +
                                               " für Ober- und Unterseite passen nicht zu den " +
                                               std::to_string(folgende) + " Punkten, die folgen");
    return ergebnis;
  }
  ergebnis.format = KonturFormat::Lednicer;
  std::vector<Dateipunkt> schleife;
  schleife.reserve(folgende);
  const auto anfangOben = ergebnis.punkte.begin() + 1;
  const auto anfangUnten = anfangOben + static_cast<std::ptrdiff_t>(oben);
  schleife.insert(schleife.end(), std::make_reverse_iterator(anfangUnten),
                  std::make_reverse_iterator(anfangOben));
  auto von = anfangUnten;
  if (anfangOben->x == anfangUnten->x && anfangOben->y == anfangUnten->y) ++von;
  schleife.insert(schleife.end(), von, ergebnis.punkte.end());
  ergebnis.punkte = std::move(schleife);
  return ergebnis;
}

// The old reading of .koo and .pro files, with tabs counting as blanks.
Gelesen KooProLesen(std::span<const std::string_view> zeilen, ProfilDaten& daten,
                    const TextDekoder& dekoder) {
  Gelesen ergebnis;
  ergebnis.format = KonturFormat::Zaehlkopf;
  auto zeile = [&](std::size_t i) { return i < zeilen.size() ? zeilen[i] : std::string_view(); };
  const std::string_view kopf = zeile(0);
  const auto komma = kopf.find(',');
  std::string zaehltext;
  if (komma == std::string_view::npos) {
    zaehltext = OhneBlanks(kopf);
  } else {
    daten.bezeichnung =
        dekoder ? dekoder(kopf.substr(0, komma)) : std::string(kopf.substr(0, komma));
    zaehltext = OhneBlanks(kopf.substr(komma + 1));
  }
  int n = 0;
  try {
    n = ParseCount(zaehltext);
  } catch (const Fehler&) {
    ergebnis.fehler = IntegerFehlertext(dekoder ? dekoder(zaehltext) : zaehltext);
    return ergebnis;
  }
  if (n >= kHoechstePunktzahl) {
    ergebnis.fehler = std::string(kZuGross);
    return ergebnis;
  }
  for (int i = 0; i <= n; ++i) {
    const int nummer = i + 2;
    std::string_view punkt = zeile(static_cast<std::size_t>(i) + 1);
    while (!punkt.empty() && IstBlank(punkt.front())) punkt.remove_prefix(1);
    auto trenner = punkt.find(',');
    if (trenner == std::string_view::npos) trenner = punkt.find_first_of(" \t");
    std::string xText, yText;
    if (trenner == std::string_view::npos) {
      yText = OhneBlanks(punkt);
    } else {
      xText = OhneBlanks(punkt.substr(0, trenner));
      yText = OhneBlanks(punkt.substr(trenner + 1));
    }
    Dateipunkt p{0, 0, nummer};
    if (auto f = AlsKoordinate(xText, nummer, p.x, dekoder)) {
      ergebnis.fehler = f;
      return ergebnis;
    }
    if (auto f = AlsKoordinate(yText, nummer, p.y, dekoder)) {
      ergebnis.fehler = f;
      return ergebnis;
    }
    ergebnis.punkte.push_back(p);
  }
  return ergebnis;
}

// The point whose x lies far outside the chord, if any. Sorted by x, the points are split at
// every gap. The smaller part lies far outside when it holds at most a tenth of the points (at
// least two), and the gap is more than three times the extent of the larger part and more
// than fifty times the height of the whole contour: no airfoil is that thin, while a sparse
// but genuine contour (a few points per side) has wide gaps only compared to its x extent.
std::optional<Dateipunkt> WeitAusserhalb(const std::vector<Dateipunkt>& punkte) {
  const std::size_t n = punkte.size();
  const std::size_t klein = std::max<std::size_t>(2, n / 10);
  float xMin = punkte[0].x, xMax = punkte[0].x;
  float yMin = punkte[0].y, yMax = punkte[0].y;
  for (const Dateipunkt& p : punkte) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  // No gap is wider than the whole x extent: when that is within fifty heights, as for any
  // airfoil, nothing lies far outside and nothing needs sorting.
  if (static_cast<Real>(xMax) - xMin <= 50 * (static_cast<Real>(yMax) - yMin)) return std::nullopt;
  std::vector<float> s(n);
  for (std::size_t i = 0; i < n; ++i) s[i] = punkte[i].x;
  // Only the klein + 1 smallest and largest x take part: sorting just those keeps a file of
  // many points cheap.
  if (2 * (klein + 1) >= n) {
    std::sort(s.begin(), s.end());
  } else {
    const auto unten = s.begin() + static_cast<std::ptrdiff_t>(klein + 1);
    const auto oben = s.end() - static_cast<std::ptrdiff_t>(klein + 1);
    std::nth_element(s.begin(), unten, s.end());
    std::sort(s.begin(), unten);
    std::nth_element(unten, oben, s.end());
    std::sort(oben, s.end());
  }
  const Real hoehe = static_cast<Real>(yMax) - yMin;
  auto weit = [&](Real luecke, Real rest) { return luecke > 3 * rest && luecke > 50 * hoehe; };
  auto punktBei = [&](float x) {
    return *std::find_if(punkte.begin(), punkte.end(),
                         [x](const Dateipunkt& p) { return p.x == x; });
  };
  for (std::size_t j = 1; j <= klein; ++j) {
    const std::size_t r = n - j;  // the top j points lie far above the rest?
    if (weit(static_cast<Real>(s[r]) - s[r - 1], static_cast<Real>(s[r - 1]) - s[0])) {
      return punktBei(s[n - 1]);
    }
    if (weit(static_cast<Real>(s[j]) - s[j - 1], static_cast<Real>(s[n - 1]) - s[j])) {
      return punktBei(s[0]);
    }
  }
  return std::nullopt;
}

// The old leading-edge rule: the last point in the front tenth of the chord not below the
// chord line.
int NasenIndexVon(const std::vector<float>& x, const std::vector<float>& y) {
  int nase = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] < 10 && y[i] >= 0) nase = static_cast<int>(i);
  }
  return nase;
}

// Twice the signed area of the loop; positive when it runs counter-clockwise (upper side
// first, with y up).
Real Umlaufflaeche(const std::vector<Dateipunkt>& p) {
  Real summe = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Dateipunkt& a = p[i];
    const Dateipunkt& b = p[(i + 1) % p.size()];
    summe += static_cast<Real>(a.x) * b.y - static_cast<Real>(b.x) * a.y;
  }
  return summe;
}

// Drops every point that repeats its neighbour, and a closing point that repeats the first
// when the segment to it crosses the trailing edge (steeper than 45 degrees): that point only
// closes the loop. A closed sharp trailing edge, whose last point equals the first after a
// segment along the lower side, keeps both.
void OhneWiederholungen(std::vector<Dateipunkt>& punkte) {
  const auto gleich = [](const Dateipunkt& a, const Dateipunkt& b) {
    return a.x == b.x && a.y == b.y;
  };
  punkte.erase(std::unique(punkte.begin(), punkte.end(), gleich), punkte.end());
  const std::size_t n = punkte.size();
  if (n >= 3 && gleich(punkte.front(), punkte.back())) {
    const Dateipunkt& davor = punkte[n - 2];
    if (std::fabs(static_cast<Real>(punkte.back().x) - davor.x) <=
        std::fabs(static_cast<Real>(punkte.back().y) - davor.y)) {
      punkte.pop_back();
    }
  }
}

// Moves, turns and scales the loop (percent units) onto its chord line: the leading edge is the
// point farthest from the midpoint of the trailing edge (the loop's two ends); it goes to 0/0,
// the midpoint to 100/0. A loop already in that frame keeps its numbers bit for bit: nose at
// 0/0, the midpoint within kAchsToleranz of the axis (the rounding of the files' last digit)
// and within kRandToleranz of 100 along it. A midpoint on the axis is not turned, only moved
// and scaled. A trailing edge cut short (nose at 0/0, chord line from kGekuerztAb to 100 less
// the tolerance and no more than kGekuerztDrehung off the axis) keeps the file's chord of 100:
// it is only moved, so that cm0 and a0 are those of the whole section, the contour drawn on
// past the cut. A chord line more than kHoechsteDrehung off the axis belongs to no airfoil
// program's frame: such a loop is only scaled along x from its foremost (`vorn`) to its
// rearmost point (`hinten`), and the check says what is wrong with it. `hinweis` gets what
// the view says about a turn or a cut.
void AufDieSehne(std::vector<Dateipunkt>& punkte, float vorn, float hinten, std::string& hinweis) {
  const Real mx = (static_cast<Real>(punkte.front().x) + punkte.back().x) / 2;
  const Real my = (static_cast<Real>(punkte.front().y) + punkte.back().y) / 2;
  // Squared distances: no root per point.
  const auto abstand2 = [&](const Dateipunkt& p) {
    const Real dx = p.x - mx, dy = p.y - my;
    return dx * dx + dy * dy;
  };
  Real weiteste2 = 0;
  for (const Dateipunkt& p : punkte) weiteste2 = std::max(weiteste2, abstand2(p));
  // Points as far as the farthest within the files' rounding (a flat or doubled nose) all
  // qualify; of them, the one that needs the least turn is the leading edge.
  const Real grenze = std::max<Real>(std::sqrt(weiteste2) - kAchsToleranz, 0);
  std::size_t nase = 0;
  Real wenigsteDrehung = std::numeric_limits<Real>::infinity();
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    if (abstand2(punkte[i]) >= grenze * grenze && std::fabs(punkte[i].y - my) < wenigsteDrehung) {
      wenigsteDrehung = std::fabs(punkte[i].y - my);
      nase = i;
    }
  }
  const Real nx = punkte[nase].x, ny = punkte[nase].y;
  const Real dx = mx - nx;
  const Real dy = std::fabs(my - ny) <= kAchsToleranz ? 0 : my - ny;
  const Real tiefe = dy == 0 ? std::fabs(dx) : std::hypot(dx, dy);
  const Real winkel = std::atan2(dy, dx) * 180 / 3.14159265358979323846L;
  if (!(tiefe > 0) || std::fabs(winkel) > kHoechsteDrehung) {
    if (std::fabs(vorn) > kRandToleranz || std::fabs(hinten - 100) > kRandToleranz) {
      const Real laenge = static_cast<Real>(hinten) - vorn;
      for (Dateipunkt& p : punkte) {
        p.x = Speichern((p.x - vorn) * 100 / laenge);
        p.y = Speichern(p.y * 100 / laenge);
      }
    }
    return;
  }
  const bool naseImUrsprung = std::fabs(nx) <= kRandToleranz && std::fabs(ny) <= kRandToleranz;
  if (naseImUrsprung && tiefe >= kGekuerztAb && tiefe < 100 - kRandToleranz &&
      std::fabs(winkel) <= kGekuerztDrehung) {
    hinweis = "Profil hinten gekürzt: Endleiste bei " + FormatFixed(tiefe, 0, 1) +
              " % der Profiltiefe, für cm0 und a0 bis 100 % verlängert";
    if (nx != 0 || ny != 0) {
      for (Dateipunkt& p : punkte) {
        p.x = Speichern(p.x - nx);
        p.y = Speichern(p.y - ny);
      }
    }
    // The whole section's trailing edge lies on the chord line at 100 %: both sides run on
    // to it in a straight line, and the camber between the cut and 100 % falls linearly to 0.
    const Dateipunkt ende{100, 0, punkte.front().zeile};
    punkte.insert(punkte.begin(), ende);
    punkte.push_back(Dateipunkt{100, 0, punkte.back().zeile});
    return;
  }
  if (dy == 0) {
    if (ny == 0 && std::fabs(nx) <= kRandToleranz && std::fabs(tiefe - 100) <= kRandToleranz) {
      return;
    }
    for (Dateipunkt& p : punkte) {
      p.x = Speichern((p.x - nx) * 100 / tiefe);
      p.y = Speichern((p.y - ny) * 100 / tiefe);
    }
    return;
  }
  const Real c = dx / tiefe, s = dy / tiefe;
  for (Dateipunkt& p : punkte) {
    const Real x = p.x - nx, y = p.y - ny;
    p.x = Speichern((x * c + y * s) * 100 / tiefe);
    p.y = Speichern((y * c - x * s) * 100 / tiefe);
  }
  if (std::fabs(winkel) > kDrehungNennen) {
    hinweis = "Profil auf die Sehne gedreht: " + FormatFixed(std::fabs(winkel), 0, 1) + "°";
  }
}

}  // namespace

std::optional<std::string> KonturPruefen(std::span<const float> x, std::span<const float> y,
                                         std::span<const int> zeilen) {
  const std::size_t n = std::min(x.size(), y.size());
  // The file line of point i when known, else its number in the table.
  const auto bei = [&](std::size_t i, const std::string& text) {
    return i < zeilen.size() ? MitZeile(zeilen[i], text)
                             : "Punkt " + std::to_string(i) + ": " + text;
  };
  if (n == 0) return std::string(kKeinePunkte);
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return bei(i, "keine endliche Zahl");
  }
  if (n < kMindestPunkte) return std::string(kZuWenigePunkte);
  std::size_t nase = 0;
  float xMin = x[0], xMax = x[0];
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] < x[nase]) nase = i;
    xMin = std::min(xMin, x[i]);
    xMax = std::max(xMax, x[i]);
  }
  if (!(xMax > xMin)) return std::string(kKeineTiefe);
  for (std::size_t i = 0; i < n; ++i) {
    if (std::fabs(y[i]) > kHoechstesY) {
      return bei(i, "der Punkt mit y = " + Zahltext(y[i]) +
                        " % der Profiltiefe liegt weit über oder unter der Profilsehne");
    }
  }
  const std::size_t letzter = n - 1;
  if (nase < 2 || letzter - nase < 2) return std::string(kEineSeite);
  const std::string richtung =
      "Ober- und Unterseite laufen nicht je von der Endleiste zur Nase und zurück";
  for (std::size_t i = 1; i <= letzter; ++i) {
    // Upper side: x falls towards the nose; lower side: x rises towards the trailing edge.
    const Real schritt = static_cast<Real>(x[i]) - x[i - 1];
    if (i <= nase ? schritt > kRueckschritt : schritt < -kRueckschritt) return bei(i, richtung);
  }
  if (x[0] < kHintenAb) return bei(0, richtung);
  if (x[letzter] < kHintenAb) return bei(letzter, richtung);
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] < -kAusserhalb || x[i] > 100 + kAusserhalb) {
      return bei(i, "der Punkt mit x = " + Zahltext(x[i]) +
                        " % der Profiltiefe liegt vor der Nase oder hinter der Endleiste");
    }
  }
  // Within these bounds a side may still zigzag up and down: a contour many times longer than
  // its extent is a scribble, not an airfoil.
  // Here every coordinate lies within -50..101: double and a plain root are exact enough.
  double laenge = 0, yMin = -5, yMax = 5;
  for (std::size_t i = 1; i < n; ++i) {
    const double dx = double{x[i]} - x[i - 1], dy = double{y[i]} - y[i - 1];
    laenge += std::sqrt(dx * dx + dy * dy);
    yMin = std::min<double>(yMin, y[i]);
    yMax = std::max<double>(yMax, y[i]);
  }
  const double umfang = std::max<double>(xMax, 100) - std::min<double>(xMin, 0) + yMax - yMin;
  if (laenge > kHoechsteUmlaeufe * umfang) return std::string(kHinUndHer);
  return std::nullopt;
}

std::optional<std::string> KonturUrteil(const ProfilDaten& daten) {
  if (!daten.konturFehler.empty()) return daten.konturFehler;
  return KonturPruefen(daten.ProfilX, daten.ProfilY);
}

ProfilArt ProfilArtVon(std::string_view dateiName) {
  if (dateiName.size() < 4 || dateiName[dateiName.size() - 4] != '.') {
    return ProfilArt::Unbekannt;
  }
  std::string endung(dateiName.substr(dateiName.size() - 3));
  for (char& c : endung) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (endung == "dat") return ProfilArt::Dat;
  if (endung == "koo" || endung == "pro") return ProfilArt::KooPro;
  return ProfilArt::Unbekannt;
}

KonturBefund KonturLesen(ProfilArt art, std::span<const std::string_view> zeilen,
                         ProfilDaten& daten, const TextDekoder& dekoder) {
  KonturBefund befund;
  daten.ProfilX.clear();
  daten.ProfilY.clear();
  daten.LetzterPunkt = -1;
  daten.NasenIndex = 0;
  if (art == ProfilArt::Unbekannt) {
    // As always: an unknown ending leaves the point count empty, which is no integer.
    befund.fehler = IntegerFehlertext("");
    return befund;
  }
  Gelesen gelesen = art == ProfilArt::Dat ? DatLesen(zeilen, daten, dekoder)
                                          : KooProLesen(zeilen, daten, dekoder);
  befund.format = gelesen.format;
  std::vector<Dateipunkt>& punkte = gelesen.punkte;

  // Fills the table from `punkte` and judges it by the old rules; with a message the table is
  // emptied again so that nothing is computed from it.
  auto abschliessen = [&](std::optional<std::string> fehler) {
    daten.ProfilX.resize(punkte.size());
    daten.ProfilY.resize(punkte.size());
    for (std::size_t i = 0; i < punkte.size(); ++i) {
      daten.ProfilX[i] = punkte[i].x;
      daten.ProfilY[i] = punkte[i].y;
    }
    daten.LetzterPunkt = static_cast<int>(punkte.size()) - 1;
    daten.NasenIndex = NasenIndexVon(daten.ProfilX, daten.ProfilY);
    befund.problem = ProfilFehlerhaft(daten);
    if (fehler) {
      befund.fehler = std::move(fehler);
      daten.ProfilX.clear();
      daten.ProfilY.clear();
      daten.LetzterPunkt = -1;
      daten.NasenIndex = 0;
    }
    return befund;
  };

  // A file that cannot be read to its end never got to the old warning either.
  if (gelesen.fehler) {
    befund.fehler = gelesen.fehler;
    return befund;
  }
  OhneWiederholungen(punkte);
  if (punkte.empty()) return abschliessen(std::string(kKeinePunkte));
  if (punkte.size() < kMindestPunkte) return abschliessen(std::string(kZuWenigePunkte));
  if (const auto weit = WeitAusserhalb(punkte)) {
    return abschliessen(MitZeile(weit->zeile, "der Punkt mit x = " + Zahltext(weit->x) +
                                                  " liegt weit außerhalb der Profiltiefe"));
  }

  try {
    float groesstesX = punkte.front().x;
    for (const Dateipunkt& p : punkte) groesstesX = std::max(groesstesX, p.x);
    if (groesstesX <= kBruchGrenze) {
      for (Dateipunkt& p : punkte) {
        p.x = Speichern(static_cast<Real>(p.x) * 100);
        p.y = Speichern(static_cast<Real>(p.y) * 100);
      }
    }
    if (Umlaufflaeche(punkte) < 0) std::reverse(punkte.begin(), punkte.end());

    float vorn = punkte.front().x;
    float hinten = punkte.front().x;
    for (const Dateipunkt& p : punkte) {
      vorn = std::min(vorn, p.x);
      hinten = std::max(hinten, p.x);
    }
    if (!(hinten > vorn)) return abschliessen(std::string(kKeineTiefe));
    AufDieSehne(punkte, vorn, hinten, befund.hinweis);
  } catch (const Fehler&) {
    // Only scaling an absurd contour can overflow; such a file is no airfoil.
    return abschliessen(std::string(kKeineTiefe));
  }
  std::vector<float> x(punkte.size()), y(punkte.size());
  std::vector<int> dateizeilen(punkte.size());
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    x[i] = punkte[i].x;
    y[i] = punkte[i].y;
    dateizeilen[i] = punkte[i].zeile;
  }
  return abschliessen(KonturPruefen(x, y, dateizeilen));
}

}  // namespace tarolin
