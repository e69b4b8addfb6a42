#include "view/grundriss_szene.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "view/ausschnitt.h"
#include "view/farben.h"
#include "view/zeichnung.h"

namespace tarolin {

namespace {

constexpr qreal kUeberstand = 14;      // px the CG band reaches beyond the larger half span
constexpr qreal kSpaltenAbstand = 16;  // px between a label column and the drawing

}  // namespace

QPointF Abbildung::operator()(Real x, Real y) const {
  return {Bildkoordinate(mitte + y * massstab), Bildkoordinate(oben + (x - xMin) * massstab)};
}

std::optional<QPointF> GrundrissSzene::AufAchseImBild(Real x) const {
  const QPointF punkt = AufAchse(x);
  if (Ausschnitt(rahmen).Enthaelt(punkt)) return punkt;
  return std::nullopt;
}

GrundrissSzene GrundrissSzeneVon(const GrundrissStand& stand, const QRectF& rahmen,
                                 const QFont& grundschrift,
                                 const std::vector<AchsenBeitrag>& beitraege) {
  GrundrissSzene s;
  s.rahmen = rahmen;
  if (!stand.letzter) {
    s.leer = QString::fromUtf8(kKeinGrundriss);
    return s;
  }
  const Grundriss& g = *stand.letzter;
  const Ausschnitt ausschnitt(rahmen);

  QRectF frei = rahmen.adjusted(kRand, kRand, -kRand, -kRand);
  if (stand.spaeterFehler) {
    s.hinweis = QString::fromUtf8(kGeaendertHinweis);
    frei.setTop(rahmen.top() + HinweisHoehe(grundschrift, rahmen, *s.hinweis) + kRand);
  }
  const QFontMetricsF klein(Schrift(grundschrift, kSchriftKlein));
  const SchwerpunktBereich sp = EmpfohlenerSchwerpunkt(g);
  s.kopf[0] =
      QString::fromUtf8(g.mitLeitwerk ? "Draufsicht, Flugrichtung nach oben. Lagen in mm hinter "
                                        "der Vorderkante der Flügelwurzel."
                                      : "Nurflügel in Draufsicht, Flugrichtung nach oben. Lagen "
                                        "in mm hinter der Vorderkante der Flügelwurzel.");
  s.kopf[1] = QString::fromUtf8(
                  "Schwerpunktbereich (Band): %1 bis %2 % der mittleren "
                  "Flügeltiefe vor dem %3.")
                  .arg(sp.hintenProzent)
                  .arg(sp.vornProzent)
                  .arg(QString::fromUtf8(g.mitLeitwerk ? "Neutralpunkt nach Russow"
                                                       : "Neutralpunkt des Flügels"));
  s.kopfFarbe[0] = qRgb(90, 90, 90);
  s.kopfFarbe[1] = farben::kSchwerpunktText;
  for (int i = 0; i < 2; ++i) {
    s.kopfFeld[i] = QRectF(frei.left(), frei.top(), frei.width(), klein.height());
    frei.setTop(frei.top() + klein.height() + 2);
  }
  frei.setTop(frei.top() + 6);
  const qreal fussHoehe = 26;
  QRectF zeichnung(frei.left(), frei.top(), frei.width(), frei.height() - fussHoehe);

  // The labels first, with their targets still in model coordinates: the columns' widths
  // decide how much room the drawing gets.
  const auto lageF = LageMittlereTiefe(g.fluegel);
  struct Ziel {
    QString text;
    Real x, y;
    bool amBandrand;  // the label points at the band's left end, not at (x, y)
    QRgb farbe;
  };
  const QRgb rot = farben::kNeutralpunkt, orange = farben::kSchwerpunktText;
  const QRgb blau = farben::kFluegelRand, gruen = farben::kLeitwerkRand;
  std::vector<Ziel> links, rechts;
  const auto text = [](const char* name, Real wert, int dezimalen) {
    return QString::fromUtf8(name) + Q(Millimeter(wert, dezimalen));
  };
  if (g.mitLeitwerk) {
    links.push_back({text("NP nach Schenk: ", g.npSchenk, 1), g.npSchenk, 0, false, rot});
    links.push_back(
        {text("NP nach Altenkirch: ", g.npAltenkirch, 1), g.npAltenkirch, 0, false, rot});
    links.push_back({text("NP nach Russow: ", g.npRussow, 1), g.npRussow, 0, false, rot});
  } else {
    links.push_back({text("Neutralpunkt: ", g.npF, 2), g.npF, 0, false, rot});
  }
  const auto spText = [&](int prozent, Real wert) {
    return QString::fromUtf8("Schwerpunkt %1 %: ").arg(prozent) + Q(Millimeter(wert, 1));
  };
  links.push_back({spText(sp.vornProzent, sp.vorn), sp.vorn, 0, true, orange});
  links.push_back({spText(sp.hintenProzent, sp.hinten), sp.hinten, 0, true, orange});
  if (lageF) {
    rechts.push_back({text("Mittl. Tiefe Flügel: ", g.mittlTiefeF, 2),
                      lageF->vorderkante + g.mittlTiefeF, lageF->y, false, blau});
    if (g.mitLeitwerk)
      rechts.push_back({text("NP Flügel: ", g.npF, 2), g.npF, lageF->y, false, rot});
  }
  if (g.mitLeitwerk) {
    rechts.push_back({text("HLW ab ", g.abstand, 1), g.abstand, 0, false, gruen});
    if (const auto lageHLW = LageMittlereTiefe(g.leitwerk)) {
      const Real x0 = g.abstand;
      rechts.push_back({text("Mittl. Tiefe HLW: ", g.mittlTiefeHLW, 2),
                        x0 + lageHLW->vorderkante + g.mittlTiefeHLW, lageHLW->y, false, gruen});
      rechts.push_back({text("NP HLW: ", x0 + g.npHLW, 2), x0 + g.npHLW, lageHLW->y, false, rot});
    }
  }
  for (const auto& z : links) s.links.push_back({z.text, {}, QColor(z.farbe)});
  for (const auto& z : rechts) s.rechts.push_back({z.text, {}, QColor(z.farbe)});
  // The layers' labels follow the planform's, in the layers' order; each points at its
  // position on the axis (set with the scale below).
  for (const AchsenBeitrag& b : beitraege)
    for (const AchsenText& t : b.texte)
      (t.rechts ? s.rechts : s.links).push_back({t.text, {}, QColor(t.farbe)});
  // Each column takes at most a third of the width; a longer label runs under the drawing's
  // edge rather than pushing the drawing out of the picture.
  const qreal breiteL = std::min(Spaltenbreite(grundschrift, s.links), zeichnung.width() / 3);
  const qreal breiteR = std::min(Spaltenbreite(grundschrift, s.rechts), zeichnung.width() / 3);
  zeichnung.adjust(breiteL + kSpaltenAbstand, 0, -(breiteR + kSpaltenAbstand), 0);
  s.zeichnung = zeichnung;

  // One scale for both directions, so the drawing is true to shape. The extent is at least a
  // millimetre each way, which caps the scale; everything the view marks lies within the
  // extent, so however large the model, its picture coordinates stay inside the drawing.
  Ausdehnung aus = AusdehnungVon(g);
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
  s.massstab = a.massstab;
  a.xMin = aus.xMin;
  a.mitte = zeichnung.center().x();
  a.oben = zeichnung.center().y() - laenge * a.massstab / 2;
  s.abbildung = a;

  const auto flaeche = [&](const Flaeche& f, Real versatz, QRgb fuellung, QRgb rand) {
    QPolygonF umriss;
    for (const Punkt& punkt : Umriss(f, versatz)) umriss << a(punkt.x, punkt.y);
    umriss = ausschnitt.Flaeche(umriss);
    if (!umriss.isEmpty()) s.flaechen.push_back({umriss, fuellung, rand});
  };
  flaeche(g.fluegel, 0, farben::kFluegel, farben::kFluegelRand);
  if (g.mitLeitwerk) flaeche(g.leitwerk, g.abstand, farben::kLeitwerk, farben::kLeitwerkRand);

  // The model's axis, a little beyond both ends.
  s.achse =
      ausschnitt.Strecke(a(aus.xMin, 0) + QPointF(0, -kRand), a(aus.xMax, 0) + QPointF(0, kRand));

  // The recommended CG range across the whole span, reaching a little beyond the tips.
  const qreal bandRand = Bildkoordinate(halb * a.massstab) + kUeberstand;
  const qreal mitte = Bildkoordinate(a.mitte);
  s.achsenSpalte = mitte;
  s.bandHalbeBreite = bandRand;
  const QPointF bandVorn = a(sp.vorn, 0), bandHinten = a(sp.hinten, 0);
  {
    const QRectF& r = ausschnitt.Grenze();
    const qreal y0 = std::min(bandVorn.y(), bandHinten.y());
    const qreal y1 = std::max(bandVorn.y(), bandHinten.y());
    if (y1 >= r.top() && y0 <= r.bottom()) {
      const qreal x0 = std::max(mitte - bandRand, r.left());
      const qreal x1 = std::min(mitte + bandRand, r.right());
      s.band = QRectF(QPointF(x0, std::max(y0, r.top())), QPointF(x1, std::min(y1, r.bottom())));
    }
  }

  const auto begrenzt = [&](QPointF p) {
    const QRectF& r = ausschnitt.Grenze();
    return QPointF(std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom()));
  };
  for (std::size_t i = 0; i < links.size(); ++i)
    s.links[i].ziel = begrenzt(links[i].amBandrand ? QPointF(mitte - bandRand, a(links[i].x, 0).y())
                                                   : a(links[i].x, links[i].y));
  for (std::size_t i = 0; i < rechts.size(); ++i)
    s.rechts[i].ziel = begrenzt(a(rechts[i].x, rechts[i].y));
  std::size_t zusatzLinks = links.size(), zusatzRechts = rechts.size();
  for (const AchsenBeitrag& b : beitraege)
    for (const AchsenText& t : b.texte)
      (t.rechts ? s.rechts[zusatzRechts++] : s.links[zusatzLinks++]).ziel = begrenzt(a(t.x, 0));
  s.kanteLinks = zeichnung.left() - kSpaltenAbstand / 2;
  s.kanteRechts = zeichnung.right() + kSpaltenAbstand / 2;

