#pragma once
// Two solutions of an open board without search: a road built straight from the
// symbols and then grown as far as rings allow, every other room bush, and a second
// painting one room away from it. Only paintings that the full verdict (IsSolution)
// accepts are returned, so an answer of two is as sure as the search's; when the
// construction does not come out, nothing is returned and the search decides.

#include <optional>
#include <vector>

#include "board/ProblemTopology.h"
#include "engine/Budget.h"

struct TSolutionPair {
  std::vector<uint8_t> First;
  std::vector<uint8_t> Second;
};

// Needs a puzzle without defect; deduced holds what the rules have painted so far,
// a player's painting among it perhaps (one shade per room, slot 0 unused), or
// nothing: both solutions keep every room painted there. Linear in the board's rooms for
// each of a few ways of growing the road; one unit of the watch's budget per room
// painted.
std::optional<TSolutionPair> FindQuickPair(const TProblemTopology& puzzle, const std::vector<uint8_t>& deduced,
                                           TBudgetWatch& watch);

// Per room of a solution (slot 0 unused), the shades it takes there or in a solution
// that differs from it in that room alone, as bits (ColorRoad, ColorBush): each is a
// shade some solution gives the room. Linear in the board's rooms.
std::vector<uint8_t> ShadesNearSolution(const TProblemTopology& puzzle, const std::vector<uint8_t>& solution);
