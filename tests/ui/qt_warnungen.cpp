// Fails the widget test that is running when Qt's accessibility code warns: such a warning
// means a widget told assistive tools about a cell or child that does not exist.
#include <gtest/gtest.h>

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

class QtWarnungenPruefen : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    vorheriger = qInstallMessageHandler(Pruefen);
  }
};

[[maybe_unused]] const bool kAngemeldet = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new QtWarnungenPruefen);
  return true;
}();

}  // namespace
