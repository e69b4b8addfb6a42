#include "view/band_szene.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "language/uebersetzung.h"
#include "view/farben.h"
#include "view/zeichen_werkzeug.h"
#include "view/zeichnung.h"

namespace tarolin {

namespace {

constexpr qreal kBandHoehe = 14;   // px of the shaded band
constexpr qreal kFuehrung = 10;    // px between the band and the labels' row
constexpr qreal kTextAbstand = 6;  // px at least between two labels

// The member's short name for its tick: "nach Russow" is "Russow", the lattice "WG" (English
// "VL", vortex lattice).
QString Kurzname(const std::string& bezeichnung) {
  if (bezeichnung.rfind("nach ", 0) == 0) return Q(bezeichnung.substr(5));
  if (bezeichnung == "des Flügels") return Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Flügel"));
  if (bezeichnung.rfind("Wirbelgitter, ", 0) == 0)
    return Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "WG %1")).arg(Q(bezeichnung.substr(14)));
  if (bezeichnung == "Wirbelgitter") return Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "WG"));
  return Uebersetzt(bezeichnung);
}

QString Kopf(const Empfehlung& e, const AuswiegeErgebnis& a) {
  if (!a.messung) return Uebersetzt(BandSatz(e.band));
  return Uebersetzt(Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1; gewogen %2"),
                              {BandSatz(e.band), Millimeter(a.messung->schwerpunkt, 1)}));
}

}  // namespace

qreal BandStreifenHoehe(const QFont& grundschrift) {
  const QFontMetricsF fm(Schrift(grundschrift, kSchriftKlein));
  return 4 + fm.height() + 6 + kBandHoehe + kFuehrung + fm.height() + 4;
}

std::optional<BandStreifen> BandStreifenVon(const Empfehlung& e, const AuswiegeErgebnis& a,
                                            const GrundrissSzene& s, const QRectF& rahmen,
                                            const QFont& grundschrift) {
  if (s.leer || !e.band.Ok() || !e.bereich) return std::nullopt;
  const QFontMetricsF fm(Schrift(grundschrift, kSchriftKlein));
  BandStreifen b;
  b.rahmen = rahmen;
  b.massstab = s.massstab;
  // Centred under the axis: the middle of everything the strip marks.
  Real vorn = e.band.vorne.neutralpunkt, hinten = e.band.hinten.neutralpunkt;
  vorn = std::min(vorn, e.bereich->vorn);
  if (a.messung && std::isfinite(static_cast<double>(a.messung->schwerpunkt))) {
    vorn = std::min(vorn, Real{a.messung->schwerpunkt});
    hinten = std::max(hinten, Real{a.messung->schwerpunkt});
  }
  b.nullX = s.achsenSpalte - static_cast<qreal>((vorn + hinten) / 2 * s.massstab);

  b.kopf = Kopf(e, a);
  b.kopfFeld =
      QRectF(rahmen.left() + kRand, rahmen.top() + 4, rahmen.width() - 2 * kRand, fm.height());
  const qreal bandOben = b.kopfFeld.bottom() + 6;
  b.achseY = bandOben + kBandHoehe / 2;
  const qreal links = rahmen.left() + kRand, rechts = rahmen.right() - kRand;
  const auto x = [&](Real mm) { return std::clamp(b.X(mm), links, rechts); };
  b.band = QRectF(QPointF(x(e.band.vorne.neutralpunkt), bandOben),
                  QPointF(x(e.band.hinten.neutralpunkt), bandOben + kBandHoehe));
  b.bereich = QRectF(QPointF(x(e.bereich->vorn), b.achseY - 3),
                     QPointF(x(e.bereich->hinten), b.achseY + 3));
  if (a.messung) b.gewogen = QPointF(x(a.messung->schwerpunkt), b.achseY);

  // The labels' row: sorted by position, each centred under its tick, then pushed right past
  // its left neighbour and back left from the strip's right end.
  const qreal textY = bandOben + kBandHoehe + kFuehrung;
  for (const BandGlied& g : e.band.glieder) {
    BandStreifen::Strich st;
    st.x = g.neutralpunkt;
    st.text = Kurzname(g.bezeichnung) + " " + Q(FormatFixed(g.neutralpunkt, 0, 1));
    const qreal px = x(g.neutralpunkt);
    st.strich = QLineF(px, bandOben - 3, px, bandOben + kBandHoehe + 3);
    const qreal breite = fm.horizontalAdvance(st.text);
    st.textFeld = QRectF(px - breite / 2, textY, breite, fm.height());
    b.striche.push_back(st);
  }
  std::vector<BandStreifen::Strich*> reihe;
  for (auto& st : b.striche) reihe.push_back(&st);
  std::stable_sort(reihe.begin(), reihe.end(),
                   [](const auto* l, const auto* r) { return l->x < r->x; });
  qreal frei = links;
  for (auto* st : reihe) {
    st->textFeld.moveLeft(std::max(st->textFeld.left(), frei));
    frei = st->textFeld.right() + kTextAbstand;
  }
  frei = rechts;
  for (auto it = reihe.rbegin(); it != reihe.rend(); ++it) {
    (*it)->textFeld.moveRight(std::min((*it)->textFeld.right(), frei));
    frei = (*it)->textFeld.left() - kTextAbstand;
  }
  for (auto& st : b.striche)
    st.fuehrung = QLineF(st.strich.p2(), QPointF(st.textFeld.center().x(), textY));
  return b;
}

