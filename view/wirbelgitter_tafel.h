// The panel under the top view with the vortex lattice's figures beside the three methods'
// neutral points, the field for the tail's height above the wing plane, and the method's limits.
//
// It only shows: the lattice is computed by the published run (widgets/lauf_stand.h) once per
// run and per change of the height, which the field writes into the model's extras there.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"
#include "view/wirbelgitter_szene.h"

class QGridLayout;
class QLabel;

namespace tarolin {

class ErgebnisFeld;
class LaufStand;
class ZahlenFeld;

inline constexpr const char* kLeitwerksHoeheName = "Leitwerkshöhe über der Flügelebene";
inline constexpr const char* kWirbelgitterGrenzen =
    "Grenzen: Das Wirbelgitter rechnet ohne Reibung und ohne Rumpf, mit ebenen Flächen ohne "
    "Wölbung und ohne V-Form; es ergänzt die drei Näherungen, ersetzt aber keinen Flugversuch.";
// The same for a flying wing, which has one approximation (the wing's own neutral point).
inline constexpr const char* kWirbelgitterGrenzenNurfluegel =
    "Grenzen: Das Wirbelgitter rechnet ohne Reibung, mit einer ebenen Fläche ohne Wölbung und "
    "ohne V-Form; es ergänzt die Näherung für den Flügel, ersetzt aber keinen Flugversuch.";

// The panel's figures as caption and value: the neutral points, lift slope, downwash gradient,
// the CG range from the lattice and the lattice used. Without lattice figures only the methods'
// neutral points and a line saying so; the panel shows the solver's message beneath.
std::vector<std::pair<QString, QString>> WirbelgitterZeilen(const Grundriss& g,
                                                            const WirbelgitterErgebnis& e);

class WirbelgitterTafel : public QWidget {
 public:
  WirbelgitterTafel(LaufStand& lauf, QWidget* parent = nullptr);

  // The marks for the top view; none without figures.
  const std::optional<WirbelgitterMarke>& Marke() const { return marke_; }

 private:
  void Anzeigen();

  LaufStand& lauf_;
  std::optional<WirbelgitterMarke> marke_;
  ZahlenFeld* hoehe_;
  QLabel* ueberschrift_;  // what the neutral points are measured from, or that there is no run
  QGridLayout* werteRaster_;
  std::vector<ErgebnisFeld*> werte_;
  QLabel* grenzen_;  // the method's limits, worded for the model of the run
  QLabel* meldung_;  // the solver's message, in red; hidden while there are figures
};

}  // namespace tarolin
