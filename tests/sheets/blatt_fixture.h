// The sheets' test models and a printer that writes PDF files into a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "core/rechenlauf.h"
#include "core/steuerelemente.h"
#include "pdf_pruefung.h"
#include "sheets/datenblatt_daten.h"
#include "support/memory_form.h"
#include "support/modelle.h"
#include "view/wirbelgitter_eingabe.h"

namespace tarolin::testing {

// The run of a model typed by `eingeben`, with the lattice for it.
template <typename Eingabe>
DatenblattDaten BlattDaten(Eingabe eingeben, const char* name) {
  MemoryApp app;
  eingeben(app.form);
  app.form.SetText(kModellname, name);
  app.Ausfuehren(Button1MouseDown);
  DatenblattDaten d;
  d.modellname = name;
  d.datum = "17.12.2026";
  d.stand = app.zustand.grundriss;
  if (d.stand.letzter) d.wirbelgitter = Wirbelgitter(WirbelgitterEingabe(*d.stand.letzter, 0));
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
