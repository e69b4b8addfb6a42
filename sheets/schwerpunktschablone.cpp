#include "sheets/schwerpunktschablone.h"

#include "core/empfehlung.h"
#include "core/texte.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/zahlen.h"

namespace tarolin {

namespace {

constexpr double kLinks = 200;   // page x where each piece begins
constexpr double kRechts = 120;  // kept free right of each piece
constexpr double kText = 38;
constexpr double kKlein = 32;
constexpr double kReihe = 52;         // pitch of the label rows above the rib
constexpr double kErsteReihe = 190;   // top of the first label row
constexpr double kLabelBreite = 900;  // the joins' labels

// A length as printed; a dash for one that is no finite number (never "nan" or "inf").
std::string Mm(double wert) {
  return std::isfinite(wert) ? FormatFixed(wert, 0, 1) + " mm" : std::string("–");
}

// A vertical mark through the rib at x (0.1 mm behind the leading edge) with its label.
struct Marke {
  double x = 0;
  std::string text;
  std::uint32_t farbe = blattfarben::kSchwarz;
  double staerke = 3;
};

// The parts of a polyline within the slab x0 <= x <= x1, each a polyline of its own.
std::vector<std::vector<BlattPunkt>> ImStreifen(const std::vector<BlattPunkt>& linie, double x0,
                                                double x1) {
  std::vector<std::vector<BlattPunkt>> teile;
  bool offen = false;  // the last part ends where the last segment left the slab
  for (std::size_t i = 1; i < linie.size(); ++i) {
    const BlattPunkt p = linie[i - 1], q = linie[i];
    double t0 = 0, t1 = 1;
    if (p.x == q.x) {
      if (p.x < x0 || p.x > x1) t0 = 2;
    } else {
      const double a = (x0 - p.x) / (q.x - p.x), b = (x1 - p.x) / (q.x - p.x);
      t0 = std::max(0.0, std::min(a, b));
      t1 = std::min(1.0, std::max(a, b));
    }
    if (t0 > t1) {
      offen = false;
      continue;
    }
    const BlattPunkt anfang{p.x + t0 * (q.x - p.x), p.y + t0 * (q.y - p.y)};
    const BlattPunkt ende{p.x + t1 * (q.x - p.x), p.y + t1 * (q.y - p.y)};
    if (!offen || t0 > 0) teile.push_back({anfang});
    teile.back().push_back(ende);
    offen = t1 == 1;
  }
  return teile;
}

// The airfoil's contour in 0.1 mm from the leading edge, y up positive; empty without a contour
// that the reader accepted. Points that are no finite number are left out.
std::vector<BlattPunkt> Rippe(const std::optional<ProfilDaten>& profil, double tiefe) {
  std::vector<BlattPunkt> punkte;
  if (!profil || !profil->konturFehler.empty() || profil->LetzterPunkt < 1) return punkte;
  const std::size_t n = std::min({static_cast<std::size_t>(profil->LetzterPunkt) + 1,
                                  profil->ProfilX.size(), profil->ProfilY.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const double x = profil->ProfilX[i], y = profil->ProfilY[i];
    // Within the chord's length either way: beyond that it is no airfoil to build.
    if (std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= 200 && std::fabs(y) <= 100)
      punkte.push_back({x / 100 * tiefe, y / 100 * tiefe});
  }
  if (punkte.size() < 2) punkte.clear();
  return punkte;
}

// A generous width for a text of cell height `hoehe`: the sans-serif faces average well under
// 0.6 em a character, and the em is less than the cell.
double Textbreite(const std::string& text, double hoehe) {
  const auto zeichen = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return 0.6 * hoehe * static_cast<double>(zeichen);
}

// Whether a label fits right of its mark at x; otherwise it goes left of it.
bool RechtsDavon(double x, const std::string& text, double seitenBreite) {
  return x + 8 + Textbreite(text, kText) <= seitenBreite;
}

// A label beside its mark in the row at y, on the side with room; one too long for either
// side ends at the page's right edge.
BlattText Beschriftung(double x, double y, const std::string& text, std::uint32_t farbe,
                       double seitenBreite, double hoehe = kText) {
  const double breite = std::min(Textbreite(text, hoehe), seitenBreite);
  if (x + 8 + breite <= seitenBreite)
    return {x + 8, y, breite, hoehe, text, false, Ausrichtung::Links, farbe};
  if (x - 8 - breite >= 0)
    return {x - 8 - breite, y, breite, hoehe, text, false, Ausrichtung::Rechts, farbe};
  return {seitenBreite - breite, y, breite, hoehe, text, false, Ausrichtung::Links, farbe};
}

// A pass mark: a cross with arms of 6 mm.
void Passmarke(BlattSeite& s, double x, double y) {
  s.linien.push_back({x, y - 60, x, y + 60, 3, blattfarben::kPassmarke});
  s.linien.push_back({x - 60, y, x + 60, y, 3, blattfarben::kPassmarke});
}

// The classic neutral point, the lattice's, both ends of the rib: one label row each, in the
// order their rows run down the page.
std::vector<Marke> MarkenVon(const DatenblattDaten& d, const Grundriss& g,
                             const Empfehlung& empfehlung, double tiefe, double seitenBreite,
                             const Uebersetzer& sprache) {
  const double tiefeMm = g.fluegel.tiefe[0];
  const auto text = [&](const char* vorlage, double mm) {
    return InSprache(sprache, Einsetzen(vorlage, {Mm(mm)}));
  };
  std::vector<Marke> marken{
      {0, InSprache(sprache, QT_TRANSLATE_NOOP("Tarolin", "Vorderkante (Nase) 0 mm"))}};
  // The classic neutral point of the kind (a canard has none: the methods know no tail ahead).
  if (empfehlung.art != Modellart::Ente) {
    const bool mitLeitwerk = empfehlung.art == Modellart::MitLeitwerk;
    const double np = mitLeitwerk ? g.npRussow : g.npF;
    marken.push_back({10 * np,
                      text(mitLeitwerk ? QT_TRANSLATE_NOOP("Tarolin", "NP nach Rußow %1")
                                       : QT_TRANSLATE_NOOP("Tarolin", "NP des Flügels %1"),
                           np),
                      blattfarben::kNeutralpunkt, 4});
  }
  if (d.wirbelgitter && d.wirbelgitter->Ok() && std::isfinite(d.wirbelgitter->werte.neutralpunkt))
    marken.push_back({10 * d.wirbelgitter->werte.neutralpunkt,
                      text(QT_TRANSLATE_NOOP("Tarolin", "NP Wirbelgitter %1"),
                           d.wirbelgitter->werte.neutralpunkt),
                      blattfarben::kWirbelgitter, 4});
  marken.push_back({tiefe, text(QT_TRANSLATE_NOOP("Tarolin", "Hinterkante %1"), tiefeMm)});
  // A mark that is no number has no place on the rib.
  std::erase_if(marken, [](const Marke& m) { return !std::isfinite(m.x); });
  // One label row per mark, so no label covers another. A label reaching left of its mark
  // comes first, then the others from the front: each mark's line runs down from its label,
  // and the labels below it start further back.
  std::stable_sort(marken.begin(), marken.end(), [&](const Marke& a, const Marke& b) {
    const bool linksA = !RechtsDavon(kLinks + a.x, a.text, seitenBreite);
    const bool linksB = !RechtsDavon(kLinks + b.x, b.text, seitenBreite);
    if (linksA != linksB) return linksA;
    return a.x < b.x;
  });
  return marken;
}

// Everything the pieces share: the marks, the band, the extent cut into pieces, the heights of
// the rows and the texts. Lengths in 0.1 mm, x behind the rib's leading edge.
struct Schablone {
  double tiefeMm = 0, tiefe = 0;
  std::vector<Marke> marken;
  std::optional<SchwerpunktBereich> bereich;
  double bandVorn = 0, bandHinten = 0;
  double xMin = 0, xMax = 0;
  double nutzbar = 0, schritt = 0;  // a piece's width on the page, the step between pieces
  int seiten = 0;
  std::vector<BlattPunkt> kontur;
  // Heights: label rows (one per mark, one for the joins), the rib with the band, the
  // division, the band's label, the lower pass marks; the scale bar at the foot of the page.
  double fugenReihe = 0, oben = 0, sehneY = 0, unten = 0, teilungY = 0, bandTextY = 0, passY = 0,
         massY = 0;
  // The texts in the sheet's language.
  Uebersetzer sprache;
  std::string profilText, bereichText;
};

// The pieces the template is cut into; refused when the page is too narrow or the template
// would take too many pages.
void StueckeTeilen(Schablone& t, const Seitenmass& mass) {
  // The template covers the rib and every mark, whichever lies further out.
  t.xMin = std::min(0.0, t.bandVorn);
  t.xMax = std::max(t.tiefe, t.bandHinten);
  for (const Marke& m : t.marken) {
    t.xMin = std::min(t.xMin, m.x);
    t.xMax = std::max(t.xMax, m.x);
  }
  t.nutzbar = mass.breite - kLinks - kRechts;
  if (!(t.nutzbar > 3 * kUeberlappung) || !std::isfinite(t.xMin) || !std::isfinite(t.xMax))
    throw Fehler(
        QT_TRANSLATE_NOOP("Tarolin", "Die Seite ist zu schmal für die Schwerpunktschablone."));
  t.schritt = t.nutzbar - kUeberlappung;
  const double laenge = t.xMax - t.xMin;
  const double stuecke = laenge <= t.nutzbar ? 1 : 1 + std::ceil((laenge - t.nutzbar) / t.schritt);
  if (stuecke > kHoechsteSchablonenSeiten)
    throw Fehler(Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                             "Die Schwerpunktschablone reicht von %1 bis %2 und "
                                             "bräuchte %3 Seiten; gedruckt werden höchstens %4."),
                           {Mm(t.xMin / 10), Mm(t.xMax / 10), FormatFixed(stuecke, 0, 0),
                            std::to_string(kHoechsteSchablonenSeiten)}));
  t.seiten = static_cast<int>(stuecke);
}

void ZeilenSetzen(Schablone& t, const Seitenmass& mass) {
  double ueber = 0, unter = 0;
  for (const BlattPunkt& p : t.kontur) {
    ueber = std::max(ueber, p.y);
    unter = std::max(unter, -p.y);
  }
  t.fugenReihe = kErsteReihe + kReihe * static_cast<double>(t.marken.size());
  t.oben = t.fugenReihe + kReihe + 40;
  t.sehneY = t.oben + std::max(ueber, 60.0) + 40;
  t.unten = t.sehneY + std::max(unter, 60.0) + 40;
  t.teilungY = t.unten + 40;
  t.bandTextY = t.teilungY + 110;
  t.passY = t.bandTextY + 150;
  t.massY = mass.hoehe - 70;
}

Schablone SchabloneVon(const DatenblattDaten& d, const Seitenmass& mass,
                       const Uebersetzer& sprache) {
  if (!d.stand.letzter) throw Fehler(kKeinLauf);
  const Grundriss& g = *d.stand.letzter;
  Schablone t;
  t.tiefeMm = g.fluegel.tiefe[0];
  if (!(t.tiefeMm > 0) || !std::isfinite(t.tiefeMm))
    throw Fehler(QT_TRANSLATE_NOOP("Tarolin",
                                   "Die Wurzelrippe hat keine Tiefe: keine Schwerpunktschablone."));
  t.tiefe = 10 * t.tiefeMm;

  const Empfehlung empfehlung = EmpfehlungVon(g);
  t.sprache = sprache;
  t.marken = MarkenVon(d, g, empfehlung, t.tiefe, mass.breite, sprache);
  // The recommended range; none (an empty band) for a canard without lattice figures.
  t.bereich = empfehlung.bereich;
  const auto& bereich = t.bereich;
  t.bandVorn = bereich ? 10 * static_cast<double>(std::min(bereich->vorn, bereich->hinten)) : 0;
  t.bandHinten = bereich ? 10 * static_cast<double>(std::max(bereich->vorn, bereich->hinten)) : 0;
  StueckeTeilen(t, mass);
  t.kontur = Rippe(d.profil, t.tiefe);
  ZeilenSetzen(t, mass);

  // The airfoil's name as the file gives it, inserted after the translation.
  t.profilText =
      !t.kontur.empty()
          ? Einsetzen(InSprache(sprache, QT_TRANSLATE_NOOP("Tarolin", "Profil %1")),
                      {d.profil->bezeichnung.empty() ? d.profil->name : d.profil->bezeichnung})
          : InSprache(sprache, QT_TRANSLATE_NOOP("Tarolin", "ohne Profilkontur: die Sehne allein"));
  // The sheets spell the method "Rußow".
  const std::string npName = empfehlung.quelle == NeutralpunktQuelle::Russow
                                 ? QT_TRANSLATE_NOOP("Tarolin", "NP nach Rußow")
                                 : empfehlung.npName;
  t.bereichText = InSprache(
      sprache, bereich ? Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                                     "Schwerpunktbereich %1 bis %2 (%3 bis %4 % "
                                                     "der mittleren Flügeltiefe vor dem %5)"),
                                   {Mm(t.bandVorn / 10), Mm(t.bandHinten / 10),
                                    std::to_string(bereich->hintenProzent),
                                    std::to_string(bereich->vornProzent), npName})
                       : Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Kein Schwerpunktbereich: %1"),
                                   {empfehlung.grund}));
  return t;
}

