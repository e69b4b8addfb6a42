// The push button of the main window ("Rechnen", "Profildatei").
#pragma once

#include <QPushButton>

class QKeyEvent;
class QMouseEvent;

namespace tarolin {

// A button that acts on the press of any mouse button and cannot be worked from the keyboard.
class DrueckKnopf : public QPushButton {
  Q_OBJECT

 public:
  DrueckKnopf(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

 signals:
  void gedrueckt();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace tarolin
