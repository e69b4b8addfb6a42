// The one main of the Qt tests: one QApplication, made when the tests run, not when CTest lists
// them, so listing needs no display. Without a platform chosen the tests run offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class QtUmgebung : public ::testing::Environment {
 public:
  QtUmgebung(int argc, char** argv) : argc_(argc), argv_(argv) {}
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtUmgebung(argc, argv));
  return RUN_ALL_TESTS();
}
