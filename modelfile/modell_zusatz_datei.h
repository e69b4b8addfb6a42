// The model extras file beside the model file: `name.dam` -> `name.tarolin.json`, holding the
// inputs of ModellZusatz (core/modell_zusatz.h) as UTF-8 JSON that a person can read:
//   {
//       "format": 1,
//       "leitwerksHoehe": 19.5
//   }
// One object with the format number and one member per field, named as the struct's member.
// A field missing from the file keeps its default (files written before the field existed); a
// member this program does not know is passed over (a later program's field). Anything else
// that is not as written here makes the whole file unusable: the reader says why, and the
// model then has the default extras. The .dam file itself never changes for any of this.
#pragma once

#include <QByteArray>
#include <string>
#include <string_view>

#include "core/modell_zusatz.h"

namespace tarolin {

// Raised when the way a field is stored changes incompatibly; a file with another number is
// refused as foreign rather than half understood.
inline constexpr int kZusatzFormat = 1;

// Largest extras file read; a longer one is refused (it cannot be one of ours).
inline constexpr std::size_t kZusatzGroesste = 1 << 20;

// The extras file of a model file: a final ".dam" (in any case) becomes ".tarolin.json";
// another name gets ".tarolin.json" appended, so "a.dam" and "a.bak" never share one.
std::string ZusatzPfad(std::string_view modellPfad);

// The file's bytes, fields in the order of the field table, ending in a line feed.
QByteArray ZusatzBytes(const ModellZusatz& zusatz);

struct ZusatzGelesen {
  ModellZusatz zusatz;  // the defaults when `problem` is not empty
  std::string problem;  // empty, or German words naming what is wrong (no final point)
};

// Reads the bytes of an extras file. Never throws for any content.
ZusatzGelesen ZusatzLesen(std::string_view bytes);

// Reads the extras file of the model at `modellPfad`. A missing file gives the defaults and no
// problem; a file that cannot be read gives the file error as its problem.
ZusatzGelesen ZusatzDateiLesen(const std::string& modellPfad);

// The notice shown when an extras file was not used, from its path and problem.
std::string ZusatzMeldung(const std::string& zusatzPfad, const std::string& problem);

// Writes the extras file of the model at `modellPfad`, all or nothing. Throws Fehler.
void ZusatzSchreiben(const ModellZusatz& zusatz, const std::string& modellPfad);

}  // namespace tarolin
