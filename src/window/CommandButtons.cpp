// The nine command buttons, switched together by a mask.

#include <QPushButton>

#include "window/EngineTools.h"
#include "window/FormMain.h"
#include "window/PuzzleSupply.h"
#include "window/ResumeCommand.h"

void TFormMain::SetCommandButtons(uint16_t mask) {
  // Buttons of a hidden panel are switched all the same.
  for (std::size_t i = 0; i < CommandButtons.size(); ++i) CommandButtons[i]->setEnabled((mask >> i) & 1);
  // Like Undo, which no mask enables, redo waits for the game to allow it again.
  RedoEnabled = false;
  Tools->FollowCommands(mask);
  Supply->FollowCommands(mask);
  Resume->FollowCommands(mask);
}
