#include "view/grundriss_szene.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "core/empfehlung.h"
#include "core/texte.h"
#include "language/uebersetzung.h"
#include "view/ausschnitt.h"
#include "view/farben.h"
#include "view/zeichnung.h"

namespace tarolin {

namespace {

// "NP nach Russow" written out for the caption: "Neutralpunkt nach Russow". Each written-out
// name (of those core/empfehlung.h gives) is a text of its own for the translation, so that no
// template of a bare "Neutralpunkt %1" takes other sentences beginning with the word.
std::string Ausgeschrieben(const std::string& npName) {
  [[maybe_unused]] static constexpr const char* kAusgeschrieben[] = {
      QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt des Wirbelgitters"),
      QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt des Wirbelgitters mit %1"),
      QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt des Flügels")};
  if (npName.rfind("NP nach ", 0) == 0)
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt nach %1"), {npName.substr(8)});
  return npName.rfind("NP ", 0) == 0 ? "Neutralpunkt " + npName.substr(3) : npName;
}

constexpr qreal kUeberstand = 14;      // px the CG band reaches beyond the larger half span
constexpr qreal kSpaltenAbstand = 16;  // px between a label column and the drawing
constexpr qreal kFussHoehe = 26;       // px kept below the drawing for the scale bar

}  // namespace

QPointF Abbildung::operator()(Real x, Real y) const {
  return {Bildkoordinate(mitte + y * massstab), Bildkoordinate(oben + (x - xMin) * massstab)};
}

std::optional<QPointF> GrundrissSzene::AufAchseImBild(Real x) const {
  const QPointF punkt = AufAchse(x);
  if (Ausschnitt(rahmen).Enthaelt(punkt)) return punkt;
  return std::nullopt;
}

namespace {

// A label of the planform with its target in model coordinates; the scale turns it into a point.
struct Ziel {
  QString text;
  Real x, y;
  bool amBandrand;  // the label points at the band's left end, not at (x, y)
  QRgb farbe;
};
struct Ziele {
  std::vector<Ziel> links, rechts;
};

// The two caption lines across the top; returns the room left below them.
QRectF KopfSetzen(GrundrissSzene& s, const Grundriss& g, const Empfehlung& empfehlung, QRectF frei,
                  const QFontMetricsF& klein) {
  s.kopf[0] = Uebersetzt(ModellartVon(g) == Modellart::MitLeitwerk
                             ? QT_TRANSLATE_NOOP("Tarolin",
                                                 "Draufsicht, Flugrichtung nach oben. Lagen in mm "
                                                 "hinter der Vorderkante der Flügelwurzel.")
                             : QT_TRANSLATE_NOOP("Tarolin",
                                                 "Nurflügel in Draufsicht, Flugrichtung nach oben. "
                                                 "Lagen in mm hinter der Vorderkante der "
                                                 "Flügelwurzel."));
  if (const auto& sp = empfehlung.bereich)
    s.kopf[1] =
        Uebersetzt(Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                               "Schwerpunktbereich (Band): %1 bis %2 % der "
                                               "mittleren Flügeltiefe vor dem %3."),
                             {std::to_string(sp->hintenProzent), std::to_string(sp->vornProzent),
                              Ausgeschrieben(empfehlung.npName)}));
  else
    s.kopf[1] = Uebersetzt(kKeinBereichKopf);
  s.kopfFarbe[0] = qRgb(90, 90, 90);
  s.kopfFarbe[1] = farben::kSchwerpunktText;
  for (int i = 0; i < 2; ++i) {
    s.kopfFeld[i] = QRectF(frei.left(), frei.top(), frei.width(), klein.height());
    frei.setTop(frei.top() + klein.height() + 2);
  }
  frei.setTop(frei.top() + 6);
  return frei;
}

// The planform's own labels: neutral points and the CG range on the left, the mean chords and
// the tail's place on the right.
Ziele PlanformZiele(const Grundriss& g, const Empfehlung& empfehlung) {
  const bool mitLeitwerk = ModellartVon(g) == Modellart::MitLeitwerk;
  const QRgb rot = farben::kNeutralpunkt, orange = farben::kSchwerpunktText;
  const QRgb blau = farben::kFluegelRand, gruen = farben::kLeitwerkRand;
  Ziele z;
  const auto text = [](const char* name, Real wert, int dezimalen) {
    return Uebersetzt(name).arg(Q(Millimeter(wert, dezimalen)));
  };
  if (mitLeitwerk) {
    z.links.push_back({text(QT_TRANSLATE_NOOP("Tarolin", "NP nach Schenk: %1"), g.npSchenk, 1),
                       g.npSchenk, 0, false, rot});
    z.links.push_back(
        {text(QT_TRANSLATE_NOOP("Tarolin", "NP nach Altenkirch: %1"), g.npAltenkirch, 1),
         g.npAltenkirch, 0, false, rot});
    z.links.push_back({text(QT_TRANSLATE_NOOP("Tarolin", "NP nach Russow: %1"), g.npRussow, 1),
                       g.npRussow, 0, false, rot});
  } else {
    // A canard's wing neutral point is not the model's (the lattice's layer shows that one).
    z.links.push_back(
        {text(ModellartVon(g) == Modellart::Ente ? QT_TRANSLATE_NOOP("Tarolin", "NP Flügel: %1")
                                                 : QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt: %1"),
              g.npF, 2),
         g.npF, 0, false, rot});
  }
  const auto spText = [&](int prozent, Real wert) {
    return Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt %1 %: %2"))
        .arg(prozent)
        .arg(Q(Millimeter(wert, 1)));
  };
  if (const auto& sp = empfehlung.bereich) {
    z.links.push_back({spText(sp->vornProzent, sp->vorn), sp->vorn, 0, true, orange});
    z.links.push_back({spText(sp->hintenProzent, sp->hinten), sp->hinten, 0, true, orange});
  }
  if (const auto lageF = LageMittlereTiefe(g.fluegel)) {
    z.rechts.push_back(
        {text(QT_TRANSLATE_NOOP("Tarolin", "Mittl. Tiefe Flügel: %1"), g.mittlTiefeF, 2),
         lageF->vorderkante + g.mittlTiefeF, lageF->y, false, blau});
    if (mitLeitwerk)
      z.rechts.push_back({text(QT_TRANSLATE_NOOP("Tarolin", "NP Flügel: %1"), g.npF, 2), g.npF,
                          lageF->y, false, rot});
  }
  if (mitLeitwerk) {
    z.rechts.push_back({text(QT_TRANSLATE_NOOP("Tarolin", "HLW ab %1"), g.abstand, 1), g.abstand, 0,
                        false, gruen});
    if (const auto lageHLW = LageMittlereTiefe(g.leitwerk)) {
      const Real x0 = g.abstand;
      z.rechts.push_back(
          {text(QT_TRANSLATE_NOOP("Tarolin", "Mittl. Tiefe HLW: %1"), g.mittlTiefeHLW, 2),
           x0 + lageHLW->vorderkante + g.mittlTiefeHLW, lageHLW->y, false, gruen});
      z.rechts.push_back({text(QT_TRANSLATE_NOOP("Tarolin", "NP HLW: %1"), x0 + g.npHLW, 2),
                          x0 + g.npHLW, lageHLW->y, false, rot});
    }
  }
  return z;
}

// One scale for both directions, so the drawing is true to shape. The extent is at least a
// millimetre each way, which caps the scale; everything the view marks lies within the
// extent, so however large the model, its picture coordinates stay inside the drawing.
Abbildung AbbildungFuer(Ausdehnung& aus, const std::vector<AchsenBeitrag>& beitraege,
                        const QRectF& zeichnung) {
  const auto umfassen = [&aus](Real x) {
    aus.xMin = std::min(aus.xMin, x);
    aus.xMax = std::max(aus.xMax, x);
  };
  for (const AchsenBeitrag& b : beitraege) {
    for (const AchsenText& t : b.texte) umfassen(t.x);
    for (Real x : b.lagen) umfassen(x);
    aus.yMax = std::max(aus.yMax, b.halbeSpannweite);
  }
  const Real laenge = std::max(aus.xMax - aus.xMin, Real{1});
  const Real halb = std::max(aus.yMax, Real{1});
  const qreal nutzbarBreite = std::max<qreal>(zeichnung.width() - 2 * kUeberstand, 10);
  const qreal nutzbarHoehe = std::max<qreal>(zeichnung.height() - 2 * kRand, 10);
  Abbildung a;
  a.massstab = std::min(nutzbarBreite / (2 * halb), nutzbarHoehe / laenge);
  if (!std::isfinite(a.massstab) || !(a.massstab > 0)) a.massstab = 1;
  a.xMin = aus.xMin;
  a.mitte = zeichnung.center().x();
  a.oben = zeichnung.center().y() - laenge * a.massstab / 2;
  aus.yMax = halb;
  return a;
}

// The recommended CG range across the whole span, reaching a little beyond the tips.
void BandSetzen(GrundrissSzene& s, const Empfehlung& empfehlung, Real halb) {
  const Abbildung& a = s.abbildung;
  s.bandHalbeBreite = Bildkoordinate(halb * a.massstab) + kUeberstand;
  s.achsenSpalte = Bildkoordinate(a.mitte);
  const auto& sp = empfehlung.bereich;
  if (!sp) return;
  const QPointF bandVorn = a(sp->vorn, 0), bandHinten = a(sp->hinten, 0);
  const QRectF r = Ausschnitt(s.rahmen).Grenze();
  const qreal y0 = std::min(bandVorn.y(), bandHinten.y());
  const qreal y1 = std::max(bandVorn.y(), bandHinten.y());
  if (y1 >= r.top() && y0 <= r.bottom()) {
    const qreal x0 = std::max(s.achsenSpalte - s.bandHalbeBreite, r.left());
    const qreal x1 = std::min(s.achsenSpalte + s.bandHalbeBreite, r.right());
    s.band = QRectF(QPointF(x0, std::max(y0, r.top())), QPointF(x1, std::min(y1, r.bottom())));
  }
}

// Where each label points: the planform's first, then the layers' at their places on the axis.
void ZieleSetzen(GrundrissSzene& s, const Ziele& z, const std::vector<AchsenBeitrag>& beitraege) {
  const Abbildung& a = s.abbildung;
  const QRectF r = Ausschnitt(s.rahmen).Grenze();
  const auto begrenzt = [&](QPointF p) {
    return QPointF(std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom()));
  };
  const qreal bandLinks = s.achsenSpalte - s.bandHalbeBreite;
  for (std::size_t i = 0; i < z.links.size(); ++i)
    s.links[i].ziel = begrenzt(z.links[i].amBandrand ? QPointF(bandLinks, a(z.links[i].x, 0).y())
                                                     : a(z.links[i].x, z.links[i].y));
  for (std::size_t i = 0; i < z.rechts.size(); ++i)
    s.rechts[i].ziel = begrenzt(a(z.rechts[i].x, z.rechts[i].y));
  std::size_t zusatzLinks = z.links.size(), zusatzRechts = z.rechts.size();
  for (const AchsenBeitrag& b : beitraege)
    for (const AchsenText& t : b.texte)
      (t.rechts ? s.rechts[zusatzRechts++] : s.links[zusatzLinks++]).ziel = begrenzt(a(t.x, 0));
}

