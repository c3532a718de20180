// Deduction steps, levels and hints.

#include <gtest/gtest.h>

#include "EngineBoards.h"
#include "SamplePuzzle.h"
#include "engine/Engine.h"
#include "engine/PaintingVerdict.h"

namespace {

std::vector<uint8_t> UniqueSolution(const TPuzzle& puzzle) {
  const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
  EXPECT_EQ(result.Count, TSolutionCount::One);
  return result.Solution;
}

}  // namespace

TEST(DeductionTest, ExplanationPaintsEveryRoomOnceAsInTheSolution) {
  const TPuzzle puzzle = SamplePuzzle();
  const std::vector<uint8_t> solution = UniqueSolution(puzzle);
  const TExplanation explanation = ExplainPuzzle(puzzle, TEngineControl{});
  ASSERT_TRUE(explanation.Complete);
  EXPECT_FALSE(explanation.Contradicted);
  EXPECT_EQ(explanation.Level, 3);
  std::vector<uint8_t> painted(solution.size(), ShadeUnknown);
  int strongest = 0;
  for (const TDeduction& step : explanation.Steps) {
    ASSERT_EQ(painted[step.Room], ShadeUnknown) << DescribeStep(puzzle, step);
    painted[step.Room] = step.Shade;
    strongest = std::max(strongest, LevelOf(step.Rule));
    // Every step but the symbols rests on rooms painted before it.
    if (step.Rule == TRule::Symbol) continue;
    for (const int32_t room : step.Because) {
      if (room >= 0) {
        EXPECT_NE(painted[room], ShadeUnknown) << DescribeStep(puzzle, step);
      }
    }
  }
  EXPECT_EQ(painted, solution);
  EXPECT_EQ(strongest, explanation.Level);
}

TEST(DeductionTest, LevelIsTheStrongestRuleNeeded) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rooms;
    std::vector<std::string> Marks;
    int Level;
  };
  const std::vector<TCase> cases = {
      // The lower room touches the road of Ｓ, ○ and Ｇ three times: bush.
      {"ring", {"SoG", "bbb"}, {"SoG", "..."}, 1},
      // The only way from Ｓ to Ｇ runs through the middle room.
      {"connectivity", {"SaG"}, {"S.G"}, 2},
      // Ｓ reaches Ｇ past the △ below only through the room between them.
      {"path", {"SaG", "bcd"}, {"S.G", ".x."}, 3},
      // Either corner room joins Ｓ to Ｇ: only a search can tell, and it finds two.
      {"search", {"Sa", "bG"}, {"S.", ".G"}, 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPuzzle puzzle = DrawPuzzle(c.Rooms, c.Marks);
    const TExplanation explanation = ExplainPuzzle(puzzle, TEngineControl{});
    EXPECT_EQ(explanation.Level, c.Level);
    EXPECT_EQ(explanation.Complete, c.Level < 5);
  }
}

TEST(DeductionTest, HintIsTheNextStepOnThePlayersPainting) {
  const TPuzzle puzzle = SamplePuzzle();
  const std::vector<uint8_t> solution = UniqueSolution(puzzle);
  std::vector<uint8_t> painting(solution.size(), ShadeUnknown);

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
  painting[first.Step.Room] = OtherShade(first.Step.Shade);
  const THint wrong = FindHint(puzzle, painting, TEngineControl{});
  EXPECT_EQ(wrong.Kind, THintKind::Contradicts);
  EXPECT_TRUE(wrong.Rooms[0] == first.Step.Room || wrong.Rooms[1] == first.Step.Room);
  EXPECT_EQ(DescribeHint(puzzle, wrong).rfind("この塗り方はすでに決まりに反しています", 0), 0u);

  EXPECT_EQ(FindHint(puzzle, solution, TEngineControl{}).Kind, THintKind::Complete);
}

TEST(DeductionTest, HintOnAPaintingNoSolutionExtendsSaysSo) {
  // Two solutions: the corner rooms take one road and one bush. Both bush leaves Ｓ and
  // Ｇ apart, which the connectivity rule sees at once.
  const TPuzzle puzzle = DrawPuzzle({"Sa", "bG"}, {"S.", ".G"});
  const THint hint = FindHint(puzzle, {ShadeRoad, ShadeBush, ShadeBush, ShadeRoad}, TEngineControl{});
  EXPECT_EQ(hint.Kind, THintKind::Contradicts);
  const THint open = FindHint(puzzle, {ShadeRoad, ShadeUnknown, ShadeUnknown, ShadeRoad}, TEngineControl{});
  EXPECT_EQ(open.Kind, THintKind::NoStep);
}
