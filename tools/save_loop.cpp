// Saves two different models to one file in turn, forever, through the same path as
// "Speichern unter". scripts/crash_save.sh kills it at random moments and checks that the file
// always holds one of the two models, whole.
//   modelfile_save_loop <target> <model a> <model b>
// The model files a and b are written first (plainly), as references.
#include <cstdio>
#include <string>

#include "modelfile/modell_datei.h"
#include "modelfile/modell_dateien.h"
#include "support/memory_form.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <target> <model a> <model b>\n", argv[0]);
    return 2;
  }
  tarolin::MemoryForm a, b;
  for (std::size_t i = 0; i < tarolin::kModellZeilen; ++i) {
    // Model b's lines are much longer, so a torn write would show.
    const auto& z = tarolin::kModellZeilenfolge[i];
    const std::string ta = "A" + std::to_string(i);
    const std::string tb = "B" + std::to_string(i) + std::string(200, 'b');
    if (z.spalte < 0) {
      a.SetText(z.control, ta);
      b.SetText(z.control, tb);
    } else {
      a.SetZelle(z.control, z.spalte, z.zeile, ta);
      b.SetZelle(z.control, z.spalte, z.zeile, tb);
    }
  }
  try {
    tarolin::ModellSchreiben(a, argv[2]);
    tarolin::ModellSchreiben(b, argv[3]);
    for (unsigned long n = 0;; ++n) tarolin::ModellSchreiben(n % 2 ? b : a, argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
