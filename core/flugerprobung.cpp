/*
 * Evaluates flight tests for a measured neutral point. Each complete row gets a lift coefficient
 * from its mass, its speed, the air density and the wing area. Rows are grouped by CG, and in each
 * group a least-squares line of trim against lift coefficient gives a trim slope. A second line,
 * of these slopes against CG, crosses zero at the neutral point; with three or more CGs a Fieller
 * interval built on Student's t bounds it. Every rejected row or group leaves a note in hinweise,
 * and each fatal case sets fehler, which is also the sentence satz.
 */
#include "core/flugerprobung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "core/texte.h"
#include "core/zahlen.h"

namespace tarolin {

namespace {

// Standard gravity, used to turn a mass into a weight.
constexpr double kErdbeschleunigung = 9.80665;  // m/s^2
constexpr double kGaskonstante = 287.05;        // J/(kg K), dry air
// A cell beyond this is a typing error (a kilometre, a thousand tonnes, a million km/h).
constexpr double kGroessterWert = 1e6;

// CGs and neutral points are shown with one decimal and no unit; the templates add "mm".
std::string Mm(double x) {
  return FormatFixed(x, 0, 1);
}

// Notes count rows from 1, so index 0 is shown as "Zeile 1".
std::string Nummer(std::size_t i) {
  return std::to_string(i + 1);
}

// The note that row i does not count for its first fault, or nothing. One template per fault, so
// that each note translates whole.
std::optional<std::string> ZeilenFehler(const ErprobungsFlug& f, std::size_t i) {
  struct Zelle {
    const std::optional<double>& wert;
    const char* name;
    bool positiv;
  };
  // The order decides which fault a row reports. Missing cells come first, in this order; then
  // each cell in turn is checked for being non-finite, too large or not positive. Only mass and
  // speed must be positive, so a CG or a trim may be zero or negative.
  const Zelle zellen[] = {
      {f.schwerpunkt, QT_TRANSLATE_NOOP("Tarolin", "der Schwerpunkt"), false},
      {f.masse, QT_TRANSLATE_NOOP("Tarolin", "die Masse"), true},
      {f.geschwindigkeit, QT_TRANSLATE_NOOP("Tarolin", "die Geschwindigkeit"), true},
      {f.trimm, QT_TRANSLATE_NOOP("Tarolin", "die Trimmung"), false}};
  const auto hinweis = [i](const char* vorlage, const Zelle& z) {
    return Einsetzen(vorlage, {Nummer(i), z.name});
  };
  for (const Zelle& z : zellen)
    if (!z.wert) return hinweis(QT_TRANSLATE_NOOP("Tarolin", "Zeile %1 zählt nicht: %2 fehlt."), z);
  for (const Zelle& z : zellen) {
    if (!std::isfinite(*z.wert))
      return hinweis(QT_TRANSLATE_NOOP("Tarolin", "Zeile %1 zählt nicht: %2 ist keine Zahl."), z);
    if (std::abs(*z.wert) > kGroessterWert)
      return hinweis(QT_TRANSLATE_NOOP("Tarolin", "Zeile %1 zählt nicht: %2 ist zu groß."), z);
    // Finiteness is already checked above, so this rejects zero and negative values.
    if (z.positiv && !(*z.wert > 0))
      return hinweis(
          QT_TRANSLATE_NOOP("Tarolin", "Zeile %1 zählt nicht: %2 muss größer als 0 sein."), z);
  }
  return std::nullopt;
}

// A row with all four cells empty is skipped without a note.
bool Leer(const ErprobungsFlug& f) {
  return !f.schwerpunkt && !f.masse && !f.geschwindigkeit && !f.trimm;
}

// Continued fraction of the regularised incomplete beta function (Lentz's method).
double BetaKettenbruch(double a, double b, double x) {
  // kWinzig replaces any denominator near zero, so the Lentz recurrence never divides by zero.
  constexpr double kWinzig = 1e-300;
  double c = 1, d = 1 - (a + b) * x / (a + 1);
  d = 1 / (std::abs(d) < kWinzig ? kWinzig : d);
  double h = d;
  // Each m adds the even and the odd term of the fraction. The loop ends when a step changes h by
  // less than 1e-15 relatively, or after 300 steps.
  for (int m = 1; m <= 300; ++m) {
    const double m2 = 2.0 * m;
    for (const double glied : {m * (b - m) * x / ((a + m2 - 1) * (a + m2)),
                               -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1))}) {
      d = 1 + glied * d;
      d = 1 / (std::abs(d) < kWinzig ? kWinzig : d);
      c = 1 + glied / c;
      if (std::abs(c) < kWinzig) c = kWinzig;
      h *= d * c;
    }
    if (std::abs(d * c - 1) < 1e-15) break;
  }
  return h;
}

