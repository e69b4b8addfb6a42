// The kind of model, decided once from the distance `Abstand` between the leading edges of wing
// and tail: every window, sheet, the report and the lattice's input ask here.
#pragma once

#include "core/zahlen.h"

namespace tarolin {

enum class Modellart {
  MitLeitwerk,  // Abstand > 0: the tail behind the wing
  Nurfluegel,   // Abstand = 0: no tail (also a distance that is no number)
  Ente,         // Abstand < 0: the tail ahead of the wing, a canard
};

constexpr Modellart ModellartVon(Real abstand) {
  if (abstand > 0) return Modellart::MitLeitwerk;
  if (abstand < 0) return Modellart::Ente;
  return Modellart::Nurfluegel;
}

}  // namespace tarolin
