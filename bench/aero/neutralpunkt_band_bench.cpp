// The neutral-point band needs no solve of its own: the lattice result with the band (the
// neutral point at the tail's efficiency bound, the band and its sentence) costs what the
// lattice alone does, and the band on a lattice already solved a fraction of a microsecond.
#include <benchmark/benchmark.h>

#include <string>

#include "aero/wirbelgitter.h"
#include "core/neutralpunkt_band.h"
#include "tests/aero/wirbelgitter_modelle.h"

namespace {

using tarolin::testing::ZweiTrapezGitter;

// The worked model's three methods and mean chord, as the run gives them.
tarolin::NeutralpunktBand Band(const tarolin::WirbelgitterErgebnis& e) {
  tarolin::NeutralpunktBandEingabe b;
  b.schenk = 140.1;
  b.altenkirch = 136.0;
  b.russow = 132.6;
  b.wirbelgitter = e.werte.neutralpunkt;
  b.wirbelgitterBeiEta = tarolin::NeutralpunktBeiWirkungsgrad(e, b.etaUntergrenze);
  b.mittlTiefe = e.mittlTiefe;
  return tarolin::NeutralpunktBandBerechnen(b);
}

void BM_WirbelgitterOhneBand(benchmark::State& state) {
  const tarolin::WirbelgitterModell m = ZweiTrapezGitter();
  for (auto _ : state) {
    tarolin::WirbelgitterErgebnis e = tarolin::Wirbelgitter(m);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_WirbelgitterOhneBand)->Unit(benchmark::kMillisecond);

void BM_WirbelgitterMitBand(benchmark::State& state) {
  const tarolin::WirbelgitterModell m = ZweiTrapezGitter();
  for (auto _ : state) {
    const tarolin::WirbelgitterErgebnis e = tarolin::Wirbelgitter(m);
    std::string satz = tarolin::BandSatz(Band(e));
    benchmark::DoNotOptimize(satz);
  }
}
BENCHMARK(BM_WirbelgitterMitBand)->Unit(benchmark::kMillisecond);

void BM_BandAufGeloestemGitter(benchmark::State& state) {
  const tarolin::WirbelgitterErgebnis e = tarolin::Wirbelgitter(ZweiTrapezGitter());
  if (!e.Ok()) state.SkipWithError(e.fehler.c_str());
  for (auto _ : state) {
    std::string satz = tarolin::BandSatz(Band(e));
    benchmark::DoNotOptimize(satz);
  }
}
BENCHMARK(BM_BandAufGeloestemGitter)->Unit(benchmark::kMicrosecond);

}  // namespace
