#pragma once
// The rules the engine deduces with, one row each: the level a player needs for it
// and the solver's step that applies it (their words are the presentation's). Levels mean what the player is asked for: 1 the ring rule, 2 the road
// joined to Ｓ, 3 the path from Ｓ to Ｇ, 4 one trial on a room with the rules of
// level 3, 5 trials inside trials, or search.

#include <cstdint>
#include <span>

class TSolver;

constexpr int MinLevel = 1;
constexpr int PropagationLevel = 3;  // the strongest level whose rules need no trial
constexpr int TrialLevel = 4;        // a single trial with the rules of PropagationLevel
constexpr int MaxLevel = 5;

enum class TRule : uint8_t {
  Symbol,     // a room with a symbol is road
  Painted,    // painted by the player
  Ring,       // the other shade would close a ring of one colour
  CutOff,     // bush: the room cannot be joined to Ｓ by road any more
  Bridge,     // road: without it some road could not be joined to Ｓ
  PathRoute,  // road: every route from Ｓ to Ｇ (or to a ○) that avoids △ crosses it
  PathShape,  // bush: as road it would put the symbols of its road off one path, or a △ on it
  Continuation,  // road: the path through a road group's symbols can carry on past one end only through it
  Trial,      // the other shade leads to a contradiction by the rules of level 3
  Agreed,     // both shades, each tried with the rules of level 3, lead to this
  Search,     // a guess of the search
};

// A step paints what its rule deduces from the solver's state; false on a
// contradiction. changed tells whether it painted anything.
using TRuleStep = bool (TSolver::*)(bool& changed);

struct TRuleRow {
  TRule Rule;
  int Level;       // 0 for what is given rather than deduced
  TRuleStep Step;  // null where another row's step finds it, or for trials and search
};

// Every rule in order of level; Propagate walks the rows with a step.
std::span<const TRuleRow> RuleTable();
const TRuleRow& RuleRowOf(TRule rule);
inline int LevelOf(TRule rule) { return RuleRowOf(rule).Level; }
