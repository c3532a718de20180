/*
 * Finds the first reason a board is not a problem and puts it into words. FindDefect checks in a
 * fixed order: the room analysis, then the Ｓ count, then the Ｇ count, then a ring among the symbol
 * rooms. A board with several faults therefore reports only the first, and DescribeDefect joins
 * the finding to its sentence.
 */
#include "rules/BoardDefect.h"

#include "rules/RingRule.h"

TBoardDefect FindDefect(const TProblemTopology& topology) {
  // A failed analysis is reported as an oversized room before the Ｓ and Ｇ counts are looked at.
  if (!topology.Analysis.Ok) return TBoardDefect::RoomTooLarge;
  if (topology.StartCount == 0) return TBoardDefect::NoStart;
  if (topology.StartCount > 1) return TBoardDefect::SeveralStarts;
  if (topology.GoalCount == 0) return TBoardDefect::NoGoal;
  if (topology.GoalCount > 1) return TBoardDefect::SeveralGoals;
  // The symbol rooms are road whatever the player does, so a ring among them is
  // there before the first move.
  if (SymbolRoomsCloseRing(topology)) return TBoardDefect::SymbolRing;
  return TBoardDefect::None;
}

std::string DefectText(TBoardDefect defect, const TProblemTopology& topology) {
  switch (defect) {
    case TBoardDefect::None: return {};
    case TBoardDefect::NoStart: return "Ｓがありません";
    case TBoardDefect::NoGoal: return "Ｇがありません";
    case TBoardDefect::SeveralStarts: return "Ｓが二つ以上あります";
    case TBoardDefect::SeveralGoals: return "Ｇが二つ以上あります";
    // The sentence for an oversized room comes from the analysis, which is the only case that
    // reads the topology.
    case TBoardDefect::RoomTooLarge: return DescribeOversizedRoom(topology.Analysis);
    case TBoardDefect::SymbolRing: return "記号のある部屋だけで道がループになっています";
  }
  return {};
}

std::string DescribeDefect(const TProblemTopology& topology) { return DefectText(FindDefect(topology), topology); }
