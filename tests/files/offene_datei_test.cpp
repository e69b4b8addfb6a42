#include "files/offene_datei.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "core/zahlen.h"
#include "support/temp_ordner.h"

namespace tarolin {
namespace {

TEST(DateiLesen, ReportsTooManyOpenFiles) {
  testing::TempOrdner ordner;
  const std::string pfad = ordner.Datei("a.dam", "x\r\n");
  rlimit alt{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &alt), 0);
  rlimit eng = alt;
  eng.rlim_cur = 3;  // stdin, stdout, stderr: no descriptor left
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &eng), 0);
  std::string text;
  try {
    DateiLesen(pfad, [](std::string_view) { return true; });
  } catch (const Fehler& e) {
    ::setrlimit(RLIMIT_NOFILE, &alt);  // first: the sanitizers' type checks open files
    text = e.what();
  }
  ::setrlimit(RLIMIT_NOFILE, &alt);
  EXPECT_EQ(text, "Zu viele geöffnete Dateien");
}

}  // namespace
}  // namespace tarolin
