#include "sheets/blatt_druck.h"

#include "report/text_einpassen.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/zahlen.h"
#include "language/uebersetzung.h"
#include "report/druckauftrag.h"
#include "sheets/datenblatt.h"
#include "sheets/schwerpunktschablone.h"
#include "view/draufsicht.h"
#include "view/grundriss_zeichnung.h"
#include "view/wirbelgitter_szene.h"

namespace tarolin {

namespace {

// Paper per pixel of the view's drawing when it is fitted to its box before rounding the
// scale: 0.22 mm, so that the view's 13 px labels print at about 8 pt.
constexpr double kEinheitenJePixel = 2.2;

QFont Grundschrift() {
  QFont schrift(QStringLiteral("sans-serif"));
  for (const QString& name : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}) {
    if (QFontDatabase::hasFamily(name)) {
      schrift = QFont(name);
      break;
    }
  }
  schrift.setStyleHint(QFont::SansSerif);
  return schrift;
}

// Fonts by cell height: Qt sizes them in whole units, so each keeps the factor that scales the
// rest of the way to the wanted height.
class Schriften {
 public:
  explicit Schriften(QPaintDevice* geraet) : geraet_(geraet), grund_(Grundschrift()) {}

  struct Schrift {
    double hoehe = 0;
    bool fett = false;
    ZellenSchrift zelle;  // report/text_einpassen.h
  };

  const ZellenSchrift& Fuer(double hoehe, bool fett) {
    for (const Schrift& s : liste_)
      if (s.hoehe == hoehe && s.fett == fett) return s.zelle;
    QFont font = grund_;
    font.setBold(fett);
    liste_.push_back({hoehe, fett, SchriftFuerHoehe(font, hoehe, geraet_)});
    return liste_.back().zelle;
  }
  const QFont& Grund() const { return grund_; }

