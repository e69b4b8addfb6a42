#include "airfoil/kontur_leser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "airfoil/nasen_kurve.h"
#include "core/texte.h"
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
// Fraction of the chord by which the trailing edge's midpoint may lie off the axis and still be
// on it: the files' rounding and a blunt trailing edge drawn unevenly, not a frame of their own.
constexpr Real kAchsToleranz = 0.001;
// Degrees: the tangent where the curve crosses the axis, at most this far from perpendicular to
// it, is at the nose (a cambered nose's chord starts up to the camber line's slope beside it).
constexpr Real kNasenNeigung = 30;
constexpr Real kDrehungNennen = 0.05;      // degrees: a turn shown as at least 0.1°
constexpr std::size_t kNasenNachbarn = 4;  // points either side of the nose searched for the axis
constexpr Real kNasenBereich = 0.05;       // and more along this fraction of the chord
constexpr Real kGrad = 3.14159265358979323846264338327950288L / 180;
constexpr Real kGekuerztAb = 90;      // percent: a shorter chord is not a cut trailing edge
constexpr Real kGekuerztDrehung = 3;  // degrees: the chord line of a cut airfoil, at most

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
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Zeile %1 der Profildatei: %2"),
                   {std::to_string(zeile), text});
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
    return MitZeile(
        zeile,
        Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "die Zahl %1 liegt außerhalb des Zahlenbereichs"),
                  {Zitat(text, dekoder)}));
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
    ergebnis.fehler = MitZeile(
        kopf.zeile,
        Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                    "die Punktzahlen %1 und %2 für Ober- und Unterseite "
                                    "passen nicht zu den %3 Punkten, die folgen"),
                  {std::to_string(oben), std::to_string(unten), std::to_string(folgende)}));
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

// The loop's nose: `kurve` on the curve through the points (farthest from the trailing edge's
// midpoint), `achse` where the contour crosses the x axis nearest to it along the contour.
struct Nase {
  NasenOrt kurve;
  std::optional<Achsdurchgang> achse;
};

// Finds the loop's nose for the trailing edge's midpoint (mx, my). The crossing of the axis is
// looked for among the kNasenNachbarn points on either side of the farthest point and as many
// more as lie within kNasenBereich of its distance from the midpoint, along the contour: on a
// strongly cambered nose the chord's origin lies beside the farthest point.
Nase NaseSuchen(const std::vector<Dateipunkt>& punkte, Real mx, Real my) {
  const std::size_t n = punkte.size();
  std::vector<float> x(n), y(n);
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = punkte[i].x;
    y[i] = punkte[i].y;
  }
  const auto abstand2 = [&](std::size_t i) {
    const Real dx = x[i] - mx, dy = y[i] - my;
    return dx * dx + dy * dy;
  };
  std::size_t k = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (abstand2(i) > abstand2(k)) k = i;
  }
  const Real weit = std::sqrt(abstand2(k));
  const auto schritt = [&](std::size_t a, std::size_t b) {
    return std::hypot(static_cast<Real>(x[a]) - x[b], static_cast<Real>(y[a]) - y[b]);
  };
  std::size_t von = k, bis = k;
  for (Real weg = 0; von > 0 && (k - von < kNasenNachbarn || weg < kNasenBereich * weit); --von) {
    weg += schritt(von, von - 1);
  }
  for (Real weg = 0; bis + 1 < n && (bis - k < kNasenNachbarn || weg < kNasenBereich * weit);
       ++bis) {
    weg += schritt(bis, bis + 1);
  }
  return {KurvenNase(x, y, k, {mx, my}), AchseQueren(x, y, k, von, bis)};
}

