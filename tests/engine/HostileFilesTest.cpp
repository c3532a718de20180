// The command-line programs against names they cannot examine or read: each says why
// in Japanese, naming the file, and exits with 2; none aborts, and nothing is written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HostileFiles.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "files/FileNames.h"
#include "files/SafeFile.h"
#include "files/SampleProblem.h"

namespace fs = std::filesystem;

namespace {

// Reading the name as a problem, making problems in it as a folder, writing the
// solution game to it.
enum class TRoute { Solve, Generate, SolutionGame };

// Name indexes HostileNames(), so each row pairs one hostile entry with one program route.
struct THostileRow {
  std::size_t Name;
  TRoute Route;
};

// UnlockAll(Dir) runs before the base TearDown, in that order, so the folder is unlocked before
// the base cleans up; each test sets Scratch itself.
class HostileNamesTest : public TTempFolder, public testing::WithParamInterface<THostileRow> {
 protected:
  void TearDown() override {
    UnlockAll(Dir);
    TTempFolder::TearDown();
  }
  // What the folder holds, its scratch files apart.
  std::size_t Entries() const {
    // Counts every entry below Dir, skipping folders it may not enter so locked ones do not throw,
    // and leaving out Scratch and its direct children, where the programs run.
    std::size_t count = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
             Dir, fs::directory_options::skip_permission_denied)) {
      if (entry.path().parent_path() != Scratch && entry.path() != Scratch) ++count;
    }
    return count;
  }
  fs::path Scratch;
};

std::string RowText(const THostileRow& row) {
  // Same order as TRoute, so the enum value indexes it; the text names each parameterised case.
  const char* routes[] = {"Solve", "Generate", "SolutionGame"};
  return HostileNames()[row.Name].Kind + routes[static_cast<int>(row.Route)];
}

std::string RowName(const testing::TestParamInfo<THostileRow>& info) { return RowText(info.param); }

// gtest finds this PrintTo beside THostileRow and uses it to print the parameter in failure
// messages.
void PrintTo(const THostileRow& row, std::ostream* out) { *out << RowText(row); }

std::vector<THostileRow> AllRows() {
  // Every hostile name crossed with all three routes: n names give 3n cases.
  std::vector<THostileRow> rows;
  for (std::size_t k = 0; k < HostileNames().size(); ++k) {
    for (const TRoute route : {TRoute::Solve, TRoute::Generate, TRoute::SolutionGame}) rows.push_back({k, route});
  }
  return rows;
}

TEST_P(HostileNamesTest, IsRefusedInJapaneseWithExitCodeTwo) {
  const THostileName& hostile = HostileNames()[GetParam().Name];
  // Names that rely on permissions are skipped where permissions do not stop this process, since
  // the refusal could not happen there.
  if (hostile.NeedsPermissions && !PermissionsStopUs()) GTEST_SKIP() << RootSkipReason();
  Scratch = Dir / "scratch";
  fs::create_directory(Scratch);
  // The readable problem serves the SolutionGame route, which takes one besides the hostile name;
  // both exist before the count is taken.
  const fs::path problem = WriteFile("sample.txt", SampleProblem().ToText());
  const fs::path name = hostile.Make(Dir);
  // Counted after every setup file exists, so any change at the end can only come from the
  // program.
  const std::size_t before = Entries();

  TProgramRun run;
  std::string reason;
  // Each route takes its own reason text from the hostile entry: reading, folder, or game writing.
  switch (GetParam().Route) {
    case TRoute::Solve:
      run = RunProgram(PEROLANTH_SOLVE_PROGRAM, {name.string()}, Scratch);
      reason = hostile.ReadReason;
      break;
    case TRoute::Generate:
      run = RunProgram(PEROLANTH_GENERATE_PROGRAM,
                       {"--size", "3x3", "--level", "1", "--seed", "1", "--out", name.string()}, Scratch);
      reason = hostile.FolderReason;
      break;
    case TRoute::SolutionGame:
      run = RunProgram(PEROLANTH_SOLVE_PROGRAM, {"--game", name.string(), problem.string()}, Scratch);
      reason = hostile.GameReason;
      break;
  }
  ASSERT_TRUE(run.Exited) << run.Errors;
  EXPECT_EQ(run.ExitCode, 2) << run.Errors;
  const bool generating = GetParam().Route == TRoute::Generate;
  // rfind with position 0 matches only at the start, so stderr must begin with the program's
  // prefix.
  EXPECT_EQ(run.Errors.rfind(generating ? "perolanth-generate: " : "perolanth-solve: ", 0), 0u) << run.Errors;
  // The file must appear as ShownFileName gives it, which need not be the raw path string.
  EXPECT_NE(run.Errors.find(ShownFileName(name)), std::string::npos) << run.Errors;
  EXPECT_NE(run.Errors.find(reason), std::string::npos) << run.Errors;
  // Stdout is required empty only on the two routes that do not also take a problem to check.
  if (GetParam().Route != TRoute::SolutionGame) {
    EXPECT_EQ(run.Out, "");
  }
  // Nothing was created or removed in Dir outside Scratch.
  EXPECT_EQ(Entries(), before);
}

