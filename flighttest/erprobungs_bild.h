// The flight test's plot, two panels side by side:
// - left, the trim over the lift coefficient: each flight a point, coloured by its CG, and each
//   CG's fitted line;
// - right, the trim slopes over the CG: each CG's slope, the fitted line through them down to
//   zero, the measured neutral point where it crosses zero with its 95 % interval, and under the
//   axis the band of computed neutral points of the run.
// Painted with QPainter into the widget's own size; the accessible description states the
// figures a screen reader cannot see.
#pragma once

#include <QWidget>
#include <optional>

#include "core/flugerprobung.h"
#include "core/neutralpunkt_band.h"

namespace tarolin {

class ErprobungsBild : public QWidget {
  Q_OBJECT

 public:
  explicit ErprobungsBild(QWidget* parent = nullptr);

  void Setzen(const FlugerprobungEingabe& eingabe, const FlugerprobungErgebnis& ergebnis,
              const std::optional<NeutralpunktBand>& band);

  QSize sizeHint() const override { return {700, 300}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FlugerprobungEingabe eingabe_;
  FlugerprobungErgebnis ergebnis_;
  std::optional<NeutralpunktBand> band_;
};

// The plot's description as heard, from the same figures.
QString ErprobungsBildBeschreibung(const FlugerprobungEingabe& eingabe,
                                   const FlugerprobungErgebnis& ergebnis,
                                   const std::optional<NeutralpunktBand>& band);

}  // namespace tarolin
