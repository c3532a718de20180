#include "game/CommandMasks.h"
#include "game/Game.h"
#include "rules/BoardDefect.h"

namespace {
constexpr const char* DisconnectedMessage = "すべての道はつながっていないといけません";
constexpr const char* PathMessage =
    "すべての○を通り，△を通らずに，\rＳからＧに行かないといけません";
constexpr const char* SuccessMessage = "　　お　め　で　と　う　　";
constexpr const char* HintedSuccessMessage =
    "　　お　め　で　と　う　　\rヒントを使ったので，この時間は最高記録になりません";
constexpr const char* NoStartMessage = "Ｓのない問題なので，ＳからＧへの道を調べられません";
constexpr const char* UnsolvableMessage = "この問題は解けません：";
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
  const TProblemTopology& topology = Rings.Topology();
  const int start = StartCellIsRoad() ? topology.CellAt(TheBoard.StartRow, TheBoard.StartCol) : -1;
  switch (Judge.Judge(topology, Rings.Painting(), start)) {
    case TPaintingVerdict::Solved: break;
    case TPaintingVerdict::NoStart: View.ShowMessage(NoStartMessage); return;
    // Paintings never close a ring, so a ring joined to Ｓ was there from the start.
    case TPaintingVerdict::StartRing:
      View.ShowMessage(UnsolvableMessage + DefectText(TBoardDefect::SymbolRing, topology));
      return;
    case TPaintingVerdict::Disconnected: View.ShowMessage(DisconnectedMessage); return;
    case TPaintingVerdict::WrongPath:
      MarkPath();
      DrawPathDots();
      View.ShowMessage(PathMessage);
      ClearPathDots();
      return;
    // Symbol rooms stay road and paintings close no ring: play never comes here.
    case TPaintingVerdict::Unfinished:
    case TPaintingVerdict::SymbolOffRoad:
    case TPaintingVerdict::BushRing: return;
  }
  MarkPath();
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

void TGame::MarkPath() {
  const TProblemTopology& topology = Rings.Topology();
  for (const int cell : Judge.Path()) {
    const TCellPos pos = CellOfTopologyIndex(cell, topology.Cols);
    TLatticeSite& site = TheBoard.Cell(pos.Row, pos.Col);
    if (site.Mark == MarkNone) site.Mark = MarkDot;
  }
}

void TGame::DrawPathDots() {
  const TProblemTopology& topology = Rings.Topology();
  for (const int cell : Judge.Path()) {
    const TCellPos pos = CellOfTopologyIndex(cell, topology.Cols);
    if (TheBoard.Cell(pos.Row, pos.Col).Mark == MarkDot) View.MarkChanged(pos);
  }
}

void TGame::ClearPathDots() {
  const TProblemTopology& topology = Rings.Topology();
  for (const int cell : Judge.Path()) {
    const TCellPos pos = CellOfTopologyIndex(cell, topology.Cols);
    TLatticeSite& site = TheBoard.Cell(pos.Row, pos.Col);
    if (site.Mark != MarkDot) continue;
    site.Mark = MarkNone;
    View.MarkChanged(pos);
  }
}
