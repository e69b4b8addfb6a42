// The panel under the top view with the vortex lattice's figures beside the three methods'
// neutral points, the neutral-point band the recommended CG range is measured from (with the
// lattice at the tail efficiency's lower bound), the fields for the tail's height above the wing
// plane, the tail's V angle, the wing's dihedral per trapezoid and that lower bound, and the
// method's limits. Built with the form builder (widgets/form_bauer.h): every figure is a result
// heard as caption and value. A run whose tail lies ahead of
// the wing (a negative distance) is shown as a canard.
//
// It only shows: the lattice is computed by the published run (lauf/lauf_stand.h) once per
// run and per change of the extras, which the fields write into there. A value beyond its
// limits (core/modell_zusatz.h) or a text that is no number is not kept: the panel says why,
// without figures.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "aero/wirbelgitter.h"
#include "core/grundriss.h"
#include "core/modell_zusatz.h"
#include "core/texte.h"
#include "view/wirbelgitter_szene.h"

class QLabel;

namespace tarolin {

class ErgebnisFeld;
class LaufStand;
class ZahlenFeld;

inline constexpr const char* kLeitwerksHoeheName =
    QT_TRANSLATE_NOOP("Tarolin", "Leitwerkshöhe über der Flügelebene");
inline constexpr const char* kVWinkelName = QT_TRANSLATE_NOOP("Tarolin", "V-Winkel des Leitwerks");
// "V-Form Trapez 1" .. "V-Form Trapez 4".
inline constexpr const char* kVFormName = QT_TRANSLATE_NOOP("Tarolin", "V-Form Trapez %1");
// The tail efficiency's lower bound (the extras' etaUntergrenze).
inline constexpr const char* kEtaUntergrenzeName =
    QT_TRANSLATE_NOOP("Tarolin", "Wirkungsgrad des Leitwerks η ab");
inline constexpr const char* kWirbelgitterGrenzen = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Grenzen: Das Wirbelgitter rechnet ohne Reibung und ohne Rumpf, mit ebenen Trapezen ohne "
    "Wölbung; es ergänzt die drei Näherungen, ersetzt aber keinen Flugversuch.");
// The same for a flying wing, which has one approximation (the wing's own neutral point).
inline constexpr const char* kWirbelgitterGrenzenNurfluegel = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Grenzen: Das Wirbelgitter rechnet ohne Reibung, mit ebenen Trapezen ohne Wölbung; es "
    "ergänzt die Näherung für den Flügel, ersetzt aber keinen Flugversuch.");
// And for a canard, for which the three approximations have nothing.
inline constexpr const char* kWirbelgitterGrenzenEnte = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Grenzen: Das Wirbelgitter rechnet ohne Reibung und ohne Rumpf, mit ebenen Trapezen ohne "
    "Wölbung; für die Ente ist es die einzige Rechnung hier und ersetzt keinen Flugversuch.");

// The panel's figures as caption and value: the neutral points (with the lattice's at the
// efficiency bound and how it is found), the band and the recommended CG range, lift slope,
// downwash gradient, the CG range from the lattice and the lattice used; with a V angle of the tail
// (degrees) also the tail's lift slope and the flat tail it equals; for a canard its layout and the
// upwash at the wing. Without lattice figures only the methods' neutral points and a line saying
// so; the panel shows the solver's message beneath.
std::vector<std::pair<QString, QString>> WirbelgitterZeilen(const Grundriss& g,
                                                            const WirbelgitterErgebnis& e,
                                                            double vWinkelLeitwerk = 0);

class WirbelgitterTafel : public QWidget {
 public:
  WirbelgitterTafel(LaufStand& lauf, QWidget* parent = nullptr);

  // The marks for the top view; none without figures.
  const std::optional<WirbelgitterMarke>& Marke() const { return marke_; }

 private:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void Anzeigen();
  // The least height that shows every line at the present width.
  void HoeheAnpassen();
  // The height and angle fields into the extras when all of them are good, else the reason
  // into eingabeFehler_; the extras into the fields when they changed elsewhere (a model
  // opened).
  void WinkelUebernehmen();
  void WinkelZeigen();

  LaufStand& lauf_;
  std::optional<WirbelgitterMarke> marke_;
  ZahlenFeld* hoehe_;
  ZahlenFeld* vWinkel_;
  std::array<ZahlenFeld*, 4> vForm_{};
  ZahlenFeld* eta_;
  QString eingabeFehler_;  // why the typed values are not used; empty when they are
  // The extras' values the fields were last set from.
  float hoeheGezeigt_ = 0;
  float vWinkelGezeigt_ = 0;
  std::array<float, 4> vFormGezeigt_{};
  double etaGezeigt_ = 0;
  QLabel* ueberschrift_;  // what the neutral points are measured from, or that there is no run
  std::vector<ErgebnisFeld*> werte_;
  QLabel* grenzen_;  // the method's limits, worded for the model of the run
  QLabel* meldung_;  // the solver's message, in red; hidden while there are figures
};

}  // namespace tarolin
