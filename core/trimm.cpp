#include "core/trimm.h"

#include <algorithm>
#include <string>

#include "core/stabilitaetsmass.h"
#include "core/steuerelemente.h"

namespace tarolin {

Real SchwerpunktBeiCa(const Zustand& z, Real ca) {
  return (0.25L - Div(z.ergebnis.Cm0, ca)) * z.ergebnis.MittlTiefeF + z.VorderkanteF;
}

namespace {

// The static margin of a centre of gravity sp against the Russow neutral point.
Real StabilitaetBei(const Zustand& z, float sp) {
  return Stabilitaetsmass(z.NPRussow, sp, z.ergebnis.MittlTiefeF);
}

}  // namespace

// The decalage that trims the model at ca, in degrees: the wing's angle of attack for ca, plus
// its zero-lift angle A0, minus the downwash the wing sends onto the tail. With the centre of
// gravity at the wing's centre of pressure (SchwerpunktBeiCa) the tail carries no lift, so its
// incidence is that downwash.
// - 9.119 is 180 / (2 pi^2): the degrees of angle of attack per unit of lift coefficient of a wing
//   with the slope 2 pi per radian of thin-airfoil theory; (1 + 2 / A) corrects it for the
//   aspect ratio A.
// - 20.53 is the downwash at the tail in degrees per unit of ca / A, before the factor
//   (b / l)^2 / 16 + 2 (span b, lever arm l) that makes it larger the nearer the tail sits. Far
//   behind the wing that gives 41 ca / A degrees, a little more than the 36.5 ca / A
//   (2 ca / (pi A) radians) of an elliptically loaded wing.
Real EWDBeiCa(const Zustand& z, Real ca) {
  const Ergebnis& e = z.ergebnis;
  return 9.119L * ca * (1 + Div(2, e.StreckungF)) + z.A0 -
         (Div(e.SpannweiteF, e.Hebelarm) * Div(e.SpannweiteF, e.Hebelarm) / 16 + 2) *
             Div(20.53L * ca, e.StreckungF);
}

void EWDFaktorenBerechnen(Zustand& z) {
  const Ergebnis& e = z.ergebnis;
  z.EWDFaktor1 = Speichern((Div(2, e.StreckungF) + 1) * 9.119L);
  z.EWDFaktor2 = Speichern(Div(20.53L, e.StreckungF));
  const Real v = Div(e.SpannweiteF, e.Hebelarm);
  z.EWDFaktor3 = Speichern(v * v / 16 + 2);
}

Real EWDAusFaktoren(const Zustand& z, Real ca) {
  return Real(z.EWDFaktor1) * ca + z.A0 - Real(z.EWDFaktor2) * z.EWDFaktor3 * ca;
}

Real CaAusSchwerpunkt(const Zustand& z, float sp) {
  const Ergebnis& e = z.ergebnis;
  return Div(-Real(e.Cm0) * e.MittlTiefeF, (Real(sp) - z.VorderkanteF) - 0.25L * e.MittlTiefeF);
}

Real CaAusEWD(const Zustand& z, float ewd) {
  return Div(Real(ewd) - z.A0, z.EWDFaktor1 - Real(z.EWDFaktor2) * z.EWDFaktor3);
}

void TrimmtabelleBerechnen(Zustand& z, const Form& form, TrimmTabelle& tabelle) {
  Ergebnis& e = z.ergebnis;
  tabelle = TrimmTabelle{};
  e.Cm0 = Speichern(ParseReal(form.Text(kMomentenbeiwert)));
  z.A0 = Speichern(ParseReal(form.Text(kNullauftriebswinkel)));
  z.VorderkanteF = Speichern(Real(e.NPF) - Div(e.MittlTiefeF, 4));
  int letzteUnter7 = 0;
  int letzteUnter17 = 0;
  for (int c = 1; c <= kTrimmGitterSpalten; ++c) {
    z.Ca = Speichern(c * 0.1L);
    z.SP = Speichern(SchwerpunktBeiCa(z, z.Ca));
    z.EWD = Speichern(EWDBeiCa(z, z.Ca));
    z.Stabi = Speichern(StabilitaetBei(z, z.SP));
    if (z.Stabi < kBevorzugtAb) letzteUnter7 = c;
    if (z.Stabi < kBevorzugtBis) letzteUnter17 = c;
    tabelle.spalten[static_cast<std::size_t>(c - 1)] = {z.SP, z.EWD, z.Stabi};
    tabelle.anzahl = c;
  }
  // Preferred range: after the last column below 7 up to the last column below 17. With no
  // column below 17, or every column below 7, there is no preferred range.
  const int erste = letzteUnter7 + 1;
  if (letzteUnter17 != 0 && erste <= kTrimmGitterSpalten)
    tabelle.bereich = Auswahl{std::min(erste, letzteUnter17), 1, std::max(erste, letzteUnter17), 3};
  tabelle.fertig = true;
}

void TrimmtabelleZeigen(Form& form, const TrimmTabelle& tabelle) {
  for (int c = 1; c <= tabelle.anzahl; ++c) {
    const TrimmSpalte& s = tabelle.spalten[static_cast<std::size_t>(c - 1)];
    form.SetZelle(kTrimmGitter, c, 1, FormatFixed(s.SP, 6, 2));
    form.SetZelle(kTrimmGitter, c, 2, FormatFixed(s.EWD, 6, 2));
    form.SetZelle(kTrimmGitter, c, 3, FormatFixed(s.Stabi, 6, 2));
  }
  if (tabelle.fertig) form.SetMarkierung(kTrimmGitter, tabelle.bereich);
}

namespace {

std::string Einzeltext(float wert) {
  return Anfang(FormatFixed(wert, 4, 2), 8);
}

void Waehlen(Zustand& z, Form& form, int Zustand::*feld, std::string_view edit) {
  z.EingabeSP = z.EingabeEWD = z.EingabeStabi = 0;
  z.*feld = 1;
  form.SetText(edit, "");
}

}  // namespace

void Edit8MouseDown(Zustand& z, Form& form) {
  Waehlen(z, form, &Zustand::EingabeSP, kEinzelSP);
}
void Edit9MouseDown(Zustand& z, Form& form) {
  Waehlen(z, form, &Zustand::EingabeEWD, kEinzelEWD);
}
void Edit10MouseDown(Zustand& z, Form& form) {
  Waehlen(z, form, &Zustand::EingabeStabi, kEinzelStabi);
}

void SchwerpunktUebernehmen(Zustand& z, Form& form, float sp) {
  Edit8MouseDown(z, form);
  form.SetText(kEinzelSP, Einzeltext(sp));
}

void Edit8change(Zustand& z, Form& form) {
  if (z.EingabeSP != 1) return;
  EWDFaktorenBerechnen(z);
  z.EinzelSP = Speichern(ParseReal(form.Text(kEinzelSP)));
  z.Ca = Speichern(CaAusSchwerpunkt(z, z.EinzelSP));
  z.EinzelEWD = Speichern(EWDAusFaktoren(z, z.Ca));
  z.EinzelStabi = Speichern(StabilitaetBei(z, z.EinzelSP));
  form.SetText(kEinzelEWD, Einzeltext(z.EinzelEWD));
  form.SetText(kEinzelStabi, Einzeltext(z.EinzelStabi));
}

void Edit9change(Zustand& z, Form& form) {
  if (z.EingabeEWD != 1) return;
  EWDFaktorenBerechnen(z);
  z.EinzelEWD = Speichern(ParseReal(form.Text(kEinzelEWD)));
  z.Ca = Speichern(CaAusEWD(z, z.EinzelEWD));
  z.EinzelSP = Speichern(SchwerpunktBeiCa(z, z.Ca));
  z.EinzelStabi = Speichern(StabilitaetBei(z, z.EinzelSP));
  form.SetText(kEinzelSP, Einzeltext(z.EinzelSP));
  form.SetText(kEinzelStabi, Einzeltext(z.EinzelStabi));
}

void Edit10change(Zustand& z, Form& form) {
  if (z.EingabeStabi != 1) return;
  EWDFaktorenBerechnen(z);
  const Ergebnis& e = z.ergebnis;
  z.EinzelStabi = Speichern(ParseReal(form.Text(kEinzelStabi)));
  // 0.00001 nudges the typed margin by a hundred-thousandth of a percent, which moves the centre
  // of gravity forward by a ten-millionth of the mean chord: far below the two decimals the
  // fields show. It stays so that the calculator's figures stay exactly what they have been.
  z.EinzelSP = Speichern(z.NPRussow - (Real(z.EinzelStabi) + 0.00001L) * e.MittlTiefeF / 100);
  z.Ca = Speichern(CaAusSchwerpunkt(z, z.EinzelSP));
  z.EinzelEWD = Speichern(EWDAusFaktoren(z, z.Ca));
  form.SetText(kEinzelSP, Einzeltext(z.EinzelSP));
  form.SetText(kEinzelEWD, Einzeltext(z.EinzelEWD));
}

void TextGeaendert(Zustand& z, Form& form, std::string_view control) {
  if (control == kEinzelSP) {
    Edit8change(z, form);
  } else if (control == kEinzelEWD) {
    Edit9change(z, form);
  } else if (control == kEinzelStabi) {
    Edit10change(z, form);
  }
}

}  // namespace tarolin
