/*
 * Composes the data sheet as toolkit-free page data. The header texts and rule sit at fixed
 * places. The sections (neutral points and CG range, weighing, flying-wing twist and trim) are
 * collected by Abschnitte from y = 0, because the top view's box takes the height they leave, and
 * they are then moved beneath it. German texts go through the Uebersetzer when they are collected,
 * while the model's name is used as typed. RunderMassstab and MassstabText give the drawing's
 * round scale and its label, and BlattDatenVon and NurfluegelBlattVon copy a run's state into the
 * plain data the sheet reads.
 */
#include "sheets/datenblatt.h"

#include "core/empfehlung.h"
#include "core/texte.h"
#include "lauf/lauf_stand.h"
#include "lauf/nurfluegel_stand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tarolin {

namespace {

constexpr double kTitel = 70;  // cell heights, 0.1 mm
constexpr double kUeberschrift = 48;
constexpr double kText = 38;
constexpr double kKlein = 32;
constexpr double kZeile = 50;      // line pitch of the tables
constexpr double kAbschnitt = 40;  // space above a section
// Limits for the top view's box height, 60 to 125 mm.
constexpr double kGrundrissHoechstens = 1250;
constexpr double kGrundrissMindestens = 600;

// A value as printed; a dash for one that is no finite number (never "nan" or "inf").
std::string Zahl(double wert, int dezimalen) {
  return std::isfinite(wert) ? FormatFixed(wert, 0, dezimalen) : std::string("–");
}
std::string Mm(double wert) {
  return Zahl(wert, 1) + " mm";
}

// Collects the texts and lines of the sections below the drawing, from y = 0; the page moves
// them under the drawing once their height is known. Every text handed to it is German (no
// user data among them) and set in the sheet's language.
class Abschnitte {
 public:
  Abschnitte(double breite, const Uebersetzer& sprache) : breite_(breite), sprache_(sprache) {}

  // A heading moves y by 40 + 48 + 6 + 14 = 108 (10.8 mm): space above, the bold text, a gap, a
  // 0.3 mm rule across the width, then a gap before the first line.
  void Ueberschrift(std::string text) {
    y_ += kAbschnitt;
    Text(0, breite_, kUeberschrift, std::move(text), true);
    y_ += kUeberschrift + 6;
    linien_.push_back({0, y_, breite_, y_, 3, blattfarben::kSchwarz, false});
    y_ += 14;
  }
  // Adds a text at the current y without moving it, so several texts can share one line; the
  // caller advances afterwards. The German text is put into the sheet's language here.
  void Text(double x, double breite, double hoehe, std::string text, bool fett = false,
            Ausrichtung a = Ausrichtung::Links, std::uint32_t farbe = blattfarben::kSchwarz) {
    texte_.push_back({x, y_, breite, hoehe, InSprache(sprache_, text), fett, a, farbe});
  }
  // A line of text across the page.
  void Zeile(std::string text, double hoehe = kText) {
    Text(0, breite_, hoehe, std::move(text));
    y_ += kZeile;
  }
  // A line already in the sheet's language (a piece of a paragraph).
  void FertigeZeile(std::string text, double hoehe) {
    // Not translated again: the pieces of Absatz already are in the sheet's language.
    texte_.push_back({0, y_, breite_, hoehe, std::move(text)});
    y_ += kZeile;
  }
  // A long text across the page, broken at blanks into lines of about as many characters as the
  // width holds at `hoehe` (a character is about half as wide as high).
  void Absatz(const std::string& deutsch, double hoehe = kText) {
    const std::string text = InSprache(sprache_, deutsch);
    // Characters per line from the width: breite 1900 at hoehe 32 holds 1900 / 16 = 118 characters
    // (truncated).
    const std::size_t zeichen = static_cast<std::size_t>(breite_ / (0.5 * hoehe));
    std::string zeile;
    std::size_t laenge = 0;  // characters, not bytes
    std::size_t anfang = 0;
    while (anfang < text.size()) {
      std::size_t ende = text.find(' ', anfang);
      if (ende == std::string::npos) ende = text.size();
      const std::string wort = text.substr(anfang, ende - anfang);
      std::size_t wortLaenge = 0;
      // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte character
      // such as ü counts once.
      for (unsigned char c : wort) wortLaenge += (c & 0xC0) != 0x80;
      // Breaks before a word that would overflow, but never on an empty line, so a word longer
      // than a whole line stands alone and is left to the printer's shrinking.
      if (laenge > 0 && laenge + 1 + wortLaenge > zeichen) {
        FertigeZeile(zeile, hoehe);
        zeile.clear();
        laenge = 0;
      }
      zeile += (laenge > 0 ? " " : "") + wort;
      laenge += (laenge > 0 ? 1 : 0) + wortLaenge;
      anfang = ende + 1;
    }
    // The last line; an empty text gives no line at all.
    if (!zeile.empty()) FertigeZeile(zeile, hoehe);
  }
  // A captioned value across the page, or two side by side; the values of one section stand
  // in one column after its captions (SpaltenBreite).
  void Paar(const std::string& titel1, const std::string& wert1, const std::string& titel2 = {},
            const std::string& wert2 = {}) {
    // With titel_ 450 on a width of 1900: caption 0..450, first value 450..910 (40 short of the
    // middle), second caption 950..1400, second value 1400..1900. A single value runs from titel_
    // to the right edge.
    const double halb = breite_ / 2;
    Text(0, titel_, kText, titel1);
    if (titel2.empty()) {
      Text(titel_, breite_ - titel_, kText, wert1, true);
    } else {
      Text(titel_, halb - titel_ - 40, kText, wert1, true);
      Text(halb, titel_, kText, titel2);
      Text(halb + titel_, halb - titel_, kText, wert2, true);
    }
    y_ += kZeile;
  }
  // Holds for every later Paar until set again; it starts at 450.
  void SpaltenBreite(double titel) { titel_ = titel; }
  void Weiter(double dy) { y_ += dy; }
  double Y() const { return y_; }
  double Breite() const { return breite_; }

