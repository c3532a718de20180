#include "engine/Solver.h"

// The road must be one tree holding Ｓ, so every road room lies in the part of the
// not-bush rooms that Ｓ reaches: the rooms the walk does not reach are bush (or a
// contradiction if road), and the undecided rooms some road needs to reach Ｓ are
// road. The rooms it paints leave the walk as it was: it stands at its fixpoint after
// them.
bool TSolver::ApplyConnectivity(bool& changed) {
  if (ConnectivityWalkedAt == Changes) return true;
  const int start = Problem.CellRoom[Problem.StartCell];
  Reach.Walk(Problem, Shade, start);
  for (const TNeededRoom& needed : Reach.Needed()) {
    AddPending(needed.Room, ColorRoad, TRule::Bridge, needed.RoadBeyond, start);
  }
  for (int room = 1; room <= Problem.RoomCount(); ++room) {
    if (Reach.Reached(room) || Shade[room] == ColorBush) continue;
    if (Shade[room] == ColorRoad) {
      Pending.clear();
      return Contradict(TRule::CutOff, room, start);
    }
    int32_t bushNeighbour = -1;
    for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
      if (Shade[Problem.NeighbourRooms[k]] == ColorBush) bushNeighbour = Problem.NeighbourRooms[k];
    }
    AddPending(room, ColorBush, TRule::CutOff, bushNeighbour, start);
  }
  if (!PaintPending(changed)) return false;
  ConnectivityWalkedAt = Changes;
  return true;
}
