// Writing a view to a PNG or SVG file. The file is written to a temporary file beside the
// target and renamed at the end, so a failed save never leaves half a picture behind.
#pragma once

#include <QSizeF>
#include <functional>
#include <string>

#include "core/dialogs.h"
#include "core/texte.h"

class QPainter;
class QRectF;

namespace tarolin {

enum class BildFormat { Png, Svg };

#if TAROLIN_SVG
inline constexpr const char* kBildFilter =
    QT_TRANSLATE_NOOP("Tarolin", "PNG-Bild(*.png)|*.png|SVG-Grafik(*.svg)|*.svg");
#else
// Built without Qt Svg: PNG only.
inline constexpr const char* kBildFilter = QT_TRANSLATE_NOOP("Tarolin", "PNG-Bild(*.png)|*.png");
#endif

// The format of a chosen file: by its extension when that is .png or .svg (any case), else by
// the filter the user confirmed.
BildFormat FormatFuer(const DateiWahl& wahl);

// Paints a picture of `groesse` device-independent pixels with `zeichnen` into the file: a PNG
// at twice that pixel density (sharp when printed), or an SVG with its texts as text. Throws
// Fehler with a German message when the file cannot be written.
void BildSchreiben(const std::string& pfad, BildFormat format, QSizeF groesse,
                   const std::function<void(QPainter&, const QRectF&)>& zeichnen);

}  // namespace tarolin
