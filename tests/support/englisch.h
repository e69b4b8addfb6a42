// The program's English texts for the life of one test, as the start loads them for an English
// locale; German again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace tarolin::testing {

class Englisch {
 public:
  Englisch() {
    EXPECT_TRUE(uebersetzer_.load(QStringLiteral(":/i18n/tarolin_en.qm")));
    QCoreApplication::installTranslator(&uebersetzer_);
  }
  ~Englisch() { QCoreApplication::removeTranslator(&uebersetzer_); }
  Englisch(const Englisch&) = delete;
  Englisch& operator=(const Englisch&) = delete;

 private:
  QTranslator uebersetzer_;
};

}  // namespace tarolin::testing
