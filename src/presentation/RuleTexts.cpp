/*
 * Holds each deduction rule's words in one table indexed by the rule's value, along with the names
 * of the two shades. TextsOf looks a rule up by its number, so the compile-time check keeps each
 * row at its enumerator's place.
 */
#include "presentation/RuleTexts.h"

#include <array>

#include "board/Lattice.h"

namespace {

// One row per rule; a new rule needs its row at its enumerator's place and a larger size here, or
// the static_assert fails.
constexpr std::array<TRuleTexts, 11> Table = {{
    {TRule::Symbol, "記号のある部屋は道", "記号のある部屋が道にならない"},
    {TRule::Painted, "塗ってある", "塗ってある色と食い違う"},
    {TRule::Ring, "反対の色では同じ色がループになる", "同じ色がループになる"},
    {TRule::CutOff, "道にしてもＳとつながらない", "道がＳとつながらない"},
    {TRule::Bridge, "ここを通らないとつながらない道がある", "道がＳとつながらない"},
    {TRule::PathRoute, "ＳからＧ（または○）へ△を通らずに行くには必ずここを通る",
     "ＳからＧ（または○）へ△を通らずに行けない"},
    {TRule::PathShape, "道にすると記号が一本の道に並ばないか，△が道筋に入る",
     "記号が一本の道に並ばないか，△が道筋に入る"},
    {TRule::Continuation, "○を通り抜ける道がその先へ続くには，ここを通るしかない",
     "○を通り抜ける道がその先へ続かない"},
    {TRule::Trial, "反対の色を塗るとすぐに行き詰まる", "どちらの色を試しても行き詰まる"},
    {TRule::Agreed, "道と藪のどちらを試してもこの色になる", "試した結果と食い違う"},
    {TRule::Search, "仮に塗る", "仮に塗った色と食い違う"},
}};

constexpr bool RowsInRuleOrder() {
  for (std::size_t k = 0; k < Table.size(); ++k) {
    if (Table[k].Rule != static_cast<TRule>(k)) return false;
  }
  return true;
}
static_assert(RowsInRuleOrder(), "TextsOf indexes the table by the rule");

}  // namespace

std::span<const TRuleTexts> RuleTextTable() { return Table; }

// at() throws std::out_of_range for a value past the table instead of reading outside it.
const TRuleTexts& TextsOf(TRule rule) { return Table.at(static_cast<std::size_t>(rule)); }

const char* BlockRingName() { return "反対の色では２×２の塊ができる"; }

// Any shade but ColorRoad, ColorEmpty included, reads as 藪.
const char* ShadeName(uint8_t shade) { return shade == ColorRoad ? "道" : "藪"; }
