# Every result is computed in x87 extended precision: `Real` (core/zahlen.h) is long double and
# needs its 64-bit mantissa, which x86-64 with GCC or Clang, for Linux or MinGW-w64, gives.
# Checked by compiling only, so that it holds when cross-compiling too, and at configure time, so
# that another platform stops here rather than halfway through the build. Included by the top
# project and by core/ (which is also built alone); the cached result makes the second a no-op.
include_guard(GLOBAL)
include(CheckSourceCompiles)
check_source_compiles(CXX [[
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64, "long double without a 64-bit mantissa");
int main() { return 0; }
]] TAROLIN_LONG_DOUBLE_64)
if(NOT TAROLIN_LONG_DOUBLE_64)
  message(FATAL_ERROR
    "Tarolin needs a `long double` with a 64-bit mantissa (x87 extended precision), and this "
    "compiler and target do not have one. Supported: x86-64 with GCC or Clang, for Linux or "
    "MinGW-w64 (not MSVC, not ARM).")
endif()
