// Input rules: count fields, fields that empty themselves, leaving a grid, the number filter.
#pragma once

#include <string_view>

#include "core/form.h"

namespace tarolin {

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