// The mean chord on both halves at its spanwise position, with the surface's neutral point.
void TiefeSetzen(GrundrissSzene& s, const Flaeche& f, Real versatz, Real laengeTiefe, Real np) {
  const auto lage = LageMittlereTiefe(f);
  if (!lage) return;
  const Abbildung& a = s.abbildung;
  const Ausschnitt ausschnitt(s.rahmen);
  for (int seite : {-1, 1}) {
    const Real y = seite * lage->y;
    const QPointF vorn = a(versatz + lage->vorderkante, y);
    const QPointF hinten = a(versatz + lage->vorderkante + laengeTiefe, y);
    GrundrissSzene::Tiefenmarke m;
    m.sehne = ausschnitt.Strecke(vorn, hinten);
    for (const QPointF& ende : {vorn, hinten})
      if (const auto strich = ausschnitt.Strecke(ende + QPointF(-4, 0), ende + QPointF(4, 0)))
        m.striche.push_back(*strich);
    const QPointF punkt = a(versatz + np, y);
    if (ausschnitt.Enthaelt(punkt)) m.neutralpunkt = punkt;
    s.tiefen.push_back(m);
  }
}

// The scale bar: a round length of at most a third of the drawing's width or 240 px.
void MassstabSetzen(GrundrissSzene& s, qreal unten) {
  const qreal hoechstens = std::min<qreal>(s.zeichnung.width() / 3, 240);
  const Real laengeMm = Masslaenge(hoechstens / s.abbildung.massstab);
  s.massstabAnfang = QPointF(s.zeichnung.left(), unten - 8);
  if (laengeMm > 0) {
    s.massstabPixel =
        std::clamp<qreal>(Bildkoordinate(laengeMm * s.abbildung.massstab), 0, hoechstens);
    s.massstabText = Q(Millimeter(laengeMm, 0));
  }
}

