// A shown main window with recording dialogs, driven through the one window driver
// (support/fenster_treiber.h), with what only the main window has: clicks on grid cells.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "support/fenster_treiber.h"
#include "support/memory_form.h"
#include "ui/gitter.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

namespace tarolin::testing {

using Art = RecordingDialogs::Art;

// One shown, active main window whose boxes and dialogs are recorded.
class TestFenster : public FensterTreiber {
 public:
  TestFenster() : FensterTreiber([this] { return &fenster; }) {
    fenster.show();
    fenster.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
  }

  // A control by its object name ("Edit3", "Button1").
  template <typename T = QWidget>
  T* w(const char* name) {
    return Objekt<T>(name);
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

  void tippen(const QString& text) { TippenImFokus(text); }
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
