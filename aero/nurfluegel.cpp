#include "aero/nurfluegel.h"

#include <cmath>
#include <numbers>

#include "aero/panknin.h"
#include "aero/wirbelgitter_loeser.h"
#include "core/texte.h"

namespace tarolin {
namespace {

constexpr double kGrad = std::numbers::pi / 180;

// One load case reduced to what the trim needs: its lift coefficient and its moment coefficient
// about the neutral point (both referred to the wing's area and mean chord).
struct Anteil {
  double auftrieb = 0;
  double moment = 0;
};

// The wing's linear pieces from one lattice. Everything the design needs is a combination of
// these; the angle of attack's own moment about the neutral point is zero by definition.
struct Anteile {
  std::string fehler;
  double mittlTiefe = 0;
  double mittlTiefeVorderkante = 0;
  double neutralpunkt = 0;
  double anstieg = 0;  // per degree
  Anteil profil;       // the zero-lift angles and the sections' own cm0, at zero angle of attack
  Anteil schraenkung;  // the twist as typed
  Anteil linear;       // a twist growing linearly to 1 degree at the tip
};

Anteile AnteileVon(const NurfluegelEingabe& e, int faktor) {
  Anteile a;
  WirbelgitterModell modell;
  modell.fluegel = e.fluegel;
  const WirbelgitterLoeser loeser(modell, modell.gitter, faktor);
  if (!loeser.Ok()) {
    a.fehler = loeser.Fehler();
    return a;
  }
  const auto& streifen = loeser.Streifen();
  const double c = a.mittlTiefe = loeser.MittlTiefe();
  a.mittlTiefeVorderkante = loeser.MittlTiefeVorderkante();
  const double halb = e.fluegel.stationen.back().spannweite / 2;

  const WirbelgitterLast anstieg = loeser.Loesen(kGrad, {}, 0);
  if (!(anstieg.auftriebsbeiwert > 0) || !std::isfinite(anstieg.momentenbeiwert)) {
    a.fehler = QT_TRANSLATE_NOOP("Tarolin", "Das Wirbelgitter gibt diesem Flügel keinen Auftrieb.");
    return a;
  }
  a.anstieg = anstieg.auftriebsbeiwert;
  a.neutralpunkt = -anstieg.momentenbeiwert / anstieg.auftriebsbeiwert * c;

  // A load case's moment moved from x = 0 to the neutral point.
  auto Fall = [&](const std::vector<double>& einfall) {
    const WirbelgitterLast l = loeser.Loesen(0, einfall, 0);
    return Anteil{l.auftriebsbeiwert, l.momentenbeiwert + l.auftriebsbeiwert * a.neutralpunkt / c};
  };
  std::vector<double> nullauftrieb, typisch, linear;
  double schnittmoment = 0;
  for (const WirbelStreifen& s : streifen) {
    const Profilwerte p = ProfilBei(e, s.y);
    nullauftrieb.push_back(-p.a0 * kGrad);
    typisch.push_back(SchraenkungBei(e, s.y) * kGrad);
    linear.push_back(halb > 0 ? s.y / halb * kGrad : 0);
    schnittmoment += p.cm0 * s.tiefe * s.tiefe * s.breite;
  }
  a.profil = Fall(nullauftrieb);
  // Both halves' section moments, referred to the wing's area and mean chord.
  a.profil.moment += 2 * schnittmoment / (loeser.FluegelFlaeche() * c);
  a.schraenkung = Fall(typisch);
  a.linear = Fall(linear);
  return a;
}

}  // namespace

NurfluegelErgebnis Nurfluegel(const NurfluegelEingabe& e) {
  NurfluegelErgebnis r;
  r.fehler = NurfluegelEingabePruefen(e);
  if (!r.Ok()) return r;
  // The solver's refined lattice (strips and chordwise panels doubled): its twist lies within
  // about 0.01 degrees of lattices twice as fine, where the coarse one is off by 0.03.
  const Anteile a = AnteileVon(e, 2);
  if (!a.fehler.empty()) {
    r.fehler = a.fehler;
    return r;
  }
  r.neutralpunkt = a.neutralpunkt;
  r.mittlTiefe = a.mittlTiefe;
  r.mittlTiefeVorderkante = a.mittlTiefeVorderkante;
  r.auftriebsanstieg = a.anstieg;
  const double sigma = e.stabilitaetsmass / 100;
  r.schwerpunkt = a.neutralpunkt - sigma * a.mittlTiefe;

  // Design: profile moment + t * linear moment = CL * margin.
  const double noetig = e.auftriebsbeiwert * sigma - a.profil.moment;
  if (std::abs(noetig) <= kSchraenkungGrenze.groesste * std::abs(a.linear.moment)) {
    const double t = noetig / a.linear.moment;
    r.schraenkung = t;
    r.anstellwinkel = (e.auftriebsbeiwert - a.profil.auftrieb - t * a.linear.auftrieb) / a.anstieg;
  } else if (std::abs(ErsatzFluegelVon(e.fluegel).pfeilung) < kKleinstePankninPfeilung) {
    r.schraenkungHinweis = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Schränkung trimmt diesen Flügel nicht: er ist nicht gepfeilt, also verschiebt "
        "Schränkung seinen Auftrieb nicht in Flugrichtung. Ein ungepfeilter Nurflügel trimmt nur "
        "über das Profil (positives cm0).");
  } else {
    r.schraenkungHinweis = Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Schränkung allein trimmt diesen Flügel nicht: nötig wären mehr als %1. "
                          "Mehr Pfeilung, ein kleineres Stabilitätsmaß oder ein Profil mit "
                          "größerem cm0 helfen."),
        {SchraenkungGrenzeText()});
  }

  r.momentNeutralpunkt = a.profil.moment + a.schraenkung.moment;
  for (int i = 1; i <= kTrimmSpalten; ++i) {
    const double ca = i / 10.0;
    const double s = r.momentNeutralpunkt / ca;
    r.trimmTabelle.push_back({ca, a.neutralpunkt - s * a.mittlTiefe, 100 * s});
  }
  return r;
}

