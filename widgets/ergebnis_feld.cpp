/*
 * Builds a result label whose caption is a separate label under the same parent. Caption and value
 * both pass through the translation lookup, and the accessible name and description are set to the
 * shown texts.
 */
#include "widgets/ergebnis_feld.h"

#include "language/uebersetzung.h"

namespace tarolin {

ErgebnisFeld::ErgebnisFeld(const QString& titel, QWidget* parent) : QLabel(parent) {
  beschriftung_ = new QLabel(parent);
  beschriftung_->setBuddy(this);
  SetzeTitel(titel);
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ErgebnisFeld::SetzeTitel(const QString& deutsch) {
  const QString titel = Uebersetzt(deutsch.toStdString());
  // An empty translated title leaves the caption blank instead of showing a lone colon.
  beschriftung_->setText(titel.isEmpty() ? QString() : titel + QChar(':'));
  setAccessibleName(titel);
}

void ErgebnisFeld::SetzeWert(const QString& deutsch) {
  const QString wert = Uebersetzt(deutsch.toStdString());
  setText(wert);
  // Also tells assistive clients that the description changed.
  setAccessibleDescription(wert);
}

}  // namespace tarolin
