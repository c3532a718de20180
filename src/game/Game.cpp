#include "game/Game.h"

#include <cstdlib>
#include <new>
#include <type_traits>

#include "files/SampleProblem.h"

namespace {

// Every default of TBoard is zero, and TBoard is trivially copyable and destructible,
// so zeroed storage holds a default board without a constructor writing it. A block
// this large comes from fresh pages that calloc knows to be zero; they cost memory
// only once something touches them.
TBoard* AllocateZeroedBoard() {
  static_assert(std::is_trivially_copyable_v<TBoard> && std::is_trivially_destructible_v<TBoard>);
  void* storage = std::calloc(1, sizeof(TBoard));
  if (storage == nullptr) throw std::bad_alloc();
  return static_cast<TBoard*>(storage);
}

}  // namespace

void TGame::TFreeBoard::operator()(TBoard* board) const { std::free(board); }

TGame::TGame(TGameView& view, const TClock& clock)
    : View(view), Clock(clock), Scratch(AllocateZeroedBoard()) {
  TheBoard.RowCount = 10;
  TheBoard.ColCount = 10;
  TheProblem.Lines = SampleProblem();
}

TGame::~TGame() = default;