  // The mean chord on both halves at its spanwise position, with the surface's neutral point.
  const auto tiefe = [&](const Flaeche& f, Real versatz, Real laengeTiefe, Real np) {
    const auto lage = LageMittlereTiefe(f);
    if (!lage) return;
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
  };
  tiefe(g.fluegel, 0, g.mittlTiefeF, g.npF);
  if (g.mitLeitwerk) tiefe(g.leitwerk, g.abstand, g.mittlTiefeHLW, g.npHLW);
  for (const Ziel& z : links) {
    if (z.amBandrand) continue;
    const QPointF punkt = a(z.x, 0);
    if (const auto marke = ausschnitt.Strecke(punkt + QPointF(-10, 0), punkt + QPointF(10, 0)))
      s.npMarken.push_back(*marke);
  }

  // The scale bar: a round length of at most a third of the drawing's width or 240 px.
  const qreal hoechstens = std::min<qreal>(zeichnung.width() / 3, 240);
  const Real laengeMm = Masslaenge(hoechstens / a.massstab);
  s.massstabAnfang = QPointF(zeichnung.left(), frei.bottom() - 8);
  if (laengeMm > 0) {
    s.massstabPixel = std::clamp<qreal>(Bildkoordinate(laengeMm * a.massstab), 0, hoechstens);
    s.massstabText = Q(Millimeter(laengeMm, 0));
  }
  return s;
}

}  // namespace tarolin