// Piece k of the template: from `anfang` to `ende` on the rib, drawn from kLinks on the page.
struct Stueck {
  int k = 0;
  double anfang = 0, ende = 0;
  double px(double x) const { return kLinks + (x - anfang); }
  bool sichtbar(double x) const { return x >= anfang && x <= ende; }
};

void KopfSetzen(BlattSeite& s, const Schablone& t, const Stueck& st, const DatenblattDaten& d,
                const Seitenmass& mass) {
  // The model's name as typed, inserted after the translation.
  s.texte.push_back(
      {0, 0, 0.7 * mass.breite, 55,
       Einsetzen(InSprache(t.sprache, QT_TRANSLATE_NOOP("Tarolin", "Schwerpunktschablone %1")),
                 {d.modellname.empty()
                      ? InSprache(t.sprache, QT_TRANSLATE_NOOP("Tarolin", "(Modell ohne Namen)"))
                      : d.modellname}),
       true});
  s.texte.push_back(
      {0.7 * mass.breite, 10, 0.3 * mass.breite, kText, d.datum, false, Ausrichtung::Rechts});
  s.texte.push_back(
      {0, 75, 0.75 * mass.breite, kText,
       Einsetzen(InSprache(t.sprache,
                           QT_TRANSLATE_NOOP("Tarolin", "Wurzelrippe 1:1, Profiltiefe %1, %2")),
                 {Mm(t.tiefeMm), t.profilText})});
  if (t.seiten > 1)
    s.texte.push_back(
        {0.75 * mass.breite, 75, 0.25 * mass.breite, kText,
         InSprache(t.sprache, Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Seite %1 von %2"),
                                        {std::to_string(st.k + 1), std::to_string(t.seiten)})),
         true, Ausrichtung::Rechts});
  s.texte.push_back(
      {0, 122, mass.breite, kKlein,
       InSprache(t.sprache, d.stand.spaeterFehler
                                ? QT_TRANSLATE_NOOP("Tarolin",
                                                    "Aus der letzten gelungenen Rechnung; die "
                                                    "letzte Rechnung brachte einen Fehler.")
                                : QT_TRANSLATE_NOOP("Tarolin",
                                                    "Lagen in mm hinter der Vorderkante. Vor dem "
                                                    "Ausschneiden den Maßstab prüfen.")),
       false, Ausrichtung::Links, blattfarben::kGrau});
}

