#include "engine/Rules.h"

#include <array>

#include "engine/Solver.h"

namespace {

// Bridge comes out of the same walk as CutOff, so it has no step of its own.
constexpr std::array<TRuleRow, 11> Table = {{
    {TRule::Symbol, 0, "記号のある部屋は道", "記号のある部屋が道にならない", nullptr},
    {TRule::Painted, 0, "塗ってある", "塗ってある色と食い違う", nullptr},
    {TRule::Ring, 1, "反対の色では同じ色がループになる", "同じ色がループになる", &TSolver::ApplyRing},
    {TRule::CutOff, 2, "道にしてもＳとつながらない", "道がＳとつながらない", &TSolver::ApplyConnectivity},
    {TRule::Bridge, 2, "ここを通らないとつながらない道がある", "道がＳとつながらない", nullptr},
    {TRule::PathRoute, 3, "ＳからＧ（または○）へ△を通らずに行くには必ずここを通る",
     "ＳからＧ（または○）へ△を通らずに行けない", &TSolver::ApplyPathRoute},
    {TRule::PathShape, 3, "道にすると記号が一本の道に並ばないか，△が道筋に入る",
     "記号が一本の道に並ばないか，△が道筋に入る", &TSolver::ApplyPathShape},
    {TRule::Continuation, 3, "○を通り抜ける道がその先へ続くには，ここを通るしかない",
     "○を通り抜ける道がその先へ続かない", &TSolver::ApplyContinuation},
    {TRule::Trial, TrialLevel, "反対の色を塗るとすぐに行き詰まる", "どちらの色を試しても行き詰まる", nullptr},
    {TRule::Agreed, MaxLevel, "道と藪のどちらを試してもこの色になる", "試した結果と食い違う", nullptr},
    {TRule::Search, MaxLevel, "仮に塗る", "仮に塗った色と食い違う", nullptr},
}};

constexpr bool RowsInRuleOrder() {
  for (std::size_t k = 0; k < Table.size(); ++k) {
    if (Table[k].Rule != static_cast<TRule>(k)) return false;
  }
  return true;
}
static_assert(RowsInRuleOrder(), "RuleRowOf indexes the table by the rule");

}  // namespace

std::span<const TRuleRow> RuleTable() { return Table; }

const TRuleRow& RuleRowOf(TRule rule) { return Table[static_cast<std::size_t>(rule)]; }

const char* BlockRingName() { return "反対の色では２×２の塊ができる"; }