// I_x(a, b).
double UnvollstaendigeBeta(double a, double b, double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  // The prefactor x^a (1−x)^b / B(a, b), computed in logarithms so that large a and b do not
  // overflow.
  const double vorfaktor = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) +
                                    a * std::log(x) + b * std::log1p(-x));
  // Below (a+1)/(a+b+2) the fraction converges quickly as it stands. Above it, the symmetry
  // I_x(a,b) = 1 − I_{1−x}(b,a) is used instead.
  if (x < (a + 1) / (a + b + 2)) return vorfaktor * BetaKettenbruch(a, b, x) / a;
  return 1 - vorfaktor * BetaKettenbruch(b, a, 1 - x) / b;
}

// P(|T| <= t) for n degrees of freedom.
double ZweiseitigT(double t, int n) {
  // Standard identity: the two-sided probability for t with n degrees of freedom is 1 −
  // I_{n/(n+t²)}(n/2, 1/2). For t = 0, x is 1 and the probability is 0.
  return 1 - UnvollstaendigeBeta(n / 2.0, 0.5, n / (n + t * t));
}

}  // namespace

const char* EinheitZeichen(TrimmEinheit einheit) {
  switch (einheit) {
    case TrimmEinheit::Grad:
      return "°";
    case TrimmEinheit::MillimeterEndleiste:
      return "mm";
    case TrimmEinheit::ServoProzent:
      return "%";
  }
  // Returned only for a value outside the enumerators.
  return "";
}

double Luftdichte(double temperatur, double platzhoehe) {
  // Pressure of the international standard atmosphere at the field's height in metres (101325 Pa
  // and 288.15 K at sea level, 0.0065 K/m lapse). The ideal gas law then applies the temperature
  // in °C: 15 °C at 0 m gives about 1.225 kg/m³.
  const double druck = 101325 * std::pow(1 - 0.0065 * platzhoehe / 288.15, 5.25588);
  return druck / (kGaskonstante * (temperatur + 273.15));
}

double StudentT(double vertrauen, int freiheitsgrade) {
  // Bisection on the distribution function, which rises with t; 1e6 bounds every quantile up to
  // 0.9999 for one degree of freedom.
  double unten = 0, oben = 1e6;
  // Stops when the bracket is narrower than 1e-12 of its upper end, or after 200 halvings. For
  // 0.95 and one degree of freedom it settles near 12.706.
  for (int i = 0; i < 200 && oben - unten > 1e-12 * oben; ++i) {
    const double mitte = (unten + oben) / 2;
    (ZweiseitigT(mitte, freiheitsgrade) < vertrauen ? unten : oben) = mitte;
  }
  return (unten + oben) / 2;
}

