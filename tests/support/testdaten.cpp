/*
 * Joins the fixture root compiled in as TAROLIN_TESTDATEN with the relative path.
 */
#include "support/testdaten.h"

namespace tarolin::testing {

std::string Testdaten(std::string_view relativ) {
  return std::string(TAROLIN_TESTDATEN) + "/" + std::string(relativ);
}

}  // namespace tarolin::testing
