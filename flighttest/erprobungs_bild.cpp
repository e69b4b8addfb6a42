/*
 * Draws the flight test in two side-by-side panels. Setzen stores copies of the input, result and
 * band, sets the accessible description and schedules a repaint. paintEvent lays out both panels
 * from the font metrics, gathers each panel's value ranges through Spanne, widens them, and maps
 * values to pixels through Tafel. Flights are matched to fitted CGs by their CG rounded to tenths,
 * and each CG keeps its colour index in both panels. ErprobungsBildBeschreibung states the same
 * figures in translated sentences.
 */
#include "flighttest/erprobungs_bild.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/texte.h"
#include "core/zahlen.h"
#include "language/uebersetzung.h"
#include "widgets/aussehen.h"

namespace tarolin {

namespace {

// A value range of one axis, never empty: a single value gets a margin around it.
struct Spanne {
  double von = 0;
  double bis = 0;
  // Stays true until the first finite value arrives.
  bool leer = true;
  void Dazu(double x) {
    // NaN and infinities are skipped so they cannot stretch the axis.
    if (!std::isfinite(x)) return;
    von = leer ? x : std::min(von, x);
    bis = leer ? x : std::max(bis, x);
    leer = false;
  }
  // Leaves a range that is never empty: 2..4 becomes 1.84..4.16, a single 50 becomes 45..55, a
  // single 0 becomes -1..1, and an empty range becomes -0.08..1.08.
  void Weiten() {
    if (leer) von = 0, bis = 1;
    const double rand = bis > von ? (bis - von) * 0.08 : std::max(1.0, std::abs(von) * 0.1);
    von -= rand;
    bis += rand;
  }
};

// A panel: its rectangle in pixels and the ranges it maps.
struct Tafel {
  QRectF rahmen;
  Spanne x, y;
  // A linear map that needs bis > von, which Weiten guarantees. Pixel y grows downwards, so y is
  // measured up from the bottom. For x 0..10 on a frame at left 100 with width 200, px 5 maps to
  // 200.
  QPointF Punkt(double px, double py) const {
    return {rahmen.left() + (px - x.von) / (x.bis - x.von) * rahmen.width(),
            rahmen.bottom() - (py - y.von) / (y.bis - y.von) * rahmen.height()};
  }
  // Only the horizontal pixel of a value; y is irrelevant here.
  double X(double px) const { return Punkt(px, y.von).x(); }
};

QString Zahl(double x, int stellen) {
  return QString::fromStdString(FormatFixed(x, 0, stellen));
}

QColor Farbe(std::size_t i) {
  static const QColor farben[] = {QColor(0, 0, 200),   QColor(200, 0, 0),   QColor(0, 140, 0),
                                  QColor(160, 0, 160), QColor(0, 140, 140), QColor(180, 110, 0)};
  // The colours repeat after six, so CG index 6 shares the colour of index 0.
  return farben[i % std::size(farben)];
}

// The x label goes below the frame and the y label above its top-left corner. The range ends are
// drawn below the x label and to the left of the frame.
void Achsen(QPainter& p, const Tafel& t, const QString& xText, const QString& yText) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(t.rahmen);
  const QFontMetrics fm(p.font());
  p.drawText(QRectF(t.rahmen.left(), t.rahmen.bottom() + 2, t.rahmen.width(), fm.height()),
             Qt::AlignHCenter | Qt::AlignTop, xText);
  p.drawText(
      QRectF(t.rahmen.left(), t.rahmen.top() - fm.height() - 2, t.rahmen.width(), fm.height()),
      Qt::AlignLeft | Qt::AlignBottom, yText);
  // The ends of each range.
  p.drawText(QPointF(t.rahmen.left(), t.rahmen.bottom() + fm.height() * 2 + 2), Zahl(t.x.von, 2));
  const QString xBis = Zahl(t.x.bis, 2);
  p.drawText(QPointF(t.rahmen.right() - fm.horizontalAdvance(xBis),
                     t.rahmen.bottom() + fm.height() * 2 + 2),
             xBis);
  const QString yBis = Zahl(t.y.bis, 2), yVon = Zahl(t.y.von, 2);
  p.drawText(
      QPointF(t.rahmen.left() - fm.horizontalAdvance(yBis) - 3, t.rahmen.top() + fm.ascent()),
      yBis);
  p.drawText(QPointF(t.rahmen.left() - fm.horizontalAdvance(yVon) - 3, t.rahmen.bottom()), yVon);
}

}  // namespace

