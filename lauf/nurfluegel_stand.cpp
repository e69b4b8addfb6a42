/*
 * Builds the flying-wing input from the planform's lattice stations, the root airfoil and the
 * extras, then runs the lattice solver and Panknin's method on that one input and keeps all three
 * together.
 */
#include "lauf/nurfluegel_stand.h"

#include "lauf/wirbelgitter_eingabe.h"

namespace tarolin {

NurfluegelEingabe NurfluegelModell(const Grundriss& g, const ModellZusatz& z,
                                   const Profilwerte& wurzel) {
  NurfluegelEingabe e;
  e.fluegel = WirbelgitterEingabe(g, {}).fluegel;
  e.innen = wurzel;
  e.aussen = {z.cm0Aussen, z.a0Aussen};
  e.auftriebsbeiwert = z.auftriebsbeiwert;
  e.stabilitaetsmass = z.stabilitaetsmass;
  // Only stations present in both lists get a twist, and station 0 gets 0 whatever the extras
  // hold.
  for (std::size_t i = 0; i < e.fluegel.stationen.size() && i < z.schraenkung.size(); ++i)
    e.schraenkung.push_back(i == 0 ? 0.0 : z.schraenkung[i]);
  return e;
}

NurfluegelStand NurfluegelRechnen(const Grundriss& g, const ModellZusatz& z,
                                  const Profilwerte& wurzel) {
  NurfluegelStand s;
  s.eingabe = NurfluegelModell(g, z, wurzel);
  s.ergebnis = Nurfluegel(s.eingabe);
  s.panknin = Panknin(s.eingabe);
  return s;
}

}  // namespace tarolin