// The band (under everything), the rib's contour and chord, and the marks with their labels.
void RippeSetzen(BlattSeite& s, const Schablone& t, const Stueck& st, const Seitenmass& mass) {
  const double bandL = std::max(t.bandVorn, st.anfang), bandR = std::min(t.bandHinten, st.ende);
  if (bandL < bandR) {
    s.flaechen.push_back({st.px(bandL), t.oben, bandR - bandL, t.unten - t.oben});
    s.texte.push_back(Beschriftung(st.px(bandL) - 8, t.bandTextY, t.bereichText,
                                   blattfarben::kBereichRand, mass.breite, kKlein));
  } else if (!t.bereich && st.k == 0) {
    s.texte.push_back(Beschriftung(st.px(std::max(0.0, st.anfang)), t.bandTextY, t.bereichText,
                                   blattfarben::kBereichRand, mass.breite, kKlein));
  }
  for (double x : {t.bandVorn, t.bandHinten})
    if (t.bereich && st.sichtbar(x))
      s.linien.push_back({st.px(x), t.oben, st.px(x), t.unten, 3, blattfarben::kBereichRand});

  for (auto& teil : ImStreifen(t.kontur, st.anfang, st.ende)) {
    BlattKontur linie;
    for (const BlattPunkt& p : teil) linie.punkte.push_back({st.px(p.x), t.sehneY - p.y});
    s.konturen.push_back(std::move(linie));
  }
  const double sehneL = std::max(0.0, st.anfang), sehneR = std::min(t.tiefe, st.ende);
  if (sehneL < sehneR) s.linien.push_back({st.px(sehneL), t.sehneY, st.px(sehneR), t.sehneY, 2});

  for (std::size_t i = 0; i < t.marken.size(); ++i) {
    const Marke& m = t.marken[i];
    if (!st.sichtbar(m.x)) continue;
    const double reihe = kErsteReihe + kReihe * static_cast<double>(i);
    s.linien.push_back(
        {st.px(m.x), reihe + kText + 4, st.px(m.x), t.unten + 20, m.staerke, m.farbe});
    s.texte.push_back(Beschriftung(st.px(m.x), reihe, m.text, m.farbe, mass.breite));
  }
}

