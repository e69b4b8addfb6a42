// The sheets' test models and a printer that writes PDF files into a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "lauf/lauf_stand.h"
#include "pdf_pruefung.h"
#include "sheets/datenblatt_daten.h"
#include "support/memory_form.h"
#include "support/modelle.h"

namespace tarolin::testing {

// The run of a model typed by `eingeben`, published as the main window publishes it, with the
// lattice the published run computes for it.
template <typename Eingabe>
DatenblattDaten BlattDaten(Eingabe eingeben, const char* name) {
  MemoryApp app;
  eingeben(app.form);
  app.form.SetText(kModellname, name);
  app.Ausfuehren(Button1MouseDown);
  DatenblattDaten d;
  d.modellname = name;
  d.datum = "17.12.2026";
  LaufStand lauf;
  lauf.Veroeffentlichen(app.zustand.grundriss);
  d.stand = lauf.Stand();
  d.wirbelgitter = lauf.Wirbelgitter();
  return d;
}

inline DatenblattDaten ArbeitsModell() {
  return BlattDaten([](MemoryForm& f) { ZweiTrapezModell(f); }, "Testmodell Übermut");
}
inline DatenblattDaten Nurfluegel() {
  return BlattDaten([](MemoryForm& f) { TrapezNurfluegel(f); }, "Brettchen");
}
// A flying wing with every section of the data sheet: weighing, ballast, twist and trim.
inline DatenblattDaten VollerNurfluegel() {
  DatenblattDaten d = Nurfluegel();
  d.waegung = AuswiegeErgebnis{Schwerpunktmessung{550, 57.3f}, Ballast{-60, 152.5f, 702.5f},
                               Waegung{-20, 150, 300, 250}, 35.0L};
  NurfluegelBlatt n;
  n.auftriebsbeiwert = 0.4;
  n.stabilitaetsmass = 6;
  n.cm0Innen = -0.012;
  n.a0Innen = -1.1;
  n.schraenkungWirbelgitter = -2.345;
  n.pankninHinweis =
      "der Flügel hat mehrere Trapeze: gerechnet für das gerade Ersatztrapez aus Wurzel- und "
      "Endrippe";
  n.anstellwinkelWurzel = 4.5;
  n.schwerpunkt = 38.2;
  for (int i = 1; i <= 12; ++i) n.trimm.push_back({i / 10.0, 44 - 0.5 * i, 2.0 + 0.5 * i});
  d.nurfluegel = n;
  return d;
}

class BlattTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setOutputFileName(Pfad());
  }
  QString Pfad() const { return ordner.filePath("blatt.pdf"); }
  // The printable area's top-left corner on the page, mm.
  QPointF Ursprung() const {
    return drucker.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
  }

  QTemporaryDir ordner;
  QPrinter drucker{QPrinter::HighResolution};
  RecordingDialogs dialoge;
};

}  // namespace tarolin::testing
