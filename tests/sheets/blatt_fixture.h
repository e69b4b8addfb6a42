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
