// The one way tests, benchmarks and fuzzers find the fixtures under tests/data.
#pragma once

#include <string>
#include <string_view>

namespace tarolin::testing {

// The path of `relativ` (e.g. "modelfile/voll.dam") under tests/data.
std::string Testdaten(std::string_view relativ);

}  // namespace tarolin::testing
