#include "game/RoomLimit.h"

std::optional<std::string> FindOversizedRoom(TBoard& board) {
  const TRoomAnalysis analysis = board.AnalyzeRooms();
  if (analysis.Ok) return std::nullopt;
  return std::to_string(analysis.OversizedRow) + " 行 " + std::to_string(analysis.OversizedCol) +
         " 列から始まる部屋が " + std::to_string(analysis.OversizedCells) +
         " マスあります：一つの部屋は 255 マスまでにしてください";
}
