// The whole "Rechnen" in the real main window (offscreen): the press on the button, the run,
// and every changed cell and label painted again (the window is grabbed, which paints all of
// it). The distance alternates between two values so that every result changes each time.
// Target: under 2 ms per press.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "core/steuerelemente.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

namespace {

enum class Bild { Ganz, Geaendert, Keines };

// Bild::Ganz grabs the whole window (every widget painted); Bild::Geaendert lets the event loop
// paint what the run changed, as on screen; Bild::Keines measures press and run alone.
void Rechnen(benchmark::State& state, Bild bild) {
  tarolin::RecordingDialogs dialoge;
  tarolin::AktuellerDrucker drucker;
  tarolin::MainWindow fenster(dialoge, drucker);
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster)) {
    state.SkipWithError("the window was not shown");
    return;
  }
  tarolin::testing::ZweiTrapezModell(fenster.Formular());
  auto* knopf = fenster.findChild<QPushButton*>(QString::fromLatin1(tarolin::kRechnenKnopf));
  if (knopf == nullptr) {
    state.SkipWithError("no button Rechnen");
    return;
  }
  bool weit = false;
  for (auto _ : state) {
    state.PauseTiming();
    weit = !weit;
    fenster.Formular().SetText(tarolin::kAbstand, weit ? "950" : "900");
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::mousePress(knopf, Qt::LeftButton);
    QTest::mouseRelease(knopf, Qt::LeftButton);
    if (bild == Bild::Ganz) benchmark::DoNotOptimize(fenster.grab());
    if (bild == Bild::Geaendert) QApplication::processEvents();
  }
  if (!dialoge.eintraege.empty()) state.SkipWithError("the run showed a box");
  if (fenster.Formular().Text(tarolin::kNPRussow).empty()) state.SkipWithError("no results shown");
}
void BM_RechnenImFenster(benchmark::State& state) {
  Rechnen(state, Bild::Ganz);
}
void BM_RechnenGeaendertesNeu(benchmark::State& state) {
  Rechnen(state, Bild::Geaendert);
}
void BM_RechnenOhneBild(benchmark::State& state) {
  Rechnen(state, Bild::Keines);
}
BENCHMARK(BM_RechnenImFenster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechnenGeaendertesNeu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechnenOhneBild)->Unit(benchmark::kMillisecond);

}  // namespace