// RowName names each case by its hostile kind followed by the route.
INSTANTIATE_TEST_SUITE_P(EveryNameAndProgram, HostileNamesTest, testing::ValuesIn(AllRows()), RowName);

using CommandLineFilesTest = TTempFolder;

// Whatever lies at the output name, a link to nowhere or a loop of links included, is
// left alone without --force.
TEST_F(CommandLineFilesTest, GeneratorReplacesNothingWithoutForce) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  const fs::path out = Dir / "out";
  fs::create_directory(out);
  // The name the generator writes for this request; each row puts something there first.
  const fs::path made = out / "perolanth-3x3-L1-s1.txt";
  struct TRow {
    const char* Kind;
    void (*Put)(const fs::path& file);
  };
  const TRow rows[] = {
      {"file", [](const fs::path& file) { WriteFileSafely(file, "mine"); }},
      {"dangling link", [](const fs::path& file) { fs::create_symlink("gone.txt", file); }},
      {"loop of links", [](const fs::path& file) { fs::create_symlink(file.filename(), file); }},
      {"folder", [](const fs::path& file) { fs::create_directory(file); }},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Kind);
    row.Put(made);
    // symlink_status does not follow links, so a dangling link and a loop keep their link type in
    // the comparison.
    const fs::file_status before = fs::symlink_status(made);
    const TProgramRun run = RunProgram(PEROLANTH_GENERATE_PROGRAM,
                                       {"--size", "3x3", "--level", "1", "--seed", "1", "--out", out.string()}, scratch);
    EXPECT_TRUE(run.Exited);
    EXPECT_EQ(run.ExitCode, 2);
    // The whole refusal, with the full path, must appear; stderr may hold more.
    EXPECT_NE(run.Errors.find("perolanth-generate: ファイル「" + made.string() +
                              "」はすでにあります：上書きするには --force を付けてください"),
              std::string::npos)
        << run.Errors;
    EXPECT_EQ(fs::symlink_status(made).type(), before.type());
    // No file appeared at the dangling link's target, so nothing was written through it.
    EXPECT_FALSE(fs::exists(out / "gone.txt"));
    // Cleared before the next row so each kind is tested alone.
    fs::remove(made);
  }
}

// Two programs writing one name at once, without --force: exactly one writes it,
// whole, and the other says it is there and exits with 2.
TEST_F(CommandLineFilesTest, OfTwoProgramsWritingOneNameAtOnceExactlyOneWins) {
  // Ten rounds per route give the race several chances to show.
  constexpr int Rounds = 10;
  const fs::path problem = WriteFile("sample.txt", SampleProblem().ToText());
  struct TRoute {
    const char* What;
    const char* Program;
    // The arguments that write into the folder, and the name written there.
    std::vector<std::string> (*Arguments)(const fs::path& problem, const fs::path& folder);
    const char* Written;
  };
  const TRoute routes[] = {
      {"solution game", PEROLANTH_SOLVE_PROGRAM,
       [](const fs::path& problem, const fs::path& folder) {
         return std::vector<std::string>{"--game", (folder / "game.txt").string(), problem.string()};
       },
       "game.txt"},
      {"generated problem", PEROLANTH_GENERATE_PROGRAM,
       [](const fs::path&, const fs::path& folder) {
         return std::vector<std::string>{"--size", "3x3", "--level", "1", "--seed", "1", "--out", folder.string()};
       },
       "perolanth-3x3-L1-s1.txt"},
  };
  for (const TRoute& route : routes) {
    SCOPED_TRACE(route.What);
    const fs::path reference = Dir / route.What / "reference";
    fs::create_directories(reference);
    // A run in its own folder gives the text a lone writer produces, for comparison with each
    // race's result.
    ASSERT_EQ(RunProgram(route.Program, route.Arguments(problem, reference), reference).ExitCode, 0);
    const std::string whole = ReadWholeFile(reference / route.Written);
    for (int round = 0; round < Rounds; ++round) {
      const fs::path folder = Dir / route.What / std::to_string(round);
      std::vector<TStartedProgram> started;
      for (const char* writer : {"a", "b"}) {
        // Each writer runs in its own working folder, but both write into the same output folder.
        fs::create_directories(folder / writer);
        // Both are started before either is finished, so they can run at the same time.
        started.push_back(StartProgram(route.Program, route.Arguments(problem, folder), folder / writer));
      }
      std::vector<TProgramRun> runs;
      for (const TStartedProgram& program : started) runs.push_back(FinishProgram(program));
      const int winners = static_cast<int>(std::count_if(runs.begin(), runs.end(), [](const TProgramRun& run) {
        return run.Exited && run.ExitCode == 0;
      }));
      ASSERT_EQ(winners, 1) << "round " << round << ": " << runs[0].Errors << runs[1].Errors;
      // If runs[0] exited with 0 the loser is runs[1], otherwise runs[0]; the assert above
      // guarantees a single winner.
      const TProgramRun& loser = runs[0].ExitCode == 0 ? runs[1] : runs[0];
      EXPECT_EQ(loser.ExitCode, 2);
      EXPECT_NE(loser.Errors.find("ファイル「" + (folder / route.Written).string() +
                                  "」はすでにあります：上書きするには --force を付けてください"),
                std::string::npos)
          << loser.Errors;
      // The file holds exactly the reference text, so the winner wrote it whole and the loser left
      // no trace in it.
      EXPECT_EQ(ReadWholeFile(folder / route.Written), whole);
    }
  }
}

