#include "widgets/text_pruefer.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tarolin {

namespace {

// The one character a key press types, or 0 for keys that type none (arrows, Delete, Tab,
// Escape, shortcuts with Ctrl).
char32_t GetippterBuchstabe(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  const auto zeichen = text.toUcs4();
  if (zeichen.size() != 1) return 0;
  const char32_t c = zeichen.front();
  if (c == 8 || c == '\r') return c;
  if (c < 0x20 || c == 0x7f) return 0;
  return c;
}

}  // namespace

bool TasteFiltern(QObject* ziel, QKeyEvent* event, const ZeichenFilter& filter) {
  if (!filter || event->type() != QEvent::KeyPress) return false;
  const char32_t c = GetippterBuchstabe(*event);
  if (c == 0) return false;
  const char32_t ersatz = filter(c);
  if (ersatz == c) return false;
  event->accept();
  if (ersatz == 0) return true;
  const QString text = QString::fromUcs4(&ersatz, 1);
  const int key = ersatz == '.' ? Qt::Key_Period : Qt::Key_unknown;
  QKeyEvent neu(QEvent::KeyPress, key, event->modifiers(), text, event->isAutoRepeat());
  QCoreApplication::sendEvent(ziel, &neu);
  return true;
}

}  // namespace tarolin
