// Reading and computing a 10 000-point airfoil: from the bytes alone, and as the whole
// "Profildatei" command on a file (open, read, Edit4..Edit6). Target: under 5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "airfoil/profile.h"
#include "airfoil/profile_command.h"
#include "core/steuerelemente.h"
#include "support/memory_form.h"

namespace {

// NACA 2412 in percent of chord with cosine spacing: 2 × `jeSeite` points from the trailing edge
// over the upper side and the nose to the last lower point before the trailing edge; CR LF.
std::string Naca2412(int jeSeite) {
  auto dicke = [](double x) {
    return 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                  0.1015 * x * x * x * x);
  };
  auto woelbung = [](double x) {
    return x < 0.4 ? 0.02 / 0.16 * (0.8 * x - x * x) : 0.02 / 0.36 * (0.2 + 0.8 * x - x * x);
  };
  std::string text = "NACA 2412\r\n";
  char zeile[64];
  auto punkt = [&](double x, double y) {
    std::snprintf(zeile, sizeof zeile, "%.6f %.6f\r\n", 100 * x, 100 * y);
    text += zeile;
  };
  const double pi = std::acos(-1.0);
  for (int k = jeSeite; k >= 0; --k) {
    const double x = 0.5 * (1 - std::cos(pi * k / jeSeite));
    punkt(x, woelbung(x) + dicke(x));
  }
  for (int k = 1; k < jeSeite; ++k) {
    const double x = 0.5 * (1 - std::cos(pi * k / jeSeite));
    punkt(x, woelbung(x) - dicke(x));
  }
  return text;
}

const std::string& ZehntausendPunkte() {
  static const std::string text = Naca2412(5000);
  return text;
}

void BM_LesenUndRechnen10000(benchmark::State& state) {
  const std::string& bytes = ZehntausendPunkte();
  for (auto _ : state) {
    tarolin::ProfilDaten daten;
    tarolin::ProfilLesen("naca2412.dat", bytes, daten);
    benchmark::DoNotOptimize(tarolin::Momentenbeiwert(daten));
    benchmark::DoNotOptimize(tarolin::Nullauftriebswinkel(daten));
    if (daten.LetzterPunkt != 9999) state.SkipWithError("wrong point count");
  }
}
BENCHMARK(BM_LesenUndRechnen10000)->Unit(benchmark::kMillisecond);

void BM_Profildatei10000(benchmark::State& state) {
  char pfad[] = "/tmp/tarolin-bench-XXXXXX.dat";
  const int fd = ::mkstemps(pfad, 4);
  const std::string& bytes = ZehntausendPunkte();
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    state.SkipWithError("cannot write the benchmark file");
    return;
  }
  ::close(fd);
  tarolin::MemoryForm form;
  for (auto _ : state) {
    form.dialoge.antworten.push_back(tarolin::DateiWahl{pfad, 2});
    tarolin::Button2MouseDown(form);
  }
  if (form.Text(tarolin::kMomentenbeiwert).empty()) state.SkipWithError("no cm0 written");
  ::unlink(pfad);
}
BENCHMARK(BM_Profildatei10000)->Unit(benchmark::kMillisecond);

}  // namespace
