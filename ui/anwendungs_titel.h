// The application's title: a leaf of ui/, included by the boxes and windows without reaching
// back up to the program's start.
#pragma once

namespace tarolin {

// The application title: names the taskbar entry and captions the message boxes.
inline constexpr char kAnwendungsTitel[] = "Tarolin";

}  // namespace tarolin
