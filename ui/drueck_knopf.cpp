#include "ui/drueck_knopf.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tarolin {

void DrueckKnopf::mousePressEvent(QMouseEvent* event) {
  // The left button shows the button pressed; any button runs the command at once.
  if (event->button() == Qt::LeftButton) QPushButton::mousePressEvent(event);
  event->accept();
  emit gedrueckt();
  // A message box shown by the command takes the release: do not leave the button down.
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) setDown(false);
}

void DrueckKnopf::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void DrueckKnopf::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->ignore();
      return;
    default:
      QPushButton::keyPressEvent(event);
  }
}

void DrueckKnopf::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
    event->ignore();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

}  // namespace tarolin
