// The keyboard's commands. Each presses its button or list item, so it runs the
// control's own code and only when the control is enabled and shown; the redo has no
// button and follows what the game allows. A command that cannot run now beeps, as a
// disabled menu item's shortcut does. The arrow keys stay the board's.

#include <QKeyEvent>
#include <QPushButton>

#include "window/Components.h"
#include "window/EngineTools.h"
#include "window/FormMain.h"
#include "window/Panel.h"
#include "window/PuzzleSupply.h"
#include "window/RadioGroup.h"
#include "window/ResumeCommand.h"

bool TFormMain::RunShortcut(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers =
      key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  const QKeyCombination keys(modifiers, static_cast<Qt::Key>(key.key()));
  if (Supply->RunShortcut(keys) || Resume->RunShortcut(keys) || Tools->RunShortcut(keys) || RunCellKey(keys))
    return true;
  const bool editing = PanelProblem->isVisible();
  QAbstractButton* button = nullptr;
  // The mode list by Ctrl and its item's number, the size list by Alt and its item's.
  const int item = keys.key() - Qt::Key_1;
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
  else if (keys == QKeyCombination(Qt::Key_F2))
    button = ButtonStart;
  else if (keys == (Qt::CTRL | Qt::Key_Q))
    button = ButtonClose;
  else if (modifiers == Qt::ControlModifier && item >= 0 && item < RadioGroupMenu->ItemCount())
    button = RadioGroupMenu->Item(item);
  else if (modifiers == Qt::AltModifier && item >= 0 && item < RadioGroupSize->ItemCount())
    button = RadioGroupSize->Item(item);
  else if (keys == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || keys == (Qt::CTRL | Qt::Key_Y)) {
    if (RedoEnabled && PanelPuzzle->isVisible())
      TheGame->RedoMove();
    else
      Dialogs->Beep();
    return true;
  } else
    return false;
  PressForKey(button, *Dialogs);
  return true;
}
