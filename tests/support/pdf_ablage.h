// Printed pages checked across Wine. The Windows build of a test program, run under Wine, cannot
// start the Linux pdftotext that reads its PDFs back, so the Linux build of the same program
// checks them with the same code (scripts/windows_test.sh):
//  - TAROLIN_PDF_ABLEGEN=<folder>: this run leaves a copy of each PDF it prints for a check in the
//    folder and skips the checks themselves (the Windows run);
//  - TAROLIN_PDF_PRUEFEN=<folder>: this run prints as always but checks the PDFs found in the
//    folder instead of its own; one missing there fails the test (the Linux run).
// A PDF's name there is its test's, its place among the test's prints and its own name
// ("DruckenTest.LongModelName....2-bericht-1.pdf"). Without either variable a test checks its
// own PDFs, or skips where pdftotext is not installed.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace tarolin::testing {

class PdfAblage {
 public:
  static constexpr const char* kNurAbgelegt =
      "the PDFs are left in TAROLIN_PDF_ABLEGEN for the Linux build to check";

  // Whether the PDF checks run here, or this run at least leaves the PDFs for them.
  bool Pruefbar() const {
    return !ablegen_.isEmpty() || !pruefen_.isEmpty() ||
           !QStandardPaths::findExecutable("pdftotext").isEmpty();
  }
  // This run only leaves its PDFs: a test stops after printing, before its checks.
  bool NurAblegen() const { return !ablegen_.isEmpty(); }

  // To be called right after each print for a check, in the order of printing, with the file
  // printed to; returns the PDF the check is to read.
  QString Gedruckt(const QString& pfad) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString("%1.%2.%3-%4")
                             .arg(test->test_suite_name(), test->name())
                             .arg(++drucke_)
                             .arg(QFileInfo(pfad).fileName())
                             .replace('/', '_');
    if (!ablegen_.isEmpty()) {
      const QString kopie = QDir(ablegen_).filePath(name);
      QFile::remove(kopie);
      EXPECT_TRUE(QDir().mkpath(ablegen_) && QFile::copy(pfad, kopie))
          << "cannot leave " << pfad.toStdString() << " as " << kopie.toStdString();
      return pfad;
    }
    if (!pruefen_.isEmpty()) {
      const QString fremd = QDir(pruefen_).filePath(name);
      EXPECT_TRUE(QFile::exists(fremd)) << "no PDF " << fremd.toStdString() << " to check";
      return fremd;
    }
    return pfad;
  }

 private:
  const QString ablegen_ = qEnvironmentVariable("TAROLIN_PDF_ABLEGEN");
  const QString pruefen_ = qEnvironmentVariable("TAROLIN_PDF_PRUEFEN");
  int drucke_ = 0;
};

}  // namespace tarolin::testing
