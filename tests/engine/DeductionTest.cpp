// Deduction steps, levels and hints.

#include <gtest/gtest.h>

#include "EngineBoards.h"
#include "SamplePuzzle.h"
#include "engine/Budget.h"
#include "engine/Deduce.h"
#include "engine/Engine.h"
#include "rules/PaintingVerdict.h"
#include "presentation/HintTexts.h"
#include "presentation/RuleTexts.h"

namespace {

TProblemTopology FixturePuzzle(const char* name) {
  return ReadPuzzleFile(std::filesystem::path(PEROLANTH_FIXTURES) / name);
}

TProblemTopology CorpusPuzzle(const char* name) {
  return ReadPuzzleFile(std::filesystem::path(PEROLANTH_ENGINE_CORPUS) / name);
}

// A level 4 problem of the corpus: its explanation needs trials.
TProblemTopology TrialProblem() { return CorpusPuzzle("perolanth-10x10-L4-s1.txt"); }

const char* ShadeWord(uint8_t shade) { return shade == ColorRoad ? "道" : "藪"; }

std::vector<uint8_t> UniqueSolution(const TProblemTopology& puzzle) {
  const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
  EXPECT_EQ(result.Count, TSolutionCount::One);
  return result.Solution;
}

}  // namespace

TEST(DeductionTest, ExplanationPaintsEveryRoomOnceAsInTheSolution) {
  const TProblemTopology puzzle = SamplePuzzle();
  const std::vector<uint8_t> solution = UniqueSolution(puzzle);
  const TExplanation explanation = ExplainPuzzle(puzzle, TEngineControl{});
  ASSERT_TRUE(explanation.Complete);
  EXPECT_FALSE(explanation.Contradicted);
  EXPECT_EQ(explanation.Level, 3);
  std::vector<uint8_t> painted(solution.size(), ColorEmpty);
  int strongest = 0;
  for (const TDeduction& step : explanation.Steps) {
    ASSERT_EQ(painted[step.Room], ColorEmpty) << DescribeStep(puzzle, step);
    painted[step.Room] = step.Shade;
    strongest = std::max(strongest, LevelOf(step.Rule));
    // Every step but the symbols rests on rooms painted before it.
    if (step.Rule == TRule::Symbol) continue;
    for (const int32_t room : step.Because) {
      if (room >= 0) {
        EXPECT_NE(painted[room], ColorEmpty) << DescribeStep(puzzle, step);
      }
    }
  }
  EXPECT_EQ(painted, solution);
  EXPECT_EQ(strongest, explanation.Level);
}

