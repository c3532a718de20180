/*
 * Holds the rule table in TRule's order, so a rule's row is found by indexing with its enum value.
 * Propagate walks the same rows through RuleTable.
 */
#include "engine/Rules.h"

#include <array>

#include "engine/Solver.h"

namespace {

// Bridge comes out of the same walk as CutOff, so it has no step of its own.
constexpr std::array<TRuleRow, 11> Table = {{
    {TRule::Symbol, 0, nullptr},
    {TRule::Painted, 0, nullptr},
    {TRule::Ring, 1, &TSolver::ApplyRing},
    {TRule::CutOff, 2, &TSolver::ApplyConnectivity},
    {TRule::Bridge, 2, nullptr},
    {TRule::PathRoute, 3, &TSolver::ApplyPathRoute},
    {TRule::PathShape, 3, &TSolver::ApplyPathShape},
    {TRule::Continuation, 3, &TSolver::ApplyContinuation},
    {TRule::Trial, TrialLevel, nullptr},
    {TRule::Agreed, MaxLevel, nullptr},
    {TRule::Search, MaxLevel, nullptr},
}};

// Checked at compile time: a row added or moved out of enum order would make RuleRowOf return
// another rule's level and step.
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
