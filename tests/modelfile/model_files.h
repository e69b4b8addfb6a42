// Shared by the model file tests: the byte fixtures in tests/data/modelfile, the texts of the
// full model "voll.dam"; the temporary folder comes from the test support.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "modelfile/modell_datei.h"
#include "support/temp_ordner.h"
#include "support/testdaten.h"

namespace tarolin::testing {

// Every line of voll.dam differs; counts 4 and 2, so loading it empties no row.
inline const ModellTexte kVoll = {"Möwe € Ärger ß",
                                  "4",
                                  "2400",
                                  "1900",
                                  "1400",
                                  "800",
                                  "250",
                                  "120",
                                  "230",
                                  "210",
                                  "180",
                                  "0",
                                  "75",
                                  "8",
                                  "22",
                                  "41",
                                  "2",
                                  "600",
                                  "300",
                                  "150",
                                  "95",
                                  "130",
                                  "0",
                                  "30",
                                  "12",
                                  "900",
                                  "Clark Y „geändert“",
                                  "-0.05",
                                  "-2.3"};

inline std::string Fixture(const std::string& name) {
  return Testdaten("modelfile/" + name);
}

// The bytes of a model file with these texts (no characters outside ASCII and Windows-1252).
inline std::string DateiAus(const ModellTexte& texte) {
  const QByteArray b = ModellBytes(texte);
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace tarolin::testing
