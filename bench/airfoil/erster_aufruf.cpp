// The first "Profildatei" after the program starts, against the later ones: one fresh process
// reads a 10 000-point file through the whole command (open, read, Edit4..Edit6) once, then
// `wiederholungen` more times, and prints the first time and the median of the others in ms.
// bench/airfoil/erster_aufruf.sh runs it as many fresh processes and takes the medians.
//   erster_aufruf --schreiben <pfad>       writes the 10 000-point file
//   erster_aufruf <pfad> [wiederholungen]  prints the wall and CPU times, first and later
#include <time.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "airfoil/profile_command.h"
#include "naca_datei.h"
#include "support/memory_form.h"

namespace {

// CPU time of this thread: on a machine shared with other work, wall time measures the others.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Zeit {
  double wand;
  double cpu;
};

Zeit Lauf(const std::string& pfad) {
  tarolin::MemoryForm form;
  form.dialoge.antworten.push_back(tarolin::DateiWahl{pfad, 2});
  const double cpuStart = CpuMs();
  const auto start = std::chrono::steady_clock::now();
  tarolin::Button2MouseDown(form);
  const auto ende = std::chrono::steady_clock::now();
  const double cpuEnde = CpuMs();
  if (form.Text("Edit5").empty() ||
      !form.dialoge.Texte(tarolin::RecordingDialogs::Art::Fehler).empty()) {
    std::fprintf(stderr, "Profildatei hat keine Werte geschrieben\n");
    std::exit(1);
  }
  return {std::chrono::duration<double, std::milli>(ende - start).count(), cpuEnde - cpuStart};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--schreiben") {
    std::ofstream(argv[2], std::ios::binary) << tarolin::bench::Naca2412(5000);
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "erster_aufruf <pfad> [wiederholungen] | --schreiben <pfad>\n");
    return 2;
  }
  // As in the program: the application object exists before the first command.
  QCoreApplication app(argc, argv);
  const std::string pfad = argv[1];
  const int wiederholungen = argc > 2 ? std::atoi(argv[2]) : 20;
  const Zeit erster = Lauf(pfad);
  std::vector<double> wand, cpu;
  for (int i = 0; i < wiederholungen; ++i) {
    const Zeit z = Lauf(pfad);
    wand.push_back(z.wand);
    cpu.push_back(z.cpu);
  }
  auto median = [](std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  std::printf("erster %.3f spaeter %.3f erster_cpu %.3f spaeter_cpu %.3f\n", erster.wand,
              median(wand), erster.cpu, median(cpu));
  return 0;
}