TrimmBeiSchwerpunkt TrimmBei(const NurfluegelErgebnis& r, double schwerpunkt) {
  TrimmBeiSchwerpunkt t;
  if (!r.Ok() || !(r.mittlTiefe > 0) || !std::isfinite(schwerpunkt)) {
    t.hinweis = QT_TRANSLATE_NOOP("Tarolin", "Für diesen Schwerpunkt gibt es keine Trimmung.");
    return t;
  }
  const double sigma = (r.neutralpunkt - schwerpunkt) / r.mittlTiefe;
  t.stabilitaetsmass = 100 * sigma;
  // The wing trims where CL * margin equals its moment about the neutral point.
  if (!(sigma > 0)) {
    t.hinweis = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Mit diesem Schwerpunkt ist der Flügel instabil: er liegt nicht vor dem Neutralpunkt.");
  } else if (!(r.momentNeutralpunkt > 0)) {
    t.hinweis = QT_TRANSLATE_NOOP(
        "Tarolin",
        "Mit dieser Schränkung trimmt der Flügel bei keinem positiven Auftriebsbeiwert: "
        "er braucht mehr Schränkung (Spitze mit der Nase nach unten) oder ein Profil mit "
        "größerem cm0.");
  } else if (r.momentNeutralpunkt > kAuftriebsbeiwertGrenze.groesste * sigma) {
    t.hinweis =
        Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                    "Mit diesem Schwerpunkt trimmt der Flügel erst über einem "
                                    "Auftriebsbeiwert von %1: der Schwerpunkt liegt zu nah am "
                                    "Neutralpunkt."),
                  {GrenzText(kAuftriebsbeiwertGrenze.groesste)});
  } else {
    t.auftriebsbeiwert = r.momentNeutralpunkt / sigma;
  }
  return t;
}

}  // namespace tarolin
