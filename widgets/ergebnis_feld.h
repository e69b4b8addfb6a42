// A result a window shows: a caption ("Gesamtmasse:") and a value ("800.0 g") that an
// assistive client hears together, "Gesamtmasse: 800.0 g".
//
// The field is the value's label; its caption is a label of its own with the same parent, for
// the owner's layout to place (captions line up in a column). The accessible name is the
// caption and the accessible description the value: Qt's AT-SPI bridge passes both on (a label
// with a name set is heard by that name only, its text never reaches the client).
#pragma once

#include <QLabel>

namespace tarolin {

class ErgebnisFeld : public QLabel {
 public:
  // `titel` without the colon; the caption label shows it with one.
  ErgebnisFeld(const QString& titel, QWidget* parent);

  QLabel* Beschriftung() const { return beschriftung_; }
  QString Titel() const { return accessibleName(); }
  void SetzeTitel(const QString& titel);

  // The value as shown and heard; empty for none.
  void SetzeWert(const QString& wert);
  QString Wert() const { return text(); }

 private:
  QLabel* beschriftung_;
};

}  // namespace tarolin
