// Painting the two views at the window's size: what one repaint costs after "Rechnen" or a
// resize, a whole PNG export at twice the pixel density, and the worst inputs found so far,
// each of which must paint in under 50 ms. Opening the window "Grundriss und Profil" on the
// worked model (made, the run published with its lattice, shown and painted once), and each
// of those steps alone: target under 100 ms. A key in the lattice panel to the new band painted:
// under 100 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <random>
#include <string>

#include "core/rechenlauf.h"
#include "fuzz/fuzz_zeichnung_eingabe.h"
#include "lauf/lauf_stand.h"
#include "lauf/wirbelgitter_eingabe.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "support/testdaten.h"
#include "view/ansicht_fenster.h"
#include "view/bild_datei.h"
#include "view/profil_szene.h"
#include "view/wirbelgitter_tafel.h"
#include "view/zeichnung.h"

namespace {

tarolin::GrundrissStand Modell() {
  tarolin::MemoryApp app;
  tarolin::testing::ZweiTrapezModell(app.form);
  tarolin::Button1MouseDown(app.zustand, app.form);
  return app.zustand.grundriss;
}

// A symmetric airfoil of `punkte` points with ten camber stations; 61 is a typical file.
tarolin::ProfilDaten Profil(int punkte = 61) {
  tarolin::ProfilDaten b;
  b.name = "bench.dat";
  for (int i = 0; i < punkte; ++i) {
    const double t = i / (punkte - 1.0) * 2 * std::numbers::pi;
    b.ProfilX.push_back(static_cast<float>(50 * (1 + std::cos(t))));
    b.ProfilY.push_back(static_cast<float>(6 * std::sin(t)));
  }
  b.LetzterPunkt = punkte - 1;
  b.NasenIndex = punkte / 2;
  int zeile = 6;
  for (float x : {98.3f, 93.3f, 85.36f, 75.f, 62.94f, 37.06f, 25.f, 14.65f, 6.7f, 1.7f})
    b.stuetzwerte.push_back({zeile++, x, 3, -3, 0});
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
  const std::optional<tarolin::ProfilDaten> profil = Profil();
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

// What a new planform or a new tail height costs the lattice panel: both lattices, the
// extrapolation and the panel's text; then one repaint of the top view with the lattice's marks.
void BM_WirbelgitterNeuerGrundriss(benchmark::State& state) {
  const auto stand = Modell();
  for (auto _ : state) {
    const auto e = tarolin::Wirbelgitter(tarolin::WirbelgitterEingabe(*stand.letzter, {}));
    benchmark::DoNotOptimize(tarolin::WirbelgitterZeilen(*stand.letzter, e));
  }
}
BENCHMARK(BM_WirbelgitterNeuerGrundriss)->Unit(benchmark::kMillisecond);

void BM_GrundrissMitWirbelgitterZeichnen(benchmark::State& state) {
  const auto stand = Modell();
  const auto marke = tarolin::WirbelgitterMarkeVon(
      *stand.letzter, tarolin::Wirbelgitter(tarolin::WirbelgitterEingabe(*stand.letzter, {})));
  QImage bild(940, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&bild);
    tarolin::ZeichneGrundriss(p, QRectF(0, 0, 940, 600), stand, {}, marke);
  }
}
BENCHMARK(BM_GrundrissMitWirbelgitterZeichnen)->Unit(benchmark::kMillisecond);

// The click on "Grundriss und Profil" to the painted window, offscreen, by step: `Schritte`
// 0 = all of it, 1 = making the window, 2 = publishing the run (the lattice), 3 = showing and
// the first paint of the top view (with the lattice's panel).
void BM_AnsichtFensterOeffnen(benchmark::State& state) {
  const auto stand = Modell();
  tarolin::RecordingDialogs dialoge;
  QWidget haupt;
  haupt.resize(1013, 600);
  const auto schritt = state.range(0);
  static const char* namen[] = {"all: made, published, shown, painted", "made",
                                "published (lattice)", "shown and painted"};
  state.SetLabel(namen[schritt]);
  for (auto _ : state) {
    if (schritt != 0) state.PauseTiming();
    tarolin::LaufStand lauf;
    if (schritt == 1) state.ResumeTiming();
    auto fenster = std::make_unique<tarolin::AnsichtFenster>(dialoge, lauf, &haupt);
    if (schritt == 1) state.PauseTiming();
    if (schritt == 2) state.ResumeTiming();
    lauf.Veroeffentlichen(stand);
    if (schritt == 2) state.PauseTiming();
    if (schritt == 3) state.ResumeTiming();
    fenster->Zeigen();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(fenster->grab());
    if (schritt == 3) state.PauseTiming();
    fenster.reset();
    if (schritt != 0) state.ResumeTiming();
  }
}
BENCHMARK(BM_AnsichtFensterOeffnen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A key in the lattice panel to the panel and the top view painted with the new band, on the
// worked model in the shown window: 0 = a new efficiency bound (the band on the lattice already
// solved), 1 = a new tail height (the lattice solved anew, then its band). Target under 100 ms.
void BM_BandNachEingabe(benchmark::State& state) {
  const auto stand = Modell();
  tarolin::RecordingDialogs dialoge;
  QWidget haupt;
  haupt.resize(1013, 600);
  tarolin::LaufStand lauf;
  tarolin::AnsichtFenster fenster(dialoge, lauf, &haupt);
  lauf.Veroeffentlichen(stand);
  fenster.Zeigen();
  QCoreApplication::processEvents();
  const bool hoehe = state.range(0) == 1;
  state.SetLabel(hoehe ? "tail height: lattice and band" : "efficiency bound: band");
  auto* feld = fenster.findChild<QLineEdit*>(hoehe ? "Leitwerkshoehe" : "EtaUntergrenze");
  auto* tafel = fenster.findChild<QWidget*>("Wirbelgitter");
  if (!feld || !tafel) state.SkipWithError("no field");
  const char* werte[2][2] = {{"0.7", "0.85"}, {"20", "0"}};
  int i = 0;
  for (auto _ : state) {
    feld->setText(werte[hoehe][i++ % 2]);  // as a key would: textChanged
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(fenster.grab());
  }
  if (!lauf.Empfohlen() || !lauf.Empfohlen()->band.Ok()) state.SkipWithError("no band");
}
BENCHMARK(BM_BandNachEingabe)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The worst inputs found: each painted into both views at the window's size.
tarolin::testing::ZeichnungEingabe Schlimm(int fall) {
  tarolin::testing::ZeichnungEingabe e;
  e.stand = Modell();
  e.profil = Profil();
  auto& d = e.profil;
  const auto punkte = [&d](int n, auto punkt) {
    d.ProfilX.clear();
    d.ProfilY.clear();
    for (int i = 0; i < n; ++i) {
      const auto [x, y] = punkt(i);
      d.ProfilX.push_back(x);
      d.ProfilY.push_back(y);
    }
    d.LetzterPunkt = n - 1;
  };
  switch (fall) {
    case 0: {  // the fuzz finding that took 10.6 s, decoded as the fuzz target does
      QFile datei(QString::fromStdString(
          tarolin::testing::Testdaten("fuzz_zeichnung/drawing-timeout-profile.bin")));
      if (!datei.open(QIODevice::ReadOnly)) std::abort();
      const QByteArray b = datei.readAll();
      e = tarolin::testing::EingabeAus(reinterpret_cast<const std::uint8_t*>(b.data()),
                                       static_cast<std::size_t>(b.size()));
      break;
    }
    case 1: {  // the points of hang.dat as the first reading of airfoil files took them
      d = {};
      punkte(250, [](int i) {
        return i % 2 ? std::pair{-3.7e-27f, -1.9e15f} : std::pair{-1.9e15f, -3.7e-27f};
      });
      break;
    }
    case 2: {  // the reader's limit of points, scattered over the whole float range
      std::mt19937 zufall(13);
      std::uniform_real_distribution<float> exponent(-38, 38);
      punkte(tarolin::kHoechstePunktzahl, [&](int i) {
        return std::pair{(i % 2 ? -1 : 1) * std::pow(10.0f, exponent(zufall)),
                         (i % 3 ? -1 : 1) * std::pow(10.0f, exponent(zufall))};
      });
      break;
    }
    case 3:  // the reader's limit of points along a real airfoil
      d = Profil(tarolin::kHoechstePunktzahl);
      break;
    case 4: {  // the reader's limit of points, each line crossing the whole drawing
      const float r = static_cast<float>(tarolin::kHoechsteKoordinate);
      punkte(tarolin::kHoechstePunktzahl, [&](int i) {
        return std::pair{i % 2 ? -r : r, (i / 2) % 2 ? -r : r};
      });
      break;
    }
    case 5: {  // random points within the airfoil limits: a scribble over the drawing
      std::mt19937 zufall(5);
      std::uniform_real_distribution<float> wert(0, 100);
      punkte(tarolin::kHoechstePunktzahl, [&](int) {
        return std::pair{wert(zufall), wert(zufall) - 50};
      });
      break;
    }
    case 7: {  // just within the contour length limit, as a wiggle of a pixel: many short lines
      const int n = 3050;  // 434 of the 440 units allowed
      punkte(n, [&](int i) { return std::pair{100.0f * i / (n - 1), i % 2 ? 0.07f : -0.07f}; });
      break;
    }
    case 6: {  // a planform with the largest and smallest floats
      tarolin::Grundriss g;
      g.mitLeitwerk = true;
      for (tarolin::Flaeche* f : {&g.fluegel, &g.leitwerk}) {
        f->anzahl = 4;
        f->spannweite = {0, 1e-38f, 3.4e38f, 1e-30f, 3.4e38f};
        f->tiefe = {3.4e38f, -3.4e38f, 1e-45f, 3.4e38f, 1};
        f->pfeilung = {0, -3.4e38f, 3.4e38f, -1e-38f, 3.4e38f};
      }
      g.abstand = 3.4e38f;
      g.mittlTiefeF = g.mittlTiefeHLW = 1e-45f;
      g.npF = g.npHLW = g.npSchenk = g.npAltenkirch = g.npRussow = -3.4e38f;
      e.stand = {g, true};
      break;
    }
  }
  return e;
}

void BM_SchlimmsteEingaben(benchmark::State& state) {
  static const char* namen[] = {"fuzz finding drawing-timeout-profile.bin",
                                "hang.dat",
                                "100000 points over the float range",
                                "100000 points along an airfoil",
                                "100000 points zigzag across the drawing",
                                "100000 random points inside the chord",
                                "planform of extreme floats",
                                "wiggle just within the length limit"};
  const auto eingabe = Schlimm(static_cast<int>(state.range(0)));
  state.SetLabel(namen[state.range(0)]);
  QImage bild(940, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&bild);
    tarolin::ZeichneGrundriss(p, QRectF(0, 0, 940, 600), eingabe.stand);
    tarolin::ZeichneProfil(p, QRectF(0, 0, 940, 600), eingabe.profil);
  }
}
BENCHMARK(BM_SchlimmsteEingaben)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