// The division in mm from the leading edge, numbered every 50 mm.
void TeilungSetzen(BlattSeite& s, const Schablone& t, const Stueck& st) {
  const double teilL = std::max(t.xMin, st.anfang), teilR = std::min(t.xMax, st.ende);
  s.linien.push_back(
      {st.px(teilL), t.teilungY, st.px(teilR), t.teilungY, 2, blattfarben::kHellgrau});
  for (double x = std::ceil(teilL / 100) * 100; x <= teilR; x += 100) {
    const bool fuenfzig = std::fmod(std::fabs(x), 500) < 1;
    s.linien.push_back({st.px(x), t.teilungY, st.px(x), t.teilungY + (fuenfzig ? 45 : 25), 2,
                        blattfarben::kHellgrau});
    if (fuenfzig)
      s.texte.push_back({st.px(x) - 100, t.teilungY + 50, 200, kKlein, FormatFixed(x / 10, 0, 0),
                         false, Ausrichtung::Mitte, blattfarben::kGrau});
  }
}

// Where this piece meets its neighbours.
void FugenSetzen(BlattSeite& s, const Schablone& t, const Stueck& st) {
  if (st.k + 1 < t.seiten) {
    const double fuge = st.anfang + t.schritt;
    s.linien.push_back({st.px(fuge), t.fugenReihe + kText + 4, st.px(fuge), t.passY + 80, 3,
                        blattfarben::kGrau, true});
    s.texte.push_back(
        {st.px(fuge) - 8 - kLabelBreite, t.fugenReihe, kLabelBreite, kText,
         InSprache(t.sprache, Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Seite %1 hier anlegen"),
                                        {std::to_string(st.k + 2)})),
         true, Ausrichtung::Rechts, blattfarben::kGrau});
    for (double y : {t.sehneY, t.passY}) Passmarke(s, st.px(fuge + kUeberlappung / 2), y);
  }
  if (st.k > 0) {
    s.linien.push_back({st.px(st.anfang), t.fugenReihe + kText + 4, st.px(st.anfang), t.passY + 80,
                        3, blattfarben::kGrau});
    s.texte.push_back(
        {st.px(st.anfang) + 8, t.fugenReihe, kLabelBreite, kText,
         InSprache(t.sprache,
                   Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "hier abschneiden, an Seite %1 anlegen"),
                             {std::to_string(st.k)})),
         true, Ausrichtung::Links, blattfarben::kGrau});
    for (double y : {t.sehneY, t.passY}) Passmarke(s, st.px(st.anfang + kUeberlappung / 2), y);
  }
}

