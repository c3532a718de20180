#include "game/CommandMasks.h"
#include "game/Directions.h"
#include "game/Game.h"

namespace {
constexpr const char* DisconnectedMessage = "すべての道はつながっていないといけません";
constexpr const char* PathMessage =
    "すべての○を通り，△を通らずに，\rＳからＧに行かないといけません";
constexpr const char* SuccessMessage = "　　お　め　で　と　う　　";
constexpr const char* HintedSuccessMessage =
    "　　お　め　で　と　う　　\rヒントを使ったので，この時間は最高記録になりません";
constexpr const char* NoStartMessage = "Ｓのない問題なので，ＳからＧへの道を調べられません";
constexpr const char* StartRingMessage =
    "記号のある部屋だけで道がループになっているので，この問題は解けません";
}  // namespace

// StartRow and StartCol keep their old values when the analysis met no Ｓ, so they
// count only when they still name an Ｓ on a road.
bool TGame::StartCellIsRoad() const {
  if (TheBoard.StartRow < 1 || TheBoard.StartRow > TheBoard.RowCount) return false;
  if (TheBoard.StartCol < 1 || TheBoard.StartCol > TheBoard.ColCount) return false;
  return TheBoard.Cell(TheBoard.StartRow, TheBoard.StartCol).Mark == MarkStart &&
         TheBoard.RoomOf(TheBoard.StartRow, TheBoard.StartCol).Color == ColorRoad;
}

void TGame::CheckSolved() {
  if (TheBoard.EmptyRooms > 0) return;
  if (!StartCellIsRoad()) {
    View.ShowMessage(NoStartMessage);
    return;
  }
  // Paintings never close a ring, so a ring through Ｓ was there from the start; the
  // path search could go round it for ever.
  if (!CheckCycles(TheBoard.Cell(TheBoard.StartRow, TheBoard.StartCol).Room)) {
    View.ShowMessage(StartRingMessage);
    return;
  }
  if (TheBoard.ReachedRoad != TheBoard.RoadCells) {
    View.ShowMessage(DisconnectedMessage);
    return;
  }
  if (!FindPath()) {
    DrawPathDots();
    View.ShowMessage(PathMessage);
    ClearPathDots();
    return;
  }
  View.SetTimerEnabled(false);
  // The path's dots are drawn with the whole board, not one by one before it.
  View.BoardChanged();
  View.ShowMessage(TheHintTaken ? HintedSuccessMessage : SuccessMessage);
  View.SetCommandButtons(MaskSolved);
  TheBoard.Mode = ModeIdle;
  // The book is read again before the time is taken as a new best: another window on
  // the same folder may have recorded a better one since this problem was opened.
  if (!TheHintTaken && TheProblem.RecordsKept && TheTimes.ElapsedSeconds < TheTimes.BestSeconds) RecordBestTime();
  // Last, so that a game killed before its best time was kept is judged again.
  ForgetKeptGame();
}

bool TGame::FindPath() {
  const TBoard& board = TheBoard;
  std::array<TPathRec, 65536>& stack = PathStack;
  bool found = false;
  stack[0].Dir = 0;
  PathDepth = 0;
  stack[++PathDepth] = TPathRec{board.StartRow, board.StartCol, 0};
  while (!found && PathDepth > 0) {
    TPathRec& top = stack[PathDepth];
    if (top.Dir == 4) {
      --PathDepth;
      continue;
    }
    ++top.Dir;
    if (top.Dir == 5 - stack[PathDepth - 1].Dir) continue;  // never straight back
    const int row = top.Row + DirectionSteps[top.Dir].Rows;
    const int col = top.Col + DirectionSteps[top.Dir].Cols;
    const TLatticeSite& next = board.Cell(row, col);
    if (board.Rooms[next.Room].Color != ColorRoad) continue;
    // A path of distinct cells is never longer than the road; a longer one goes round
    // a ring and would never end.
    if (PathDepth >= board.RoadCells) {
      PathDepth = 0;
      break;
    }
    stack[++PathDepth] = TPathRec{static_cast<uint8_t>(row), static_cast<uint8_t>(col), 0};
    if (next.Mark == MarkGoal) found = true;
  }
  if (found) MarkPath();
  return found && board.CirclesOnPath == board.CircleCount && board.TrianglesOnPath == 0;
}

void TGame::MarkPath() {
  TBoard& board = TheBoard;
  const std::array<TPathRec, 65536>& stack = PathStack;
  board.CirclesOnPath = 0;
  board.TrianglesOnPath = 0;
  for (int k = 1; k <= PathDepth; ++k) {
    const TPathRec& step = stack[k];
    TLatticeSite& cell = board.Cell(step.Row, step.Col);
    switch (cell.Mark) {
      case MarkNone:
      case MarkDot: cell.Mark = MarkDot; break;
      case MarkCircle: ++board.CirclesOnPath; break;
      case MarkTriangle: ++board.TrianglesOnPath; break;
      default: break;
    }
  }
}

void TGame::DrawPathDots() {
  for (int k = 1; k <= PathDepth; ++k) {
    const TPathRec& step = PathStack[k];
    if (TheBoard.Cell(step.Row, step.Col).Mark == MarkDot) View.MarkChanged({step.Row, step.Col});
  }
}

void TGame::ClearPathDots() {
  for (int k = 1; k <= PathDepth; ++k) {
    const TPathRec& step = PathStack[k];
    TLatticeSite& cell = TheBoard.Cell(step.Row, step.Col);
    if (cell.Mark != MarkDot) continue;
    cell.Mark = MarkNone;
    View.MarkChanged({step.Row, step.Col});
  }
}
