// The application's title and its font: a leaf of ui/, included by the boxes and windows
// without reaching back up to the program's start.
#pragma once

#include <QFont>

namespace tarolin {

// The application title: names the taskbar entry and captions the message boxes.
inline constexpr char kAnwendungsTitel[] = "Tarolin";

// The window's sans-serif face at a character height in pixels (sizes are for 96 dpi).
QFont Schrift(int pixel);

}  // namespace tarolin