  // Everything collected, moved down by `oben`, onto the page.
  void Auf(BlattSeite& seite, double oben) && {
    for (BlattText& t : texte_) {
      t.y += oben;
      seite.texte.push_back(std::move(t));
    }
    for (BlattLinie& l : linien_) {
      l.y0 += oben;
      l.y1 += oben;
      seite.linien.push_back(l);
    }
  }

 private:
  double breite_;
  // A reference: the Uebersetzer passed in must outlive this collector, as in Datenblatt, where
  // both live within one call.
  const Uebersetzer& sprache_;
  double titel_ = 450;
  double y_ = 0;
  std::vector<BlattText> texte_;
  std::vector<BlattLinie> linien_;
};

// The band's members (core/empfehlung.h), each with the CG range for the margins of the
// recommended range (the same mean chord for all), the front and back end marked, the methods
// left beside the band, the band's sentence and the reason; then the lattice's other figures.
void Neutralpunkte(Abschnitte& a, const DatenblattDaten& d) {
  // Requires a run; Datenblatt returns before this when there is none.
  const Grundriss& g = *d.stand.letzter;
  const Empfehlung empfehlung = EmpfehlungVon(g);
  const Stabilitaetsmasse empfohlen = EmpfohleneMasse(empfehlung.art);
  // The CG a given percent of the mean chord ahead of a neutral point: np 120 mm, 15 %, chord 200
  // mm gives 120 - 30 = 90 mm.
  const auto schwerpunkt = [&](double np, int prozent) {
    return np - prozent / 100.0 * static_cast<double>(g.mittlTiefeF);
  };
  // The sheets spell the method "Rußow".
  const auto blattName = [](const std::string& bezeichnung) {
    return bezeichnung == "nach Russow" ? std::string(QT_TRANSLATE_NOOP("Tarolin", "nach Rußow"))
                                        : bezeichnung;
  };
  struct Reihe {
    std::string name;
    double np;
  };
  std::vector<Reihe> reihen;
  const NeutralpunktBand& band = empfehlung.band;
  for (const BandGlied& glied : band.glieder) {
    std::string name = blattName(glied.bezeichnung);
    // Ends are found by designation and marked only when the band has more than one member.
    if (band.glieder.size() > 1 && glied.bezeichnung == band.vorne.bezeichnung)
      name = Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 (vorn)"), {name});
    if (band.glieder.size() > 1 && glied.bezeichnung == band.hinten.bezeichnung)
      name = Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 (hinten)"), {name});
    reihen.push_back({name, glied.neutralpunkt});
  }
  // Methods outside the band follow its members, in the same columns.
  for (const BandGlied& glied : empfehlung.daneben)
    reihen.push_back({Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 (nicht im Band)"),
                                {blattName(glied.bezeichnung)}),
                      glied.neutralpunkt});
  // The lattice's figures need a result that is Ok with a finite neutral point; otherwise gitter
  // is null and the section ends after the recommendation.
  const WirbelgitterErgebnis* gitter =
      d.wirbelgitter && d.wirbelgitter->Ok() && std::isfinite(d.wirbelgitter->werte.neutralpunkt)
          ? &*d.wirbelgitter
          : nullptr;

