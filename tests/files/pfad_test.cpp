/*
 * Tests how a path is split into its folder (Ordner) and its name (OhneOrdner), and when MitEndung
 * appends an ending.
 */
#include "files/pfad.h"

#include <gtest/gtest.h>

namespace tarolin {
namespace {

TEST(Pfad, SplitsFolderAndNameAtTheLastSlash) {
  struct Fall {
    const char* pfad;
    const char* ordner;
    const char* name;
  };
  // A bare name gets "." as its folder. "/modell.dam" keeps "/" as its folder. A trailing slash
  // gives an empty name and a folder without the slash.
  const Fall faelle[] = {
      {"/home/a/modell.dam", "/home/a", "modell.dam"},
      {"modell.dam", ".", "modell.dam"},
      {"/modell.dam", "/", "modell.dam"},
      {"/home/a/", "/home/a", ""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Ordner(f.pfad), f.ordner) << f.pfad;
    EXPECT_EQ(OhneOrdner(f.pfad), f.name) << f.pfad;
  }
}

#ifdef _WIN32
// On Windows a command line or a typed name may use backslashes and a drive letter.
TEST(Pfad, SplitsWindowsPathsAtEitherSeparatorAndKeepsTheDriveRoot) {
  struct Fall {
    const char* pfad;
    const char* ordner;
    const char* name;
  };
  // A drive root keeps its separator ("C:\\"), "C:segler.dam" splits after the colon, and a UNC
  // path keeps its leading double backslash.
  const Fall faelle[] = {
      {"C:\\Modelle\\segler.dam", "C:\\Modelle", "segler.dam"},
      {"C:/Modelle\\Flügel/segler.dam", "C:/Modelle\\Flügel", "segler.dam"},
      {"C:\\segler.dam", "C:\\", "segler.dam"},
      {"d:/segler.dam", "d:/", "segler.dam"},
      {"C:segler.dam", "C:", "segler.dam"},
      {"\\\\server\\modelle\\segler.dam", "\\\\server\\modelle", "segler.dam"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Ordner(f.pfad), f.ordner) << f.pfad;
    EXPECT_EQ(OhneOrdner(f.pfad), f.name) << f.pfad;
  }
  // The point in "a.b" sits in the folder, so ".dam" is still added after a backslash.
  EXPECT_EQ(MitEndung("C:\\a.b\\modell", ".dam"), "C:\\a.b\\modell.dam");
}
#endif

TEST(Pfad, AddsTheEndingOnlyToANameWithoutAPoint) {
  // The ending is added only when the part after the last slash has no point, so "modell.txt"
  // keeps its own ending.
  const std::pair<const char*, const char*> faelle[] = {
      {"/a/modell", "/a/modell.dam"},
      {"/a/modell.dam", "/a/modell.dam"},
      {"/a/modell.txt", "/a/modell.txt"},
      {"/a.b/modell", "/a.b/modell.dam"},  // a point in the folder does not count
      {"modell", "modell.dam"},
  };
  for (const auto& [pfad, erwartet] : faelle) EXPECT_EQ(MitEndung(pfad, ".dam"), erwartet) << pfad;
}

}  // namespace
}  // namespace tarolin
