#pragma once
#include <cstdint>

#include "board/MoveRec.h"

// The mouse buttons as the game knows them; only left and right make moves, logged
// with their own codes.
enum TButton : uint8_t { ButtonLeft = TMoveRec::Left, ButtonRight = TMoveRec::Right, ButtonOther = 2 };
