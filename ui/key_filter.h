// Character filters for typed keys: a filter sees each typed character before the control and
// may let it pass, replace it or discard it.
#pragma once

#include <functional>

class QKeyEvent;
class QObject;

namespace tarolin {

// The character to insert instead of `c`, or 0 to discard it.
using ZeichenFilter = std::function<char32_t(char32_t)>;

// Applies `filter` to a key press that types a character (Enter and Backspace count as typed,
// other control keys and shortcuts do not). Returns true when the event is used up: the
// character was discarded, or a replacement was sent to `ziel` instead.
bool TasteFiltern(QObject* ziel, QKeyEvent* event, const ZeichenFilter& filter);

}  // namespace tarolin