  a.Ueberschrift(QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkte und Schwerpunktbereich"));
  const double b = a.Breite();
  // Left edges of the four columns; values stand right-aligned in boxes 18 % wide, so the value
  // columns end at 58, 80 and 100 % of the width.
  const std::array<double, 4> spalte{0, 0.40 * b, 0.62 * b, 0.82 * b};
  const double wertBreite = 0.18 * b;
  a.Text(spalte[0], spalte[1], kText, QT_TRANSLATE_NOOP("Tarolin", "Neutralpunktband"), true);
  a.Text(spalte[1], wertBreite, kText, QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt"), true,
         Ausrichtung::Rechts);
  const auto spKopf = [](int prozent) {
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt %1 %"), {std::to_string(prozent)});
  };
  a.Text(spalte[2], wertBreite, kText, spKopf(empfohlen.vorn), true, Ausrichtung::Rechts);
  a.Text(spalte[3], wertBreite, kText, spKopf(empfohlen.hinten), true, Ausrichtung::Rechts);
  a.Weiter(kZeile);
  for (const Reihe& r : reihen) {
    a.Text(spalte[0], spalte[1], kText, r.name);
    a.Text(spalte[1], wertBreite, kText, Mm(r.np), false, Ausrichtung::Rechts);
    a.Text(spalte[2], wertBreite, kText, Mm(schwerpunkt(r.np, empfohlen.vorn)), false,
           Ausrichtung::Rechts);
    a.Text(spalte[3], wertBreite, kText, Mm(schwerpunkt(r.np, empfohlen.hinten)), false,
           Ausrichtung::Rechts);
    a.Weiter(kZeile);
  }
  a.Zeile(Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                      "Lagen hinter der Vorderkante der Flügelwurzel. "
                                      "Schwerpunktbereich: %1 bis %2 % der mittleren Flügeltiefe "
                                      "(%3 mm) vor dem Neutralpunkt."),
                    {std::to_string(empfohlen.hinten), std::to_string(empfohlen.vorn),
                     Zahl(g.mittlTiefeF, 2)}),
          kKlein);
  // The band's sentence and the recommended range only for a band that is Ok; inside, b is the
  // optional range, not the width.
  if (band.Ok()) {
    a.Zeile(Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1."), {BandSatz(band)}), kKlein);
    if (const auto& b = empfehlung.bereich)
      a.Zeile(Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                          "Empfohlener Schwerpunkt %1 bis %2 (%3 bis %4 % vor dem "
                                          "%5)."),
                        {Mm(static_cast<double>(b->vorn)), Mm(static_cast<double>(b->hinten)),
                         std::to_string(b->vornProzent), std::to_string(b->hintenProzent),
                         empfehlung.npName}),
              kKlein);
  }
  // The reason is always printed, the warning only when it has text; both are broken into lines.
  a.Absatz(Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Empfohlen: %1"), {empfehlung.grund}), kKlein);
  if (!empfehlung.warnung.empty()) a.Absatz(empfehlung.warnung, kKlein);
  if (!gitter) return;
  const WirbelgitterWerte& w = gitter->werte;
  a.Weiter(10);
  a.SpaltenBreite(700);
  // Per degree is per radian times π/180: 4.5 per rad gives 0.0785 per degree.
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Auftriebsanstieg (Wirbelgitter)"),
         Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 je rad (%2 je Grad)"),
                   {Zahl(w.anstiegModell, 3), Zahl(w.anstiegModell * std::numbers::pi / 180, 4)}));
  if (w.abwindGradient)
    a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Abwindgradient am Leitwerk"), Zahl(*w.abwindGradient, 3));
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "NP (Wirbelgitter) bei"),
         Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 % der mittleren Flügeltiefe"),
                   {Zahl(w.neutralpunktProzent, 1)}));
}

