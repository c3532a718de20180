#pragma once
// The one window: the board display on the left, the control column on the right.
// It owns the game and everything Qt, and shows the game through TGameView. Its
// methods live in several files, one per concern: FormMain.cpp (life and the game
// view), FormLayout.cpp (components), CommandButtons.cpp, BoardCommands.cpp,
// HelpText.cpp, BoardMouse.cpp, ViewNavigation.cpp, SymbolList.cpp, and for
// playing PlayCommands.cpp and FileCommands.cpp.

#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/Clock.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "window/Dialogs.h"

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;
class TMyImage;
class TPanel;
class TRadioGroup;
class TScrollBar;

class TFormMain : public QWidget, public TGameView {
  Q_OBJECT

 public:
  // Boxes and file dialogs go to dialogs, Qt's own when none is given; the game
  // runs on clock, the machine's when none is given.
  explicit TFormMain(std::unique_ptr<TDialogs> dialogs = nullptr, std::unique_ptr<TClock> clock = nullptr);
  ~TFormMain() override;

  // Components.
  TPanel* PanelImage = nullptr;
  QGridLayout* ImageGrid = nullptr;
  QSlider* TrackBarUnit = nullptr;
  TScrollBar* ScrollBarYoko = nullptr;
  TScrollBar* ScrollBarTate = nullptr;
  TMyImage* Image = nullptr;  // created by the first FormResize
  QPlainTextEdit* MemoSetsumei = nullptr;
  TRadioGroup* RadioGroupMark = nullptr;
  TPanel* PanelMain = nullptr;
  TRadioGroup* RadioGroupMenu = nullptr;
  TPanel* PanelMondai = nullptr;
  QLabel* LabelMondai = nullptr;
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
  TPanel* PanelSetsumei = nullptr;
  QPushButton* ButtonClose = nullptr;
  TFileDialog OpenDialog;
  TFileDialog SaveDialog;
  QTimer* Timer = nullptr;

  std::unique_ptr<TDialogs> Dialogs;
  std::unique_ptr<TClock> Clock;
  std::unique_ptr<TGame> Game;
  // Mask bit order: New, Open, Save, Start, Undo, Pause, Continue, SaveAll, OpenAll.
  std::array<QPushButton*, 9> CommandButtons{};

  // The view: the world point at the centre of the drawing area, that centre in
  // the surface's pixels, and the state of a Ctrl-drag and of arrow-key scrolling.
  QPointF ViewCentre{0, 0};
  QPoint ScreenCentre{0, 0};
  bool Dragging = false;
  int32_t DragX = 0;
  int32_t DragY = 0;
  bool KeyScrolled = false;
  // Where the last release on the board was: the symbol list opens there.
  QPoint ReleasePixel{0, 0};

  // Start-up and command states.
  void FormCreate();
  void CollectButtons();

  // The mode switch, a new board, closing.
  void RadioGroupMenuClick();
  void ButtonNewClick();
  void RadioGroupSizeClick();
  void ButtonCloseClick();
  void PanelSetsumeiMouseDown();
  void PanelSetsumeiMouseUp();

  // View navigation.
  void FormResize();
  void UpdateScrollBars();
  void ScrollTo(double x, double y);
  void TrackBarUnitChange();
  void ScrollBarTateScroll();
  void FormKeyDown(int key, Qt::KeyboardModifiers shift);
  void FormKeyUp();
  void StartViewDrag(int32_t x, int32_t y);
  void DragView(int32_t x, int32_t y);
  void EndViewDrag();

  // The mouse on the board.
  void ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void ImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  // The symbol chosen from the list.
  void RadioGroupMarkClick();

  // Playing: undo, the clock, and the file commands, with the saved game on the
  // puzzle panel.
  void ButtonUndoClick();
  void ButtonStartClick();
  void ButtonPauseClick();
  void ButtonContinueClick();
  void TimerTimer();
  void OpenFile(bool withGame);
  void SaveFile(bool withGame);

  // TGameView
  void DrawCell(int i, int j) override;
  void DrawEdge(int i, int j) override;
  void DrawBoard() override;
  void DrawFrame() override;
  void ShowSymbolList() override;
  void FitToWindow() override;
  void ProcessPendingEvents() override;
  void RepaintBoard() override;
  void ShowMessage(const std::string& text) override;
  bool ConfirmWarning(const std::string& text) override;
  void SetCommandButtons(uint16_t mask) override;
  void SetUndoEnabled(bool enabled) override;
  void SetTimerEnabled(bool enabled) override;
  void ShowTime(const std::string& caption) override;
  void SetCaption(const std::string& caption) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Sees every key before the control that has the focus, and keeps it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildComponents();
  void BuildImagePanel();
  void BuildControlColumn();
  void BuildMondaiPanel();
  void BuildPuzzlePanel();
  void BuildClosePanel();
  void ConnectHandlers();
  void ConnectPlayingHandlers();
  // Runs a command; an ordinary failure (a refused file, a failed write) ends it
  // with its message instead of unwinding through the toolkit's event code.
  void RunReportingFailures(const std::function<void()>& command);
  void PlaceMemoSetsumei();
  void CreateSurface();
};
