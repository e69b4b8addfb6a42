/*
 * Implements the window driver's typing, clicking and reading. Each text goes one character at a
 * time through Zeichen, which sends Return and Backspace as their keys, ASCII as key clicks and
 * anything else as a key event carrying only the text. Lookups go through Finden or Objekt, which
 * already record a test failure when nothing matches.
 */
#include "support/fenster_treiber.h"

#include <QApplication>
#include <QTest>

namespace tarolin::testing {

namespace {

// One key press and release for a character; QTest::keyClicks stops at anything beyond ASCII.
void Zeichen(QWidget* ziel, QChar c) {
  if (c == u'\r')
    QTest::keyClick(ziel, Qt::Key_Return);
  else if (c == u'\b')
    QTest::keyClick(ziel, Qt::Key_Backspace);
  else if (c.unicode() < 0x80)
    QTest::keyClick(ziel, c.toLatin1());
  else
    QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

void FensterTreiber::Tippen(QLineEdit* feld, const QString& text) {
  ASSERT_NE(feld, nullptr);
  // Ctrl+A selects the whole text, so the first typed character replaces it instead of adding to
  // it; an empty text deletes that selection with one Backspace instead.
  QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(feld, Qt::Key_Backspace);
    return;
  }
  for (QChar c : text) Zeichen(feld, c);
}

void FensterTreiber::Tippen(const char* feld, const char* text) const {
  Tippen(Finden<QLineEdit>(feld), QString::fromUtf8(text));
}

void FensterTreiber::Einfuegen(const char* feld, const char* text) const {
  QLineEdit* edit = Finden<QLineEdit>(feld);
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  edit->insert(QString::fromUtf8(text));
}

void FensterTreiber::TippenImFokus(const QString& text) {
  for (QChar c : text) {
    // The focus is asked for again before each character, because a key such as Return may move it
    // to another widget.
    QWidget* ziel = QApplication::focusWidget();
    ASSERT_NE(ziel, nullptr);
    Zeichen(ziel, c);
  }
}

void FensterTreiber::Druecken(const char* objektName) const {
  QWidget* knopf = Objekt(objektName);
  ASSERT_NE(knopf, nullptr);
  QTest::mouseClick(knopf, Qt::LeftButton);
}

QString FensterTreiber::Feld(const char* name) const {
  const QLineEdit* w = Finden<QLineEdit>(name);
  return w ? w->text() : QStringLiteral("(fehlt)");
}

QString FensterTreiber::Wert(const char* name) const {
  const QLabel* w = Finden<QLabel>(name);
  return w ? w->text() : QStringLiteral("(fehlt)");
}

}  // namespace tarolin::testing
