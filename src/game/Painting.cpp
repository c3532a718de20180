#include "game/Game.h"

namespace {
constexpr uint8_t LeftButton = 0;
constexpr uint8_t RightButton = 1;
constexpr const char* LogFullMessage =
    "手順が 65535 手に達したので，これ以上は打てません：一手戻してから打ってください";
}  // namespace

std::optional<TGame::TMoveEffect> TGame::EffectOfClick(uint8_t button, const TRoomRec& room,
                                                       uint8_t mark) {
  if (button == LeftButton) {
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

void TGame::ClickCell(uint8_t row, uint8_t col, uint8_t button) {
  // A saved game may name cells or buttons that do not exist; such moves do nothing.
  if (row < 1 || row > Board.RowCount || col < 1 || col > Board.ColCount) return;
  if (button != LeftButton && button != RightButton) return;
  const uint16_t room = Board.Cell(row, col).Room;
  if (room < 1 || room > Board.RoomCount) return;

  const std::optional<TMoveEffect> effect =
      EffectOfClick(button, Board.Rooms[room], Board.Cell(row, col).Mark);
  if (!effect) return;
  if (MoveCount == MoveLogSlots) {
    View.ShowMessage(LogFullMessage);
    return;
  }
  if (!ApplyEffect(*effect, room, row, col)) return;

  ++MoveCount;
  MoveLog[MoveCount] = TMoveRec{row, col, button};
  MoveEffects[MoveCount] = *effect;
  View.SetUndoEnabled(true);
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

// The colour goes in on trial, before any counter or drawing, so that the walk sees
// the board as it would be.
bool TGame::PaintEmptyRoom(uint16_t room, uint8_t color) {
  Board.Rooms[room].Color = color;
  if (!CheckCycles(room)) {
    Board.Rooms[room].Color = ColorEmpty;
    return false;
  }
  SetRoomColor(room, color);
  return true;
}

void TGame::SetRoomColor(uint16_t room, uint8_t color) {
  TRoomRec& rec = Board.Rooms[room];
  if (color == ColorEmpty) {
    ++Board.EmptyRooms;
    (rec.Color == ColorRoad ? Board.RoadCells : Board.BushCells) -= rec.CellCount;
  } else {
    --Board.EmptyRooms;
    (color == ColorRoad ? Board.RoadCells : Board.BushCells) += rec.CellCount;
  }
  rec.Color = color;
  uint8_t row = rec.FirstRow;
  uint8_t col = rec.FirstCol;
  while (row != 0) {
    TLatticeSite& cell = Board.Cell(row, col);
    if (color == ColorEmpty && cell.Mark == MarkDot) cell.Mark = MarkNone;
    View.DrawCell(2 * row - 1, 2 * col - 1);
    row = cell.NextRow;
    col = cell.NextCol;
  }
}

void TGame::SetMark(uint8_t row, uint8_t col, uint8_t mark) {
  Board.Cell(row, col).Mark = mark;
  View.DrawCell(2 * row - 1, 2 * col - 1);
}

// Takes back exactly what the last move did. Taking back a dot that the verdict has
// already wiped leaves the board as it is and still drops that one move.
void TGame::UndoLastMove() {
  if (MoveCount == 0) return;
  const TMoveRec move = MoveLog[MoveCount];
  const uint16_t room = Board.Cell(move.Row, move.Col).Room;
  switch (MoveEffects[MoveCount]) {
    case TMoveEffect::PaintRoad:
    case TMoveEffect::PaintBush: SetRoomColor(room, ColorEmpty); break;
    case TMoveEffect::EmptyRoad: SetRoomColor(room, ColorRoad); break;
    case TMoveEffect::EmptyBush: SetRoomColor(room, ColorBush); break;
    case TMoveEffect::PutDot:
      if (Board.Cell(move.Row, move.Col).Mark == MarkDot) SetMark(move.Row, move.Col, MarkNone);
      break;
    case TMoveEffect::TakeDot: SetMark(move.Row, move.Col, MarkDot); break;
  }
  --MoveCount;
  View.SetUndoEnabled(MoveCount > 0);
}
