#pragma once
// A view that shows nothing and answers every question Yes: for running games where
// only the game's own state matters.

#include "game/SilentView.h"

class TNullView : public TSilentView {
 public:
  TNullView() : TSilentView(true) {}
};
