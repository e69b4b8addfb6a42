// The model's lever arm and neutral point by three methods (Schenk, Altenkirch, Russow), on
// the core state and without any text; the surfaces' geometry comes first (core/geometrie.h).
#pragma once

#include "core/zahlen.h"
#include "core/zustand.h"

namespace tarolin {

void HebelarmBerechnen(Zustand& z);
void Schenk(Zustand& z);
void Altenkirch(Zustand& z);
void Russow(Zustand& z);

// Downwash factor of Schenk's method as a function of lever arm / half span.
Real AbwindBeiwert(float hebelVerh);

}  // namespace tarolin
