// Writes the built-in sample problem as a problem file, at build time, so that the
// package carries it as a file to open or to check with perolanth-solve.
// Usage: perolanth_write_sample FILE

#include <cstdio>
#include <exception>

#include "files/SafeFile.h"
#include "files/SampleProblem.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: perolanth_write_sample FILE\n");
    return 2;
  }
  try {
    WriteFileSafely(argv[1], SampleProblem().ToText());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