void Auswiegen(Abschnitte& a, const Grundriss& g, const Waegung& eingaben,
               const Schwerpunktmessung& messung, const AuswiegeErgebnis& w) {
  const auto gramm = [](Real x) { return Zahl(static_cast<double>(x), 1) + " g"; };
  const auto mm = [](Real x) { return Mm(static_cast<double>(x)); };
  a.Ueberschrift(QT_TRANSLATE_NOOP("Tarolin", "Auswiegen"));
  a.SpaltenBreite(450);
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Auflage vorn"), mm(eingaben.auflageVorn),
         QT_TRANSLATE_NOOP("Tarolin", "Waage vorn"), gramm(eingaben.waageVorn));
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Auflage hinten"), mm(eingaben.auflageHinten),
         QT_TRANSLATE_NOOP("Tarolin", "Waage hinten"), gramm(eingaben.waageHinten));
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Gesamtmasse"), gramm(messung.masse),
         QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt"), mm(messung.schwerpunkt));
  // The range is recomputed from the run, as in Neutralpunkte; without one the line says so.
  const std::optional<SchwerpunktBereich> b = EmpfehlungVon(g).bereich;
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Lage zum Bereich"),
         b ? LageText(LageGegen(messung.schwerpunkt, *b))
           : QT_TRANSLATE_NOOP("Tarolin", "kein empfohlener Bereich"));
  // The margin divides by the mean chord; a run always has one, but a sheet never fails.
  try {
    a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Stabilitätsmaß"),
           Zahl(static_cast<double>(Stabilitaetsmass(messung.schwerpunkt, g)), 1) + " %");
  } catch (const Fehler&) {
  }
  // Ballast lines need both a ballast result and a target CG.
  if (!w.ballast || !w.ziel) return;
  // Zero ballast gives one sentence naming the target and no new total mass.
  if (w.ballast->masse == 0) {
    a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Ballast"),
           Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "keiner nötig, der Schwerpunkt liegt am Ziel %1"),
                     {mm(*w.ziel)}));
    return;
  }
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Ballast"),
         Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 g bei %2"),
                   {Zahl(static_cast<double>(w.ballast->masse), 1), mm(w.ballast->ort)}),
         QT_TRANSLATE_NOOP("Tarolin", "Zielschwerpunkt"), mm(*w.ziel));
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Neue Gesamtmasse"), gramm(w.ballast->neueMasse));
}

std::string Grad(double wert) {
  return Zahl(wert, 2) + "°";
}

