/*
 * Entry point; Starten gets the arguments, and its result is the exit code.
 */
#include "ui/application.h"

int main(int argc, char** argv) {
  return tarolin::Starten(argc, argv);
}
