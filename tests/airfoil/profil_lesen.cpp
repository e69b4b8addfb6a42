#include "profil_lesen.h"

#include "core/zahlen.h"

namespace tarolin {

namespace {

enum class Format { Dat, KooPro, Unbekannt };

// The format from the name's last three characters, compared without regard to case.
Format FormatVon(std::string_view name) {
  if (name.size() < 3) return Format::Unbekannt;
  std::string endung(name.substr(name.size() - 3));
  for (char& c : endung) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (endung == "dat") return Format::Dat;
  if (endung == "koo" || endung == "pro") return Format::KooPro;
  return Format::Unbekannt;
}

void OhneBlanks(std::string_view text, std::string& ziel) {
  ziel.clear();
  for (char c : text) {
    if (c != ' ') ziel += c;
  }
}

std::string_view OhneFuehrendeBlanks(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// N of a .koo or .pro file from its first line: the text after the first comma, or the whole
// line, without blanks.
int LetzterPunktAusKopf(std::string_view kopf, ProfilDaten& daten) {
  const auto komma = kopf.find(',');
  std::string letzterPunkt;
  if (komma == std::string_view::npos) {
    OhneBlanks(kopf, letzterPunkt);
  } else {
    daten.bezeichnung = AnzeigeText(kopf.substr(0, komma));
    OhneBlanks(kopf.substr(komma + 1), letzterPunkt);
  }
  try {
    return ParseCount(letzterPunkt);
  } catch (const Fehler&) {
    throw Fehler(IntegerFehlertext(AnzeigeText(letzterPunkt)));
  }
}

}  // namespace

void ProfilLesen(std::string_view dateiName, std::string_view bytes, ProfilDaten& daten) {
  const Format format = FormatVon(dateiName);
  if (format == Format::Unbekannt) throw Fehler(IntegerFehlertext(""));

  const TextLeser text(bytes);
  const auto zeilen = text.Zeilen();
  std::size_t naechste = 0;
  // Reading past the end of the file gives empty lines.
  auto zeile = [&] { return naechste < zeilen.size() ? zeilen[naechste++] : std::string_view(); };
  long long n;  // wide enough for the line count of any file
  if (format == Format::Dat) {
    // Line 1 is the airfoil's name; every further line is a point.
    n = static_cast<long long>(zeilen.size()) - 2;
    if (!zeilen.empty()) daten.bezeichnung = AnzeigeText(zeile());
  } else {
    n = LetzterPunktAusKopf(zeile(), daten);
  }
  if (n + 1 > kHoechstePunktzahl) throw Fehler(std::string(kZuGross));
  daten.LetzterPunkt = static_cast<int>(n);
  daten.NasenIndex = 0;
  daten.ProfilX.assign(n >= 0 ? n + 1 : 0, 0.0f);
  daten.ProfilY.assign(daten.ProfilX.size(), 0.0f);

  std::string xText;
  std::string yText;
  bool skalieren = false;
  for (int i = 0; i <= daten.LetzterPunkt; ++i) {
    const std::string_view punkt = OhneFuehrendeBlanks(zeile());
    // x and y are split at the first comma or, without one, at the first blank. The y text is
    // the whole rest of the line; a line with no separator is all y text.
    auto trenner = punkt.find(',');
    if (trenner == std::string_view::npos) trenner = punkt.find(' ');
    if (trenner == std::string_view::npos) {
      xText.clear();
      OhneBlanks(punkt, yText);
    } else {
      OhneBlanks(punkt.substr(0, trenner), xText);
      OhneBlanks(punkt.substr(trenner + 1), yText);
    }
    float x = Speichern(ParseReal(xText));
    float y = Speichern(ParseReal(yText));
    // A first point at exactly x = 1 marks a file in fractions of the chord.
    if (i == 0) skalieren = x == 1.0f;
    if (skalieren) {
      x = Speichern(static_cast<Real>(x) * 100);
      y = Speichern(static_cast<Real>(y) * 100);
    }
    daten.ProfilX[i] = x;
    daten.ProfilY[i] = y;
    // The leading edge is the last point in the front tenth of the chord that is not below the
    // chord line. On strongly cambered sections this can be a lower-side point just behind
    // the geometric nose; results stored from earlier runs depend on that, so it stays.
    if (x < 10 && y >= 0) daten.NasenIndex = i;
  }
}

}  // namespace tarolin
