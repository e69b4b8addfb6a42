// Planforms of the lattice's tests and benchmark, and a model scaled in every length.
#pragma once

#include "aero/wirbelgitter.h"

namespace tarolin::testing {

// The worked model's planform: wing of two trapezoids, one-trapezoid tail 900 mm behind.
inline WirbelgitterModell ZweiTrapezGitter() {
  WirbelgitterModell m;
  m.fluegel = {{{0, 250, 0}, {1200, 230, 10}, {2400, 150, 60}}};
  m.leitwerk = WirbelFlaeche{{{0, 150, 0}, {600, 110, 20}}};
  m.abstand = 900;
  return m;
}

// A glider of four wing and two tail trapezoids, its tail 19 mm above the wing plane: the discrete
// wake of a coarse lattice passes close to the tail, and the lattices do not approach their limit
// evenly (16 x 2, 32 x 4, 64 x 8 and 128 x 8 of the former two-lattice scheme gave 171.592,
// 171.359, 171.420 and 171.434 mm).
inline WirbelgitterModell VierTrapezGitter() {
  WirbelgitterModell m;
  m.fluegel = {{{0, 178.468, 0},
                {1527.778, 159.464, 85.905},
                {1674.653, 159.464, 94.550},
                {1913.732, 152.114, 107.893},
                {2366.024, 145.644, 136.609}}};
  m.leitwerk =
      WirbelFlaeche{{{0, 159.077, 0}, {293.038, 127.155, 35.295}, {581.060, 95.780, 69.986}}};
  m.abstand = 737.851;
  m.leitwerksHoehe = 19;
  return m;
}

// The largest lattice a model of the program can cause: a glider of 3.5 m span, four wing
// trapezoids with dihedral, a tail of two trapezoids 107 mm below the wing plane. Its stations
// split the larger half span into eighths' worth of 1, 1, 2, 2 and 2 strips, and the tail adds 2:
// 10 strips, the fewest a wing and tail can have, and the regular three are not monotone, so the
// finer three are solved, the finest at their limit of 8 x 8 x 10 = 640 unknowns.
inline WirbelgitterModell GroessterProgrammfall() {
  WirbelgitterModell m;
  m.fluegel = {{{0, 331.465363, 0},
                {872, 259.989136, 7.15480804},
                {1744, 234.612823, 14.7457714},
                {2616, 123.006149, 21.6504173},
                {3488, 77.7452469, 29.7771416}}};
  m.vFormFluegel = {4, 8, 1, 3};
  m.leitwerk = WirbelFlaeche{
      {{0, 141.307495, 0}, {436, 113.04599, 18.8268986}, {872, 84.7844925, 63.1605034}}};
  m.abstand = 800;
  m.leitwerksHoehe = -107;
  m.vWinkelLeitwerk = 6;
  return m;
}

// Every length of the model (spans, chords, offsets, the tail's distance and height) times k.
inline WirbelgitterModell Skaliert(WirbelgitterModell m, double k) {
  for (WirbelFlaeche* f : {&m.fluegel, m.leitwerk ? &*m.leitwerk : nullptr}) {
    if (!f) continue;
    for (WirbelStation& s : f->stationen) {
      s.spannweite *= k;
      s.tiefe *= k;
      s.versatz *= k;
    }
  }
  m.abstand *= k;
  m.leitwerksHoehe *= k;
  return m;
}

}  // namespace tarolin::testing
