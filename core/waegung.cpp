/*
 * Turns weighing readings into a measured mass and centre of gravity, places a centre of gravity
 * against the recommended range, and works out static margin and ballast. Each stored result
 * passes through Ablegen, so a value beyond the float range becomes a Fehler naming that quantity.
 * The Schwerpunktmessung from Auswerten is the input of BallastFuer. Stabilitaetsmass takes its
 * neutral point from EmpfehlungVon of the run's Grundriss. LageText turns what LageGegen returns
 * into the window's wording.
 */
#include "core/waegung.h"

#include "core/empfehlung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/stabilitaetsmass.h"
#include "core/texte.h"

namespace tarolin {

namespace {

// Stores a value as a float; a value beyond the float range (or not finite) is the user's
// "too large" rather than a floating-point fault, and names what it was.
float Ablegen(Real wert, const char* was) {
  // Speichern throws a generic overflow Fehler; catching it here lets the message name the
  // quantity instead.
  try {
    return Speichern(wert);
  } catch (const Fehler&) {
    throw Fehler(Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1: die Zahl ist zu groß."), {was}));
  }
}

}  // namespace

Schwerpunktmessung Auswerten(const Waegung& w) {
  const float x1 = Ablegen(w.auflageVorn, QT_TRANSLATE_NOOP("Tarolin", "Auflage vorn"));
  const float x2 = Ablegen(w.auflageHinten, QT_TRANSLATE_NOOP("Tarolin", "Auflage hinten"));
  const float m1 = Ablegen(w.waageVorn, QT_TRANSLATE_NOOP("Tarolin", "Waage vorn"));
  const float m2 = Ablegen(w.waageHinten, QT_TRANSLATE_NOOP("Tarolin", "Waage hinten"));
  if (m1 < 0)
    throw Fehler(QT_TRANSLATE_NOOP(
        "Tarolin", "Waage vorn zeigt weniger als 0 g an: bitte die Anzeige prüfen."));
  if (m2 < 0)
    throw Fehler(QT_TRANSLATE_NOOP(
        "Tarolin", "Waage hinten zeigt weniger als 0 g an: bitte die Anzeige prüfen."));
  // The comparison uses the float-rounded positions, so two inputs that round to the same float
  // are also rejected.
  if (x1 == x2)
    throw Fehler(QT_TRANSLATE_NOOP(
        "Tarolin",
        "Auflage vorn und Auflage hinten liegen an derselben Stelle: so lässt sich der "
        "Schwerpunkt nicht bestimmen."));
  Schwerpunktmessung m;
  // Example: 300 g at 50 mm and 100 g at 250 mm give a mass of 400 g and a centre of gravity of
  // (15000 + 25000) / 400 = 100 mm.
  m.masse = Ablegen(Real{m1} + m2, QT_TRANSLATE_NOOP("Tarolin", "Gesamtmasse"));
  // The negated test also rejects both scales reading 0.
  if (!(m.masse > 0))
    throw Fehler(QT_TRANSLATE_NOOP("Tarolin", "Die Gesamtmasse muss größer als 0 g sein."));
  // Both readings are at least 0, so the centre of gravity lies between the supports.
  m.schwerpunkt = Ablegen(Div(Real{m1} * x1 + Real{m2} * x2, m.masse),
                          QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt"));
  return m;
}

LageZumBereich LageGegen(Real schwerpunkt, const SchwerpunktBereich& bereich) {
  // A run with a negative mean chord turns the range round: take its ends as they lie.
  const Real anfang = std::min(bereich.vorn, bereich.hinten);
  const Real ende = std::max(bereich.vorn, bereich.hinten);
  // Example: with a range of 80 to 120 mm, a centre of gravity at 70 gives Davor with distance 10.
  if (schwerpunkt < anfang) return {Bereichslage::Davor, anfang - schwerpunkt};
  if (schwerpunkt > ende) return {Bereichslage::Dahinter, schwerpunkt - ende};
  return {Bereichslage::Innerhalb, 0};
}

Real Stabilitaetsmass(Real schwerpunkt, const Grundriss& g) {
  // Checked before the neutral-point lookup, so a zero chord never reaches the division.
  if (g.mittlTiefeF == 0)
    throw Fehler(QT_TRANSLATE_NOOP(
        "Tarolin", "Die mittlere Flügeltiefe des letzten Laufs ist 0: kein Stabilitätsmaß."));
  const std::optional<SchwerpunktBereich> bereich = EmpfehlungVon(g).bereich;
  if (!bereich)
    throw Fehler(QT_TRANSLATE_NOOP(
        "Tarolin", "Für diese Ente kennt das Programm keinen Neutralpunkt: kein Stabilitätsmaß."));
  const Real mass = Stabilitaetsmass(bereich->neutralpunkt, schwerpunkt, g.mittlTiefeF);
  // The result is not stored as a float, so Ablegen does not apply, and this finite check stands
  // in for it.
  if (!std::isfinite(static_cast<double>(mass)))
    throw Fehler(QT_TRANSLATE_NOOP("Tarolin", "Stabilitätsmaß: die Zahl ist zu groß."));
  return mass;
}

Real BereichsMitte(const SchwerpunktBereich& bereich) {
  return (bereich.vorn + bereich.hinten) / 2;
}

Ballast BallastFuer(const Schwerpunktmessung& messung, Real ziel, Real ort) {
  const float xz = Ablegen(ziel, QT_TRANSLATE_NOOP("Tarolin", "Zielschwerpunkt"));
  const float xb = Ablegen(ort, QT_TRANSLATE_NOOP("Tarolin", "Ballastort"));
  if (!(messung.masse > 0))
    throw Fehler(QT_TRANSLATE_NOOP("Tarolin", "Die Gesamtmasse muss größer als 0 g sein."));
  if (xz == xb)
    throw Fehler(QT_TRANSLATE_NOOP(
        "Tarolin",
        "Zielschwerpunkt und Ballastort sind gleich: der Ballast muss weiter vom Schwerpunkt "
        "entfernt liegen als das Ziel."));
  const Real weg = Real{xz} - messung.schwerpunkt;  // how far the CG must move, + backwards
  const Real hebel = Real{xb} - xz;                 // ballast beyond the target, same sign
  Ballast b;
  b.ort = xb;
  // This return comes before the side check, so any ballast position other than the target is
  // accepted here; the ballast mass stays 0.
  if (weg == 0) {
    b.neueMasse = messung.masse;
    return b;
  }
  // Example: centre of gravity 100 mm, target 110 mm, ballast at 200 mm. Then weg is 10 and hebel
  // is 90, so mb = 400 × 10 / 90 ≈ 44.4 g.
  if ((weg > 0) != (hebel > 0))
    throw Fehler(
        weg > 0
            ? QT_TRANSLATE_NOOP("Tarolin",
                                "Der Ballastort muss hinter dem Zielschwerpunkt liegen: Ballast an "
                                "dieser Stelle bringt den Schwerpunkt nicht dorthin.")
            : QT_TRANSLATE_NOOP("Tarolin",
                                "Der Ballastort muss vor dem Zielschwerpunkt liegen (die Nase ist "
                                "negativ): Ballast an dieser Stelle bringt den Schwerpunkt nicht "
                                "dorthin."));
  // hebel is non-zero because xz != xb, and it has the same sign as weg, so the mass is positive.
  b.masse = Ablegen(Div(messung.masse * weg, hebel), QT_TRANSLATE_NOOP("Tarolin", "Ballastmasse"));
  b.neueMasse =
      Ablegen(Real{messung.masse} + b.masse, QT_TRANSLATE_NOOP("Tarolin", "Neue Gesamtmasse"));
  return b;
}

std::string LageText(const LageZumBereich& l) {
  switch (l.lage) {
    case Bereichslage::Davor:
      // With a width of 0 there is no padding, and the distance has one decimal, as in "12.0".
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 mm vor dem Bereich (kopflastig)"),
                       {FormatFixed(l.abstand, 0, 1)});
    case Bereichslage::Dahinter:
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 mm hinter dem Bereich (schwanzlastig)"),
                       {FormatFixed(l.abstand, 0, 1)});
    case Bereichslage::Innerhalb:
      break;
  }
  // Innerhalb reaches this line through the break.
  return QT_TRANSLATE_NOOP("Tarolin", "im Bereich");
}

}  // namespace tarolin