void Nurfluegel(Abschnitte& a, const NurfluegelBlatt& n) {
  a.Ueberschrift(QT_TRANSLATE_NOOP("Tarolin", "Nurflügel: Schränkung und Trimmung"));
  a.SpaltenBreite(560);
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Auftriebsbeiwert"), Zahl(n.auftriebsbeiwert, 2),
         QT_TRANSLATE_NOOP("Tarolin", "Stabilitätsmaß"), Zahl(n.stabilitaetsmass, 1) + " %");
  const auto profil = [](const std::optional<double>& cm0, const std::optional<double>& a0) {
    return "cm0 " + (cm0 ? Zahl(*cm0, 4) : std::string("–")) + ", a0 " +
           (a0 ? Grad(*a0) : std::string("–"));
  };
  // The profile line appears only when at least one of the four values is given.
  if (n.cm0Innen || n.a0Innen || n.cm0Aussen || n.a0Aussen)
    a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Profil innen"), profil(n.cm0Innen, n.a0Innen),
           QT_TRANSLATE_NOOP("Tarolin", "Profil außen"), profil(n.cm0Aussen, n.a0Aussen));
  // Without a value the hint, or "kein Wert" when there is none, stands in its place; with a value
  // a hint follows in brackets.
  const auto wert = [](const std::optional<double>& x, const std::string& hinweis) {
    if (!x)
      return hinweis.empty() ? std::string(QT_TRANSLATE_NOOP("Tarolin", "kein Wert")) : hinweis;
    return hinweis.empty()
               ? Grad(*x)
               : Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1° (%2)"), {Zahl(*x, 2), hinweis});
  };
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Schränkung (Wirbelgitter)"),
         wert(n.schraenkungWirbelgitter, n.wirbelgitterHinweis));
  a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Schränkung (Panknin)"),
         wert(n.schraenkungPanknin, n.pankninHinweis));
  if (n.anstellwinkelWurzel || n.schwerpunkt)
    a.Paar(QT_TRANSLATE_NOOP("Tarolin", "Anstellwinkel Wurzel"),
           n.anstellwinkelWurzel ? Grad(*n.anstellwinkelWurzel) : "–",
           QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt"), n.schwerpunkt ? Mm(*n.schwerpunkt) : "–");
  if (n.trimm.empty()) return;
  // The trim table for the twist as built: one column per lift coefficient.
  a.Weiter(10);
  // Caption column 13 % of the width, the rest shared evenly: width 1900 and 5 points give 247 and
  // (1900 - 247) / 5 = 330.6 each, values right-aligned 0.8 mm short of each column's edge.
  const double kopf = 0.13 * a.Breite();
  const double spalte = (a.Breite() - kopf) / static_cast<double>(n.trimm.size());
  const auto reihe = [&](const std::string& titel, auto wertVon, bool fett) {
    a.Text(0, kopf, kKlein, titel, fett);
    for (std::size_t i = 0; i < n.trimm.size(); ++i)
      a.Text(kopf + spalte * static_cast<double>(i), spalte - 8, kKlein, wertVon(n.trimm[i]), fett,
             Ausrichtung::Rechts);
    a.Weiter(44);
  };
  reihe(
      QT_TRANSLATE_NOOP("Tarolin", "ca"),
      [](const NurfluegelTrimmpunkt& t) { return Zahl(t.auftriebsbeiwert, 1); }, true);
  reihe(
      QT_TRANSLATE_NOOP("Tarolin", "SP [mm]"),
      [](const NurfluegelTrimmpunkt& t) { return Zahl(t.schwerpunkt, 1); }, false);
  reihe(
      QT_TRANSLATE_NOOP("Tarolin", "Stabi [%]"),
      [](const NurfluegelTrimmpunkt& t) { return Zahl(t.stabilitaetsmass, 1); }, false);
}

}  // namespace

// The smallest listed step times a power of ten that is not below the exact value: 13.7 lies in
// the decade of 10, where 10 and 12.5 are too small, so 15 is returned.
double RunderMassstab(double genau) {
  // Zero, negative, NaN or infinite input returns 0, no round scale; !(genau > 0) also catches
  // NaN.
  if (!(genau > 0) || !std::isfinite(genau)) return 0;
  constexpr std::array<double, 12> kStufen{1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 8, 10};
  const double zehner = std::pow(10.0, std::floor(std::log10(genau)));
  for (double stufe : kStufen) {
    const double n = stufe * zehner;
    // A hair's breadth above a step is that step: the fit is not that exact.
    if (n >= genau * (1 - 1e-9)) return n;
  }
  return 10 * zehner;
}

std::string MassstabText(double n) {
  int dezimalen = 0;
  while (dezimalen < 3 && std::fabs(n * std::pow(10.0, dezimalen) -
                                    std::round(n * std::pow(10.0, dezimalen))) > 1e-6 * n)
    ++dezimalen;
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Maßstab 1:%1"), {FormatFixed(n, 0, dezimalen)});
}

