#pragma once
// The main window on the offscreen platform at 1280 x 800, its boxes answered at
// once, its clock moved by hand: what the user waits for, measured through the
// window's own code down to the repainted surface.

#include <QApplication>
#include <QSlider>
#include <QTest>
#include <memory>

#include "FormMainTestAccess.h"
#include "GameTestAccess.h"
#include "SnakeGame.h"
#include "TestClock.h"
#include "board/Picking.h"
#include "display/BoardView.h"
#include "display/DrawingSurface.h"
#include "window/Dialogs.h"
#include "window/FormMain.h"

// Answers every box at once: the bench waits for the window, not for a person.
class TSilentDialogs : public TDialogs {
 public:
  void ShowMessage(const QString& text) override {
    ++Messages;
    Last = text;
  }
  bool ConfirmWarning(const QString&) override { return true; }
  bool ExecuteFileDialog(TFileDialog&) override { return false; }
  void ShowAnswer(const QString& text, const QList<QRect>&) override { ShowMessage(text); }
  std::optional<int> Choose(const QString& text, const QStringList&, const QList<QRect>&) override {
    Last = text;
    return std::nullopt;
  }
  std::optional<int> AskNumber(const QString&, int value, int, int, int) override { return value; }
  void Beep() override {}
  std::optional<TPuzzleChoice> AskNewPuzzle(const TPuzzleChoice& offered) override { return offered; }
  std::optional<int> ChooseCollected(const QStringList&, const QList<QStringList>&) override { return std::nullopt; }
  std::optional<int> ChooseKeptGame(const QList<TKeptGameRow>&) override { return std::nullopt; }
  int Messages = 0;
  QString Last;  // the text of the last message or choice
};

struct TWindow {
  TWindow() {
    auto dialogs = std::make_unique<TSilentDialogs>();
    Dialogs = dialogs.get();
    auto clock = std::make_unique<TTestClock>();
    Clock = clock.get();
    Form = std::make_unique<TFormMain>(std::move(dialogs), std::move(clock));
    Form->setWindowState(Qt::WindowNoState);
    Form->setGeometry(0, 0, 1280, 800);
    Form->show();
    Exposed = QTest::qWaitForWindowExposed(Form.get());
    View = Form->findChild<TBoardView*>(QStringLiteral("BoardView"));
    Surface = Form->findChild<TDrawingSurface*>(QStringLiteral("DrawingSurface"));
    Zoom = Form->findChild<QSlider*>(QStringLiteral("ZoomSlider"));
  }

  TGame& Game() { return TFormMainTestAccess::Game(*Form); }
  TBoard& Board() { return TGameTestAccess::Board(Game()); }

  // A snake board in play: everything painted but the connector of row skipRow (0:
  // none left out), fitted to the window and drawn.
  void SetUpSnake(TSnakeShape shape, int skipRow) {
    PlaySnakeGame(Game(), shape, skipRow);
    View->FitToWindow();
    Settle();
  }

  QPoint CellPixel(int r, int c) {
    const TWorldPoint centre = WorldOfCell(r, c, Board().RowCount, Board().ColCount);
    return View->PixelOf(centre.X, centre.Y);
  }
  void Click(Qt::MouseButton button, QPoint pixel) { QTest::mouseClick(Surface, button, {}, pixel); }
  // Lets the pending paints run, so that what was drawn reaches the screen.
  static void Settle() { QApplication::processEvents(); }

  std::unique_ptr<TFormMain> Form;
  TSilentDialogs* Dialogs = nullptr;
  TTestClock* Clock = nullptr;
  TBoardView* View = nullptr;
  TDrawingSurface* Surface = nullptr;
  QSlider* Zoom = nullptr;
  bool Exposed = false;
};
