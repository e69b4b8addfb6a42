#include "view/profil_szene.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "airfoil/profile_command.h"
#include "core/texte.h"
#include "language/uebersetzung.h"
#include "view/ausschnitt.h"
#include "view/farben.h"
#include "view/zeichen_werkzeug.h"
#include "view/zeichnung.h"

namespace tarolin {

namespace {

// px between kept contour points: well below the pen's width, so thinning does not show.
constexpr qreal kKonturAbstand = 1.2;

bool Brauchbar(float v) {
  return std::isfinite(v) && std::fabs(v) <= kHoechsteKoordinate;
}

std::size_t Punktzahl(const ProfilDaten& d) {
  return std::min(d.ProfilX.size(), d.ProfilY.size());
}

}  // namespace

ProfilSzene ProfilSzeneVon(const std::optional<ProfilDaten>& profil, const QRectF& rahmen,
                           const QFont& grundschrift) {
  ProfilSzene s;
  s.rahmen = rahmen;
  if (!profil) {
    s.leer = Uebersetzt(kKeinProfil);
    return s;
  }
  const ProfilDaten& d = *profil;
  QRectF frei = rahmen.adjusted(kRand, kRand, -kRand, -kRand);
  // The reader's warning and what it did to the file's frame, as one notice strip.
  QStringList streifen;
  if (d.warnungGezeigt) {
    // The box's lines as one sentence: "Fehlerhafte Profildaten ! Bitte Konventionen ...".
    streifen
        << Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Problem: %1"))
               .arg(Uebersetzt(kProfilProblem).replace('\r', ' ').replace('\n', ' ').simplified());
  }
  if (!d.konturHinweis.empty()) streifen << Uebersetzt(d.konturHinweis) + QString::fromUtf8(".");
  if (!streifen.isEmpty()) {
    s.warnung = streifen.join(QChar(' '));
    frei.setTop(rahmen.top() + HinweisHoehe(grundschrift, rahmen, *s.warnung) + kRand);
  }
  const QFontMetricsF fett(Schrift(grundschrift, kSchrift, true));
  s.titel = Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Profil %1")).arg(Q(d.name));
  s.titelFeld = QRectF(frei.left(), frei.top(), frei.width(), fett.height());
  frei.setTop(frei.top() + fett.height() + 6);

  const QFontMetricsF fm(Schrift(grundschrift, kSchrift));
  if (const auto problem = KonturUrteil(d)) {
    // No contour, no coefficients: numbers from such points would mean nothing. The reason is
    // the reader's, with the point it names.
    s.nichtZeichenbar =
        Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Die Datei ließ sich nicht als Profil zeichnen.")) +
        " " + Uebersetzt(*problem) + QString::fromUtf8(".");
    s.notizFeld = frei;
    return s;
  }

  // The coefficients and a legend below the drawing.
  const auto zahl = [](const std::optional<float>& wert, int dezimalen, const char* einheit) {
    if (!wert || !std::isfinite(*wert))
      return Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "nicht berechnet"));
    return Q(FormatFixed(*wert, 0, dezimalen)) + QString::fromUtf8(einheit);
  };
  const QString zeilen[] = {
      Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Momentenbeiwert (cm0) = %1"))
          .arg(zahl(d.cm0, 4, "")),
      Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Nullauftriebswinkel (a0) = %1"))
          .arg(zahl(d.a0, 3, "°")),
  };
  const qreal fussHoehe = 2 * (fm.height() + 2) + fm.height() + 12;
  qreal y = frei.bottom() - 2 * (fm.height() + 2);
  for (const QString& zeile : zeilen) {
    s.fuss.push_back({QRectF(frei.left(), y, frei.width(), fm.height()), zeile});
    y += fm.height() + 2;
  }
  const std::size_t n = Punktzahl(d);
  const int nase = d.NasenIndex;
  const bool naseGueltig = nase >= 0 && static_cast<std::size_t>(nase) < n;
  const qreal legendeY = frei.bottom() - fussHoehe + 4;
  qreal lx = frei.left();
  const auto legende = [&](QRgb farbe, const QString& text, bool ring = false) {
    s.legende.push_back({QPointF(lx + 9, legendeY + fm.height() / 2), ring, farbe, text,
                         QPointF(lx + 24, legendeY + fm.ascent())});
    lx += 24 + fm.horizontalAdvance(text) + 18;
  };
  legende(farben::kKontur, Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Kontur")));
  legende(farben::kWoelbung,
          Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Wölbungslinie an den Stützstellen")));
  legende(farben::kNeutralpunkt,
          naseGueltig ? Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Nasenpunkt (Punkt %1)")).arg(nase)
                      : Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "kein Nasenpunkt")),
          true);

  // The camber stations as the sums took them; the a0 stations repeat stations of the cm0
  // sum, and each is drawn once. Stations beyond any airfoil are left out.
  std::vector<Stuetzwert> stellen;
  for (const Stuetzwert& w : d.stuetzwerte) {
    if (!Brauchbar(w.x) || !Brauchbar(w.oben) || !Brauchbar(w.unten) || !Brauchbar(w.woelbung))
      continue;
    if (std::none_of(stellen.begin(), stellen.end(),
                     [&](const Stuetzwert& v) { return v.x == w.x; }))
      stellen.push_back(w);
  }
  std::stable_sort(stellen.begin(), stellen.end(),
                   [](const auto& a, const auto& b) { return a.x < b.x; });

  // Chord from 0 to 100 %, the same scale both ways, around every point. All coordinates lie
  // within kHoechsteKoordinate, so the scale has a floor of the drawing's size over that.
  double xMin = 0, xMax = 100, yMin = -5, yMax = 5;
  const auto umfassen = [&](double x, double yy) {
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, yy);
    yMax = std::max(yMax, yy);
  };
  for (std::size_t i = 0; i < n; ++i) umfassen(d.ProfilX[i], d.ProfilY[i]);
  for (const auto& w : stellen) {
    umfassen(w.x, w.oben);
    umfassen(w.x, w.unten);
    umfassen(w.x, w.woelbung);
  }
  const QRectF zeichnung(frei.left() + 10, frei.top() + 10, std::max<qreal>(frei.width() - 20, 1),
                         std::max<qreal>(frei.height() - fussHoehe - 20 - fm.height(), 1));
  s.massstab = std::min(zeichnung.width() / (xMax - xMin), zeichnung.height() / (yMax - yMin));
  const double links = zeichnung.center().x() - (xMax + xMin) / 2 * s.massstab;
  const double nullLinie = zeichnung.center().y() + (yMax + yMin) / 2 * s.massstab;
  const auto P = [&](double x, double yy) {
    return QPointF(Bildkoordinate(links + x * s.massstab),
                   Bildkoordinate(nullLinie - yy * s.massstab));
  };
  const Ausschnitt ausschnitt(rahmen);

  // Chord line and its percent ticks.
  s.sehne = ausschnitt.Strecke(P(0, 0), P(100, 0));
  const QFontMetricsF klein(Schrift(grundschrift, kSchriftKlein));
  const double unterkante = Bildkoordinate(nullLinie - yMin * s.massstab);
  for (int prozent = 0; prozent <= 100; prozent += 10) {
    const QPointF t = P(prozent, 0);
    ProfilSzene::Teilstrich strich{QLineF(t.x(), unterkante + 4, t.x(), unterkante + 9), {}, {}};
    if (prozent % 50 == 0) {
      strich.text = QString::number(prozent) + QString::fromUtf8(" %");
      strich.textLage = QPointF(t.x() - klein.horizontalAdvance(strich.text) / 2,
                                unterkante + 10 + klein.ascent());
    }
    s.teilung.push_back(strich);
  }

  // The contour in file order: trailing edge, upper side, leading edge, lower side.
  QPolygonF kontur;
  kontur.reserve(static_cast<int>(n));
  for (std::size_t i = 0; i < n; ++i) kontur << P(d.ProfilX[i], d.ProfilY[i]);
  s.kontur = ausschnitt.Linie(kontur, kKonturAbstand);
  if (n <= static_cast<std::size_t>(kHoechstePunktmarken))
    for (const QPointF& q : kontur)
      if (ausschnitt.Enthaelt(q)) s.konturPunkte.push_back(q);

  for (const auto& w : stellen)
    if (const auto linie = ausschnitt.Strecke(P(w.x, w.unten), P(w.x, w.oben)))
      s.stellen.push_back(*linie);
  QPolygonF linie;
  for (const auto& w : stellen) linie << P(w.x, w.woelbung);
  s.woelbung = ausschnitt.Linie(linie);
  for (const QPointF& q : linie)
    if (ausschnitt.Enthaelt(q)) s.woelbungsPunkte.push_back(q);

  if (naseGueltig) {
    const QPointF q = kontur[nase];
    if (ausschnitt.Enthaelt(q)) s.nase = q;
  }
  return s;
}

}  // namespace tarolin
