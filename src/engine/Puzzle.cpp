/*
 * Derives the engine's tables from a grid of room numbers and symbols: cell neighbours, each
 * room's cells, its neighbouring rooms with contact counts, whether its own cells close a ring,
 * the symbol cells and a defect. CompletePuzzle builds them in that order, and the defect test
 * reads the neighbour and ring tables just built. The Describe functions turn cells, rooms and
 * defects into Japanese text.
 */
#include "engine/Puzzle.h"

#include <algorithm>

#include "engine/DisjointSets.h"

namespace {

// The symbol rooms are road whatever the player does, so a ring among them alone
// (inside one room, two contacts between two rooms, or a loop of rooms) is there
// before the first move.
bool SymbolRoomsCloseRing(const TPuzzle& puzzle) {
  const int roomCount = puzzle.RoomCount();
  TDisjointSets joined(roomCount);
  // Each pair of symbol rooms is checked once, from its lower room. Two contacts between two
  // connected rooms already close a loop, and a failed join means a loop through three or more
  // rooms.
  for (int room = 0; room < roomCount; ++room) {
    if (!puzzle.RoomHasSymbol[room]) continue;
    if (puzzle.RoomSelfRing[room]) return true;
    for (int k = puzzle.NeighbourStart[room]; k < puzzle.NeighbourStart[room + 1]; ++k) {
      const int other = puzzle.NeighbourRooms[k];
      if (other < room || !puzzle.RoomHasSymbol[other]) continue;
      if (puzzle.NeighbourContacts[k] > 1 || !joined.Join(room, other)) return true;
    }
  }
  return false;
}

}  // namespace

// Needs a room with at least one cell; CompletePuzzle fills each room's cells in ascending order,
// so this is also its first entry.
int TPuzzle::FirstCellOf(int room) const {
  return *std::min_element(RoomCells.begin() + RoomCellStart[room],
                           RoomCells.begin() + RoomCellStart[room + 1]);
}