// The labels first, with their targets still in model coordinates: the columns' widths decide
// how much room the drawing gets. Returns the drawing's rectangle between the columns.
QRectF SpaltenSetzen(GrundrissSzene& s, const Ziele& ziele,
                     const std::vector<AchsenBeitrag>& beitraege, const QFont& grundschrift,
                     QRectF zeichnung) {
  for (const auto& z : ziele.links) s.links.push_back({z.text, {}, QColor(z.farbe)});
  for (const auto& z : ziele.rechts) s.rechts.push_back({z.text, {}, QColor(z.farbe)});
  // The layers' labels follow the planform's, in the layers' order; each points at its
  // position on the axis (set with the scale).
  for (const AchsenBeitrag& b : beitraege)
    for (const AchsenText& t : b.texte)
      (t.rechts ? s.rechts : s.links).push_back({t.text, {}, QColor(t.farbe)});
  // Each column takes at most a third of the width; a longer label runs under the drawing's
  // edge rather than pushing the drawing out of the picture.
  const qreal breiteL = std::min(Spaltenbreite(grundschrift, s.links), zeichnung.width() / 3);
  const qreal breiteR = std::min(Spaltenbreite(grundschrift, s.rechts), zeichnung.width() / 3);
  zeichnung.adjust(breiteL + kSpaltenAbstand, 0, -(breiteR + kSpaltenAbstand), 0);
  s.zeichnung = zeichnung;
  s.kanteLinks = zeichnung.left() - kSpaltenAbstand / 2;
  s.kanteRechts = zeichnung.right() + kSpaltenAbstand / 2;
  return zeichnung;
}

