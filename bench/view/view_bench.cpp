// Painting the two views at the window's size: what one repaint costs after "Rechnen" or a
// resize, and a whole PNG export at twice the pixel density.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/rechenlauf.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "view/bild_datei.h"
#include "view/zeichnung.h"

namespace {

tarolin::GrundrissStand Modell() {
  tarolin::MemoryApp app;
  tarolin::testing::ZweiTrapezModell(app.form);
  tarolin::Button1MouseDown(app.zustand, app.form);
  return app.zustand.grundriss;
}

// A 61-point symmetric airfoil with ten camber stations, the size of a typical profile file.
tarolin::ProfilBild Profil() {
  tarolin::ProfilBild b;
  b.name = "bench.dat";
  for (int i = 0; i <= 60; ++i) {
    const double t = i / 60.0 * 2 * std::numbers::pi;
    const float x = static_cast<float>(50 * (1 + std::cos(t)));
    b.punkte.push_back({x, static_cast<float>(6 * std::sin(t))});
  }
  b.nasenIndex = 30;
  for (float x : {98.3f, 93.3f, 85.36f, 75.f, 62.94f, 37.06f, 25.f, 14.65f, 6.7f, 1.7f})
    b.stellen.push_back({x, 3, -3, 0});
  b.cm0 = 0;
  b.a0 = 0;
  return b;
}

void BM_GrundrissZeichnen(benchmark::State& state) {
  const auto stand = Modell();
  QImage bild(940, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&bild);
    tarolin::ZeichneGrundriss(p, QRectF(0, 0, 940, 600), stand);
  }
}
BENCHMARK(BM_GrundrissZeichnen)->Unit(benchmark::kMillisecond);

void BM_ProfilZeichnen(benchmark::State& state) {
  const std::optional<tarolin::ProfilBild> profil = Profil();
  QImage bild(940, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&bild);
    tarolin::ZeichneProfil(p, QRectF(0, 0, 940, 600), profil);
  }
}
BENCHMARK(BM_ProfilZeichnen)->Unit(benchmark::kMillisecond);

void BM_GrundrissAlsPng(benchmark::State& state) {
  const auto stand = Modell();
  QTemporaryDir ordner;
  const std::string pfad = ordner.filePath("grundriss.png").toStdString();
  for (auto _ : state)
    tarolin::BildSchreiben(
        pfad, tarolin::BildFormat::Png, QSizeF(940, 600),
        [&](QPainter& p, const QRectF& r) { tarolin::ZeichneGrundriss(p, r, stand); });
}
BENCHMARK(BM_GrundrissAlsPng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Painting text needs a GUI application; no window is shown, so no display is needed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