TEST_F(CommandLineFilesTest, ForceWritesThroughALinkToNowhere) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  // A link to a missing gone.txt stands at the exact name the generator will write.
  fs::create_symlink("gone.txt", Dir / "perolanth-3x3-L1-s1.txt");
  const TProgramRun run = RunProgram(
      PEROLANTH_GENERATE_PROGRAM, {"--size", "3x3", "--level", "1", "--seed", "1", "--out", Dir.string(), "--force"},
      scratch);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  // The link itself survives; the content went to its target.
  EXPECT_TRUE(fs::is_symlink(Dir / "perolanth-3x3-L1-s1.txt"));
  // The target was created and begins with the given line of the generated 3 x 3 problem.
  EXPECT_EQ(ReadWholeFile(Dir / "gone.txt").rfind("   3   3\r\n", 0), 0u);
}

// With --force a loop of links is followed as far as the system follows links.
TEST_F(CommandLineFilesTest, ForceDoesNotFollowALoopOfLinksForEver) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  const fs::path problem = WriteFile("sample.txt", SampleProblem().ToText());
  // A link that names itself, so following it never reaches a file.
  fs::create_symlink("loop.txt", Dir / "loop.txt");
  const TProgramRun run =
      RunProgram(PEROLANTH_SOLVE_PROGRAM, {"--force", "--game", (Dir / "loop.txt").string(), problem.string()}, scratch);
  // The program must end rather than hang, with code 2 and the refusal naming too many links or a
  // loop.
  EXPECT_TRUE(run.Exited);
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_NE(run.Errors.find("perolanth-solve: ファイル「" + (Dir / "loop.txt").string() +
                            "」に書き込めません：シンボリックリンクが多すぎるか，ループになっています"),
            std::string::npos)
      << run.Errors;
}

// A name in the bytes of an older Japanese system opens, and is shown as it reads.
TEST_F(CommandLineFilesTest, ANameThatIsNotUtf8IsOpenedAndShownReadably) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  const fs::path problem = WriteFile("Perolanth\x96\xe2\x91\xe8.txt", SampleProblem().ToText());
  const TProgramRun run = RunProgram(PEROLANTH_SOLVE_PROGRAM, {problem.string()}, scratch);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  // Stdout begins with the readable form of the name, followed by the verdict of one solution.
  EXPECT_EQ(run.Out.rfind((Dir / "Perolanth問題.txt").string() + "：解は一つです", 0), 0u) << run.Out;
}