// The wing's (and the tail's) outline, clipped to the frame.
void FlaechenSetzen(GrundrissSzene& s, const Grundriss& g, bool mitLeitwerk) {
  const Abbildung& a = s.abbildung;
  const Ausschnitt ausschnitt(s.rahmen);
  const auto flaeche = [&](const Flaeche& f, Real versatz, QRgb fuellung, QRgb rand) {
    QPolygonF umriss;
    for (const Punkt& punkt : Umriss(f, versatz)) umriss << a(punkt.x, punkt.y);
    umriss = ausschnitt.Flaeche(umriss);
    if (!umriss.isEmpty()) s.flaechen.push_back({umriss, fuellung, rand});
  };
  flaeche(g.fluegel, 0, farben::kFluegel, farben::kFluegelRand);
  if (mitLeitwerk) flaeche(g.leitwerk, g.abstand, farben::kLeitwerk, farben::kLeitwerkRand);
}

// A short tick across the axis at each neutral point of the left column.
void NpMarkenSetzen(GrundrissSzene& s, const Ziele& ziele) {
  const Ausschnitt ausschnitt(s.rahmen);
  for (const Ziel& z : ziele.links) {
    if (z.amBandrand) continue;
    const QPointF punkt = s.abbildung(z.x, 0);
    if (const auto marke = ausschnitt.Strecke(punkt + QPointF(-10, 0), punkt + QPointF(10, 0)))
      s.npMarken.push_back(*marke);
  }
}

}  // namespace

GrundrissSzene GrundrissSzeneVon(const GrundrissStand& stand, const QRectF& rahmen,
                                 const QFont& grundschrift,
                                 const std::vector<AchsenBeitrag>& beitraege) {
  GrundrissSzene s;
  s.rahmen = rahmen;
  if (!stand.letzter) {
    s.leer = Uebersetzt(kKeinGrundriss);
    return s;
  }
  const Grundriss& g = *stand.letzter;
  const bool mitLeitwerk = ModellartVon(g) == Modellart::MitLeitwerk;
  const Empfehlung empfehlung = EmpfehlungVon(g);

  QRectF frei = rahmen.adjusted(kRand, kRand, -kRand, -kRand);
  if (stand.spaeterFehler) {
    s.hinweis = Uebersetzt(kGeaendertHinweis);
    frei.setTop(rahmen.top() + HinweisHoehe(grundschrift, rahmen, *s.hinweis) + kRand);
  }
  frei = KopfSetzen(s, g, empfehlung, frei, QFontMetricsF(Schrift(grundschrift, kSchriftKlein)));
  const Ziele ziele = PlanformZiele(g, empfehlung);
  const QRectF zeichnung =
      SpaltenSetzen(s, ziele, beitraege, grundschrift,
                    QRectF(frei.left(), frei.top(), frei.width(), frei.height() - kFussHoehe));

  Ausdehnung aus = AusdehnungVon(g);
  s.abbildung = AbbildungFuer(aus, beitraege, zeichnung);
  s.massstab = s.abbildung.massstab;
  FlaechenSetzen(s, g, mitLeitwerk);
  // The model's axis, a little beyond both ends.
  s.achse = Ausschnitt(rahmen).Strecke(s.abbildung(aus.xMin, 0) + QPointF(0, -kRand),
                                       s.abbildung(aus.xMax, 0) + QPointF(0, kRand));
  BandSetzen(s, empfehlung, aus.yMax);
  ZieleSetzen(s, ziele, beitraege);
  TiefeSetzen(s, g.fluegel, 0, g.mittlTiefeF, g.npF);
  if (mitLeitwerk) TiefeSetzen(s, g.leitwerk, g.abstand, g.mittlTiefeHLW, g.npHLW);
  NpMarkenSetzen(s, ziele);
  MassstabSetzen(s, frei.bottom());
  return s;
}

}  // namespace tarolin