TEST(DeductionTest, LevelIsTheStrongestRuleNeeded) {
  struct TCase {
    const char* Name;
    TProblemTopology Puzzle;
    int Level;
    bool Unique;
  };
  const std::vector<TCase> cases = {
      // The lower room touches the road of Ｓ, ○ and Ｇ three times: bush.
      {"ring", DrawPuzzle({"SoG", "bbb"}, {"SoG", "..."}), 1, true},
      // The only way from Ｓ to Ｇ runs through the middle room.
      {"connectivity", DrawPuzzle({"SaG"}, {"S.G"}), 2, true},
      // Ｓ reaches Ｇ past the △ below only through the room between them.
      {"path", DrawPuzzle({"SaG", "bcd"}, {"S.G", ".x."}), 3, true},
      // The road through the ○ at row 4 col 3 can carry on west only through the room
      // at row 5 col 1.
      {"continuation", FixturePuzzle("through-the-circle-10x10.txt"), 3, true},
      // Road on the room at row 5 col 17 leaves the ○ at row 3 col 9 one way out.
      {"one trial", FixturePuzzle("through-the-circle-trial-17x17.txt"), 4, true},
      {"trials in trials", CorpusPuzzle("perolanth-10x10-L5-s1.txt"), 5, true},
      // Either corner room joins Ｓ to Ｇ: only a search can tell, and it finds two.
      {"search", DrawPuzzle({"Sa", "bG"}, {"S.", ".G"}), 5, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TExplanation explanation = ExplainPuzzle(c.Puzzle, TEngineControl{});
    EXPECT_EQ(explanation.Level, c.Level);
    EXPECT_EQ(explanation.Complete, c.Level < 5);
    const TCheckResult result = CheckPuzzle(c.Puzzle, TEngineControl{});
    EXPECT_EQ(result.Count, c.Unique ? TSolutionCount::One : TSolutionCount::Several);
    if (!c.Unique) continue;
    EXPECT_EQ(result.Level, c.Level);
    TEngineControl control;
    TBudgetWatch watch(control);
    EXPECT_EQ(DeducibleAt(c.Puzzle, c.Level, watch), c.Level <= TrialLevel);
    EXPECT_FALSE(DeducibleAt(c.Puzzle, c.Level - 1, watch));
  }
}

// Painted as far as the other rules of level 3 lead, the problem's next step is the
// continuation rule's, and the hint says so.
TEST(DeductionTest, HintNamesTheContinuationRuleAndItsRoom) {
  const TProblemTopology puzzle = FixturePuzzle("through-the-circle-10x10.txt");
  const TExplanation explanation = ExplainPuzzle(puzzle, TEngineControl{});
  std::vector<uint8_t> painting(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorEmpty);
  for (const TDeduction& step : explanation.Steps) {
    if (step.Rule == TRule::Continuation) break;
    painting[step.Room] = step.Shade;
  }
  const THint hint = FindHint(puzzle, painting, TEngineControl{});
  ASSERT_EQ(hint.Kind, THintKind::Step);
  EXPECT_EQ(hint.Step.Rule, TRule::Continuation);
  const int room = puzzle.CellRoom[puzzle.CellAt(5, 1)];
  EXPECT_EQ(hint.Step.Room, room);
  EXPECT_EQ(hint.Step.Shade, ColorRoad);
  const std::string text = DescribeHint(puzzle, hint);
  EXPECT_EQ(text.rfind(DescribeRoom(puzzle, room) + "は道：" + TextsOf(TRule::Continuation).Name, 0), 0u) << text;
  EXPECT_NE(text.find(DescribeRoom(puzzle, puzzle.CellRoom[puzzle.CellAt(4, 3)])), std::string::npos) << text;
}

TEST(DeductionTest, HintIsTheNextStepOnThePlayersPainting) {
  const TProblemTopology puzzle = SamplePuzzle();
  const std::vector<uint8_t> solution = UniqueSolution(puzzle);
  std::vector<uint8_t> painting(solution.size(), ColorEmpty);

  const THint first = FindHint(puzzle, painting, TEngineControl{});
  ASSERT_EQ(first.Kind, THintKind::Step);
  EXPECT_EQ(first.Step.Rule, TRule::Ring);
  EXPECT_EQ(first.Step.Shade, solution[first.Step.Room]);
  EXPECT_NE(DescribeHint(puzzle, first).find(DescribeRoom(puzzle, first.Step.Room)), std::string::npos);

  // Painted as the hint says, the next hint is about another room.
  painting[first.Step.Room] = first.Step.Shade;
  const THint second = FindHint(puzzle, painting, TEngineControl{});
  ASSERT_EQ(second.Kind, THintKind::Step);
  EXPECT_NE(second.Step.Room, first.Step.Room);

  // Painted against it, the painting already breaks the rules there.
  painting[first.Step.Room] = OtherColor(first.Step.Shade);
  const THint wrong = FindHint(puzzle, painting, TEngineControl{});
  EXPECT_EQ(wrong.Kind, THintKind::Contradicts);
  EXPECT_TRUE(wrong.Rooms[0] == first.Step.Room || wrong.Rooms[1] == first.Step.Room);
  EXPECT_EQ(DescribeHint(puzzle, wrong).rfind("この塗り方はすでに決まりに反しています", 0), 0u);

  EXPECT_EQ(FindHint(puzzle, solution, TEngineControl{}).Kind, THintKind::Complete);
}

// The ring a hint's room would close in the other colour is named as the player's rule
// names it: a 2×2 block by that name, any longer ring as a ring.
TEST(DeductionTest, ARingHintNamesATwoByTwoBlockAsTheRuleDoes) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rooms;
    std::vector<std::string> Marks;
    const char* Text;
  };
  const std::vector<TCase> cases = {
      // Ｓ and ○ under it are road: the room beside both would close the block.
      {"block", {"Sa", "ba", "Gc"}, {"S.", "o.", "G."},
       "1 行 2 列の部屋は藪：反対の色では２×２の塊ができる（1 行 1 列の部屋，2 行 1 列の部屋）"},
      // The corner would close a ring of eight cells round the centre.
      {"ring", {"AAA", "BDA", "BBC"}, {"S..", "...", "G.."},
       "3 行 3 列の部屋は藪：反対の色では同じ色がループになる（1 行 1 列の部屋，2 行 1 列の部屋）"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TProblemTopology puzzle = DrawPuzzle(c.Rooms, c.Marks);
    const THint hint = FindHint(puzzle, std::vector<uint8_t>(puzzle.RoomCount() + 1, ColorEmpty), TEngineControl{});
    ASSERT_EQ(hint.Kind, THintKind::Step);
    EXPECT_EQ(hint.Step.Rule, TRule::Ring);
    EXPECT_EQ(DescribeHint(puzzle, hint), c.Text);
  }
}