// A hint reads the saved game as checking reads a problem, with the same words for
// what cannot be read; a scratch folder that cannot be made is named as such.
TEST_F(CommandLineFilesTest, AHintGivesTheReasonsOfChecking) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  // A named pipe, a device, a folder, a dangling link and a file whose reading fails give five
  // names checking cannot read.
  ASSERT_EQ(::mkfifo((Dir / "pipe.txt").c_str(), 0600), 0);
  fs::create_directory(Dir / "folder.txt");
  fs::create_symlink("gone.txt", Dir / "dangling.txt");
  const std::pair<fs::path, const char*> names[] = {
      {Dir / "pipe.txt", "名前付きパイプです"},
      {"/dev/null", "デバイスです"},
      {Dir / "folder.txt", "フォルダです"},
      {Dir / "dangling.txt", "リンク先のファイルがありません"},
      {"/proc/self/mem", "入出力エラーが起きました"},
  };
  for (const auto& [name, reason] : names) {
    SCOPED_TRACE(name);
    const TProgramRun check = RunProgram(PEROLANTH_SOLVE_PROGRAM, {name.string()}, scratch);
    const TProgramRun hint = RunProgram(PEROLANTH_SOLVE_PROGRAM, {"--hint", name.string()}, scratch);
    EXPECT_EQ(check.ExitCode, 2);
    EXPECT_EQ(hint.ExitCode, 2);
    EXPECT_NE(check.Errors.find(reason), std::string::npos) << check.Errors;
    // The hint's stderr must match the check's exactly, reason and all.
    EXPECT_EQ(hint.Errors, check.Errors);
  }

  const fs::path saved = WriteFile("saved.txt", SampleProblem().ToText());
  const std::string missing = (Dir / "no-such-folder").string();
  // TMPDIR is saved, pointed at a folder that does not exist for one run, then restored.
  const char* old = std::getenv("TMPDIR");
  const std::string kept = old != nullptr ? old : "";
  ::setenv("TMPDIR", missing.c_str(), 1);
  const TProgramRun run = RunProgram(PEROLANTH_SOLVE_PROGRAM, {"--hint", saved.string()}, scratch);
  // Unset again when it was absent, since setting it to an empty string is not the same as leaving
  // it unset.
  old != nullptr ? ::setenv("TMPDIR", kept.c_str(), 1) : ::unsetenv("TMPDIR");
  EXPECT_EQ(run.ExitCode, 2);
  // The exact stderr: one line naming the folder that could not be made.
  EXPECT_EQ(run.Errors, "perolanth-solve: 作業用の一時フォルダを「" + missing +
                            "」に作れません：ファイルかフォルダがありません\n");
}

// A name with ESC and BEL reaches the terminal written out, in what both programs
// print on stdout and on stderr.
TEST_F(CommandLineFilesTest, ControlCharactersOfANameNeverReachTheTerminal) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  // ESC opens a terminal colour sequence and BEL rings the bell; shown is the written-out text
  // expected in their place.
  const std::string raw = "\x1b[31m\a";
  const std::string shown = "\\x1b[31m\\x07";
  // One good and one broken problem, and an output folder, all with the control characters in
  // their names.
  const fs::path problem = WriteFile("p" + raw + ".txt", SampleProblem().ToText());
  const fs::path broken = WriteFile("b" + raw + ".txt", "   2\r\n");
  const fs::path out = Dir / ("out" + raw);
  fs::create_directory(out);
  // The second generation meets the file the first wrote, so it fails and names that file on
  // stderr.
  const TProgramRun runs[] = {
      RunProgram(PEROLANTH_SOLVE_PROGRAM, {problem.string(), broken.string()}, scratch),
      RunProgram(PEROLANTH_GENERATE_PROGRAM, {"--size", "3x3", "--level", "1", "--seed", "1", "--out", out.string()},
                 scratch),
      RunProgram(PEROLANTH_GENERATE_PROGRAM, {"--size", "3x3", "--level", "1", "--seed", "1", "--out", out.string()},
                 scratch),
  };
  // Row k holds text expected on stdout, then on stderr; an empty string is found in any output,
  // so it checks nothing.
  const std::string expected[][2] = {
      {(Dir / ("p" + shown + ".txt")).string() + "：解は一つです", (Dir / ("b" + shown + ".txt")).string()},
      {(Dir / ("out" + shown) / "perolanth-3x3-L1-s1.txt").string() + "：レベル 1", ""},
      {"", "ファイル「" + (Dir / ("out" + shown) / "perolanth-3x3-L1-s1.txt").string() + "」はすでにあります"},
  };
  for (std::size_t k = 0; k < std::size(runs); ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(runs[k].Exited);
    // No raw ESC or BEL anywhere in either stream.
    EXPECT_EQ(runs[k].Out.find_first_of("\x1b\a"), std::string::npos) << runs[k].Out;
    EXPECT_EQ(runs[k].Errors.find_first_of("\x1b\a"), std::string::npos) << runs[k].Errors;
    EXPECT_NE(runs[k].Out.find(expected[k][0]), std::string::npos) << runs[k].Out;
    EXPECT_NE(runs[k].Errors.find(expected[k][1]), std::string::npos) << runs[k].Errors;
  }
}

}  // namespace