void CompletePuzzle(TPuzzle& puzzle) {
  const int cellCount = puzzle.CellCount();
  int roomCount = 0;
  // Rooms are numbered 0 ... n - 1, so the highest number plus one is the count.
  for (int cell = 0; cell < cellCount; ++cell) roomCount = std::max(roomCount, puzzle.CellRoom[cell] + 1);

  puzzle.CellNeighbours.assign(4 * static_cast<std::size_t>(cellCount), -1);
  for (int cell = 0; cell < cellCount; ++cell) {
    const int r = puzzle.RowOf(cell);
    const int c = puzzle.ColOf(cell);
    int32_t* around = &puzzle.CellNeighbours[4 * static_cast<std::size_t>(cell)];
    if (r > 0) around[0] = cell - puzzle.Cols;
    if (c > 0) around[1] = cell - 1;
    if (c + 1 < puzzle.Cols) around[2] = cell + 1;
    if (r + 1 < puzzle.Rows) around[3] = cell + puzzle.Cols;
  }

  puzzle.RoomCellStart.assign(static_cast<std::size_t>(roomCount) + 1, 0);
  // A counting sort: each room's size lands one slot later, and the running sum turns sizes into
  // starts. With CellRoom {0, 1, 0} the counts [0, 2, 1] become [0, 2, 3], and RoomCells becomes
  // {0, 2, 1}.
  for (int cell = 0; cell < cellCount; ++cell) ++puzzle.RoomCellStart[puzzle.CellRoom[cell] + 1];
  for (int room = 0; room < roomCount; ++room) puzzle.RoomCellStart[room + 1] += puzzle.RoomCellStart[room];
  puzzle.RoomCells.assign(static_cast<std::size_t>(cellCount), 0);
  {
    std::vector<int32_t> fill(puzzle.RoomCellStart.begin(), puzzle.RoomCellStart.end() - 1);
    for (int cell = 0; cell < cellCount; ++cell) puzzle.RoomCells[fill[puzzle.CellRoom[cell]]++] = cell;
  }

  // Side-by-side cell pairs, walls or not: the ring rule looks at colours only.
  std::vector<std::vector<std::pair<int32_t, int32_t>>> contacts(static_cast<std::size_t>(roomCount));
  std::vector<int32_t> innerPairs(static_cast<std::size_t>(roomCount), 0);
  // Each side-by-side pair is seen once, as a right or down neighbour. A pair inside one room
  // feeds that room's ring test, and a pair across two rooms is counted in both rooms' lists.
  auto addPair = [&](int a, int b) {
    const int roomA = puzzle.CellRoom[a];
    const int roomB = puzzle.CellRoom[b];
    if (roomA == roomB) {
      ++innerPairs[roomA];
      return;
    }
    for (const auto& side : {std::pair{roomA, roomB}, std::pair{roomB, roomA}}) {
      auto& list = contacts[side.first];
      const int other = side.second;
      auto it = std::find_if(list.begin(), list.end(), [other](const auto& entry) { return entry.first == other; });
      if (it == list.end()) {
        list.emplace_back(other, 1);
      } else {
        ++it->second;
      }
    }
  };
  for (int r = 0; r < puzzle.Rows; ++r) {
    for (int c = 0; c < puzzle.Cols; ++c) {
      const int cell = r * puzzle.Cols + c;
      if (c + 1 < puzzle.Cols) addPair(cell, cell + 1);
      if (r + 1 < puzzle.Rows) addPair(cell, cell + puzzle.Cols);
    }
  }
  puzzle.NeighbourStart.assign(static_cast<std::size_t>(roomCount) + 1, 0);
  puzzle.NeighbourRooms.clear();
  puzzle.NeighbourContacts.clear();
  puzzle.RoomSelfRing.assign(static_cast<std::size_t>(roomCount), 0);
  for (int room = 0; room < roomCount; ++room) {
    auto& list = contacts[room];
    // Sorting by room number puts each room's neighbours in ascending order, and the counts follow
    // because no room appears twice in one list.
    std::sort(list.begin(), list.end());
    for (const auto& [other, count] : list) {
      puzzle.NeighbourRooms.push_back(other);
      puzzle.NeighbourContacts.push_back(count);
    }
    puzzle.NeighbourStart[room + 1] = static_cast<int32_t>(puzzle.NeighbourRooms.size());
    // A connected set of cells is a tree exactly when it has one pair fewer than cells.
    const int size = puzzle.RoomCellStart[room + 1] - puzzle.RoomCellStart[room];
    // A 2×2 room has 4 cells and 4 inner pairs, so it is marked; an L of 3 cells has 2 pairs and
    // passes.
    puzzle.RoomSelfRing[room] = innerPairs[room] >= size;
  }

  puzzle.RoomHasSymbol.assign(static_cast<std::size_t>(roomCount), 0);
  puzzle.CircleCells.clear();
  puzzle.TriangleCells.clear();
  puzzle.StartCell = -1;
  puzzle.GoalCell = -1;
  int starts = 0;
  int goals = 0;
  for (int cell = 0; cell < cellCount; ++cell) {
    const TSymbol symbol = puzzle.CellSymbol[cell];
    if (symbol == TSymbol::None) continue;
    // Any symbol, △ included, makes its room a symbol room; with several Ｓ or Ｇ, the last one read
    // is kept.
    puzzle.RoomHasSymbol[puzzle.CellRoom[cell]] = 1;
    switch (symbol) {
      case TSymbol::Start: puzzle.StartCell = cell; ++starts; break;
      case TSymbol::Goal: puzzle.GoalCell = cell; ++goals; break;
      case TSymbol::Circle: puzzle.CircleCells.push_back(cell); break;
      case TSymbol::Triangle: puzzle.TriangleCells.push_back(cell); break;
      case TSymbol::None: break;
    }
  }

  // The checks run in this order, so the ring test only runs with exactly one Ｓ and one Ｇ.
  if (starts == 0) {
    puzzle.Defect = TBoardDefect::NoStart;
  } else if (starts > 1) {
    puzzle.Defect = TBoardDefect::SeveralStarts;
  } else if (goals == 0) {
    puzzle.Defect = TBoardDefect::NoGoal;
  } else if (goals > 1) {
    puzzle.Defect = TBoardDefect::SeveralGoals;
  } else if (SymbolRoomsCloseRing(puzzle)) {
    puzzle.Defect = TBoardDefect::SymbolRing;
  } else {
    puzzle.Defect = TBoardDefect::None;
  }
}

std::string DescribeCell(const TPuzzle& puzzle, int cell) {
  return std::to_string(puzzle.RowOf(cell) + 1) + " 行 " + std::to_string(puzzle.ColOf(cell) + 1) + " 列";
}

std::string DescribeRoom(const TPuzzle& puzzle, int room) {
  return DescribeCell(puzzle, puzzle.FirstCellOf(room)) + "の部屋";
}

std::string DescribeDefect(const TPuzzle& puzzle) {
  switch (puzzle.Defect) {
    case TBoardDefect::None: return {};
    case TBoardDefect::NoStart: return "Ｓがありません";
    case TBoardDefect::NoGoal: return "Ｇがありません";
    case TBoardDefect::SeveralStarts: return "Ｓが二つ以上あります";
    case TBoardDefect::SeveralGoals: return "Ｇが二つ以上あります";
    case TBoardDefect::RoomTooLarge:
      // The refusal text is taken from OversizedRoom as stored, not built here.
      return puzzle.OversizedRoom;
    case TBoardDefect::SymbolRing: return "記号のある部屋だけで道が輪になっています";
  }
  // Reached only for a value outside the enumerators, which yields empty text.
  return {};
}