// Moves, turns and scales the loop (percent units) onto its chord line, or leaves it as it is
// when it already lies there. `hinweis` gets what the view says about a turn, a shift or a cut.
//
// The file's own frame is the chord frame when the points cross the x axis at the nose and the
// trailing edge's midpoint lies on the axis within kAchsToleranz of the chord (what sampling and
// rounding explain: a nose between two points, a nose point a few 1e-4 of the chord off the
// axis, a midpoint a little off). "At the nose" means where the contour runs within
// kNasenNeigung of perpendicular to the axis: on a cambered nose the chord starts beside the
// point farthest from the trailing edge, where the camber line begins. Such a loop keeps its
// numbers bit for bit when the crossing lies at 0 (or a round nose between the two points that
// straddle the axis can reach 0) and the midpoint at 100, within kRandToleranz; otherwise it
// is only moved and scaled along the axis. Its axis is kept, so a loop symmetric about it
// stays symmetric to the last bit.
//
// A trailing edge cut short (the crossing at 0, the midpoint from kGekuerztAb to 100 less the
// tolerance and no more than kGekuerztDrehung off the axis) keeps the file's chord of 100:
// both sides run on in a straight line to the whole section's trailing edge at 100/0, so that
// cm0 and a0 are those of the whole section.
//
// Any other loop is turned about the curve's nose (its point farthest from the midpoint, found
// on the curve, not among the points) so that the chord line from there to the midpoint lies
// on the x axis from 0 to 100. A chord line more than kHoechsteDrehung off the axis belongs to
// no airfoil program's frame: such a loop is only scaled along x from its foremost (`vorn`) to
// its rearmost point (`hinten`), and the check says what is wrong with it.
void AufDieSehne(std::vector<Dateipunkt>& punkte, float vorn, float hinten, std::string& hinweis) {
  const Real mx = (static_cast<Real>(punkte.front().x) + punkte.back().x) / 2;
  const Real my = (static_cast<Real>(punkte.front().y) + punkte.back().y) / 2;
  const Nase nase = NaseSuchen(punkte, mx, my);

  // The file's own axis, crossed by the contour at the nose at x = o: at 0 when a round nose
  // between the points that straddle the axis can reach 0, otherwise where their line meets it.
  const bool quer = nase.achse && std::fabs(nase.achse->neigung) <= std::tan(kNasenNeigung * kGrad);
  const Real o = !nase.achse ? 0
                 : nase.achse->x - nase.achse->vorwoelbung <= 0 && nase.achse->x >= 0
                     ? 0
                     : nase.achse->x;
  const Real sehne = mx - o;
  const bool naseImUrsprung = quer && std::fabs(o) <= kRandToleranz;
  const bool gekuerzt = naseImUrsprung && sehne >= kGekuerztAb && sehne < 100 - kRandToleranz &&
                        std::fabs(std::atan2(my, sehne)) <= kGekuerztDrehung * kGrad;
  if (quer && sehne > 0 && std::fabs(my) <= kAchsToleranz * sehne && !gekuerzt) {
    if (naseImUrsprung && std::fabs(mx - 100) <= kRandToleranz) return;
    for (Dateipunkt& p : punkte) {
      p.x = Speichern((p.x - o) * 100 / sehne);
      p.y = Speichern(p.y * 100 / sehne);
    }
    return;
  }
  if (gekuerzt) {
    hinweis =
        Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                    "Profil hinten gekürzt: Endleiste bei %1 % der Profiltiefe, "
                                    "für cm0 und a0 bis 100 % verlängert"),
                  {FormatFixed(sehne, 0, 1)});
    // The whole section's trailing edge lies on the chord line at 100 %: both sides run on
    // to it in a straight line, and the camber between the cut and 100 % falls linearly to 0.
    const Dateipunkt ende{100, 0, punkte.front().zeile};
    punkte.insert(punkte.begin(), ende);
    punkte.push_back(Dateipunkt{100, 0, punkte.back().zeile});
    return;
  }

  // Turned onto the chord line from the curve's nose.
  const NasenOrt n = nase.kurve;
  const Real dx = mx - n.x, dy = my - n.y;
  const Real tiefe = std::hypot(dx, dy);
  const Real winkel = std::atan2(dy, dx) / kGrad;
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
  const Real c = dx / tiefe, s = dy / tiefe;
  for (Dateipunkt& p : punkte) {
    const Real x = p.x - n.x, y = p.y - n.y;
    p.x = Speichern((x * c + y * s) * 100 / tiefe);
    p.y = Speichern((y * c - x * s) * 100 / tiefe);
  }
  if (std::fabs(winkel) >= kDrehungNennen) {
    hinweis = Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Profil auf die Sehne gedreht: %1°"),
                        {FormatFixed(std::fabs(winkel), 0, 1)});
  } else {
    // Moved across the axis, hardly turned.
    hinweis = Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin", "Profil auf die Sehne verschoben: %1 % der Profiltiefe"),
        {FormatFixed(std::fabs(n.y) * 100 / tiefe, 0, 1)});
  }
}

}  // namespace

std::optional<std::string> KonturPruefen(std::span<const float> x, std::span<const float> y,
                                         std::span<const int> zeilen) {
  const std::size_t n = std::min(x.size(), y.size());
  // The file line of point i when known, else its number in the table.
  const auto bei = [&](std::size_t i, const std::string& text) {
    return i < zeilen.size()
               ? MitZeile(zeilen[i], text)
               : Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Punkt %1: %2"), {std::to_string(i), text});
  };
  if (n == 0) return std::string(kKeinePunkte);
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
      return bei(i, QT_TRANSLATE_NOOP("Tarolin", "keine endliche Zahl"));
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
      return bei(i, Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                                "der Punkt mit y = %1 % der Profiltiefe liegt weit "
                                                "über oder unter der Profilsehne"),
                              {Zahltext(y[i])}));
    }
  }
  const std::size_t letzter = n - 1;
  if (nase < 2 || letzter - nase < 2) return std::string(kEineSeite);
  const std::string richtung = QT_TRANSLATE_NOOP(
      "Tarolin", "Ober- und Unterseite laufen nicht je von der Endleiste zur Nase und zurück");
  for (std::size_t i = 1; i <= letzter; ++i) {
    // Upper side: x falls towards the nose; lower side: x rises towards the trailing edge.
    const Real schritt = static_cast<Real>(x[i]) - x[i - 1];
    if (i <= nase ? schritt > kRueckschritt : schritt < -kRueckschritt) return bei(i, richtung);
  }
  if (x[0] < kHintenAb) return bei(0, richtung);
  if (x[letzter] < kHintenAb) return bei(letzter, richtung);
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] < -kAusserhalb || x[i] > 100 + kAusserhalb) {
      return bei(i, Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                                "der Punkt mit x = %1 % der Profiltiefe liegt vor "
                                                "der Nase oder hinter der Endleiste"),
                              {Zahltext(x[i])}));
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
    return abschliessen(MitZeile(
        weit->zeile,
        Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                    "der Punkt mit x = %1 liegt weit außerhalb der Profiltiefe"),
                  {Zahltext(weit->x)})));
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
