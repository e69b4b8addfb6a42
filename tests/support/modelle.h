// Models of the worked examples, typed into a form (the in-memory one or the real window).
#pragma once

#include <string>

#include "core/form.h"
#include "core/steuerelemente.h"
#include "support/memory_form.h"

namespace tarolin::testing {

// Wing of two trapezoids and a one-trapezoid tail at 900 mm: the worked model with tail.
inline void ZweiTrapezModell(Form& f) {
  f.SetText(kAnzahlFluegel, "2");
  f.SetText(kAnzahlLeitwerk, "1");
  f.SetText(kAbstand, "900");
  f.SetZelle(kFluegelGitter, 2, 1, "250");
  f.SetZelle(kFluegelGitter, 1, 2, "2400");
  f.SetZelle(kFluegelGitter, 2, 2, "150");
  f.SetZelle(kFluegelGitter, 3, 2, "60");
  f.SetZelle(kFluegelGitter, 1, 3, "1200");
  f.SetZelle(kFluegelGitter, 2, 3, "230");
  f.SetZelle(kFluegelGitter, 3, 3, "10");
  f.SetZelle(kLeitwerkGitter, 2, 1, "150");
  f.SetZelle(kLeitwerkGitter, 1, 2, "600");
  f.SetZelle(kLeitwerkGitter, 2, 2, "110");
  f.SetZelle(kLeitwerkGitter, 3, 2, "20");
}

// One-trapezoid tapered wing (200 to 150 mm chord, 1000 mm span), no tail.
inline void TrapezNurfluegel(Form& f) {
  f.SetText(kAnzahlFluegel, "1");
  f.SetText(kAnzahlLeitwerk, "1");
  f.SetText(kAbstand, "0");
  f.SetZelle(kFluegelGitter, 2, 1, "200");
  f.SetZelle(kFluegelGitter, 1, 2, "1000");
  f.SetZelle(kFluegelGitter, 2, 2, "150");
  f.SetZelle(kFluegelGitter, 3, 2, "0");
}

// A swept flying wing: 3048 mm span, chords 330.2 and 279.4 mm, its quarter-chord line swept
// back 17 degrees (the tip's leading edge 478.6 mm behind the root's).
inline void PfeilNurfluegel(Form& f) {
  f.SetText(kAnzahlFluegel, "1");
  f.SetText(kAnzahlLeitwerk, "1");
  f.SetText(kAbstand, "0");
  f.SetZelle(kFluegelGitter, 2, 1, "330.2");
  f.SetZelle(kFluegelGitter, 1, 2, "3048");
  f.SetZelle(kFluegelGitter, 2, 2, "279.4");
  f.SetZelle(kFluegelGitter, 3, 2, "478.6");
}

// The same for the in-memory form, where a function of that type is wanted.
inline void ZweiTrapezModell(MemoryForm& f) {
  ZweiTrapezModell(static_cast<Form&>(f));
}
inline void TrapezNurfluegel(MemoryForm& f) {
  TrapezNurfluegel(static_cast<Form&>(f));
}

}  // namespace tarolin::testing
