// The flying-wing window's whole computation (lattice built and factorised once, every load case,
// design twist, trim table, Panknin's formula) must stay under 10 ms, so that the window can
// recompute on every keystroke.
#include <benchmark/benchmark.h>

#include "aero/nurfluegel.h"
#include "aero/panknin.h"

namespace {

// The largest planform the main window takes: four trapezoids, every station twisted.
tarolin::NurfluegelEingabe VierTrapezFluegel() {
  tarolin::NurfluegelEingabe e;
  e.fluegel = {{{0, 300, 0}, {600, 290, 20}, {1600, 250, 130}, {2400, 200, 260}, {3000, 120, 420}}};
  e.innen = {-0.03, -2};
  e.aussen = {0.01, -1};
  e.schraenkung = {0, -0.5, -1.5, -2.5, -3.5};
  return e;
}

void BM_NurfluegelVierTrapeze(benchmark::State& state) {
  const tarolin::NurfluegelEingabe e = VierTrapezFluegel();
  for (auto _ : state) {
    tarolin::NurfluegelErgebnis r = tarolin::Nurfluegel(e);
    tarolin::PankninErgebnis p = tarolin::Panknin(e);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(p);
    if (!r.Ok()) state.SkipWithError(r.fehler.c_str());
  }
}
BENCHMARK(BM_NurfluegelVierTrapeze)->Unit(benchmark::kMillisecond);

}  // namespace
