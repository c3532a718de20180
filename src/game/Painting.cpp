#include "game/Game.h"

namespace {
constexpr const char* LogFullMessage =
    "手順が 65535 手に達したので，これ以上は打てません：一手戻してから打ってください";
}  // namespace

void TGame::ResetRooms() {
  TheBoard.ResetToProblem();
  Rings.Rebuild(TheBoard);
}

std::optional<TGame::TMoveEffect> TGame::EffectOfClick(uint8_t button, const TRoomRec& room,
                                                       uint8_t mark) {
  if (button == ButtonLeft) {
    switch (room.Color) {
      case ColorEmpty: return TMoveEffect::PaintRoad;
      case ColorRoad: return mark == MarkNone ? std::optional(TMoveEffect::PutDot) : std::nullopt;
      case ColorBush: return TMoveEffect::EmptyBush;
      default: return std::nullopt;
    }
  }
  switch (room.Color) {
    case ColorEmpty: return TMoveEffect::PaintBush;
    case ColorRoad:
      if (mark == MarkDot) return TMoveEffect::TakeDot;
      return room.Free ? std::optional(TMoveEffect::EmptyRoad) : std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<TGame::TMoveEffect> TGame::EffectAt(uint8_t row, uint8_t col, uint8_t button) const {
  // A saved game may name cells or buttons that do not exist; such moves do nothing.
  if (row < 1 || row > TheBoard.RowCount || col < 1 || col > TheBoard.ColCount) return std::nullopt;
  if (button != ButtonLeft && button != ButtonRight) return std::nullopt;
  const uint16_t room = TheBoard.Cell(row, col).Room;
  if (room < 1 || room > TheBoard.RoomCount) return std::nullopt;
  return EffectOfClick(button, TheBoard.Rooms[room], TheBoard.Cell(row, col).Mark);
}

void TGame::ClickCell(uint8_t row, uint8_t col, uint8_t button) {
  const std::optional<TMoveEffect> effect = EffectAt(row, col, button);
  if (!effect) return;
  if (TheMoves.Count == MoveLogSlots) {
    View.ShowMessage(LogFullMessage);
    return;
  }
  if (!ApplyEffect(*effect, TheBoard.Cell(row, col).Room, row, col)) return;

  ++TheMoves.Count;
  TheMoves.Moves[TheMoves.Count] = TMoveRec{row, col, button};
  MoveEffects[TheMoves.Count] = *effect;
  KeepRecord(TJournalEvent::Move, TheMoves.Moves[TheMoves.Count]);
  View.SetUndoEnabled(true);
  // A new move ends the moves that could be made again.
  if (TheMoves.Undone > 0) {
    TheMoves.Undone = 0;
    View.SetRedoEnabled(false);
  }
}

bool TGame::ApplyEffect(TMoveEffect effect, uint16_t room, uint8_t row, uint8_t col) {
  switch (effect) {
    case TMoveEffect::PaintRoad: return PaintEmptyRoom(room, ColorRoad);
    case TMoveEffect::PaintBush: return PaintEmptyRoom(room, ColorBush);
    case TMoveEffect::EmptyRoad:
    case TMoveEffect::EmptyBush: SetRoomColor(room, ColorEmpty); return true;
    case TMoveEffect::PutDot: SetMark(row, col, MarkDot); return true;
    case TMoveEffect::TakeDot: SetMark(row, col, MarkNone); return true;
  }
  return false;
}

bool TGame::PaintEmptyRoom(uint16_t room, TRoomColor color) {
  if (Rings.ClosesRing(room, color)) {
    // The ring's cells are found only for someone to see: a replay that meets many
    // refused moves would otherwise walk the road for each.
    if (!ReplayUnderWay) View.ShowRefusedRing(Rings.RingCells(room, color));
    return false;
  }
  SetRoomColor(room, color);
  return true;
}

void TGame::SetRoomColor(uint16_t room, TRoomColor color) {
  TRoomRec& rec = TheBoard.Rooms[room];
  if (rec.Color != ColorEmpty) Rings.Leave(room);
  if (color == ColorEmpty) {
    ++TheBoard.EmptyRooms;
    (rec.Color == ColorRoad ? TheBoard.RoadCells : TheBoard.BushCells) -= rec.CellCount;
  } else {
    --TheBoard.EmptyRooms;
    (color == ColorRoad ? TheBoard.RoadCells : TheBoard.BushCells) += rec.CellCount;
  }
  rec.Color = color;
  if (color != ColorEmpty) Rings.Join(room, color);
  if (color == ColorEmpty) {
    TheBoard.ForEachCellOfRoom(room, [this](TCellPos cell) {
      TLatticeSite& site = TheBoard.Cell(cell.Row, cell.Col);
      if (site.Mark == MarkDot) site.Mark = MarkNone;
    });
  }
  View.RoomPainted({rec.FirstRow, rec.FirstCol});
}

void TGame::SetMark(uint8_t row, uint8_t col, TMark mark) {
  TheBoard.Cell(row, col).Mark = mark;
  View.MarkChanged({row, col});
}

// Takes back exactly what the last move did. Taking back a dot that the verdict has
// already wiped leaves the board as it is and still drops that one move.
void TGame::UndoLastMove() {
  if (TheMoves.Count == 0) return;
  const TMoveRec move = TheMoves.Moves[TheMoves.Count];
  const uint16_t room = TheBoard.Cell(move.Row, move.Col).Room;
  switch (MoveEffects[TheMoves.Count]) {
    case TMoveEffect::PaintRoad:
    case TMoveEffect::PaintBush: SetRoomColor(room, ColorEmpty); break;
    case TMoveEffect::EmptyRoad: SetRoomColor(room, ColorRoad); break;
    case TMoveEffect::EmptyBush: SetRoomColor(room, ColorBush); break;
    case TMoveEffect::PutDot:
      if (TheBoard.Cell(move.Row, move.Col).Mark == MarkDot) SetMark(move.Row, move.Col, MarkNone);
      break;
    case TMoveEffect::TakeDot: SetMark(move.Row, move.Col, MarkDot); break;
  }
  --TheMoves.Count;
  ++TheMoves.Undone;
  KeepRecord(TJournalEvent::Undo);
  View.SetUndoEnabled(TheMoves.Count > 0);
  View.SetRedoEnabled(true);
}

// The move taken back last is made again through the same rules as the player's
// click, and judged like one. When the rules now refuse it, or it would now do
// something else, nothing happens and no undone move can be made again.
void TGame::RedoMove() {
  if (TheMoves.Undone == 0) return;
  const uint16_t undone = TheMoves.Undone;
  const uint16_t slot = TheMoves.Count + 1;
  const TMoveRec move = TheMoves.Moves[slot];
  const bool same = EffectAt(move.Row, move.Col, move.Button) == MoveEffects[slot];
  if (same) ClickCell(move.Row, move.Col, move.Button);
  const bool made = same && TheMoves.Count == slot;
  TheMoves.Undone = made ? static_cast<uint16_t>(undone - 1) : 0;
  View.SetRedoEnabled(TheMoves.Undone > 0);
  if (!made) return;
  View.RepaintBoard();
  TheModified = true;
  CheckSolved();
}
