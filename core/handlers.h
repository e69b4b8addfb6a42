// The core's event handlers, named after their control and event. Each works on the form's
// texts and the core state; the window calls them through Ausfuehren.
#pragma once

#include <functional>
#include <string_view>

#include "core/form.h"
#include "core/state.h"

namespace tarolin {

// Runs one handler. An error that escapes it ends it and reaches the default error report;
// what it changed before stays changed.
void Ausfuehren(Form& form, const std::function<void()>& handler);

// Window creation: captions of the four grids, no selection anywhere.
void FormCreate(Form& form);

// "Rechnen": the whole calculation run.
void Button1MouseDown(Zustand& z, Form& form);

// Last stage of a run with a tail: Cm0 and A0 from Edit5 and Edit6, the trim table of
// StringGrid4 and its highlighted preferred range. Needs this run's wing and neutral points.
void Trimmtabelle(Zustand& z, Form& form);

// Single-value calculator.
void Edit8MouseDown(Zustand& z, Form& form);
void Edit9MouseDown(Zustand& z, Form& form);
void Edit10MouseDown(Zustand& z, Form& form);
void Edit8change(Zustand& z, Form& form);
void Edit9change(Zustand& z, Form& form);
void Edit10change(Zustand& z, Form& form);
// Routes a change of an edit field's text to its change handler (Edit8 .. Edit10), if any.
void TextGeaendert(Zustand& z, Form& form, std::string_view control);

// Input rules: count fields, fields that empty themselves, leaving a grid.
void Edit1KeyUp(Form& form);
void Edit2KeyUp(Form& form);
void Edit1MouseDown(Form& form);
void Edit2MouseDown(Form& form);
void Edit3MouseDown(Form& form);
void StringGridExit(Form& form, std::string_view grid);

// Number filter for Edit3, Edit5, Edit6 and the station grids: the character to insert instead
// of `c`, or 0 when it is discarded. Enter is discarded, "," becomes ".".
char32_t ZahlenFilter(char32_t c);

}  // namespace tarolin
