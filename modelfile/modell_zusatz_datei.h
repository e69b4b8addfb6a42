// The model extras file beside the model file: `name.dam` -> `name.tarolin.json`, holding the
// inputs of ModellZusatz (core/modell_zusatz.h) as UTF-8 JSON that a person can read:
//   {
//       "format": 1,
//       "leitwerksHoehe": 19.5
//   }
// One object with the format number and one member per field, named as the struct's member.
// A field missing from the file keeps its default (files written before the field existed); a
// member this program does not know is passed over (a later program's field). The fields are
// read one by one: a field (or an element of a list) of the wrong kind or beyond its limits
// (core/modell_zusatz.h) gets its default and is named, every other keeps its value. Only a
// file that is no JSON object or has another format number is unusable as a whole. The .dam
// file itself never changes for any of this.
#pragma once

#include <QByteArray>
#include <string>
#include <string_view>
#include <vector>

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

// Empty when every value of `zusatz` may be written (finite, within its limits); otherwise the
// sentence of the first that may not, as the windows say it.
std::string ZusatzWertePruefen(const ModellZusatz& zusatz);

// The file's bytes, fields in the order of the field table, ending in a line feed. Throws
// Fehler with ZusatzWertePruefen's sentence for a value that may not be written.
QByteArray ZusatzBytes(const ModellZusatz& zusatz);

struct ZusatzGelesen {
  ModellZusatz zusatz;  // the defaults when `problem` is not empty
  std::string problem;  // empty, or German words naming why the whole file is unusable
                        // (no final point)
  // The fields that got their default instead of the file's value, each as "„name“: " and the
  // sentence saying why (with its final point).
  std::vector<std::string> verworfen;
  bool Vollstaendig() const { return problem.empty() && verworfen.empty(); }
};

// Reads the bytes of an extras file. Never throws for any content.
ZusatzGelesen ZusatzLesen(std::string_view bytes);

// Reads the extras file of the model at `modellPfad`. A missing file gives the defaults and no
// problem; a file that cannot be read gives the file error as its problem.
ZusatzGelesen ZusatzDateiLesen(const std::string& modellPfad);

// Where an extras file that was not read completely is kept before a save replaces it: the
// first free name of "name.tarolin.json.alt", "….alt2" .. "….alt99" (the last is reused).
inline constexpr int kZusatzAltGroessteNummer = 99;
std::string ZusatzAltPfad(const std::string& zusatzPfad);

// The notice shown when an extras file was not read completely: what was dropped and why, and
// where the old file will be kept.
std::string ZusatzMeldung(const std::string& zusatzPfad, const ZusatzGelesen& gelesen);

// Moves the extras file of the model at `modellPfad` (if there is one) to ZusatzAltPfad, so
// that the next write does not replace it. Throws Fehler when it cannot be moved.
void ZusatzAufbewahren(const std::string& modellPfad);

// Writes the extras file of the model at `modellPfad`, all or nothing. Throws Fehler.
void ZusatzSchreiben(const ModellZusatz& zusatz, const std::string& modellPfad);

}  // namespace tarolin