TEST(DeductionTest, HintOnAPaintingNoSolutionExtendsSaysSo) {
  // Two solutions: the corner rooms take one road and one bush. Both bush leaves Ｓ and
  // Ｇ apart, which the connectivity rule sees at once.
  const TProblemTopology puzzle = DrawPuzzle({"Sa", "bG"}, {"S.", ".G"});
  const THint hint = FindHint(puzzle, {ColorEmpty, ColorRoad, ColorBush, ColorBush, ColorRoad}, TEngineControl{});
  EXPECT_EQ(hint.Kind, THintKind::Contradicts);
  const THint open = FindHint(puzzle, {ColorEmpty, ColorRoad, ColorEmpty, ColorEmpty, ColorRoad}, TEngineControl{});
  EXPECT_EQ(open.Kind, THintKind::NoStep);
}

TEST(DeductionTest, TrialStepFailsByTheRulesOfLevelThreeAndSaysWhatWasTried) {
  const TProblemTopology puzzle = TrialProblem();
  const TExplanation explanation = ExplainPuzzle(puzzle, TEngineControl{});
  ASSERT_TRUE(explanation.Complete);
  EXPECT_EQ(explanation.Level, TrialLevel);
  int trials = 0;
  for (std::size_t k = 0; k < explanation.Steps.size(); ++k) {
    const TDeduction& step = explanation.Steps[k];
    if (step.Rule != TRule::Trial) continue;
    ++trials;
    SCOPED_TRACE(DescribeStep(puzzle, step));
    // From the rooms deduced before it, the other colour breaks a rule of level 3.
    TSolver solver(puzzle);
    ASSERT_TRUE(solver.Place({}));
    for (std::size_t j = 0; j < k; ++j) ASSERT_TRUE(solver.Assign(explanation.Steps[j].Room, explanation.Steps[j].Shade, TRule::Painted));
    solver.SetRuleLevel(PropagationLevel);
    EXPECT_FALSE(solver.Assign(step.Room, OtherColor(step.Shade), TRule::Search) && solver.Propagate());
    const std::string text = DescribeStep(puzzle, step);
    const std::string room = DescribeRoom(puzzle, step.Room);
    EXPECT_EQ(text.rfind(room + "は" + ShadeWord(step.Shade) + "：仮に " + room + "を" + ShadeWord(OtherColor(step.Shade)) + "にすると，", 0), 0u);
    EXPECT_NE(text.find(TextsOf(step.Broken).Broken), std::string::npos);
    EXPECT_TRUE(text.ends_with(std::string("ので") + ShadeWord(step.Shade)));
  }
  EXPECT_GT(trials, 0);
}

