// The report page of the worked model with tail: building its placement list, and drawing it
// into a PDF file through QPrinter (one complete job, file written and closed).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/fehlerbericht.h"
#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "report/berichtsseite.h"
#include "report/druckauftrag.h"
#include "support/memory_form.h"
#include "support/modelle.h"

namespace {

struct Modell {
  Modell() {
    tarolin::testing::ZweiTrapezModell(app.form);
    app.form.SetText(tarolin::kModellname, "Testmodell Übermut");
    app.Ausfuehren(tarolin::Button1MouseDown);
  }
  tarolin::MemoryApp app;
};

void BM_Berichtsseite(benchmark::State& state) {
  Modell m;
  for (auto _ : state) {
    auto seite = tarolin::Berichtsseite(m.app.zustand, m.app.form);
    benchmark::DoNotOptimize(seite.data());
  }
}
BENCHMARK(BM_Berichtsseite);

void BM_SeiteAlsPdf(benchmark::State& state) {
  Modell m;
  QTemporaryDir verzeichnis;
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(verzeichnis.filePath("bericht.pdf"));
  for (auto _ : state) tarolin::ErgebnisDrucken1Click(m.app.zustand, m.app.form, drucker);
  const qint64 groesse = QFile(drucker.outputFileName()).size();
  if (groesse <= 0) state.SkipWithError("no PDF written");
  state.counters["pdf_bytes"] = static_cast<double>(groesse);
}
BENCHMARK(BM_SeiteAlsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
