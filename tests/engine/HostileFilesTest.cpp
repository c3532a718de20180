// The command-line programs against names they cannot examine or read: each says why
// in Japanese, naming the file, and exits with 2; none aborts, and nothing is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostileFiles.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "files/FileNames.h"
#include "files/SafeFile.h"
#include "files/SampleProblem.h"

namespace fs = std::filesystem;

namespace {

enum class TRoute { Solve, Generate };

struct THostileRow {
  std::size_t Name;
  TRoute Route;
};

class HostileNamesTest : public TTempFolder, public testing::WithParamInterface<THostileRow> {
 protected:
  void TearDown() override {
    UnlockAll(Dir);
    TTempFolder::TearDown();
  }
  // What the folder holds, its scratch files apart.
  std::size_t Entries() const {
    std::size_t count = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
             Dir, fs::directory_options::skip_permission_denied)) {
      if (entry.path().parent_path() != Scratch && entry.path() != Scratch) ++count;
    }
    return count;
  }
  fs::path Scratch;
};

std::string RowName(const testing::TestParamInfo<THostileRow>& info) {
  return HostileNames()[info.param.Name].Kind + (info.param.Route == TRoute::Solve ? "Solve" : "Generate");
}

std::vector<THostileRow> AllRows() {
  std::vector<THostileRow> rows;
  for (std::size_t k = 0; k < HostileNames().size(); ++k) {
    rows.push_back({k, TRoute::Solve});
    rows.push_back({k, TRoute::Generate});
  }
  return rows;
}

TEST_P(HostileNamesTest, IsRefusedInJapaneseWithExitCodeTwo) {
  const THostileName& hostile = HostileNames()[GetParam().Name];
  if (hostile.NeedsPermissions && !PermissionsStopUs()) GTEST_SKIP() << RootSkipReason();
  Scratch = Dir / "scratch";
  fs::create_directory(Scratch);
  const fs::path name = hostile.Make(Dir);
  const std::size_t before = Entries();

  const bool solving = GetParam().Route == TRoute::Solve;
  const TProgramRun run =
      solving ? RunProgram(PEROLANTH_SOLVE_PROGRAM, {name.string()}, Scratch)
              : RunProgram(PEROLANTH_GENERATE_PROGRAM,
                           {"--size", "3x3", "--level", "1", "--seed", "1", "--out", name.string()}, Scratch);
  ASSERT_TRUE(run.Exited) << run.Errors;
  EXPECT_EQ(run.ExitCode, 2) << run.Errors;
  const std::string program = solving ? "perolanth-solve: " : "perolanth-generate: ";
  EXPECT_EQ(run.Errors.rfind(program, 0), 0u) << run.Errors;
  EXPECT_NE(run.Errors.find(ShownFileName(name)), std::string::npos) << run.Errors;
  EXPECT_NE(run.Errors.find(solving ? hostile.ReadReason : hostile.FolderReason), std::string::npos) << run.Errors;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(Entries(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryNameAndProgram, HostileNamesTest, testing::ValuesIn(AllRows()), RowName);

using CommandLineFilesTest = TTempFolder;

// Whatever lies at the output name, a link to nowhere or a loop of links included, is
// left alone without --force.
TEST_F(CommandLineFilesTest, GeneratorReplacesNothingWithoutForce) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  const fs::path out = Dir / "out";
  fs::create_directory(out);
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
    const fs::file_status before = fs::symlink_status(made);
    const TProgramRun run = RunProgram(PEROLANTH_GENERATE_PROGRAM,
                                       {"--size", "3x3", "--level", "1", "--seed", "1", "--out", out.string()}, scratch);
    EXPECT_TRUE(run.Exited);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Errors.find("perolanth-generate: ファイル「" + made.string() +
                              "」はすでにあります：上書きするには --force を付けてください"),
              std::string::npos)
        << run.Errors;
    EXPECT_EQ(fs::symlink_status(made).type(), before.type());
    EXPECT_FALSE(fs::exists(out / "gone.txt"));
    fs::remove(made);
  }
}

TEST_F(CommandLineFilesTest, ForceWritesThroughALinkToNowhere) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  fs::create_symlink("gone.txt", Dir / "perolanth-3x3-L1-s1.txt");
  const TProgramRun run = RunProgram(
      PEROLANTH_GENERATE_PROGRAM, {"--size", "3x3", "--level", "1", "--seed", "1", "--out", Dir.string(), "--force"},
      scratch);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_TRUE(fs::is_symlink(Dir / "perolanth-3x3-L1-s1.txt"));
  EXPECT_EQ(ReadWholeFile(Dir / "gone.txt").rfind("   3   3\r\n", 0), 0u);
}

// The solution game goes nowhere the system refuses, and says why.
TEST_F(CommandLineFilesTest, SolutionGameToAHostileNameIsRefused) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  const fs::path problem = WriteFile("sample.txt", SampleProblem().ToText());
  WriteFileSafely(Dir / "plain.txt", "");
  fs::create_symlink("loop.txt", Dir / "loop.txt");
  struct TRow {
    fs::path Game;
    std::string Message;
  };
  const TRow rows[] = {
      {Dir / "missing" / "g.txt", "ファイル「" + (Dir / "missing" / "g.txt").string() +
                                      "」に書き込めません：ファイルかフォルダがありません"},
      {Dir / "plain.txt" / "g.txt",
       "「" + (Dir / "plain.txt" / "g.txt").string() + "」を調べられません：途中にフォルダでないものがあります"},
      {Dir / "loop.txt", "ファイル「" + (Dir / "loop.txt").string() + "」はすでにあります"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Game.string());
    const TProgramRun run = RunProgram(PEROLANTH_SOLVE_PROGRAM, {"--game", row.Game.string(), problem.string()}, scratch);
    EXPECT_TRUE(run.Exited);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Errors.find("perolanth-solve: " + row.Message), std::string::npos) << run.Errors;
  }
  const TProgramRun looping =
      RunProgram(PEROLANTH_SOLVE_PROGRAM, {"--force", "--game", (Dir / "loop.txt").string(), problem.string()}, scratch);
  EXPECT_EQ(looping.ExitCode, 2);
  EXPECT_NE(looping.Errors.find("書き込めません：シンボリックリンクが多すぎるか，輪になっています"), std::string::npos)
      << looping.Errors;
}

// A name in the bytes of an older Japanese system opens, and is shown as it reads.
TEST_F(CommandLineFilesTest, ANameThatIsNotUtf8IsOpenedAndShownReadably) {
  const fs::path scratch = Dir / "scratch";
  fs::create_directory(scratch);
  const fs::path problem = WriteFile("Perolanth\x96\xe2\x91\xe8.txt", SampleProblem().ToText());
  const TProgramRun run = RunProgram(PEROLANTH_SOLVE_PROGRAM, {problem.string()}, scratch);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Out.rfind((Dir / "Perolanth問題.txt").string() + "：解は一つです", 0), 0u) << run.Out;
}

}  // namespace