ErprobungsBild::ErprobungsBild(QWidget* parent) : QWidget(parent) {
  setAccessibleName(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Bild der Flugerprobung")));
  setMinimumSize(420, 220);
  // The background stays white whatever the palette, because autofill paints the Window colour set
  // below.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void ErprobungsBild::Setzen(const FlugerprobungEingabe& eingabe,
                            const FlugerprobungErgebnis& ergebnis,
                            const std::optional<NeutralpunktBand>& band) {
  eingabe_ = eingabe;
  ergebnis_ = ergebnis;
  band_ = band;
  // Renewed on every Setzen so a screen reader hears the current figures.
  setAccessibleDescription(ErprobungsBildBeschreibung(eingabe, ergebnis, band));
  update();
}

void ErprobungsBild::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(Fensterschrift(9));
  const QFontMetrics fm(p.font());
  // The left margin fits a y value as wide as "-000.00", plus 8 px.
  const double links = fm.horizontalAdvance(QStringLiteral("-000.00")) + 8;
  // The top leaves room for the y label; the bottom leaves room for the x label and the range
  // numbers under it.
  const double oben = fm.height() + 6, unten = 2 * fm.height() + 8 + fm.height();
  // The two panels share the width left after both margins and a 16 px gap: a width of 700 with
  // links 50 gives (700 - 100 - 16) / 2 = 292.
  const double breite = (width() - 2 * links - 16) / 2.0;
  const double hoehe = height() - oben - unten;
  // Below 40 px per panel, nothing is painted.
  if (breite < 40 || hoehe < 40) return;
  const FlugerprobungErgebnis& r = ergebnis_;
  const char* einheit = EinheitZeichen(eingabe_.einheit);

  // Left: trim over CL.
  Tafel t1{QRectF(links, oben, breite, hoehe), {}, {}};
  // Result row i belongs to flight i, so the index stays within both lists. Only flights with both
  // a lift coefficient and a trim widen the ranges.
  for (std::size_t i = 0; i < r.zeilen.size() && i < eingabe_.fluege.size(); ++i)
    if (r.zeilen[i].auftriebsbeiwert && eingabe_.fluege[i].trimm) {
      t1.x.Dazu(*r.zeilen[i].auftriebsbeiwert);
      t1.y.Dazu(*eingabe_.fluege[i].trimm);
    }
  t1.x.Weiten();
  t1.y.Weiten();
  Achsen(p, t1, Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Auftriebsbeiwert")),
         Uebersetzt(Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Trimmung [%1]"), {einheit})));
  p.save();
  // Points and lines outside the frame are clipped; restore lifts the clip before the right panel.
  p.setClipRect(t1.rahmen);
  for (std::size_t j = 0; j < r.schwerpunkte.size(); ++j) {
    const ErprobungsSchwerpunkt& s = r.schwerpunkte[j];
    p.setPen(QPen(Farbe(j), 1.5));
    p.setBrush(Farbe(j));
    for (std::size_t i = 0; i < r.zeilen.size() && i < eingabe_.fluege.size(); ++i) {
      const ErprobungsFlug& f = eingabe_.fluege[i];
      // A flight belongs to CG s when both agree to a tenth of a mm: 85.04 and 85.0 both round to
      // 850, while 85.06 rounds to 851.
      if (!r.zeilen[i].auftriebsbeiwert || !f.schwerpunkt || !f.trimm ||
          std::llround(*f.schwerpunkt * 10) != std::llround(s.schwerpunkt * 10))
        continue;
      p.drawEllipse(t1.Punkt(*r.zeilen[i].auftriebsbeiwert, *f.trimm), 3.5, 3.5);
    }
    // The fitted line spans only the lift coefficients from caVon to caBis.
    if (s.steigung && s.achsenabschnitt)
      p.drawLine(t1.Punkt(s.caVon, *s.achsenabschnitt + *s.steigung * s.caVon),
                 t1.Punkt(s.caBis, *s.achsenabschnitt + *s.steigung * s.caBis));
  }
  p.restore();

  // Right: slope over CG, the line to zero, the measured NP and the computed band.
  Tafel t2{QRectF(width() - breite - 8, oben, breite, hoehe), {}, {}};
  // Zero is always inside the y range, so the zero line and the crossing stay visible.
  t2.y.Dazu(0);
  for (const ErprobungsSchwerpunkt& s : r.schwerpunkte)
    if (s.steigung) {
      t2.x.Dazu(s.schwerpunkt);
      t2.y.Dazu(*s.steigung);
    }
  if (r.neutralpunkt) t2.x.Dazu(*r.neutralpunkt);
  if (r.vonNeutralpunkt) t2.x.Dazu(*r.vonNeutralpunkt);
  if (r.bisNeutralpunkt) t2.x.Dazu(*r.bisNeutralpunkt);
  if (band_ && band_->Ok()) {
    t2.x.Dazu(band_->vorne.neutralpunkt);
    t2.x.Dazu(band_->hinten.neutralpunkt);
  }
  t2.x.Weiten();
  t2.y.Weiten();
  Achsen(p, t2, Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt [mm]")),
         Uebersetzt(Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Steigung [%1/CA]"), {einheit})));
  p.save();
  p.setClipRect(t2.rahmen);
  p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
  p.drawLine(t2.Punkt(t2.x.von, 0), t2.Punkt(t2.x.bis, 0));
  if (band_ && band_->Ok()) {
    // The computed band as a grey strip on the zero line.
    const double x1 = t2.X(band_->vorne.neutralpunkt), x2 = t2.X(band_->hinten.neutralpunkt);
    // The band is a 12 px strip centred on the zero line. It extends 1.5 px past each end, so a
    // band of one value still shows 3 px, and min and abs allow either end to lie on the right.
    const double y0 = t2.Punkt(0, 0).y();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150, 110));
    p.drawRect(QRectF(std::min(x1, x2) - 1.5, y0 - 6, std::abs(x2 - x1) + 3, 12));
  }
  // The fitted slope line, evaluated at both ends; its crossing of zero is the measured neutral
  // point.
  if (r.steigungBeiNull && r.steigungJeMm) {
    const double ende = r.neutralpunkt ? std::max(*r.neutralpunkt, t2.x.bis) : t2.x.bis;
    p.setPen(QPen(QColor(kBlau), 1.5));
    p.drawLine(t2.Punkt(t2.x.von, *r.steigungBeiNull + *r.steigungJeMm * t2.x.von),
               t2.Punkt(ende, *r.steigungBeiNull + *r.steigungJeMm * ende));
  }
  // The CG points are drawn after the line so they lie on top of it.
  for (std::size_t j = 0; j < r.schwerpunkte.size(); ++j)
    if (const auto& s = r.schwerpunkte[j]; s.steigung) {
      p.setPen(QPen(Farbe(j), 1.5));
      p.setBrush(Farbe(j));
      p.drawEllipse(t2.Punkt(s.schwerpunkt, *s.steigung), 4, 4);
    }
  if (r.neutralpunkt) {
    const QPointF np = t2.Punkt(*r.neutralpunkt, 0);
    p.setPen(QPen(QColor(kRot), 2));
    // A missing bound of the 95 % interval runs the whisker to the frame's edge, and both ends get
    // a short tick.
    if (r.vonNeutralpunkt || r.bisNeutralpunkt) {
      const double a = r.vonNeutralpunkt ? t2.X(*r.vonNeutralpunkt) : t2.rahmen.left();
      const double b = r.bisNeutralpunkt ? t2.X(*r.bisNeutralpunkt) : t2.rahmen.right();
      p.drawLine(QPointF(a, np.y()), QPointF(b, np.y()));
      for (double x : {a, b}) p.drawLine(QPointF(x, np.y() - 5), QPointF(x, np.y() + 5));
    }
    // The neutral point is drawn last, as a white-filled red ring on the zero line.
    p.setBrush(Qt::white);
    p.drawEllipse(np, 5, 5);
  }
  p.restore();
}

QString ErprobungsBildBeschreibung(const FlugerprobungEingabe& eingabe,
                                   const FlugerprobungErgebnis& r,
                                   const std::optional<NeutralpunktBand>& band) {
  // Each sentence a template in the user's language, filled with figures and with names already
  // in that language (the list of slopes is one value).
  const auto satz = [](const char* vorlage, std::initializer_list<std::string_view> werte) {
    const QString uebersetzt = QCoreApplication::translate(kTextKontext, vorlage);
    return QString::fromStdString(Einsetzen(uebersetzt.toStdString(), werte));
  };
  const std::string einheit = EinheitZeichen(eingabe.einheit);
  QStringList saetze;
  int fluege = 0;
  // Only rows marked as used count as flights.
  for (const ErprobungsZeile& z : r.zeilen) fluege += z.verwendet ? 1 : 0;
  // The singular sentence is used for exactly one flight, the plural sentence for any other count,
  // including zero.
  saetze << satz(fluege == 1 ? QT_TRANSLATE_NOOP("Tarolin",
                                                 "Links die Trimmung über dem Auftriebsbeiwert, "
                                                 "%1 Flug.")
                             : QT_TRANSLATE_NOOP("Tarolin",
                                                 "Links die Trimmung über dem Auftriebsbeiwert, "
                                                 "%1 Flüge."),
                 {std::to_string(fluege)});
  QStringList steigungen;
  for (const ErprobungsSchwerpunkt& s : r.schwerpunkte)
    if (s.steigung)
      steigungen << satz(
          QT_TRANSLATE_NOOP("Tarolin", "%1 mm: %2 %3 je Einheit CA"),
          {FormatFixed(s.schwerpunkt, 0, 1), FormatFixed(*s.steigung, 0, 2), einheit});
  // The slopes are joined with "; " and filled in as a single %1.
  saetze << (steigungen.empty()
                 ? satz(QT_TRANSLATE_NOOP("Tarolin",
                                          "Rechts die Steigungen über dem Schwerpunkt: keine."),
                        {})
                 : satz(QT_TRANSLATE_NOOP("Tarolin",
                                          "Rechts die Steigungen über dem Schwerpunkt (%1)."),
                        {steigungen.join(QStringLiteral("; ")).toStdString()}));
  // The interval is named only when the point and both bounds are known; otherwise the point
  // alone, or the absence of one, is stated.
  if (r.neutralpunkt && r.vonNeutralpunkt && r.bisNeutralpunkt)
    saetze << satz(QT_TRANSLATE_NOOP("Tarolin",
                                     "Die Gerade kreuzt die Null bei %1 mm, 95 % zwischen %2 und "
                                     "%3 mm."),
                   {FormatFixed(*r.neutralpunkt, 0, 1), FormatFixed(*r.vonNeutralpunkt, 0, 1),
                    FormatFixed(*r.bisNeutralpunkt, 0, 1)});
  else if (r.neutralpunkt)
    saetze << satz(QT_TRANSLATE_NOOP("Tarolin", "Die Gerade kreuzt die Null bei %1 mm."),
                   {FormatFixed(*r.neutralpunkt, 0, 1)});
  else
    saetze << satz(QT_TRANSLATE_NOOP("Tarolin", "Kein gemessener Neutralpunkt."), {});
  // The band's names are translated before they are filled in.
  if (band && band->Ok())
    saetze << satz(
        QT_TRANSLATE_NOOP("Tarolin", "Berechnete Neutralpunkte von %1 mm (%2) bis %3 mm (%4)."),
        {FormatFixed(band->vorne.neutralpunkt, 0, 1),
         Uebersetzt(band->vorne.bezeichnung).toStdString(),
         FormatFixed(band->hinten.neutralpunkt, 0, 1),
         Uebersetzt(band->hinten.bezeichnung).toStdString()});
  // The sentences are joined with single spaces into one description.
  return saetze.join(QChar(' '));
}

}  // namespace tarolin
