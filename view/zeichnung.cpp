/*
 * Formats a label length as a fixed-point number followed by " mm".
 */
#include "view/zeichnung.h"

#include "core/zahlen.h"

namespace tarolin {

std::string Millimeter(Real wert, int dezimalen) {
  return FormatFixed(wert, 0, dezimalen) + " mm";
}

}  // namespace tarolin
