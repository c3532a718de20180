/*
 * Turns the solver's deductions, contradictions and hints into Japanese sentences that name rooms
 * through the topology. A step names the room, its colour and the rule, with the rooms it relied
 * on. A trial step instead says that the other colour would break a rule.
 */
#include "presentation/HintTexts.h"

#include "board/Lattice.h"
#include "presentation/RoomTexts.h"
#include "presentation/RuleTexts.h"

namespace {

// "the rooms ... break the rule" as a clause: "3 行 5 列の部屋で同じ色がループになる".
std::string BrokenRule(const TProblemTopology& puzzle, TRule rule, std::span<const int32_t> rooms) {
  const std::string where = RoomList(puzzle, rooms);
  // With no rooms, the clause names only the broken rule.
  return (where.empty() ? "" : where + "で") + TextsOf(rule).Broken;
}

std::string StepText(const TProblemTopology& puzzle, const TDeduction& step, const char* reason) {
  const std::string room = DescribeRoom(puzzle, step.Room);
  std::string text = room + "は" + ShadeName(step.Shade) + "：";
  // A trial assumes the opposite colour, names the rule that breaks, and ends by restating the
  // room's colour.
  if (step.Rule == TRule::Trial) {
    return text + "仮に " + room + "を" + ShadeName(OtherColor(step.Shade)) + "にすると，" +
           BrokenRule(puzzle, step.Broken, step.Because) + "ので" + ShadeName(step.Shade);
  }
  text += reason;
  const std::string because = RoomList(puzzle, step.Because);
  // The rooms relied on are added in parentheses only when there are any.
  if (!because.empty()) text += "（" + because + "）";
  return text;
}

}  // namespace

std::string DescribeStep(const TProblemTopology& puzzle, const TDeduction& step) {
  return StepText(puzzle, step, TextsOf(step.Rule).Name);
}

std::string DescribeContradiction(const TProblemTopology& puzzle, const TContradiction& contradiction) {
  return BrokenRule(puzzle, contradiction.Rule, contradiction.Rooms) + "ので，解がありません";
}

const char* ExplanationStopsText() { return "ここから先は仮に塗って調べる必要があります"; }

std::string DescribeHint(const TProblemTopology& puzzle, const THint& hint) {
  switch (hint.Kind) {
    case THintKind::Step:
      // A block hint is named by the block ring text instead of its rule's name.
      return StepText(puzzle, hint.Step, hint.Block ? BlockRingName() : TextsOf(hint.Step.Rule).Name);
    case THintKind::Contradicts: {
      const std::string rooms = RoomList(puzzle, hint.Rooms);
      // Without rooms to list, the sentence stops after the verdict.
      if (rooms.empty()) return "この塗り方はすでに決まりに反しています";
      return "この塗り方はすでに決まりに反しています：" + rooms;
    }
    case THintKind::NoStep: return "一手で決まる部屋はありません：仮に塗って試してください";
    case THintKind::Complete: return "すべての部屋が正しく塗られています";
    case THintKind::Refused: return "この問題は解けません：" + DescribeDefect(puzzle);
    case THintKind::Undetermined: return "時間内にヒントが見つかりませんでした";
  }
  // Reached only for a kind outside the listed cases.
  return {};
}
