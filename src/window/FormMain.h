#pragma once
// The one window: the board view on the left, the control column on the right. It
// assembles the parts (the board view, the button panels, the symbol list, the help
// text, the dialogs, the clock's timer), owns the game, and shows the game through
// TGameView. Qt events become one call of the game each.
//
// Its methods live in this folder, one file per concern: FormMain.cpp (life and the
// game's view), FormLayout.cpp (the components), Handlers.cpp (the connections),
// CommandButtons.cpp, BoardCommands.cpp (modes, new board, size, the chosen symbol),
// FileCommands.cpp, GivenFiles.cpp (the command line and dropped files), BoardMouse.cpp,
// BoardKeys.cpp, HelpText.cpp, Shortcuts.cpp and MinimumSize.cpp. A component's objectName is its name
// here, except the symbol list's, which keeps its component name RadioGroupMark.

#include <QFont>
#include <QKeyCombination>
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "game/Clock.h"
#include "game/CommandMasks.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "window/Dialogs.h"

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class TBoardView;
class TEngineTools;
class TLanguageChoice;
class TPanel;
class TPuzzleSupply;
class TRadioGroup;
class TResumeCommand;
class TSymbolList;

class TFormMain : public QWidget, public TGameView {
  Q_OBJECT

 public:
  // Boxes and file dialogs go to dialogs, Qt's own when none is given; the game
  // runs on clock, the machine's when none is given.
  explicit TFormMain(std::unique_ptr<TDialogs> dialogs = nullptr, std::unique_ptr<TClock> clock = nullptr);
  ~TFormMain() override;

  // Opens a file given from outside the dialogs, on the command line or dropped on
  // the window: a saved game for solving, a problem for editing. The name is bytes,
  // as the system gave it, whatever their encoding.
  void OpenGivenFile(const std::filesystem::path& file);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Sees every key before the control that has the focus, and keeps it.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend class TFormMainTestAccess;

  void BuildComponents();
  void BuildImagePanel();
  void BuildControlColumn();
  void BuildProblemPanel();
  void BuildPuzzlePanel();
  void BuildClosePanel();
  void BuildDialogs();
  void ConnectHandlers();
  void PlaceHelpText();
  QSize HelpTextSize(const QFont& font, int widthLines = -1);
  void SetMinimumWindowSize();
  // The column's box is as wide as the column, and its scroll bar when it shows one.
  void FitControlColumnWidth();

  // The mode list, a new board and its size.
  void ChooseMode();
  void ShowModePanel(int item);
  void NewBoard();
  void ChooseSize();
  // The size list for 自動作成: the chosen size makes a problem instead of an empty board.
  void ChooseSizeToMake();
  // The help text, shown while the help panel is held down.
  void ShowHelpText();
  void HideHelpText();
  // A key that stands for a command: true when it was one, whether or not the
  // command could run.
  bool RunShortcut(const QKeyEvent& key);
  // A key that stands for the mouse on the cursor's cell, or for the symbol list's
  // items (BoardKeys.cpp).
  bool RunCellKey(QKeyCombination keys);
  // A press and a release of the button at the lattice position, as the mouse makes them.
  void ClickAtLattice(TLatticePos site, Qt::MouseButton button);
  // The symbol list's choice, for the cell it was opened for.
  void PlaceChosenSymbol(TMark mark);
  // The board's mouse, at world points.
  void BoardPressed(Qt::MouseButton button, QPointF world);
  void BoardMoved(QPointF world);
  void BoardReleased(Qt::MouseButton button, QPoint pixel, QPointF world);
  // Open and Save, with the saved game on the puzzle panel.
  void OpenFile(bool withGame);
  void SaveFile(bool withGame);
  // Runs a command; an ordinary failure (a refused file, a failed write) ends it
  // with its message instead of unwinding through the toolkit's event code.
  void RunReportingFailures(const std::function<void()>& command);

  // TGameView
  void RoomPainted(TCellPos cell) override;
  void MarkChanged(TCellPos cell) override;
  void WallsChanged(std::span<const TLatticePos> edges) override;
  void BoardChanged() override;
  void BoardCleared() override;
  void FitToWindow() override;
  void ProcessPendingEvents() override;
  void RepaintBoard() override;
  void HoldDrawing(bool held) override;
  void ShowRefusedRing(const std::vector<TCellPos>& ring) override;
  void ShowSymbolList() override;
  void ShowMessage(const std::string& text) override;
  bool ConfirmWarning(const std::string& text) override;
  void SetCommandButtons(uint16_t mask) override;
  void SetUndoEnabled(bool enabled) override;
  void SetRedoEnabled(bool enabled) override;
  void SetTimerEnabled(bool enabled) override;
  void ShowTime(const std::string& caption) override;
  void SetCaption(const std::string& caption) override;

  std::unique_ptr<TDialogs> Dialogs;
  std::unique_ptr<TClock> Clock;
  std::unique_ptr<TGame> TheGame;

  // The board side: the view in a bevelled panel, with the help text and the symbol
  // list laid over it.
  TPanel* PanelImage = nullptr;
  TBoardView* BoardView = nullptr;
  QPlainTextEdit* MemoHelp = nullptr;
  QFont HelpFont;  // the design's; a short window shows the text smaller
  TSymbolList* SymbolList = nullptr;
  // Where the last release on the board was: the symbol list opens there.
  QPoint ReleasePixel{0, 0};

  // The control column, in a box that scrolls it on a screen too short for it.
  QScrollArea* ScrollAreaMain = nullptr;
  TPanel* PanelMain = nullptr;
  TRadioGroup* RadioGroupMenu = nullptr;
  TPanel* PanelProblem = nullptr;
  QLabel* LabelProblem = nullptr;
  QPushButton* ButtonOpen = nullptr;
  QPushButton* ButtonNew = nullptr;
  QPushButton* ButtonSave = nullptr;
  TPanel* PanelPuzzle = nullptr;
  QLabel* LabelPuzzle = nullptr;
  QPushButton* ButtonOpenAll = nullptr;
  QPushButton* ButtonStart = nullptr;
  QPushButton* ButtonContinue = nullptr;
  QPushButton* ButtonUndo = nullptr;
  QPushButton* ButtonPause = nullptr;
  QPushButton* ButtonSaveAll = nullptr;
  TPanel* PanelTime = nullptr;
  TRadioGroup* RadioGroupSize = nullptr;
  TPanel* PanelClose = nullptr;
  TPanel* PanelHelp = nullptr;
  QPushButton* ButtonClose = nullptr;
  TLanguageChoice* LanguageChoice = nullptr;
  // In mask bit order.
  std::array<QPushButton*, CommandCount> CommandButtons{};
  // Whether the move taken back last may be made again; it has no button.
  bool RedoEnabled = false;

  // The engine's tools on both panels; the size list serves 自動作成 as well.
  TEngineTools* Tools = nullptr;
  bool SizeForMadeProblem = false;
  // 新しいパズル and 問題集 on the puzzle panel.
  TPuzzleSupply* Supply = nullptr;
  // 続きから on the puzzle panel, below the supply.
  TResumeCommand* Resume = nullptr;

  TFileDialog OpenDialog;
  TFileDialog SaveDialog;
  QTimer* Timer = nullptr;
};
