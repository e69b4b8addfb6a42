// Reading and computing a 10 000-point airfoil: from the bytes alone, and as the whole
// "Profildatei" command on a file (open, read, Edit4..Edit6). Target: under 5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "airfoil/profile_command.h"
#include "core/steuerelemente.h"
#include "naca_datei.h"
#include "support/memory_form.h"

namespace {

// Built once on first use, so generating the text stays outside every timing loop: Naca2412(5000)
// gives 5001 upper-side points plus 4999 lower-side points, 10 000 in all.
const std::string& ZehntausendPunkte() {
  static const std::string text = tarolin::bench::Naca2412(5000);
  return text;
}

void BM_LesenUndRechnen10000(benchmark::State& state) {
  const std::string& bytes = ZehntausendPunkte();
  for (auto _ : state) {
    // A fresh ProfilDaten each pass, so no points from the previous read carry over.
    tarolin::ProfilDaten daten;
    if (tarolin::ProfilDateiLesen("naca2412.dat", bytes, daten).fehler) {
      state.SkipWithError("file refused");
    }
    benchmark::DoNotOptimize(tarolin::Momentenbeiwert(daten));
    benchmark::DoNotOptimize(tarolin::Nullauftriebswinkel(daten));
    // 9999 is the index of the last of the 10 000 points.
    if (daten.LetzterPunkt != 9999) state.SkipWithError("wrong point count");
  }
}
BENCHMARK(BM_LesenUndRechnen10000)->Unit(benchmark::kMillisecond);

void BM_Profildatei10000(benchmark::State& state) {
  char pfad[] = "/tmp/tarolin-bench-XXXXXX.dat";
  // The suffix length 4 keeps ".dat" at the end while the six X are replaced.
  const int fd = ::mkstemps(pfad, 4);
  const std::string& bytes = ZehntausendPunkte();
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    state.SkipWithError("cannot write the benchmark file");
    return;
  }
  ::close(fd);
  tarolin::MemoryForm form;
  for (auto _ : state) {
    // One file choice is queued per pass, so every press has an answer waiting.
    form.dialoge.antworten.push_back(tarolin::DateiWahl{pfad, 2});
    tarolin::Button2MouseDown(form);
  }
  if (form.Text(tarolin::kMomentenbeiwert).empty()) state.SkipWithError("no cm0 written");
  ::unlink(pfad);
}
BENCHMARK(BM_Profildatei10000)->Unit(benchmark::kMillisecond);

}  // namespace
