#include <gtest/gtest.h>

#include <set>

#include "CellWalk.h"
#include "PaintedBoard.h"
#include "rules/Connectivity.h"
#include "rules/PaintingVerdict.h"

namespace {

struct TVerdictCase {
  const char* Name;
  TPaintingVerdict Verdict;
  std::vector<std::string> Rooms;
  std::vector<std::string> Marks;
  std::vector<std::string> Colors;  // R road, B bush, '.' empty
  int PathCells;                     // cells of the path from Ｓ to Ｇ, 0 when it reaches none
};

const std::vector<TVerdictCase> VerdictCases = {
    {"straight road", TPaintingVerdict::Solved, {"abc"}, {"SoG"}, {"RRR"}, 3},
    {"winding road past a side bush", TPaintingVerdict::Solved, {"abc", "def"}, {"S..", "o.G"}, {"RBB", "RRR"}, 4},
    {"a room empty", TPaintingVerdict::Unfinished, {"abc"}, {"S.G"}, {"R.R"}, 0},
    {"a symbol room bush", TPaintingVerdict::SymbolOffRoad, {"abc", "def"}, {"S.G", "x.."}, {"RRR", "BBB"}, 0},
    {"no start", TPaintingVerdict::NoStart, {"abc"}, {"..G"}, {"RRR"}, 0},
    {"road block through the start", TPaintingVerdict::StartRing, {"ab", "cd"}, {"S.", ".G"}, {"RR", "RR"}, 0},
    {"road apart", TPaintingVerdict::Disconnected, {"abcde"}, {"S.G.."}, {"RRRBR"}, 0},
    {"bush ring round the road",
     TPaintingVerdict::BushRing,
     {"abcd", "efgh", "ijkl"},
     {"....", ".SG.", "...."},
     {"BBBB", "BRRB", "BBBB"},
     0},
    {"triangle on the path", TPaintingVerdict::WrongPath, {"abc"}, {"SxG"}, {"RRR"}, 3},
    {"circle off the path", TPaintingVerdict::WrongPath, {"abc", "def"}, {"S.G", "o.."}, {"RRR", "RBB"}, 3},
    {"no goal", TPaintingVerdict::WrongPath, {"abc"}, {"S.."}, {"RRR"}, 0},
};

// Each verdict on its own board, the path as long as the road from Ｓ to Ｇ; a painting
// the rules call solved is one the test's own cell walk accepts, and the other way round.
TEST(PaintingVerdict, NamesTheFirstBrokenRule) {
  for (const TVerdictCase& t : VerdictCases) {
    SCOPED_TRACE(t.Name);
    const TPaintedBoard board = DrawPainted(t.Rooms, t.Colors, t.Marks);
    TPaintingJudge judge;
    EXPECT_EQ(judge.Judge(board.Topology, board.Painting, board.Topology.StartCell), t.Verdict);
    EXPECT_EQ(static_cast<int>(judge.Path().size()), t.PathCells);
    if (t.PathCells > 0) {
      EXPECT_EQ(judge.Path().front(), board.Topology.StartCell);
      EXPECT_EQ(board.Topology.CellSymbol[judge.Path().back()], MarkGoal);
    }
    if (board.Topology.StartCount == 1 && board.Topology.GoalCount == 1) {
      EXPECT_EQ(CellWalkAccepts(board.Topology, board.Painting), t.Verdict == TPaintingVerdict::Solved);
      EXPECT_EQ(IsSolution(board.Topology, board.Painting), t.Verdict == TPaintingVerdict::Solved);
    }
  }
}

// Over a part painting: the rooms the road of Ｓ can still reach through rooms not
// bush, and the undecided rooms that stand between Ｓ and some road.
TEST(RoadReach, FindsTheRoomsCutOffAndTheRoomsNeeded) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rooms;
    std::vector<std::string> Marks;
    std::vector<std::string> Colors;
    std::string Unreached;  // the rooms' letters
    std::string Needed;
  };
  const std::vector<TCase> cases = {
      {"a corridor to the goal", {"abcde"}, {"S...G"}, {"R...R"}, "", "bcd"},
      {"two ways round", {"abc", "def"}, {"S..", "..G"}, {"R..", "B.R"}, "d", "b"},
      {"behind a bush", {"abc"}, {"S.."}, {"RB."}, "bc", ""},
      {"nothing yet beyond the start", {"abc"}, {"S.."}, {"R.."}, "", ""},
  };
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.Name);
    const TPaintedBoard board = DrawPainted(t.Rooms, t.Colors, t.Marks);
    const TProblemTopology& topology = board.Topology;
    auto letterOf = [&](int room) {
      const int cell = topology.FirstCellOf(room);
      return t.Rooms[topology.RowOf(cell)][topology.ColOf(cell)];
    };
    TRoadReach reach(topology.RoomCount());
    reach.Walk(topology, board.Painting, topology.CellRoom[topology.StartCell]);
    std::string unreached;
    for (int room = 1; room <= topology.RoomCount(); ++room) {
      if (!reach.Reached(room)) unreached += letterOf(room);
    }
    EXPECT_EQ(unreached, t.Unreached);
    std::set<char> needed;
    for (const TNeededRoom& room : reach.Needed()) {
      needed.insert(letterOf(room.Room));
      EXPECT_EQ(board.Painting[room.Room], ColorEmpty);
      EXPECT_EQ(board.Painting[room.RoadBeyond], ColorRoad);
    }
    EXPECT_EQ(std::string(needed.begin(), needed.end()), t.Needed);
  }
}

}  // namespace
