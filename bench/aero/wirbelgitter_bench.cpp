// The whole lattice result (coarse and refined lattice, extrapolation) must stay well under 5 ms
// so that the view can refresh after every run.
#include <benchmark/benchmark.h>

#include "aero/wirbelgitter.h"

namespace {

// The worked model: wing of two trapezoids, one-trapezoid tail 900 mm behind.
tarolin::WirbelgitterModell ZweiTrapezModell() {
  tarolin::WirbelgitterModell m;
  m.fluegel = {{{0, 250, 0}, {1200, 230, 10}, {2400, 150, 60}}};
  m.leitwerk = tarolin::WirbelFlaeche{{{0, 150, 0}, {600, 110, 20}}};
  m.abstand = 900;
  return m;
}

void BM_WirbelgitterZweiTrapezModell(benchmark::State& state) {
  const tarolin::WirbelgitterModell m = ZweiTrapezModell();
  for (auto _ : state) {
    tarolin::WirbelgitterErgebnis e = tarolin::Wirbelgitter(m);
    benchmark::DoNotOptimize(e);
    if (!e.Ok()) state.SkipWithError(e.fehler.c_str());
  }
}
BENCHMARK(BM_WirbelgitterZweiTrapezModell)->Unit(benchmark::kMillisecond);

}  // namespace
