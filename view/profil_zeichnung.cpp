/*
 * Paints the airfoil view: ProfilSzeneVon computes every position and text, and this code only
 * chooses pens and brushes and draws. The order is background, notice strip, title, then either
 * the note alone or the footer lines, the legend, the chord with its ticks, the contour, the
 * camber stations and line, and last the nose ring. The painter is saved at the start and restored
 * before each of the three returns.
 */
#include "view/profil_zeichnung.h"

#include <QPainter>

#include "view/farben.h"
#include "view/profil_szene.h"
#include "view/zeichen_werkzeug.h"

namespace tarolin {

void ZeichneProfil(QPainter& p, const QRectF& rahmen, const std::optional<ProfilDaten>& profil) {
  const ProfilSzene s = ProfilSzeneVon(profil, rahmen, p.font());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(rahmen, QColor(farben::kHintergrund));
  if (s.leer) {
    Mittig(p, rahmen, *s.leer);
    p.restore();
    return;
  }
  // The caller's font is kept before any change, so every Schrift call below starts from it and
  // not from a font set here.
  const QFont grund = p.font();
  if (s.warnung) Hinweisstreifen(p, rahmen, *s.warnung);
  p.setFont(Schrift(grund, kSchrift, true));
  p.setPen(Qt::black);
  p.drawText(s.titelFeld, Qt::AlignLeft, s.titel);
  // When the points cannot be an airfoil, this note in dark red, wrapped inside notizFeld,
  // replaces everything below the title.
  if (s.nichtZeichenbar) {
    p.setFont(Schrift(grund, kSchrift));
    p.setPen(QColor(150, 0, 0));
    p.drawText(s.notizFeld, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, *s.nichtZeichenbar);
    p.restore();
    return;
  }

  p.setFont(Schrift(grund, kSchrift));
  p.setPen(Qt::black);
  for (const auto& [feld, text] : s.fuss) p.drawText(feld, Qt::AlignLeft, text);
  for (const auto& l : s.legende) {
    p.setPen(QPen(QColor(l.farbe), 2));
    p.setBrush(Qt::NoBrush);
    // The nose entry gets a ring of the same 6 px radius as the mark at the nose; the other
    // entries get an 18 px line.
    if (l.ring)
      p.drawEllipse(l.mitte, 6, 6);
    else
      p.drawLine(l.mitte - QPointF(9, 0), l.mitte + QPointF(9, 0));
    p.setPen(Qt::black);
    p.drawText(l.textLage, l.text);
  }

  if (s.sehne) {
    p.setPen(QPen(QColor(farben::kAchse), 1, Qt::DashLine));
    p.drawLine(*s.sehne);
  }
  p.setFont(Schrift(grund, kSchriftKlein));
  for (const auto& t : s.teilung) {
    p.setPen(QPen(QColor(farben::kAchse), 1));
    p.drawLine(t.strich);
    if (!t.text.isEmpty()) {
      p.setPen(QColor(90, 90, 90));
      p.drawText(t.textLage, t.text);
    }
  }

  p.setPen(QPen(QColor(farben::kKontur), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  p.setBrush(Qt::NoBrush);
  // Each part is drawn as its own polyline because clipping split the contour where it leaves the
  // frame.
  for (const QPolygonF& teil : s.kontur) p.drawPolyline(teil);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(farben::kKontur));
  // konturPunkte is empty when the file has more than kHoechstePunktmarken points, so no dots are
  // drawn then.
  for (const QPointF& q : s.konturPunkte) p.drawEllipse(q, 1.8, 1.8);

  p.setPen(QPen(QColor(farben::kWoelbung), 1, Qt::DotLine));
  for (const QLineF& l : s.stellen) p.drawLine(l);
  p.setPen(QPen(QColor(farben::kWoelbung), 1.8));
  p.setBrush(Qt::NoBrush);
  for (const QPolygonF& teil : s.woelbung) p.drawPolyline(teil);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(farben::kWoelbung));
  for (const QPointF& q : s.woelbungsPunkte) p.drawEllipse(q, 3.5, 3.5);

  // Drawn last, so the ring lies over the contour and the camber line.
  if (s.nase) {
    p.setPen(QPen(QColor(farben::kNeutralpunkt), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(*s.nase, 6, 6);
  }
  p.restore();
}

}  // namespace tarolin
