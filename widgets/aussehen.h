// The look the program's windows share: the main window's silver ground and coloured headings,
// and its sans-serif face. Drawings have colours of their own (view/farben.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace tarolin {

inline constexpr QRgb kSilber = qRgb(192, 192, 192);  // window ground
inline constexpr QRgb kGrau = qRgb(128, 128, 128);    // the bar between inputs and results
inline constexpr QRgb kBlau = qRgb(0, 0, 255);        // headings
inline constexpr QRgb kGruen = qRgb(0, 128, 0);       // the results' title
inline constexpr QRgb kRot = qRgb(176, 0, 0);         // messages about wrong input

// The windows' sans-serif face at a character height in pixels (sizes are for 96 dpi).
QFont Fensterschrift(int pixel);

// Sets one colour role of `w`'s palette; its children inherit it.
void Farbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe);

}  // namespace tarolin
