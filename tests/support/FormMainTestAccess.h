#pragma once
// The tests' way to the game a window owns, which the window keeps to itself: a
// test drives the window and then reads the game's state, or sets up a position
// through TGameTestAccess. The window's own code never uses it.

#include "game/Game.h"
#include "window/FormMain.h"

class TFormMainTestAccess {
 public:
  static TGame& Game(TFormMain& form) { return *form.TheGame; }
};
