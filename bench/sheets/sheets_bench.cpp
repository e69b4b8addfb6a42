// The two workshop sheets for the worked model, each from the command to a complete PDF file
// (offscreen, printing into a PDF as "In PDF-Datei drucken" does): the data sheet with the
// lattice and a weighing, and the CG template with the NACA 2412 contour. Target: under 150 ms
// each, the first one after start included. The lattice is not part of a click: the published run
// computes it once per run.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "airfoil/profile_command.h"
#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "lauf/lauf_stand.h"
#include "sheets/blatt_druck.h"
#include "sheets/datenblatt.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "support/temp_ordner.h"
#include "support/testdaten.h"

namespace {

tarolin::DatenblattDaten Daten() {
  tarolin::MemoryApp app;
  tarolin::testing::ZweiTrapezModell(app.form);
  app.form.SetText(tarolin::kModellname, "Testmodell Übermut");
  app.Ausfuehren(tarolin::Button1MouseDown);
  tarolin::DatenblattDaten d;
  d.modellname = "Testmodell Übermut";
  d.datum = "17.12.2026";
  tarolin::LaufStand lauf;
  lauf.Veroeffentlichen(app.zustand.grundriss);
  d.stand = lauf.Stand();
  d.wirbelgitter = lauf.Wirbelgitter();
  d.waegung = tarolin::AuswiegeErgebnis{tarolin::Schwerpunktmessung{800, 166.1f},
                                        tarolin::Ballast{-150, 193.8f, 993.8f},
                                        tarolin::Waegung{40, 300, 412, 388}, 110.0L};
  tarolin::ProfilDaten profil;
  tarolin::ProfilDateiLesen(
      "naca2412.dat", tarolin::testing::Bytes(tarolin::testing::Testdaten("airfoil/naca2412.dat")),
      profil);
  d.profil = profil;
  return d;
}

template <typename Befehl>
void AlsPdf(benchmark::State& state, Befehl befehl) {
  const tarolin::DatenblattDaten d = Daten();
  QTemporaryDir verzeichnis;
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(verzeichnis.filePath("blatt.pdf"));
  tarolin::RecordingDialogs dialoge;
  for (auto _ : state) befehl(d, drucker, dialoge);
  const qint64 groesse = QFile(drucker.outputFileName()).size();
  if (groesse <= 0 || !dialoge.eintraege.empty()) state.SkipWithError("no PDF written");
  state.counters["pdf_bytes"] = static_cast<double>(groesse);
}

// The first sheet after start, once: it also loads the font database and the faces it embeds.
void BM_ErstesDatenblatt(benchmark::State& state) {
  AlsPdf(state, tarolin::DatenblattDrucken1Click);
}
BENCHMARK(BM_ErstesDatenblatt)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DatenblattAlsPdf(benchmark::State& state) {
  AlsPdf(state, tarolin::DatenblattDrucken1Click);
}
BENCHMARK(BM_DatenblattAlsPdf)->Unit(benchmark::kMillisecond);

void BM_SchwerpunktschabloneAlsPdf(benchmark::State& state) {
  AlsPdf(state, tarolin::SchwerpunktschabloneDrucken1Click);
}
BENCHMARK(BM_SchwerpunktschabloneAlsPdf)->Unit(benchmark::kMillisecond);

// The page data alone, without painting.
void BM_DatenblattSeite(benchmark::State& state) {
  const tarolin::DatenblattDaten d = Daten();
  for (auto _ : state) {
    auto seite = tarolin::Datenblatt(d, {1900, 2770});
    benchmark::DoNotOptimize(seite.texte.data());
  }
}
BENCHMARK(BM_DatenblattSeite);

}  // namespace