 private:
  QPaintDevice* geraet_;
  QFont grund_;
  std::vector<Schrift> liste_;
};

QColor Farbe(std::uint32_t argb) {
  return QColor::fromRgba(argb);
}

void Text(QPainter& p, Schriften& schriften, const BlattText& t) {
  if (t.text.empty()) return;
  const qreal vorn = t.ausrichtung == Ausrichtung::Rechts  ? 1
                     : t.ausrichtung == Ausrichtung::Mitte ? 0.5
                                                           : 0;
  p.save();
  p.setPen(Farbe(t.farbe));
  TextEinpassen(p, schriften.Fuer(t.hoehe, t.fett), t.x, t.y, t.breite, QString::fromUtf8(t.text),
                vorn);
  p.restore();
}

// The view's top view fitted into the box at a round scale, centred across it; returns N of 1:N
// (0 when nothing was drawn to scale).
double Grundriss(QPainter& p, const GrundrissFeld& feld, const DatenblattDaten& d,
                 const QFont& grund) {
  if (!d.stand.letzter) return 0;
  std::optional<WirbelgitterMarke> marke;
  if (d.wirbelgitter) marke = WirbelgitterMarkeVon(*d.stand.letzter, *d.wirbelgitter);

  QFont schrift = grund;
  schrift.setPixelSize(13);
  const QRectF rahmen(0, 0, feld.breite / kEinheitenJePixel, feld.hoehe / kEinheitenJePixel);
  // The scene's scale is px per mm of the model; on paper one px is `faktor` tenths of a mm.
  const double massstab =
      DraufsichtVon(d.stand, rahmen, schrift, d.waegung, marke).grundriss.massstab;
  const double n = RunderMassstab(10 / (massstab * kEinheitenJePixel));
  const double faktor = n > 0 ? 10 / (massstab * n) : kEinheitenJePixel;
  p.save();
  p.translate(feld.x + (feld.breite - rahmen.width() * faktor) / 2, feld.y);
  p.scale(faktor, faktor);
  p.setFont(schrift);
  ZeichneGrundriss(p, rahmen, d.stand, d.waegung, marke);
  p.restore();
  return n;
}

void Seite(QPainter& p, Schriften& schriften, const BlattSeite& s, const DatenblattDaten& d) {
  p.save();
  // The report's job draws texts on opaque boxes; the sheets draw on the bare page.
  p.setBackgroundMode(Qt::TransparentMode);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (const BlattFlaeche& f : s.flaechen)
    p.fillRect(QRectF(f.x, f.y, f.breite, f.hoehe), Farbe(f.farbe));
  std::optional<BlattText> massstab;
  if (s.grundriss) {
    const double n = Grundriss(p, *s.grundriss, d, schriften.Grund());
    if (n > 0) {
      massstab = s.grundriss->massstab;
      massstab->text = Uebersetzt(MassstabText(n)).toStdString();
    }
  }
  p.setBrush(Qt::NoBrush);
  for (const BlattKontur& k : s.konturen) {
    QPolygonF linie;
    for (const BlattPunkt& punkt : k.punkte) linie << QPointF(punkt.x, punkt.y);
    p.setPen(QPen(Farbe(k.farbe), k.staerke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(linie);
  }
  for (const BlattLinie& l : s.linien) {
    // Flat ends: a line is exactly as long as it says, so marks can be measured.
    p.setPen(
        QPen(Farbe(l.farbe), l.staerke, l.gestrichelt ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(l.x0, l.y0), QPointF(l.x1, l.y1));
  }
  for (const BlattText& t : s.texte) Text(p, schriften, t);
  if (massstab) Text(p, schriften, *massstab);
  p.restore();
}

// Sets the orientation for one job and puts the former one back afterwards.
class Ausrichtungswechsel {
 public:
  Ausrichtungswechsel(QPrinter& drucker, QPageLayout::Orientation fuer)
      : drucker_(drucker), vorher_(drucker.pageLayout().orientation()) {
    if (!drucker_.setPageOrientation(fuer)) throw Fehler(std::string(kOperationNichtVerfuegbar));
  }
  ~Ausrichtungswechsel() { drucker_.setPageOrientation(vorher_); }
  Ausrichtungswechsel(const Ausrichtungswechsel&) = delete;
  Ausrichtungswechsel& operator=(const Ausrichtungswechsel&) = delete;

 private:
  QPrinter& drucker_;
  QPageLayout::Orientation vorher_;
};

// The sheets are composed in the language the program shows.
std::string InProgrammsprache(std::string_view deutsch) {
  return Uebersetzt(deutsch).toStdString();
}

}  // namespace

Seitenmass Druckflaeche(const QPrinter& drucker) {
  const QRectF r = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
  return {10 * r.width(), 10 * r.height()};
}

void BlaetterDrucken(const std::vector<BlattSeite>& seiten, const DatenblattDaten& daten,
                     QPrinter& drucker) {
  Druckauftrag auftrag(drucker);
  Schriften schriften(auftrag.Maler().device());
  for (std::size_t i = 0; i < seiten.size(); ++i) {
    if (i > 0) auftrag.NeueSeite();
    Seite(auftrag.Maler(), schriften, seiten[i], daten);
  }
  auftrag.Abschliessen();
}

void DatenblattDrucken1Click(const DatenblattDaten& daten, QPrinter& drucker, Dialogs& dialoge) {
  if (!daten.stand.letzter) {
    dialoge.Meldung(kKeinLauf);
    return;
  }
  DruckerPruefen(drucker);
  if (!drucker.setPageOrientation(QPageLayout::Portrait))
    throw Fehler(std::string(kOperationNichtVerfuegbar));
  BlaetterDrucken({Datenblatt(daten, Druckflaeche(drucker), InProgrammsprache)}, daten, drucker);
}

void SchwerpunktschabloneDrucken1Click(const DatenblattDaten& daten, QPrinter& drucker,
                                       Dialogs& dialoge) {
  if (!daten.stand.letzter) {
    dialoge.Meldung(kKeinLauf);
    return;
  }
  DruckerPruefen(drucker);
  const Ausrichtungswechsel quer(drucker, QPageLayout::Landscape);
  BlaetterDrucken(Schwerpunktschablone(daten, Druckflaeche(drucker), InProgrammsprache), daten,
                  drucker);
}

}  // namespace tarolin
