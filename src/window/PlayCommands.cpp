// The puzzle panel's clock buttons, undo and the clock's tick. The rules live in
// the game; the window only passes the user's commands on.

#include <QPushButton>
#include <QTimer>

#include "window/FormMain.h"

void TFormMain::ConnectPlayingHandlers() {
  connect(ButtonStart, &QPushButton::clicked, this, &TFormMain::ButtonStartClick);
  connect(ButtonPause, &QPushButton::clicked, this, &TFormMain::ButtonPauseClick);
  connect(ButtonContinue, &QPushButton::clicked, this, &TFormMain::ButtonContinueClick);
  connect(ButtonUndo, &QPushButton::clicked, this, &TFormMain::ButtonUndoClick);
  connect(Timer, &QTimer::timeout, this, &TFormMain::TimerTimer);
  // The problem panel's files hold the problem alone, the puzzle panel's its game too.
  connect(ButtonOpen, &QPushButton::clicked, this, [this] { OpenFile(false); });
  connect(ButtonSave, &QPushButton::clicked, this, [this] { SaveFile(false); });
  connect(ButtonOpenAll, &QPushButton::clicked, this, [this] { OpenFile(true); });
  connect(ButtonSaveAll, &QPushButton::clicked, this, [this] { SaveFile(true); });
}

void TFormMain::ButtonStartClick() { Game->StartGame(); }

void TFormMain::ButtonPauseClick() { Game->PauseGame(); }

void TFormMain::ButtonContinueClick() { Game->ContinueGame(); }

// Neither a change to save nor a move to judge: the next click on a cell judges.
void TFormMain::ButtonUndoClick() { Game->UndoLastMove(); }

void TFormMain::TimerTimer() { Game->TimerTick(); }
