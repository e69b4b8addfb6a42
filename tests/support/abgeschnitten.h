// Which texts of a window are cut: every visible label and button whose text needs more room
// than it has, or that reaches beyond its window. Header-only: only Qt Widgets tests include it.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace tarolin::testing {

inline QStringList AbgeschnitteneTexte(const QWidget& fenster) {
  QStringList cut;
  const QRect innen = fenster.rect();
  for (const QWidget* w : fenster.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&fenster)) continue;
    QString text;
    bool passt = true;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
      text = l->text();
      if (text.isEmpty()) continue;
      passt = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                            : l->sizeHint().width() <= l->width() + 1;
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      text = b->text();
      passt = b->sizeHint().width() <= b->width() + 1;
    } else {
      continue;
    }
    const QRect lage(w->mapTo(&fenster, QPoint(0, 0)), w->size());
    if (!passt || !innen.contains(lage)) cut << text;
  }
  return cut;
}

}  // namespace tarolin::testing