// The bar to check the printer's scale: 100 mm between the centres of its end ticks.
void MassstabSetzen(BlattSeite& s, double massY, const Uebersetzer& sprache) {
  s.linien.push_back({kLinks, massY, kLinks + 1000, massY, 3});
  for (double x : {kLinks, kLinks + 1000}) s.linien.push_back({x, massY - 40, x, massY + 40, 3});
  for (int i = 1; i < 10; ++i) {
    const double x = kLinks + 100 * i;
    s.linien.push_back({x, massY - (i == 5 ? 30 : 20), x, massY, 2, blattfarben::kHellgrau});
  }
  s.texte.push_back(
      {kLinks + 1040, massY - kText / 2, 1500, kText,
       InSprache(sprache,
                 QT_TRANSLATE_NOOP("Tarolin", "100 mm: nachmessen, ob der Drucker 1:1 druckt"))});
}

}  // namespace

std::vector<BlattSeite> Schwerpunktschablone(const DatenblattDaten& d, const Seitenmass& mass,
                                             const Uebersetzer& sprache) {
  const Schablone t = SchabloneVon(d, mass, sprache);
  std::vector<BlattSeite> blaetter;
  for (int k = 0; k < t.seiten; ++k) {
    const double anfang = t.xMin + k * t.schritt;
    const Stueck st{k, anfang, anfang + t.nutzbar};
    BlattSeite s;
    s.quer = true;
    KopfSetzen(s, t, st, d, mass);
    RippeSetzen(s, t, st, mass);
    TeilungSetzen(s, t, st);
    FugenSetzen(s, t, st);
    MassstabSetzen(s, t.massY, sprache);
    blaetter.push_back(std::move(s));
  }
  return blaetter;
}

}  // namespace tarolin
