// Reading and writing the full model (voll.dam): bytes to texts, texts to bytes, and the whole
// "Öffnen" and "Speichern" with the file system.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "modelfile/modell_datei.h"
#include "modelfile/modell_dateien.h"
#include "support/memory_form.h"
#include "support/testdaten.h"

namespace {

std::string Voll() {
  std::ifstream f(tarolin::testing::Testdaten("modelfile/voll.dam"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void BM_Lesen(benchmark::State& state) {
  const std::string bytes = Voll();
  for (auto _ : state) benchmark::DoNotOptimize(tarolin::ModellLesen(bytes));
}
BENCHMARK(BM_Lesen);

// One line of 1 MiB: the reader's cost per byte.
void BM_LesenLangeZeile(benchmark::State& state) {
  const std::string bytes(1 << 20, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(tarolin::ModellLesen(bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LesenLangeZeile);

void BM_Schreiben(benchmark::State& state) {
  const auto texte = *tarolin::ModellLesen(Voll());
  for (auto _ : state) benchmark::DoNotOptimize(tarolin::ModellBytes(texte));
}
BENCHMARK(BM_Schreiben);

// Open and save through the commands, with the extras file: includes the fsync of every save.
void BM_OeffnenUndSpeichern(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string pfad = (dir.path() + "/m.dam").toStdString();
  std::ofstream(pfad, std::ios::binary) << Voll();
  tarolin::MemoryForm form;
  tarolin::ModellDateien dateien;
  tarolin::ModellZusatz zusatz;
  for (auto _ : state) {
    form.dialoge.antworten.push_back(tarolin::DateiWahl{pfad, 1});
    dateien.ffnen1Click(form, zusatz);
    dateien.Speichern1Click(form, zusatz);
  }
  form.dialoge.eintraege.clear();
}
BENCHMARK(BM_OeffnenUndSpeichern)->Unit(benchmark::kMicrosecond);

}  // namespace