TEST(DeductionTest, HintIsATrialWhenNoRuleOfLevelThreeAddsAnything) {
  const TProblemTopology puzzle = TrialProblem();
  const TExplanation explanation = ExplainPuzzle(puzzle, TEngineControl{});
  std::vector<uint8_t> painting(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorEmpty);
  const TDeduction* firstTrial = nullptr;
  for (const TDeduction& step : explanation.Steps) {
    if (step.Rule == TRule::Trial) {
      firstTrial = &step;
      break;
    }
    painting[step.Room] = step.Shade;
  }
  ASSERT_NE(firstTrial, nullptr);
  const THint hint = FindHint(puzzle, painting, TEngineControl{});
  ASSERT_EQ(hint.Kind, THintKind::Step);
  EXPECT_EQ(hint.Step.Rule, TRule::Trial);
  EXPECT_EQ(hint.Step.Shade, UniqueSolution(puzzle)[hint.Step.Room]);
  EXPECT_NE(DescribeHint(puzzle, hint).find("仮に "), std::string::npos);
}

TEST(DeductionTest, ExplanationOfAProblemWithoutSolutionEndsWithItsContradiction) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rooms;
    std::vector<std::string> Marks;
    int BlamedCellRow;  // a cell of a room the contradiction must name
    int BlamedCellCol;
  };
  const std::vector<TCase> cases = {
      // The △ shares the Ｓ room and stands between Ｓ and Ｇ.
      {"triangle in the start room", {"aab", "ccb", "ddd"}, {"SxG", "...", "..."}, 0, 0},
      // The only way from Ｓ to the ○ runs through the △, whose room joins them.
      {"circle behind a triangle", {"abbc", "aaxd"}, {"S..G", "..xo"}, 1, 2},
      // A room whose own cells close a ring takes no colour.
      {"room ring", {"Saa", "Gaa"}, {"S..", "G.."}, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TProblemTopology puzzle = DrawPuzzle(c.Rooms, c.Marks);
    ASSERT_EQ(FindDefect(puzzle), TBoardDefect::None);
    const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
    ASSERT_EQ(result.Count, TSolutionCount::None);
    const TExplanation explanation = ExplainPuzzle(puzzle, TEngineControl{});
    ASSERT_TRUE(explanation.Contradicted);
    const int blamed = puzzle.CellRoom[c.BlamedCellRow * puzzle.Cols + c.BlamedCellCol];
    EXPECT_TRUE(explanation.Contradiction.Rooms[0] == blamed || explanation.Contradiction.Rooms[1] == blamed);
    EXPECT_EQ(result.Contradiction.Rooms, explanation.Contradiction.Rooms);
    const std::string text = DescribeContradiction(puzzle, explanation.Contradiction);
    EXPECT_NE(text.find(DescribeRoom(puzzle, blamed)), std::string::npos) << text;
    EXPECT_NE(text.find(TextsOf(explanation.Contradiction.Rule).Broken), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("ので，解がありません")) << text;
  }
}

// Trials with agreement start from what the last trials without it kept on the same
// painting; what trials kept on a painting since taken back, even trials cut short by
// the budget, must not be painted.
TEST(DeductionTest, TrialsAfterABranchTakenBackPaintOnlyTheSolution) {
  const TProblemTopology puzzle = CorpusPuzzle("perolanth-17x17-L5-s1.txt");
  const std::vector<uint8_t> solution = UniqueSolution(puzzle);
  TEngineControl control;
  TEngineControl shortControl;
  int wrongBranches = 0;
  for (int room = 1; room <= puzzle.RoomCount(); ++room) {
    TBudgetWatch watch(control);
    TSolver solver(puzzle);
    ASSERT_TRUE(solver.Start());
    ASSERT_TRUE(solver.Probe(watch, false));
    if (solver.ShadeOf(room) != ColorEmpty) continue;
    const int mark = solver.TrailSize();
    if (solver.Assign(room, OtherColor(solution[room]), TRule::Search) && solver.Propagate()) {
      ++wrongBranches;
      shortControl.Budget.MaxNodes = 10 + room % 50;
      TBudgetWatch shortWatch(shortControl);
      solver.Probe(shortWatch, false);
    }
    solver.UndoTo(mark);
    ASSERT_TRUE(solver.Probe(watch, true));
    for (int other = 1; other <= puzzle.RoomCount(); ++other) {
      if (solver.ShadeOf(other) != ColorEmpty) {
        ASSERT_EQ(solver.ShadeOf(other), solution[other]) << DescribeRoom(puzzle, other);
      }
    }
  }
  EXPECT_GT(wrongBranches, 0);
}
