#pragma once
// Moves made again where nobody watches them one by one (a saved game, a kept game):
// the view holds its drawing meanwhile and is told once at the end that the board changed, also
// when a move fails.

#include "game/GameView.h"

template <class TMoves>
void ReplayUnseen(TGameView& view, bool& replayUnderWay, TMoves&& moves) {
  view.HoldDrawing(true);
  replayUnderWay = true;
  try {
    moves();
  } catch (...) {
    replayUnderWay = false;
    view.HoldDrawing(false);
    view.BoardChanged();
    throw;
  }
  replayUnderWay = false;
  view.HoldDrawing(false);
  view.BoardChanged();
}
