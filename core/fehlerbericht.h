// The default error report: an error that escapes a handler ends it and is shown in the error
// box; what the handler changed before stays changed.
#pragma once

#include <functional>
#include <string>

#include "core/dialogs.h"
#include "core/form.h"

namespace tarolin {

// The text of the default error report: a "." is appended unless the message is empty or its
// last character is "." or lower in code (so "!" stays, "t" gets a point).
std::string Fehlerberichtstext(const std::string& message);

// Runs one handler; an error it throws goes to the error box of `dialoge` (or of the form).
void Ausfuehren(Dialogs& dialoge, const std::function<void()>& handler);
void Ausfuehren(Form& form, const std::function<void()>& handler);

}  // namespace tarolin
