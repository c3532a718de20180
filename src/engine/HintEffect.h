#pragma once
// What showing a hint does to the game it was asked in.

#include "engine/Engine.h"

// True when the hint tells the player about the painting, which keeps the game's
// solution from being a best time: "nothing is forced" does, a refused board or a
// finished one tells nothing.
bool HintTellsAboutPainting(const THint& hint);
