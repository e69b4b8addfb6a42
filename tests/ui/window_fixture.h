// A shown main window with recording dialogs, and helpers that drive its real widgets with
// QtTest input: clicks on cells, typing into whatever has the focus.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "support/memory_form.h"
#include "ui/gitter.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

namespace tarolin::testing {

using Art = RecordingDialogs::Art;

// One shown, active main window whose boxes and dialogs are recorded.
class TestFenster {
 public:
  TestFenster() {
    fenster.show();
    fenster.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
  }

  template <typename T = QWidget>
  T* w(const char* name) {
    T* widget = fenster.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* edit(const char* name) { return w<QLineEdit>(name); }
  Gitter* gitter(const char* name) { return w<Gitter>(name); }
  std::string text(const char* name) { return fenster.Formular().Text(name); }
  std::string Zelle(const char* grid, int col, int row) {
    return fenster.Formular().Zelle(grid, col, row);
  }

  // A left click in the middle of a cell, as the user makes it.
  void klicken(const char* grid, int col, int row) {
    Gitter* g = gitter(grid);
    const QRect r = g->visualRect(g->model()->index(row, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
  }
  void klicken(QWidget* widget, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(widget, knopf);
  }

  // Types each character into the widget that has the keyboard focus at that moment (a grid
  // hands the keys on to its cell editor once that is open).
  void tippen(const QString& text) {
    for (QChar c : text) {
      QWidget* ziel = QApplication::focusWidget();
      ASSERT_NE(ziel, nullptr);
      if (c == u'\r') {
        QTest::keyClick(ziel, Qt::Key_Return);
      } else if (c == u'\b') {
        QTest::keyClick(ziel, Qt::Key_Backspace);
      } else {
        QTest::keyClick(ziel, c.toLatin1());
      }
    }
  }
  void inFeld(const char* name, const QString& text) {
    edit(name)->setFocus();
    tippen(text);
  }
  void inZelle(const char* grid, int col, int row, const QString& text) {
    klicken(grid, col, row);
    tippen(text);
  }

  std::vector<std::string> meldungen() const { return dialoge.Texte(Art::Meldung); }
  std::vector<std::string> fehler() const { return dialoge.Texte(Art::Fehler); }

  RecordingDialogs dialoge;
  AktuellerDrucker drucker;
  MainWindow fenster{dialoge, drucker};
};

class FensterTest : public ::testing::Test, public TestFenster {};

}  // namespace tarolin::testing
