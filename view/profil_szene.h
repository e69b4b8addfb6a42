// What the airfoil view shows, computed for one picture frame without painting: the contour,
// the camber at the weighting stations and the nose in picture coordinates, cut to the
// picture's surroundings and thinned to what the pixels can show, with texts and scale. A
// contour that cannot be an airfoil is not drawn; the view says why instead.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "airfoil/profile.h"

namespace tarolin {

// Camber stations beyond this many percent of the chord (a hundred chords) are not drawn.
inline constexpr double kHoechsteKoordinate = 1e4;
// Dots mark the file's points only while they are few enough to be told apart.
inline constexpr int kHoechstePunktmarken = 400;

struct ProfilSzene {
  QRectF rahmen;
  std::optional<QString> leer;  // no file read yet: only this hint
  // The reader's warning and what it did to the file's frame (turned onto the chord line, cut
  // short), as a notice strip.
  std::optional<QString> warnung;
  QRectF titelFeld;
  QString titel;
  // Set when the contour cannot be drawn (KonturUrteil of the airfoil reader): the only thing shown
  // below the title.
  std::optional<QString> nichtZeichenbar;
  QRectF notizFeld;

  double massstab = 1;  // px per percent of the chord, the same both ways
  std::optional<QLineF> sehne;
  struct Teilstrich {
    QLineF strich;
    QString text;  // at 0, 50 and 100 %
    QPointF textLage;
  };
  std::vector<Teilstrich> teilung;

  std::vector<QPolygonF> kontur;      // the contour in file order, as parts inside the frame
  std::vector<QPointF> konturPunkte;  // dots on the file's points; none when too many
  std::vector<QLineF> stellen;        // at each station from lower to upper contour
  std::vector<QPolygonF> woelbung;    // camber line from front to back
  std::vector<QPointF> woelbungsPunkte;
  std::optional<QPointF> nase;

  struct Legende {
    QPointF mitte;  // of the symbol
    bool ring;
    unsigned farbe;
    QString text;
    QPointF textLage;
  };
  std::vector<Legende> legende;
  std::vector<std::pair<QRectF, QString>> fuss;  // cm0 and a0
};

// The airfoil view of `profil` in `rahmen`, text measured in `grundschrift`.
ProfilSzene ProfilSzeneVon(const std::optional<ProfilDaten>& profil, const QRectF& rahmen,
                           const QFont& grundschrift);

}  // namespace tarolin
