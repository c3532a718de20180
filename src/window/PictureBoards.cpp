/*
 * Builds the board's problem picture, writes the shades into it and hands it out read-only.
 */
#include "window/PictureBoards.h"

#include "engine/BoardAdapter.h"
#include "game/ProblemPicture.h"

std::shared_ptr<const TBoard> PaintedPicture(const TBoard& board, const std::vector<uint8_t>& shades) {
  std::shared_ptr<TBoard> picture = ProblemPicture(board);
  WritePainting(shades, *picture);
  return picture;
}
