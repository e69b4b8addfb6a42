// Character filters for typed keys: a filter sees each typed character before the control and
// may let it pass, replace it or discard it.
#pragma once

#include <QValidator>
#include <functional>

class QKeyEvent;

namespace tarolin {

// The character to insert instead of `c`, or 0 to discard it.
using ZeichenFilter = std::function<char32_t(char32_t)>;

// Applies `filter` to a key press that types a character (Enter and Backspace count as typed,
// other control keys and shortcuts do not). Returns true when the event is used up: the
// character was discarded, or a replacement was sent to `ziel` instead.
bool TasteFiltern(QObject* ziel, QKeyEvent* event, const ZeichenFilter& filter);

// Whether a whole text may stand in a control.
using TextPruefung = std::function<bool(const QString&)>;

// Refuses every edit (typed or pasted) after which the text would fail `pruefung`; the
// program's own writes are not checked.
class TextPruefer : public QValidator {
 public:
  TextPruefer(TextPruefung pruefung, QObject* parent)
      : QValidator(parent), pruefung_(std::move(pruefung)) {}
  State validate(QString& text, int&) const override {
    return pruefung_(text) ? Acceptable : Invalid;
  }

 private:
  TextPruefung pruefung_;
};

}  // namespace tarolin
