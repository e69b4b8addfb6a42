// The whole lattice result (three lattices and the extrapolation) must stay under 5 ms so that
// the view can refresh after every run and every change of its inputs.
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

// A glider of four wing and two tail trapezoids, its tail 19 mm above the wing plane.
tarolin::WirbelgitterModell VierTrapezModell() {
  tarolin::WirbelgitterModell m;
  m.fluegel = {{{0, 178.468, 0},
                {1527.778, 159.464, 85.905},
                {1674.653, 159.464, 94.550},
                {1913.732, 152.114, 107.893},
                {2366.024, 145.644, 136.609}}};
  m.leitwerk = tarolin::WirbelFlaeche{
      {{0, 159.077, 0}, {293.038, 127.155, 35.295}, {581.060, 95.780, 69.986}}};
  m.abstand = 737.851;
  m.leitwerksHoehe = 19;
  return m;
}

// The worked model with a 40 degree V-tail and 5 degrees of dihedral on both wing trapezoids.
tarolin::WirbelgitterModell VLeitwerkModell() {
  tarolin::WirbelgitterModell m = ZweiTrapezModell();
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
  Messen(state, ZweiTrapezModell());
}
BENCHMARK(BM_WirbelgitterZweiTrapezModell)->Unit(benchmark::kMillisecond);

void BM_WirbelgitterVierTrapezModell(benchmark::State& state) {
  Messen(state, VierTrapezModell());
}
BENCHMARK(BM_WirbelgitterVierTrapezModell)->Unit(benchmark::kMillisecond);

void BM_WirbelgitterVLeitwerkModell(benchmark::State& state) {
  Messen(state, VLeitwerkModell());
}
BENCHMARK(BM_WirbelgitterVLeitwerkModell)->Unit(benchmark::kMillisecond);

}  // namespace
