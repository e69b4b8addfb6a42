// Every widget test runs with accessibility switched on, as under a screen reader, and fails on
// any warning of Qt's accessibility code: such a warning means a widget told assistive tools
// about a cell or child that does not exist.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QString>

namespace {

QtMessageHandler vorheriger = nullptr;

void Pruefen(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
  const bool zugaenglichkeit = text.contains(QStringLiteral("QAccessible")) ||
                               text.contains(QStringLiteral("accessible")) ||
                               QString::fromUtf8(kontext.category).contains("accessibility");
  if (art != QtDebugMsg && art != QtInfoMsg && zugaenglichkeit)
    ADD_FAILURE() << "Qt warning: " << text.toStdString();
  if (vorheriger) vorheriger(art, kontext, text);
}

class ZugaenglichkeitPruefen : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    vorheriger = qInstallMessageHandler(Pruefen);
  }
  // The application is made by the test environment, after the program started.
  void OnTestStart(const ::testing::TestInfo&) override {
    if (QCoreApplication::instance() && !QAccessible::isActive()) QAccessible::setActive(true);
  }
};

[[maybe_unused]] const bool kAngemeldet = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ZugaenglichkeitPruefen);
  return true;
}();

}  // namespace
