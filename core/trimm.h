// Trim: the relations between lift coefficient, centre of gravity, decalage and static margin
// of a model with a tail, the trim table of StringGrid4 and the single-value calculator
// (Edit8 .. Edit10) built on them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/form.h"
#include "core/steuerelemente.h"
#include "core/zahlen.h"
#include "core/zustand.h"

namespace tarolin {

// Centre of gravity (mm, wing axis) at which the model trims at lift coefficient ca.
Real SchwerpunktBeiCa(const Zustand& z, Real ca);

// Decalage (degrees) that trims the model at ca, as the trim table computes it.
Real EWDBeiCa(const Zustand& z, Real ca);

// The calculator's form of the decalage: three factors stored first, then combined with ca.
void EWDFaktorenBerechnen(Zustand& z);
Real EWDAusFaktoren(const Zustand& z, Real ca);
// The lift coefficient at which a centre of gravity sp trims the model (the inverse of
// SchwerpunktBeiCa).
Real CaAusSchwerpunkt(const Zustand& z, float sp);
// The lift coefficient at which a decalage ewd trims the model, from the stored factors.
Real CaAusEWD(const Zustand& z, float ewd);

// The trim table: columns ca = 0.1 .. 1.2, as far as they were computed, and the preferred
// range once all are.
// The preferred range: from the column after the last one with a margin below kBevorzugtAb %
// to the last one below kBevorzugtBis %.
inline constexpr int kBevorzugtAb = 7;
inline constexpr int kBevorzugtBis = 17;
struct TrimmSpalte {
  float SP = 0;
  float EWD = 0;
  float Stabi = 0;
};
struct TrimmTabelle {
  std::array<TrimmSpalte, kTrimmGitterSpalten> spalten{};
  int anzahl = 0;       // columns computed
  bool fertig = false;  // all columns computed, `bereich` is valid
  std::optional<Auswahl> bereich;
};

// Reads Cm0 and A0 from Edit5 and Edit6 and computes the table into `tabelle` column by
// column. A column that fails throws Fehler; the columns before it stay in `tabelle`.
// Needs this run's wing and neutral points.
void TrimmtabelleBerechnen(Zustand& z, const Form& form, TrimmTabelle& tabelle);
// Writes the computed columns into StringGrid4 and, when complete, its highlighted range.
void TrimmtabelleZeigen(Form& form, const TrimmTabelle& tabelle);

// Single-value calculator.
void Edit8MouseDown(Zustand& z, Form& form);
void Edit9MouseDown(Zustand& z, Form& form);
void Edit10MouseDown(Zustand& z, Form& form);
void Edit8change(Zustand& z, Form& form);
void Edit9change(Zustand& z, Form& form);
void Edit10change(Zustand& z, Form& form);
// Puts a centre of gravity (mm) into the calculator from outside: Edit8 becomes the input as a
// mouse press on it makes it, then gets `sp` in the calculator's own format. The change of
// Edit8's text makes the calculator compute, as a typed value does.
void SchwerpunktUebernehmen(Zustand& z, Form& form, float sp);
// Routes a change of an edit field's text to its change handler (Edit8 .. Edit10), if any.
void TextGeaendert(Zustand& z, Form& form, std::string_view control);

}  // namespace tarolin