QString BandStreifenText(const Empfehlung& e, const AuswiegeErgebnis& a) {
  if (!e.band.Ok()) return Uebersetzt(e.band.fehler);
  // Each part on its own through the translation: a member's name or the band's sentence in a
  // template's placeholder would otherwise swallow the separators.
  QStringList teile;
  for (const BandGlied& g : e.band.glieder)
    teile << Uebersetzt(g.bezeichnung) + ": " + Q(Millimeter(g.neutralpunkt, 1));
  QString text = Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Neutralpunktband.")) + " " +
                 teile.join("; ") + ". " + Uebersetzt(BandSatz(e.band)) + ".";
  if (e.bereich)
    text +=
        " " + Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Empfohlener Schwerpunkt %1 bis %2."))
                  .arg(Q(FormatFixed(e.bereich->vorn, 0, 1)), Q(Millimeter(e.bereich->hinten, 1)));
  if (a.messung)
    text += " " + Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Gewogener Schwerpunkt %1."))
                      .arg(Q(Millimeter(a.messung->schwerpunkt, 1)));
  return text;
}

void ZeichneBandStreifen(QPainter& p, const BandStreifen& b) {
  p.save();
  p.setFont(Schrift(p.font(), kSchriftKlein));
  p.setPen(QColor(farben::kMittlereTiefe));
  p.drawText(b.kopfFeld, Qt::AlignLeft | Qt::AlignTop, b.kopf);
  // The band grey, the recommended range over it in the top view's CG colour.
  p.fillRect(b.band, QColor(farben::kBandStreifen));
  p.setPen(QPen(QColor(farben::kAchse), 1));
  p.drawLine(QPointF(b.rahmen.left() + kRand, b.achseY),
             QPointF(b.rahmen.right() - kRand, b.achseY));
  if (b.bereich) p.fillRect(*b.bereich, QColor(farben::kBandBereich));
  for (const auto& st : b.striche) {
    p.setPen(QPen(QColor(farben::kMittlereTiefe), 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(st.strich);
    p.setPen(QPen(QColor(farben::kFuehrung), 1));
    p.drawLine(st.fuehrung);
    p.setPen(QColor(farben::kMittlereTiefe));
    p.drawText(st.textFeld, Qt::AlignLeft | Qt::AlignTop, st.text);
  }
  if (b.gewogen) {  // a ring with a cross, in the strip's own black
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(*b.gewogen, 5, 5);
    p.drawLine(*b.gewogen - QPointF(5, 0), *b.gewogen + QPointF(5, 0));
    p.drawLine(*b.gewogen - QPointF(0, 5), *b.gewogen + QPointF(0, 5));
  }
  p.restore();
}

}  // namespace tarolin
