// One whole calculation run of the worked two-trapezoid model with tail through the in-memory
// form, the number conventions alone, and the flight-test evaluation.
#include <benchmark/benchmark.h>

#include "core/flugerprobung.h"
#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "core/zahlen.h"
#include "support/erprobungsfluege.h"
#include "support/memory_form.h"
#include "support/modelle.h"

namespace {

void BM_Rechnen(benchmark::State& state) {
  tarolin::MemoryApp app;
  tarolin::testing::ZweiTrapezModell(app.form);
  app.form.SetText(tarolin::kMomentenbeiwert, "-0.05");
  app.form.SetText(tarolin::kNullauftriebswinkel, "-2");
  for (auto _ : state) {
    tarolin::Button1MouseDown(app.zustand, app.form);
    benchmark::DoNotOptimize(app.zustand.NPRussow);
  }
  if (!app.form.dialoge.eintraege.empty()) state.SkipWithError("run showed a message");
}
BENCHMARK(BM_Rechnen);

void BM_ParseReal(benchmark::State& state) {
  const char* texte[] = {"2400", "12.5", "-0.0512", "1e3", "230.75"};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(tarolin::ParseReal(texte[i++ % 5]));
}
BENCHMARK(BM_ParseReal);

void BM_FormatFixed(benchmark::State& state) {
  long double x = 72.2543L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarolin::FormatFixed(x, 6, 2));
    x += 0.001L;
  }
}
BENCHMARK(BM_FormatFixed);

// The flight-test evaluation of 40 noisy flights (8 CGs at 5 speeds) with its interval: instant.
void BM_Flugerprobung40(benchmark::State& state) {
  const tarolin::testing::TrimmModell m;
  tarolin::FlugerprobungEingabe e = tarolin::testing::Eingabe(m);
  e.fluege = tarolin::testing::Fluege(m, {96, 100, 104, 108, 112, 116, 120, 124},
                                      {32, 38, 45, 52, 60}, 0.05, 1);
  for (auto _ : state) {
    tarolin::FlugerprobungErgebnis r = tarolin::Flugerprobung(e);
    benchmark::DoNotOptimize(r);
  }
  if (!tarolin::Flugerprobung(e).vonNeutralpunkt) state.SkipWithError("no interval");
}
BENCHMARK(BM_Flugerprobung40)->Unit(benchmark::kMicrosecond);

}  // namespace