FlugerprobungErgebnis Flugerprobung(const FlugerprobungEingabe& e) {
  FlugerprobungErgebnis r;
  // One result row per input row, so indices match e.fluege even for skipped rows.
  r.zeilen.resize(e.fluege.size());
  // Written negated so that NaN fails as well; the later range checks use the same form.
  if (!(std::isfinite(e.fluegelflaeche) && e.fluegelflaeche > 0 && std::isfinite(e.mittlTiefe) &&
        e.mittlTiefe > 0)) {
    r.fehler = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Ohne Flügelfläche und mittlere Flügeltiefe gibt es keine Auswertung: bitte zuerst "
        "das Modell rechnen.");
    r.satz = r.fehler;
    return r;
  }
  if (!(e.temperatur >= kKleinsteTemperatur && e.temperatur <= kGroessteTemperatur)) {
    r.fehler = Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin", "Die Lufttemperatur muss zwischen %1 und %2 °C liegen."),
        {FormatFixed(kKleinsteTemperatur, 0, 0), FormatFixed(kGroessteTemperatur, 0, 0)});
    r.satz = r.fehler;
    return r;
  }
  if (!(e.platzhoehe >= kKleinstePlatzhoehe && e.platzhoehe <= kGroesstePlatzhoehe)) {
    r.fehler =
        Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Die Platzhöhe muss zwischen %1 und %2 m liegen."),
                  {FormatFixed(kKleinstePlatzhoehe, 0, 0), FormatFixed(kGroesstePlatzhoehe, 0, 0)});
    r.satz = r.fehler;
    return r;
  }
  r.luftdichte = Luftdichte(e.temperatur, e.platzhoehe);
  // The area is divided by 100 to give m², so the input is taken in dm².
  const double flaeche = e.fluegelflaeche / 100;  // m^2

  // The rows that count, grouped by their CG to the tenth of a millimetre.
  std::map<long long, std::vector<std::size_t>> gruppen;
  // The sound rows so far by their four values, for copies.
  std::map<std::array<double, 4>, std::size_t> gesehen;
  for (std::size_t i = 0; i < e.fluege.size(); ++i) {
    const ErprobungsFlug& f = e.fluege[i];
    if (Leer(f)) continue;
    if (auto fehler = ZeilenFehler(f, i)) {
      r.hinweise.push_back(std::move(*fehler));
      continue;
    }
    // An exact copy of an earlier row is dropped with a note naming the first one. A row is
    // registered here, before the lift check below.
    const auto [frueher, neu] =
        gesehen.try_emplace(std::array{*f.schwerpunkt, *f.masse, *f.geschwindigkeit, *f.trimm}, i);
    if (!neu) {
      r.hinweise.push_back(
          Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Zeile %1 zählt nicht: sie gleicht Zeile %2."),
                    {Nummer(i), Nummer(frueher->second)}));
      continue;
    }
    // Speed goes from km/h to m/s and mass from grams to kg, giving ca = 2 m g / (ρ v² S).
    // Example: 2000 g at 36 km/h with ρ = 1.225 and 50 dm² gives 2·2·9.80665 / (1.225·100·0.5) ≈
    // 0.64.
    const double v = *f.geschwindigkeit / 3.6;
    const double ca = 2 * (*f.masse / 1000) * kErdbeschleunigung / (r.luftdichte * v * v * flaeche);
    // A speed so small that v² rounds to zero makes ca infinite.
    if (!std::isfinite(ca)) {
      r.hinweise.push_back(Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                                       "Zeile %1 zählt nicht: Masse und "
                                                       "Geschwindigkeit ergeben keinen "
                                                       "Auftriebsbeiwert."),
                                     {Nummer(i)}));
      continue;
    }
    r.zeilen[i].verwendet = true;
    r.zeilen[i].auftriebsbeiwert = ca;
    // The key is the CG in tenths of a millimetre, so 114.26 and 114.34 both give 1143 and share a
    // group. The map keeps its keys ascending, so the groups, and later xs, run from front to
    // back.
    gruppen[std::llround(*f.schwerpunkt * 10)].push_back(i);
  }
  if (gruppen.empty()) {
    r.fehler =
        QT_TRANSLATE_NOOP("Tarolin",
                          "Es ist noch kein vollständiger Flug eingetragen (Schwerpunkt, Masse, "
                          "Geschwindigkeit und Trimmung).");
    r.satz = r.fehler;
    return r;
  }
  // No return here: the group table below is still filled, and the function returns after it at
  // the fehler check.
  if (gruppen.size() == 1) {
    r.fehler = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Alle Flüge haben denselben Schwerpunkt: für den Neutralpunkt braucht es Flüge "
        "bei mindestens zwei, besser drei verschiedenen Schwerpunkten.");
    r.satz = r.fehler;
  }

  // The trim slope of every CG.
  std::vector<double> xs, ss;
  for (const auto& [schluessel, zeilen] : gruppen) {
    ErprobungsSchwerpunkt p;
    p.schwerpunkt = schluessel / 10.0;
    p.fluege = static_cast<int>(zeilen.size());
    double caSumme = 0, trimmSumme = 0;
    // caVon and caBis start from the group's first row, so min and max need no sentinel.
    p.caVon = p.caBis = *r.zeilen[zeilen.front()].auftriebsbeiwert;
    for (std::size_t i : zeilen) {
      const double ca = *r.zeilen[i].auftriebsbeiwert;
      p.caVon = std::min(p.caVon, ca);
      p.caBis = std::max(p.caBis, ca);
      caSumme += ca;
      trimmSumme += *e.fluege[i].trimm;
    }
    // A slope needs two flights and a lift-coefficient spread of at least kKleinsteCaSpanne; the
    // spread also keeps sxx above zero below.
    if (p.fluege < 2) {
      // With a single group its error already says this, so the note is left out.
      if (gruppen.size() > 1)
        r.hinweise.push_back(Einsetzen(
            QT_TRANSLATE_NOOP("Tarolin",
                              "Beim Schwerpunkt %1 mm ist nur ein Flug: für eine Steigung braucht "
                              "es mindestens zwei Flüge bei verschiedenen Geschwindigkeiten."),
            {Mm(p.schwerpunkt)}));
    } else if (!(p.caBis - p.caVon >= kKleinsteCaSpanne)) {
      r.hinweise.push_back(Einsetzen(
          QT_TRANSLATE_NOOP("Tarolin",
                            "Beim Schwerpunkt %1 mm liegen die Geschwindigkeiten zu nah "
                            "beieinander (Auftriebsbeiwert %2 bis %3): für eine Steigung müssen "
                            "die Auftriebsbeiwerte mindestens %4 auseinanderliegen, also "
                            "langsamer und schneller fliegen."),
          {Mm(p.schwerpunkt), FormatFixed(p.caVon, 0, 2), FormatFixed(p.caBis, 0, 2),
           FormatFixed(kKleinsteCaSpanne, 0, 1)}));
    } else {
      // Least-squares slope of trim against ca, and the trim at ca = 0. Example: ca 0.4 with trim
      // 2 and ca 0.8 with trim 0 give means 0.6 and 1, sxx 0.08, sxy −0.4, slope −5 and intercept
      // 4.
      const double caMittel = caSumme / p.fluege, trimmMittel = trimmSumme / p.fluege;
      double sxx = 0, sxy = 0;
      for (std::size_t i : zeilen) {
        const double dx = *r.zeilen[i].auftriebsbeiwert - caMittel;
        sxx += dx * dx;
        sxy += dx * (*e.fluege[i].trimm - trimmMittel);
      }
      p.steigung = sxy / sxx;
      p.achsenabschnitt = trimmMittel - *p.steigung * caMittel;
      xs.push_back(p.schwerpunkt);
      ss.push_back(*p.steigung);
    }
    // Every group is listed, whether or not it has a slope.
    r.schwerpunkte.push_back(p);
  }
  // The single-CG error returns only now, after the groups are listed.
  if (!r.fehler.empty()) return r;
  if (xs.size() < 2) {
    r.fehler = xs.empty()
                   ? QT_TRANSLATE_NOOP("Tarolin",
                                       "Bei keinem Schwerpunkt lässt sich eine Steigung bestimmen: "
                                       "für den Neutralpunkt braucht es mindestens zwei, besser "
                                       "drei Schwerpunkte mit je zwei Flügen bei verschiedenen "
                                       "Geschwindigkeiten.")
                   : QT_TRANSLATE_NOOP("Tarolin",
                                       "Nur bei einem Schwerpunkt lässt sich eine Steigung "
                                       "bestimmen: für den Neutralpunkt braucht es mindestens "
                                       "zwei, besser drei Schwerpunkte mit je zwei Flügen bei "
                                       "verschiedenen Geschwindigkeiten.");
    r.satz = r.fehler;
    return r;
  }

  // The line of the slopes against the CG.
  const auto n = static_cast<double>(xs.size());
  // Means over the groups that have a slope only.
  double xMittel = 0, sMittel = 0;
  for (std::size_t j = 0; j < xs.size(); ++j) {
    xMittel += xs[j] / n;
    sMittel += ss[j] / n;
  }
  double sxx = 0, sxy = 0, sGroesste = 0;
  for (std::size_t j = 0; j < xs.size(); ++j) {
    sxx += (xs[j] - xMittel) * (xs[j] - xMittel);
    sxy += (xs[j] - xMittel) * (ss[j] - sMittel);
    sGroesste = std::max(sGroesste, std::abs(ss[j]));
  }
  // b is the change of trim slope per millimetre of CG; steigungBeiNull is the slope the line
  // gives at CG 0.
  const double b = sxy / sxx;
  r.steigungJeMm = b;
  r.steigungBeiNull = sMittel - b * xMittel;
  // xs is ascending, so these are the foremost and hindmost CGs that have a slope.
  const double vorderster = xs.front(), hinterster = xs.back();
  // Rejected when the line's rise over the CG span is negligible beside the largest slope, or when
  // b is not finite. If every slope is zero the test is 0 > 0, which fails.
  if (!(std::abs(b) * (hinterster - vorderster) > 1e-9 * sGroesste) || !std::isfinite(b)) {
    r.fehler = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Die Steigungen ändern sich mit dem Schwerpunkt nicht: ihre Gerade kreuzt die "
        "Null nicht, ein Neutralpunkt lässt sich daraus nicht ablesen.");
    r.satz = r.fehler;
    return r;
  }
  // Zero of the slope line. Example: slope −6 at 100 mm and −2 at 110 mm give b = 0.4 and means
  // 105 and −4, so np = 105 + 10 = 115 mm.
  const double np = xMittel - sMittel / b;
  // Written negated, so NaN is rejected here too.
  if (!(np >= vorderster)) {
    r.fehler = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Die Gerade der Steigungen kreuzt die Null vor allen erflogenen Schwerpunkten: "
        "das Modell wäre bei jedem davon instabil geflogen. Bitte prüfen, ob die "
        "Trimmung in allen Zeilen in derselben Richtung gezählt ist.");
    r.satz = r.fehler;
    return r;
  }
  if (!(np <= hinterster + kGroessteNpEntfernung * e.mittlTiefe)) {
    r.fehler = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Die Gerade der Steigungen ist zu flach: sie kreuzt die Null erst mehr als eine "
        "halbe mittlere Flügeltiefe hinter dem hintersten erflogenen Schwerpunkt. Für "
        "einen Neutralpunkt bitte auch mit weiter hinten liegendem Schwerpunkt fliegen.");
    r.satz = r.fehler;
    return r;
  }
  r.neutralpunkt = np;
  // Margin in percent of the mean chord for each used row, including rows whose group had no
  // slope. Example: np 115, CG 105 and chord 200 give 5.
  for (std::size_t i = 0; i < e.fluege.size(); ++i)
    if (r.zeilen[i].verwendet)
      r.zeilen[i].stabilitaetsmass = (np - *e.fluege[i].schwerpunkt) / e.mittlTiefe * 100;

  // Two slopes leave no residual degrees of freedom, so no interval is given.
  if (xs.size() == 2) {
    r.satz = Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Gemessener Neutralpunkt %1 mm (aus zwei Schwerpunkten: die Gerade geht "
                          "genau durch beide Steigungen; wie genau der Punkt ist, zeigt erst die "
                          "Streuung um einen dritten Schwerpunkt)."),
        {Mm(np)});
    return r;
  }
  // Fieller: the x = xMittel + u where zero lies within the line's 95 % band,
  // (sMittel + b u)^2 <= k (1/n + u^2 / sxx), k = t^2 sigma^2.
  double quadratsumme = 0;
  // Residual sum of squares of the slopes about their line; divided by n − 2 it estimates σ².
  for (std::size_t j = 0; j < xs.size(); ++j) {
    const double rest = ss[j] - sMittel - b * (xs[j] - xMittel);
    quadratsumme += rest * rest;
  }
  const int freiheitsgrade = static_cast<int>(xs.size()) - 2;
  const double t = StudentT(kVertrauen, freiheitsgrade);
  const double k = t * t * quadratsumme / freiheitsgrade;
  // Expanding the band condition gives qa u² + qb u + qc ≤ 0 with qc = sMittel² − k/n.
  // Substituted, qb² − 4 qa qc reduces to the expression below, so qc is never formed.
  const double qa = b * b - k / sxx, qb = 2 * sMittel * b;
  // qb^2 - 4 qa qc, in the form that cannot turn negative by rounding: for slopes on an exact
  // line (k = 0) the two ends meet at the point instead of vanishing.
  const double diskriminante = 4 * k / n * (qa + n * sMittel * sMittel / sxx);
  // An end further out than a crossing may lie is no bound a builder can use: it is open.
  const double grenzeVorn = vorderster - kGroessteNpEntfernung * e.mittlTiefe;
  const double grenzeHinten = hinterster + kGroessteNpEntfernung * e.mittlTiefe;
  // Only with qa > 0 is the set a bounded interval between the two roots. Otherwise both ends stay
  // empty.
  if (qa > 0 && diskriminante >= 0) {
    const double w = std::sqrt(diskriminante);
    const double u1 = (-qb - w) / (2 * qa), u2 = (-qb + w) / (2 * qa);
    const double von = xMittel + std::min(u1, u2), bis = xMittel + std::max(u1, u2);
    // An end beyond these limits stays empty, meaning the interval is open on that side.
    if (von >= grenzeVorn) r.vonNeutralpunkt = von;
    if (bis <= grenzeHinten) r.bisNeutralpunkt = bis;
  }
  // An interval open at one end or both: what it says, then what helps (`%1` of the latter).
  const auto mitHilfe = [](const std::string& offen) {
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                       "%1: mehr Flüge je Schwerpunkt, weiter auseinanderliegende "
                                       "Geschwindigkeiten oder Schwerpunkte helfen."),
                     {offen});
  };
  // The sentence depends on which ends exist, and each sentence with an open end gets the advice
  // appended.
  if (r.vonNeutralpunkt && r.bisNeutralpunkt) {
    r.satz = Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Gemessener Neutralpunkt %1 mm, mit 95 % Sicherheit "
                          "zwischen %2 und %3 mm (aus %4 Schwerpunkten)."),
        {Mm(np), Mm(*r.vonNeutralpunkt), Mm(*r.bisNeutralpunkt), std::to_string(xs.size())});
  } else if (r.vonNeutralpunkt) {
    r.satz = mitHilfe(Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                                  "Gemessener Neutralpunkt %1 mm, mit 95 % "
                                                  "Sicherheit hinter %2 mm; nach hinten lässt er "
                                                  "sich nicht eingrenzen"),
                                {Mm(np), Mm(*r.vonNeutralpunkt)}));
  } else if (r.bisNeutralpunkt) {
    r.satz = mitHilfe(Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                                  "Gemessener Neutralpunkt %1 mm, mit 95 % "
                                                  "Sicherheit vor %2 mm; nach vorn lässt er sich "
                                                  "nicht eingrenzen"),
                                {Mm(np), Mm(*r.bisNeutralpunkt)}));
  } else {
    r.satz = mitHilfe(Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                                  "Gemessener Neutralpunkt %1 mm, doch die "
                                                  "Steigungen streuen so stark, dass er sich mit "
                                                  "95 % Sicherheit nicht eingrenzen lässt"),
                                {Mm(np)}));
  }
  return r;
}

}  // namespace tarolin
