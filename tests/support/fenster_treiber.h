// The one window driver of the tests: finds a window's controls by the name a screen reader
// hears (the accessible name) or by their object name, types into them key by key as a user
// does, presses buttons and reads fields and results. Every window test drives its window
// through it, the main window (tests/ui/window_fixture.h) as the tool windows.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <functional>

namespace tarolin::testing {

class FensterTreiber {
 public:
  // The window is asked for anew at every step, so a test may replace or reopen it.
  explicit FensterTreiber(std::function<QWidget*()> fenster) : fenster_(std::move(fenster)) {}
  explicit FensterTreiber(QWidget* fenster) : fenster_([fenster] { return fenster; }) {}

  QWidget* Fenster() const { return fenster_(); }

  // The control heard as `name`; a failure of the test when there is none.
  template <typename T = QWidget>
  T* Finden(const QString& name) const {
    if (QWidget* f = Fenster())
      for (T* w : f->findChildren<T*>())
        if (w->accessibleName() == name) return w;
    ADD_FAILURE() << "no widget heard as " << name.toStdString();
    return nullptr;
  }
  template <typename T = QWidget>
  T* Finden(const char* name) const {
    return Finden<T>(QString::fromUtf8(name));
  }

  // The control whose object name is `name` ("Button1", "Uebernehmen"); a failure when there
  // is none.
  template <typename T = QWidget>
  T* Objekt(const char* name) const {
    QWidget* f = Fenster();
    T* w = f ? f->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    EXPECT_NE(w, nullptr) << "no widget named " << name;
    return w;
  }

  // Replaces a field's text by typing, as a user does: select all, then type over it key by
  // key (any character, umlauts too); an empty text deletes the selection.
  void Tippen(const char* feld, const char* text) const;
  static void Tippen(QLineEdit* feld, const QString& text);
  // Replaces a field's text at once, as pasting does: one change.
  void Einfuegen(const char* feld, const char* text) const;
  // Types each character into whichever widget has the keyboard focus at that moment (a grid
  // hands the keys on to its cell editor once that is open); "\r" is Return, "\b" Backspace.
  static void TippenImFokus(const QString& text);

  // A left click on the button (or any widget) with this object name.
  void Druecken(const char* objektName) const;

  // The text of the field heard as `name`, "(fehlt)" when there is none.
  QString Feld(const char* name) const;
  // The value of the result heard as `name` (a result field, or any label), "(fehlt)" when
  // there is none.
  QString Wert(const char* name) const;

 private:
  std::function<QWidget*()> fenster_;
};

}  // namespace tarolin::testing
