/*
 * Runs the board's room analysis and returns its description when it fails.
 */
#include "game/RoomLimit.h"

std::optional<std::string> FindOversizedRoom(TBoard& board) {
  const TRoomAnalysis analysis = board.AnalyzeRooms();
  if (analysis.Ok) return std::nullopt;
  return DescribeOversizedRoom(analysis);
}
