// The panel under the top view with the vortex lattice's figures beside the three methods'
// neutral points, the field for the tail's height above the wing plane, and the method's limits.
//
// It computes the lattice for the last good run once per new planform (Setze) and once per
// change of the height, never per paint; `geaendert` then asks the owner to repaint the marks.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"
#include "view/wirbelgitter_szene.h"

class QLabel;
class QLineEdit;

namespace tarolin {

inline constexpr const char* kLeitwerksHoeheName = "Leitwerkshöhe über der Flügelebene";
inline constexpr const char* kWirbelgitterGrenzen =
    "Grenzen: Das Wirbelgitter rechnet ohne Reibung und ohne Rumpf, mit ebenen Flächen ohne "
    "Wölbung und ohne V-Form; es ergänzt die drei Näherungen, ersetzt aber keinen Flugversuch.";

// The panel's figures as lines of text: the neutral points, lift slope, downwash gradient,
// the CG range from the lattice and the lattice used. Without lattice figures only the methods'
// neutral points and a line saying so; the panel shows the solver's message beneath.
QString WirbelgitterText(const Grundriss& g, const WirbelgitterErgebnis& e);

class WirbelgitterTafel : public QWidget {
 public:
  explicit WirbelgitterTafel(QWidget* parent = nullptr);

  // The planform of the last good run (none: no run yet); computes the lattice for it.
  void Setze(const GrundrissStand& stand);

  // The marks for the top view; none without figures.
  const std::optional<WirbelgitterMarke>& Marke() const { return marke_; }
  const std::optional<WirbelgitterErgebnis>& Ergebnis() const { return ergebnis_; }

  std::function<void()> geaendert;

 private:
  void Rechnen();

  std::optional<Grundriss> grundriss_;
  std::optional<WirbelgitterErgebnis> ergebnis_;
  std::optional<WirbelgitterMarke> marke_;
  QLineEdit* hoehe_;
  QLabel* werte_;
  QLabel* meldung_;  // the solver's message, in red; hidden while there are figures
};

}  // namespace tarolin
