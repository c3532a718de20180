// One window's game as a process of its own, for the test of games on one folder
// finishing at once: opens the problem NAME in FOLDER, makes the file READY, waits
// until the file GO exists, then wins in SECONDS. Exits with 0 when that time went
// into the book as the problem's best, 1 otherwise, saying why on stderr.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <thread>

#include "GameBoards.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: record_race_player FOLDER NAME SECONDS READY GO\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int seconds = std::atoi(argv[3]);
  TTestGame game;
  try {
    OpenToSolve(game, folder, argv[2]);
    std::ofstream{argv[4]};
    while (!std::filesystem::exists(argv[5])) std::this_thread::sleep_for(std::chrono::microseconds(200));
    WinIn(game, seconds);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  if (game.Game->Times().BestSeconds != seconds) {
    std::fprintf(stderr, "best time %d after a win in %d\n", game.Game->Times().BestSeconds, seconds);
    return 1;
  }
  return 0;
}