BlattSeite Datenblatt(const DatenblattDaten& d, const Seitenmass& mass,
                      const Uebersetzer& sprache) {
  BlattSeite seite;
  const double b = mass.breite;
  // The model's name as typed; the date as the caller wrote it.
  seite.texte.push_back({0, 0, 0.72 * b, kTitel,
                         d.modellname.empty()
                             ? InSprache(sprache, QT_TRANSLATE_NOOP("Tarolin", "Modell ohne Namen"))
                             : d.modellname,
                         true});
  // The date sits 2 mm below the title's top, right-aligned in the 28 % the title's box leaves.
  seite.texte.push_back({0.72 * b, 20, 0.28 * b, kText, d.datum, false, Ausrichtung::Rechts});
  seite.texte.push_back({0, 90, b, kText,
                         InSprache(sprache, QT_TRANSLATE_NOOP("Tarolin",
                                                              "Datenblatt: Lagen in mm hinter der "
                                                              "Vorderkante der Flügelwurzel, "
                                                              "Flugrichtung nach oben")),
                         false, Ausrichtung::Links, blattfarben::kGrau});
  seite.linien.push_back({0, 145, b, 145, 4});
  // Without a run the page has only the header: no top view and no sections.
  if (!d.stand.letzter) return seite;
  const Grundriss& g = *d.stand.letzter;

  Abschnitte a(b, sprache);
  Neutralpunkte(a, d);
  // The weighing section needs both the measurement and the entered weighing.
  if (d.waegung.messung && d.waegung.waegung)
    Auswiegen(a, g, *d.waegung.waegung, *d.waegung.messung, d.waegung);
  if (d.nurfluegel) Nurfluegel(a, *d.nurfluegel);

  // The drawing takes what the sections leave, within limits; on a full page the sections
  // start right under it.
  constexpr double kGrundrissOben = 175;
  // Free height for the drawing: a page height of 2870 with 900 of sections leaves 2870 - 175 - 50
  // - 900 = 1745, clamped to 1250; with 1900 of sections, 745 is used as it is.
  const double frei = mass.hoehe - kGrundrissOben - kZeile - a.Y();
  const double hoehe = std::clamp(frei, kGrundrissMindestens, kGrundrissHoechstens);
  GrundrissFeld feld{0, kGrundrissOben, b, hoehe, {}};
  // The scale label 0.6 mm below the box, bold and right-aligned; its text is left empty for the
  // painter to fill.
  feld.massstab = {0, kGrundrissOben + hoehe + 6, b, kText, {}, true, Ausrichtung::Rechts};
  seite.grundriss = feld;
  std::move(a).Auf(seite, kGrundrissOben + hoehe + kZeile);
  return seite;
}

// Copies the run's state into the sheet's data; the flying-wing block only when its result is Ok.
DatenblattDaten BlattDatenVon(const LaufStand& lauf, std::string modellname, std::string datum) {
  DatenblattDaten d;
  d.modellname = std::move(modellname);
  d.datum = std::move(datum);
  d.stand = lauf.Stand();
  d.wirbelgitter = lauf.Wirbelgitter();
  d.waegung = lauf.Auswiegung();
  d.profil = lauf.ProfilDatei();
  if (lauf.Nurfluegel() && lauf.Nurfluegel()->ergebnis.Ok())
    d.nurfluegel = NurfluegelBlattVon(*lauf.Nurfluegel());
  return d;
}

NurfluegelBlatt NurfluegelBlattVon(const NurfluegelStand& n) {
  const NurfluegelErgebnis& r = n.ergebnis;
  NurfluegelBlatt b;
  b.auftriebsbeiwert = n.eingabe.auftriebsbeiwert;
  b.stabilitaetsmass = n.eingabe.stabilitaetsmass;
  b.cm0Innen = n.eingabe.innen.cm0;
  b.a0Innen = n.eingabe.innen.a0;
  b.cm0Aussen = n.eingabe.aussen.cm0;
  b.a0Aussen = n.eingabe.aussen.a0;
  b.schraenkungWirbelgitter = r.schraenkung;
  b.wirbelgitterHinweis = r.schraenkungHinweis;
  // An Ok Panknin result gives the twist, with a note for a wing of several trapezoids; otherwise
  // only its error text is set, as the hint.
  if (n.panknin.Ok()) {
    b.schraenkungPanknin = n.panknin.geometrischeSchraenkung;
    if (n.panknin.mehrereTrapeze)
      b.pankninHinweis = QT_TRANSLATE_NOOP(
          "Tarolin",
          "der Flügel hat mehrere Trapeze: gerechnet für das gerade Ersatztrapez aus Wurzel- und "
          "Endrippe");
  } else {
    b.pankninHinweis = n.panknin.fehler;
  }
  b.anstellwinkelWurzel = r.anstellwinkel;
  b.schwerpunkt = r.schwerpunkt;
  for (const TrimmPunkt& p : r.trimmTabelle)
    b.trimm.push_back({p.auftriebsbeiwert, p.schwerpunkt, p.stabilitaetsmass});
  return b;
}

}  // namespace tarolin
