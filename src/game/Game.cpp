#include "game/Game.h"

#include "files/SampleProblem.h"

TGame::TGame(TGameView& view, const TClock& clock)
    : MondaiLines(SampleProblem()), View(view), Clock(clock), Scratch(std::make_unique<TBoard>()) {
  Board.RowCount = 10;
  Board.ColCount = 10;
}

TGame::~TGame() = default;
