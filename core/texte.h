// The route of the core's texts to the user's language. German is the source language: every
// text the core and the libraries below the windows hand to the window, a box or the printer is
// German, marked where it is written with QT_TRANSLATE_NOOP("Tarolin", ...), which Qt's lupdate
// collects into translations/ and which compiles to the text itself. A text with figures or
// names in it is written as a template ("Anzahl der Trapeze max. %1") and filled by Einsetzen, so
// that the template is what gets translated. The windows translate at their seams (the form's
// text setters, the boxes, the printed page) through language/uebersetzung.h, which recognises a
// filled template and fills the translated one with the same values. The German output is
// exactly the text written here; German runs with no translation loaded.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Qt's own definition when a Qt header came first; the same tokens, so no redefinition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tarolin {

// The one translation context of the program's texts.
inline constexpr char kTextKontext[] = "Tarolin";

// `vorlage` with %1 .. %9 replaced by `werte` in order; a placeholder without a value, and any
// other "%", stays as it is. The values are inserted as they are (never scanned again).
inline std::string Einsetzen(std::string_view vorlage,
                             std::initializer_list<std::string_view> werte) {
  std::string text;
  text.reserve(vorlage.size() + 16);
  for (std::size_t i = 0; i < vorlage.size(); ++i) {
    const char c = vorlage[i];
    if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
      const std::size_t nummer = static_cast<std::size_t>(vorlage[i + 1] - '1');
      if (nummer < werte.size()) {
        text += *(werte.begin() + nummer);
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace tarolin
