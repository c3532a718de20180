#include "game/Game.h"

#include "files/SampleProblem.h"

TGame::TGame(TGameView& view, const TClock& clock)
    : View(view), Clock(clock), Scratch(std::make_unique<TBoard>()) {
  TheBoard.RowCount = 10;
  TheBoard.ColCount = 10;
  TheProblem.Lines = SampleProblem();
}

TGame::~TGame() = default;
