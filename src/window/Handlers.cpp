// Every handler of the window, connected once: each turns a Qt event into one call.

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "display/BoardView.h"
#include "window/EngineTools.h"
#include "window/FormMain.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"
#include "window/SymbolList.h"

void TFormMain::ConnectHandlers() {
  connect(RadioGroupMenu, &TRadioGroup::Click, this, &TFormMain::ChooseMode);
  connect(ButtonNew, &QPushButton::clicked, this, &TFormMain::NewBoard);
  connect(RadioGroupSize, &TRadioGroup::Click, this, &TFormMain::ChooseSize);
  // The question, when there is unsaved work, is the close event's.
  connect(ButtonClose, &QPushButton::clicked, this, &TFormMain::close);
  connect(PanelHelp, &TPanel::MouseDown, this, &TFormMain::ShowHelpText);
  connect(PanelHelp, &TPanel::MouseUp, this, &TFormMain::HideHelpText);

  // The problem panel's files hold the problem alone, the puzzle panel's its game too.
  connect(ButtonOpen, &QPushButton::clicked, this, [this] { OpenFile(false); });
  connect(ButtonSave, &QPushButton::clicked, this, [this] { SaveFile(false); });
  connect(ButtonOpenAll, &QPushButton::clicked, this, [this] { OpenFile(true); });
  connect(ButtonSaveAll, &QPushButton::clicked, this, [this] { SaveFile(true); });

  connect(ButtonStart, &QPushButton::clicked, this, [this] { TheGame->StartGame(); });
  connect(ButtonPause, &QPushButton::clicked, this, [this] { TheGame->PauseGame(); });
  connect(ButtonContinue, &QPushButton::clicked, this, [this] { TheGame->ContinueGame(); });
  // Neither a change to save nor a move to judge: the next click on a cell judges.
  connect(ButtonUndo, &QPushButton::clicked, this, [this] { TheGame->UndoLastMove(); });
  connect(Timer, &QTimer::timeout, this, [this] { TheGame->TimerTick(); });

  connect(BoardView, &TBoardView::Pressed, this, &TFormMain::BoardPressed);
  connect(BoardView, &TBoardView::Moved, this, &TFormMain::BoardMoved);
  connect(BoardView, &TBoardView::Released, this, &TFormMain::BoardReleased);
  connect(SymbolList, &TSymbolList::Chosen, this, &TFormMain::PlaceChosenSymbol);
  connect(Tools, &TEngineTools::SizeWanted, this, &TFormMain::ChooseSizeToMake);
  qApp->installEventFilter(this);
}
