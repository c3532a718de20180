// Writes the benchmark set of the independent maker into a folder: for each preset
// size, problems of levels 3, 4 and 5 (the first seeds whose problem grades exactly
// so) and boards with Ｓ, Ｇ and a few symbols only; with "minimal", instead, the
// boards of mostly large rooms with a minimal set of symbols of the first COUNT seeds
// whose board grades 5, and the boards without a symbol the engine could not decide.
//   make_independent_problems FOLDER ROWSxCOLS [minimal COUNT]

#include <cstdio>
#include <filesystem>
#include <string>

#include "IndependentMaker.h"
#include "engine/BoardAdapter.h"
#include "engine/Engine.h"
#include "files/SafeFile.h"

namespace {

struct TGroup {
  int Rows;
  int Cols;
  int PerLevel;
};

void Write(const std::filesystem::path& folder, const std::string& name, const TProblemTopology& puzzle) {
  WriteFileSafely(folder / name, FormatPuzzleText(puzzle));
  std::printf("%s\n", name.c_str());
  std::fflush(stdout);
}

void WriteMinimal(const std::filesystem::path& folder, const TGroup& group, int count) {
  const std::string size = std::to_string(group.Rows) + "x" + std::to_string(group.Cols);
  for (uint64_t seed = 1; count > 0; ++seed) {
    const TIndependentProblem made = MakeIndependentPuzzle(TIndependentRequest{group.Rows, group.Cols, 5, -1, seed, TRoomSizes::MostlyLarge});
    if (made.UndecidedDrops > 0) {
      std::printf("%s seed %llu: %d boards undecided\n", size.c_str(), static_cast<unsigned long long>(seed), made.UndecidedDrops);
    }
    if (!made.Puzzle || CheckPuzzle(*made.Puzzle, TEngineControl{}).Level != 5) continue;
    Write(folder, "independent-" + size + "-min-L5-s" + std::to_string(seed) + ".txt", *made.Puzzle);
    --count;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool minimal = argc == 5 && std::string(argv[3]) == "minimal";
  if (argc != 3 && !minimal) {
    std::fprintf(stderr, "usage: make_independent_problems FOLDER ROWSxCOLS [minimal COUNT]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const TGroup group : {TGroup{17, 17, 4}, TGroup{31, 45, 4}, TGroup{50, 64, 3}}) {
    if (argv[2] != std::to_string(group.Rows) + "x" + std::to_string(group.Cols)) continue;
    if (minimal) {
      WriteMinimal(folder, group, std::stoi(argv[4]));
      continue;
    }
    const std::string size = std::to_string(group.Rows) + "x" + std::to_string(group.Cols);
    for (int level = 3; level <= 5; ++level) {
      int made = 0;
      for (uint64_t seed = 1; made < group.PerLevel && seed < 3000; ++seed) {
        const auto puzzle = MakeIndependentPuzzle(TIndependentRequest{group.Rows, group.Cols, level, -1, seed}).Puzzle;
        const int madeLevel = puzzle ? CheckPuzzle(*puzzle, TEngineControl{}).Level : 0;
        if (madeLevel != level) continue;
        Write(folder, "independent-" + size + "-L" + std::to_string(level) + "-s" + std::to_string(seed) + ".txt", *puzzle);
        ++made;
      }
    }
    for (const int kept : {0, 3}) {
      for (uint64_t seed = 1; seed < 300; ++seed) {
        const auto puzzle = MakeIndependentPuzzle(TIndependentRequest{group.Rows, group.Cols, 5, kept, seed}).Puzzle;
        if (!puzzle) continue;
        Write(folder, "independent-" + size + "-SG" + std::to_string(kept) + "-s" + std::to_string(seed) + ".txt", *puzzle);
        break;
      }
    }
  }
  return 0;
}
