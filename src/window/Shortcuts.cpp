// The keyboard's commands. Each presses its button, so it runs the button's own code
// and only when the button is enabled and shown; the redo has no button and follows
// what the game allows. A command that cannot run now beeps, as a disabled menu
// item's shortcut does. The arrow keys stay the board's.

#include <QKeyEvent>
#include <QPushButton>

#include "window/FormMain.h"
#include "window/Panel.h"
#include "window/PuzzleSupply.h"
#include "window/ResumeCommand.h"

bool TFormMain::RunShortcut(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers =
      key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  const QKeyCombination keys(modifiers, static_cast<Qt::Key>(key.key()));
  if (Supply->RunShortcut(keys) || Resume->RunShortcut(keys)) return true;
  const bool editing = PanelProblem->isVisible();
  QPushButton* button = nullptr;
  if (keys == (Qt::CTRL | Qt::Key_O))
    button = editing ? ButtonOpen : ButtonOpenAll;
  else if (keys == (Qt::CTRL | Qt::Key_S))
    button = editing ? ButtonSave : ButtonSaveAll;
  else if (keys == (Qt::CTRL | Qt::Key_N))
    button = ButtonNew;
  else if (keys == (Qt::CTRL | Qt::Key_Z))
    button = ButtonUndo;
  else if (keys == QKeyCombination(Qt::Key_Space))
    button = ButtonPause->isEnabled() ? ButtonPause : ButtonContinue;
  else if (keys == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || keys == (Qt::CTRL | Qt::Key_Y)) {
    if (RedoEnabled && PanelPuzzle->isVisible())
      TheGame->RedoMove();
    else
      Dialogs->Beep();
    return true;
  } else
    return false;
  if (button->isEnabled() && button->isVisible())
    button->click();
  else
    Dialogs->Beep();
  return true;
}
