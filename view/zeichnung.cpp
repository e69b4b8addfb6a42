#include "view/zeichnung.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/zahlen.h"
#include "view/beschriftung.h"
#include "view/farben.h"

namespace tarolin {

namespace {

constexpr qreal kRand = 10;            // px around everything
constexpr qreal kSchrift = 13;         // px, labels
constexpr qreal kSchriftKlein = 12;    // px, captions and the scale bar
constexpr qreal kUeberstand = 14;      // px the CG band reaches beyond the larger half span
constexpr qreal kSpaltenAbstand = 16;  // px between a label column and the drawing

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

QFont Schrift(const QPainter& p, qreal pixel, bool fett = false) {
  QFont f = p.font();
  f.setPixelSize(static_cast<int>(pixel));
  f.setBold(fett);
  return f;
}

// Draws a word-wrapped notice on a coloured strip across the top of `rahmen` and returns the
// height it took.
qreal Hinweisstreifen(QPainter& p, const QRectF& rahmen, const QString& text) {
  p.save();
  p.setFont(Schrift(p, kSchrift, true));
  const QRectF innen = rahmen.adjusted(8, 5, -8, 0);
  const QRectF noetig = p.boundingRect(QRectF(innen.left(), innen.top(), innen.width(), 1e4),
                                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  const qreal hoehe = noetig.height() + 10;
  p.fillRect(QRectF(rahmen.left(), rahmen.top(), rahmen.width(), hoehe), QColor(farben::kHinweis));
  p.setPen(QColor(90, 60, 0));
  p.drawText(QRectF(innen.left(), innen.top(), innen.width(), hoehe),
             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  p.restore();
  return hoehe;
}

void Mittig(QPainter& p, const QRectF& rahmen, const QString& text) {
  p.save();
  p.setFont(Schrift(p, kSchrift));
  p.setPen(QColor(90, 90, 90));
  p.drawText(rahmen.adjusted(kRand, kRand, -kRand, -kRand), Qt::AlignCenter | Qt::TextWordWrap,
             text);
  p.restore();
}

// A label in a column beside the drawing, with a leader line to the point it names.
struct Beschriftung {
  QString text;
  QPointF ziel;
  QColor farbe;
};

// Places the labels of one column between `oben` and `unten`; `kante` is the column's edge
// towards the drawing, `links` whether the column lies left of it.
void Spalte(QPainter& p, const std::vector<Beschriftung>& liste, qreal kante, bool links,
            qreal oben, qreal unten) {
  if (liste.empty()) return;
  p.save();
  p.setFont(Schrift(p, kSchrift));
  const QFontMetricsF fm(p.font());
  const qreal zeile = fm.height() + 3;
  std::vector<double> ziele;
  for (const auto& b : liste) ziele.push_back(b.ziel.y());
  const auto lage = Verteilen(ziele, zeile, oben + zeile / 2, unten - zeile / 2);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const auto& b = liste[i];
    const QPointF anfang(kante, lage[i]);
    p.setPen(QPen(QColor(farben::kFuehrung), 1));
    p.drawLine(b.ziel, anfang);
    const qreal breite = fm.horizontalAdvance(b.text) + 2;
    const QRectF feld(links ? kante - 4 - breite : kante + 4, lage[i] - zeile / 2, breite, zeile);
    p.setPen(b.farbe);
    p.drawText(feld, Qt::AlignVCenter | (links ? Qt::AlignRight : Qt::AlignLeft), b.text);
  }
  p.restore();
}

qreal Spaltenbreite(const QPainter& p, const std::vector<Beschriftung>& liste) {
  const QFontMetricsF fm(Schrift(p, kSchrift));
  qreal breite = 0;
  for (const auto& b : liste) breite = std::max(breite, fm.horizontalAdvance(b.text) + 6);
  return breite;
}

// A round length for the scale bar: 1, 2 or 5 times a power of ten, at most `hoechstens` mm.
Real Masslaenge(Real hoechstens) {
  if (!(hoechstens > 0) || !std::isfinite(static_cast<double>(hoechstens))) return 0;
  const Real zehner = std::pow(10.0L, std::floor(std::log10(hoechstens)));
  for (Real faktor : {5.0L, 2.0L, 1.0L})
    if (faktor * zehner <= hoechstens) return faktor * zehner;
  return zehner;
}

void Massstab(QPainter& p, QPointF links, Real mmProPixel, qreal hoechstensPixel) {
  const Real laenge = Masslaenge(hoechstensPixel * mmProPixel);
  if (laenge <= 0) return;
  const qreal pixel = static_cast<qreal>(laenge / mmProPixel);
  p.save();
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(links, links + QPointF(pixel, 0));
  p.drawLine(links + QPointF(0, -5), links + QPointF(0, 5));
  p.drawLine(links + QPointF(pixel, -5), links + QPointF(pixel, 5));
  p.drawLine(links + QPointF(pixel / 2, -3), links + QPointF(pixel / 2, 3));
  p.setFont(Schrift(p, kSchriftKlein));
  p.drawText(links + QPointF(pixel + 8, 4), Q(Millimeter(laenge, 0)));
  p.restore();
}

// Maps model coordinates (x backwards along the axis, y spanwise) to the picture: nose up.
struct Abbildung {
  qreal mitte = 0;  // picture x of the axis
  qreal oben = 0;   // picture y of xMin
  Real xMin = 0;
  Real massstab = 1;  // px per mm
  QPointF operator()(Real x, Real y) const {
    return {mitte + static_cast<qreal>(y * massstab),
            oben + static_cast<qreal>((x - xMin) * massstab)};
  }
};

void FlaecheZeichnen(QPainter& p, const Abbildung& a, const Flaeche& f, Real versatz, QRgb fuellung,
                     QRgb rand) {
  QPolygonF umriss;
  for (const Punkt& punkt : Umriss(f, versatz)) umriss << a(punkt.x, punkt.y);
  if (umriss.isEmpty()) return;
  p.save();
  p.setPen(QPen(QColor(rand), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(fuellung));
  p.drawPolygon(umriss, Qt::WindingFill);
  p.restore();
}

// The mean chord on both halves at its spanwise position, with the surface's neutral point.
// Returns the right half's chord line, for the labels.
QLineF MittlereTiefe(QPainter& p, const Abbildung& a, const Flaeche& f, Real versatz, Real tiefe,
                     Real np) {
  const auto lage = LageMittlereTiefe(f);
  if (!lage) return {};
  QLineF rechts;
  p.save();
  for (int seite : {-1, 1}) {
    const Real y = seite * lage->y;
    const QPointF vorn = a(versatz + lage->vorderkante, y);
    const QPointF hinten = a(versatz + lage->vorderkante + tiefe, y);
    p.setPen(QPen(QColor(farben::kMittlereTiefe), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(vorn, hinten);
    p.drawLine(vorn + QPointF(-4, 0), vorn + QPointF(4, 0));
    p.drawLine(hinten + QPointF(-4, 0), hinten + QPointF(4, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(farben::kNeutralpunkt));
    p.drawEllipse(a(versatz + np, y), 3.5, 3.5);
    if (seite == 1) rechts = QLineF(vorn, hinten);
  }
  p.restore();
  return rechts;
}

}  // namespace

std::string Millimeter(Real wert, int dezimalen) {
  std::string text = FormatFixed(wert, 0, dezimalen);
  return text + " mm";
}

void ZeichneGrundriss(QPainter& p, const QRectF& rahmen, const GrundrissStand& stand) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(rahmen, QColor(farben::kHintergrund));
  if (!stand.letzter) {
    Mittig(p, rahmen, QString::fromUtf8(kKeinGrundriss));
    p.restore();
    return;
  }
  const Grundriss& g = *stand.letzter;

  QRectF frei = rahmen.adjusted(kRand, kRand, -kRand, -kRand);
  if (stand.spaeterFehler) {
    const qreal h = Hinweisstreifen(p, rahmen, QString::fromUtf8(kGeaendertHinweis));
    frei.setTop(rahmen.top() + h + kRand);
  }
  p.setFont(Schrift(p, kSchriftKlein));
  const QFontMetricsF klein(p.font());
  const SchwerpunktBereich sp = EmpfohlenerSchwerpunkt(g);
  const QString kopf[] = {
      QString::fromUtf8(g.mitLeitwerk ? "Draufsicht, Flugrichtung nach oben. Lagen in mm hinter "
                                        "der Vorderkante der Flügelwurzel."
                                      : "Nurflügel in Draufsicht, Flugrichtung nach oben. Lagen "
                                        "in mm hinter der Vorderkante der Flügelwurzel."),
      QString::fromUtf8("Schwerpunktbereich (Band): %1 bis %2 % der mittleren Flügeltiefe vor dem "
                        "%3.")
          .arg(sp.hintenProzent)
          .arg(sp.vornProzent)
          .arg(QString::fromUtf8(g.mitLeitwerk ? "Neutralpunkt nach Russow"
                                               : "Neutralpunkt des Flügels")),
  };
  for (int i = 0; i < 2; ++i) {
    p.setPen(i == 0 ? QColor(90, 90, 90) : QColor(farben::kSchwerpunktText));
    p.drawText(QRectF(frei.left(), frei.top(), frei.width(), klein.height()),
               Qt::AlignLeft | Qt::AlignTop, kopf[i]);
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
  const auto alsBeschriftung = [](const std::vector<Ziel>& ziele) {
    std::vector<Beschriftung> b;
    for (const auto& z : ziele) b.push_back({z.text, {}, QColor(z.farbe)});
    return b;
  };
  auto linksB = alsBeschriftung(links), rechtsB = alsBeschriftung(rechts);
  // Each column takes at most a third of the width; a longer label runs under the drawing's
  // edge rather than pushing the drawing out of the picture.
  const qreal breiteL = std::min(Spaltenbreite(p, linksB), zeichnung.width() / 3);
  const qreal breiteR = std::min(Spaltenbreite(p, rechtsB), zeichnung.width() / 3);
  zeichnung.adjust(breiteL + kSpaltenAbstand, 0, -(breiteR + kSpaltenAbstand), 0);

  // One scale for both directions, so the drawing is true to shape.
  const Ausdehnung aus = AusdehnungVon(g);
  const Real laenge = std::max(aus.xMax - aus.xMin, Real{1});
  const Real halb = std::max(aus.yMax, Real{1});
  const qreal nutzbarBreite = std::max<qreal>(zeichnung.width() - 2 * kUeberstand, 10);
  const qreal nutzbarHoehe = std::max<qreal>(zeichnung.height() - 2 * kRand, 10);
  Abbildung a;
  a.massstab = std::min(nutzbarBreite / (2 * halb), nutzbarHoehe / laenge);
  a.xMin = aus.xMin;
  a.mitte = zeichnung.center().x();
  a.oben = zeichnung.center().y() - static_cast<qreal>(laenge * a.massstab) / 2;

  FlaecheZeichnen(p, a, g.fluegel, 0, farben::kFluegel, farben::kFluegelRand);
  if (g.mitLeitwerk)
    FlaecheZeichnen(p, a, g.leitwerk, g.abstand, farben::kLeitwerk, farben::kLeitwerkRand);

  // The model's axis, a little beyond both ends.
  p.setPen(QPen(QColor(farben::kAchse), 1, Qt::DashDotLine));
  p.drawLine(a(aus.xMin, 0) + QPointF(0, -kRand), a(aus.xMax, 0) + QPointF(0, kRand));

  // The recommended CG range across the whole span, reaching a little beyond the tips.
  const qreal bandRand = static_cast<qreal>(halb * a.massstab) + kUeberstand;
  const QPointF bandVorn = a(sp.vorn, 0), bandHinten = a(sp.hinten, 0);
  const QRectF band(a.mitte - bandRand, bandVorn.y(), 2 * bandRand, bandHinten.y() - bandVorn.y());
  QColor bandFarbe(farben::kSchwerpunkt);
  bandFarbe.setAlpha(farben::kSchwerpunktAlpha);
  p.fillRect(band, bandFarbe);
  p.setPen(QPen(QColor(farben::kSchwerpunkt), 1));
  p.drawLine(band.topLeft(), band.topRight());
  p.drawLine(band.bottomLeft(), band.bottomRight());

  for (std::size_t i = 0; i < links.size(); ++i)
    linksB[i].ziel = links[i].amBandrand ? QPointF(a.mitte - bandRand, a(links[i].x, 0).y())
                                         : a(links[i].x, links[i].y);
  for (std::size_t i = 0; i < rechts.size(); ++i) rechtsB[i].ziel = a(rechts[i].x, rechts[i].y);
  Spalte(p, linksB, zeichnung.left() - kSpaltenAbstand / 2, true, zeichnung.top(),
         zeichnung.bottom());
  Spalte(p, rechtsB, zeichnung.right() + kSpaltenAbstand / 2, false, zeichnung.top(),
         zeichnung.bottom());

  // Marks over the leader lines that point at them: the mean chords with the surfaces'
  // neutral points, and the model's neutral points across the axis.
  MittlereTiefe(p, a, g.fluegel, 0, g.mittlTiefeF, g.npF);
  if (g.mitLeitwerk) MittlereTiefe(p, a, g.leitwerk, g.abstand, g.mittlTiefeHLW, g.npHLW);
  p.setPen(QPen(QColor(farben::kNeutralpunkt), 2, Qt::SolidLine, Qt::FlatCap));
  for (const Ziel& z : links) {
    if (z.amBandrand) continue;
    const QPointF punkt = a(z.x, 0);
    p.drawLine(punkt + QPointF(-10, 0), punkt + QPointF(10, 0));
  }

  Massstab(p, QPointF(zeichnung.left(), frei.bottom() - 8), 1 / a.massstab,
           std::min<qreal>(zeichnung.width() / 3, 240));
  p.restore();
}

void ZeichneProfil(QPainter& p, const QRectF& rahmen, const std::optional<ProfilBild>& profil) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(rahmen, QColor(farben::kHintergrund));
  if (!profil) {
    Mittig(p, rahmen, QString::fromUtf8(kKeinProfil));
    p.restore();
    return;
  }
  QRectF frei = rahmen.adjusted(kRand, kRand, -kRand, -kRand);
  if (profil->warnung) {
    // The box's lines as one sentence: "Fehlerhafte Profildaten ! Bitte Konventionen ...".
    const QString text = QString::fromUtf8("Problem: ") +
                         Q(profil->warnungstext).replace('\r', ' ').replace('\n', ' ').simplified();
    frei.setTop(rahmen.top() + Hinweisstreifen(p, rahmen, text) + kRand);
  }
  p.setFont(Schrift(p, kSchrift, true));
  p.setPen(Qt::black);
  const QFontMetricsF fett(p.font());
  p.drawText(QRectF(frei.left(), frei.top(), frei.width(), fett.height()), Qt::AlignLeft,
             QString::fromUtf8("Profil ") + Q(profil->name));
  frei.setTop(frei.top() + fett.height() + 6);

  // The coefficients and a legend below the drawing.
  p.setFont(Schrift(p, kSchrift));
  const QFontMetricsF fm(p.font());
  const QString cm0 =
      profil->cm0 ? Q(FormatFixed(*profil->cm0, 0, 4)) : QString::fromUtf8("nicht berechnet");
  const QString a0 = profil->a0 ? Q(FormatFixed(*profil->a0, 0, 3)) + QString::fromUtf8("°")
                                : QString::fromUtf8("nicht berechnet");
  const QStringList fuss = {
      QString::fromUtf8("Momentenbeiwert (cm0) = ") + cm0,
      QString::fromUtf8("Nullauftriebswinkel (a0) = ") + a0,
  };
  const qreal fussHoehe = fuss.size() * (fm.height() + 2) + fm.height() + 12;
  p.setPen(Qt::black);
  qreal y = frei.bottom() - fuss.size() * (fm.height() + 2);
  for (const QString& zeile : fuss) {
    p.drawText(QRectF(frei.left(), y, frei.width(), fm.height()), Qt::AlignLeft, zeile);
    y += fm.height() + 2;
  }
  const int nase = profil->nasenIndex;
  const bool naseGueltig = nase >= 0 && static_cast<std::size_t>(nase) < profil->punkte.size();
  const qreal legendeY = frei.bottom() - fussHoehe + 4;
  qreal lx = frei.left();
  const auto legende = [&](QRgb farbe, const QString& text, bool ring = false) {
    const QPointF mitte(lx + 9, legendeY + fm.height() / 2);
    p.setPen(QPen(QColor(farbe), 2));
    p.setBrush(Qt::NoBrush);
    if (ring)
      p.drawEllipse(mitte, 6, 6);
    else
      p.drawLine(mitte - QPointF(9, 0), mitte + QPointF(9, 0));
    p.setPen(Qt::black);
    p.drawText(QPointF(lx + 24, legendeY + fm.ascent()), text);
    lx += 24 + fm.horizontalAdvance(text) + 18;
  };
  legende(farben::kKontur, QString::fromUtf8("Kontur"));
  legende(farben::kWoelbung, QString::fromUtf8("Wölbungslinie an den Stützstellen"));
  legende(farben::kNeutralpunkt,
          naseGueltig ? QString::fromUtf8("Nasenpunkt (Punkt %1)").arg(nase)
                      : QString::fromUtf8("kein Nasenpunkt"),
          true);

  // Chord from 0 to 100 %, the same scale both ways. Points that are no finite number are
  // left out rather than stretching the picture.
  const auto endlich = [](float v) { return std::isfinite(v); };
  qreal xMin = 0, xMax = 100, yMin = -5, yMax = 5;
  const auto umfassen = [&](float x, float y) {
    if (!endlich(x) || !endlich(y)) return;
    xMin = std::min<qreal>(xMin, x);
    xMax = std::max<qreal>(xMax, x);
    yMin = std::min<qreal>(yMin, y);
    yMax = std::max<qreal>(yMax, y);
  };
  for (const auto& pt : profil->punkte) umfassen(pt.x, pt.y);
  for (const auto& s : profil->stellen) {
    umfassen(s.x, s.oben);
    umfassen(s.x, s.unten);
    umfassen(s.x, s.woelbung);
  }
  const QRectF zeichnung(frei.left() + 10, frei.top() + 10, frei.width() - 20,
                         frei.height() - fussHoehe - 20 - fm.height());
  const qreal massstab = std::max<qreal>(
      std::min(zeichnung.width() / (xMax - xMin), zeichnung.height() / (yMax - yMin)), 1e-9);
  const qreal links = zeichnung.center().x() - (xMax + xMin) / 2 * massstab;
  const qreal nullLinie = zeichnung.center().y() + (yMax + yMin) / 2 * massstab;
  const auto P = [&](qreal x, qreal y) {
    return QPointF(links + x * massstab, nullLinie - y * massstab);
  };

  // Chord line and its percent ticks.
  p.setPen(QPen(QColor(farben::kAchse), 1, Qt::DashLine));
  p.drawLine(P(0, 0), P(100, 0));
  p.setFont(Schrift(p, kSchriftKlein));
  const QFontMetricsF klein(p.font());
  const qreal unterkante = nullLinie - yMin * massstab;
  for (int prozent = 0; prozent <= 100; prozent += 10) {
    const QPointF t = P(prozent, 0);
    p.setPen(QPen(QColor(farben::kAchse), 1));
    p.drawLine(QPointF(t.x(), unterkante + 4), QPointF(t.x(), unterkante + 9));
    if (prozent % 50 == 0) {
      const QString s = QString::number(prozent) + QString::fromUtf8(" %");
      p.setPen(QColor(90, 90, 90));
      p.drawText(QPointF(t.x() - klein.horizontalAdvance(s) / 2, unterkante + 10 + klein.ascent()),
                 s);
    }
  }

  // The contour in file order: trailing edge, upper side, leading edge, lower side.
  QPolygonF kontur;
  for (const auto& pt : profil->punkte)
    if (endlich(pt.x) && endlich(pt.y)) kontur << P(pt.x, pt.y);
  p.setPen(QPen(QColor(farben::kKontur), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(kontur);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(farben::kKontur));
  for (const QPointF& q : kontur) p.drawEllipse(q, 1.8, 1.8);

  // Camber at the weighting stations, joined from front to back.
  std::vector<Woelbungsstelle> stellen;
  for (const auto& s : profil->stellen)
    if (endlich(s.x) && endlich(s.oben) && endlich(s.unten) && endlich(s.woelbung))
      stellen.push_back(s);
  std::stable_sort(stellen.begin(), stellen.end(),
                   [](const auto& a, const auto& b) { return a.x < b.x; });
  p.setPen(QPen(QColor(farben::kWoelbung), 1, Qt::DotLine));
  for (const auto& s : stellen) p.drawLine(P(s.x, s.unten), P(s.x, s.oben));
  QPolygonF linie;
  for (const auto& s : stellen) linie << P(s.x, s.woelbung);
  p.setPen(QPen(QColor(farben::kWoelbung), 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(linie);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(farben::kWoelbung));
  for (const QPointF& q : linie) p.drawEllipse(q, 3.5, 3.5);

  if (naseGueltig) {
    const auto& n = profil->punkte[static_cast<std::size_t>(nase)];
    if (endlich(n.x) && endlich(n.y)) {
      p.setPen(QPen(QColor(farben::kNeutralpunkt), 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(P(n.x, n.y), 6, 6);
    }
  }
  p.restore();
}

}  // namespace tarolin
