/*
 * The reference members bind into Tables, which must be declared before them. Play starts on a 10
 * x 10 board holding the sample problem's text.
 */
#include "game/Game.h"

#include "files/SampleProblem.h"

TGame::TGame(TGameView& view, const TClock& clock)
    : View(view),
      Clock(clock),
      Tables(MakeZeroed<TTables>()),
      TheBoard(Tables->Board),
      TheMoves(Tables->Moves),
      MoveEffects(Tables->MoveEffects),
      Scratch(MakeZeroed<TBoard>()) {
  TheBoard.RowCount = 10;
  TheBoard.ColCount = 10;
  TheProblem.Lines = SampleProblem();
}

TGame::~TGame() = default;
