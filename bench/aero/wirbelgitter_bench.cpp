// The whole lattice result (three lattices and the extrapolation) must stay under 5 ms for a
// typical model so that the view can refresh after every run and every change of its inputs; the
// largest lattice any model of the program can cause (the finer three at their limit) within a
// blink, 100 ms.
#include <benchmark/benchmark.h>

#include "aero/wirbelgitter.h"
#include "tests/aero/wirbelgitter_modelle.h"

namespace {

using tarolin::testing::GroessterProgrammfall;
using tarolin::testing::VierTrapezGitter;
using tarolin::testing::ZweiTrapezGitter;

// The worked model with a 40 degree V-tail and 5 degrees of dihedral on both wing trapezoids.
tarolin::WirbelgitterModell VLeitwerkModell() {
  tarolin::WirbelgitterModell m = ZweiTrapezGitter();
  m.vWinkelLeitwerk = 40;
  m.vFormFluegel = {5, 5};
  return m;
}

void Messen(benchmark::State& state, const tarolin::WirbelgitterModell& m) {
  for (auto _ : state) {
    tarolin::WirbelgitterErgebnis e = tarolin::Wirbelgitter(m);
    benchmark::DoNotOptimize(e);
    if (!e.Ok()) state.SkipWithError(e.fehler.c_str());
  }
}

void BM_WirbelgitterZweiTrapezModell(benchmark::State& state) {
  Messen(state, ZweiTrapezGitter());
}
BENCHMARK(BM_WirbelgitterZweiTrapezModell)->Unit(benchmark::kMillisecond);

void BM_WirbelgitterVierTrapezModell(benchmark::State& state) {
  Messen(state, VierTrapezGitter());
}
BENCHMARK(BM_WirbelgitterVierTrapezModell)->Unit(benchmark::kMillisecond);

void BM_WirbelgitterVLeitwerkModell(benchmark::State& state) {
  Messen(state, VLeitwerkModell());
}
BENCHMARK(BM_WirbelgitterVLeitwerkModell)->Unit(benchmark::kMillisecond);

// Four wing trapezoids with dihedral and a tail of two below the wing plane: five lattices, the
// finest of 640 unknowns.
void BM_WirbelgitterGroessterProgrammfall(benchmark::State& state) {
  Messen(state, GroessterProgrammfall());
}
BENCHMARK(BM_WirbelgitterGroessterProgrammfall)->Unit(benchmark::kMillisecond);

}  // namespace
