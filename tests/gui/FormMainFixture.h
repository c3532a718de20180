#pragma once
// The main window on the offscreen platform, shown and laid out, with its boxes
// and file dialogs answered from a script.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "FormMainTestAccess.h"
#include "GameTestAccess.h"
#include "PixelColour.h"
#include "TestClock.h"
#include "board/Picking.h"
#include "display/BoardView.h"
#include "display/DrawingSurface.h"
#include "display/ScrollBar.h"
#include "window/Dialogs.h"
#include "window/FormMain.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"

// Answers questions and file dialogs in order and records what was shown. With
// no answer left, a question is answered Cancel and a file dialog is cancelled.
class TScriptedDialogs : public TDialogs {
 public:
  void ShowMessage(const QString& text) override { Messages.push_back(text); }
  void ShowAnswer(const QString& text, const QList<QRect>& keepClear) override {
    Messages.push_back(text);
    AnswersKeptClearOf.push_back(keepClear);
    if (OnAnswer) OnAnswer();
  }
  bool ConfirmWarning(const QString& text) override {
    Warnings.push_back(text);
    if (Answers.empty()) return false;
    const bool yes = Answers.front();
    Answers.pop_front();
    return yes;
  }
  bool ExecuteFileDialog(TFileDialog& dialog) override {
    FileDialogs.push_back(dialog);
    if (ChosenFiles.empty()) return false;
    const std::optional<QString> chosen = ChosenFiles.front();
    ChosenFiles.pop_front();
    if (!chosen) return false;
    dialog.FileName = *chosen;
    if (!ChosenFilters.empty()) {
      dialog.FilterIndex = ChosenFilters.front();
      ChosenFilters.pop_front();
    }
    return true;
  }
  std::optional<int> Choose(const QString& text, const QStringList& choices, const QList<QRect>& keepClear) override {
    Choices.push_back({text, choices, keepClear});
    if (OnChoose) OnChoose();
    if (ChoiceAnswers.empty()) return std::nullopt;
    const std::optional<int> answer = ChoiceAnswers.front();
    ChoiceAnswers.pop_front();
    return answer;
  }
  std::optional<int> AskNumber(const QString& text, int value, int, int, int) override {
    NumberQuestions.push_back(text);
    if (NumberAnswers.empty()) return value;
    const std::optional<int> answer = NumberAnswers.front();
    NumberAnswers.pop_front();
    return answer;
  }

  void Beep() override { ++Beeps; }
  std::optional<TPuzzleChoice> AskNewPuzzle(const TPuzzleChoice& offered) override {
    PuzzlesOffered.push_back(offered);
    if (PuzzleAnswers.empty()) return std::nullopt;
    const std::optional<TPuzzleChoice> answer = PuzzleAnswers.front();
    PuzzleAnswers.pop_front();
    return answer;
  }
  std::optional<int> ChooseCollected(const QStringList& headers, const QList<QStringList>& rows) override {
    Collections.push_back({headers, rows});
    if (CollectedAnswers.empty()) return std::nullopt;
    const std::optional<int> answer = CollectedAnswers.front();
    CollectedAnswers.pop_front();
    return answer;
  }
  std::optional<int> ChooseKeptGame(const QList<TKeptGameRow>& rows) override {
    KeptGameLists.push_back(rows);
    if (KeptGameAnswers.empty()) return std::nullopt;
    const std::optional<int> answer = KeptGameAnswers.front();
    KeptGameAnswers.pop_front();
    return answer;
  }

  std::vector<QString> Messages;  // the answers' too
  std::vector<QList<QRect>> AnswersKeptClearOf;
  std::function<void()> OnAnswer;  // runs while an answer's box is "open"
  std::vector<QString> Warnings;
  int Beeps = 0;
  std::vector<TFileDialog> FileDialogs;  // as each was shown
  std::deque<bool> Answers;              // true: Yes
  std::deque<std::optional<QString>> ChosenFiles;  // nullopt: the user cancels
  std::deque<int> ChosenFilters;                   // with a chosen file; none left: as offered
  struct TChoice {
    QString Text;
    QStringList Choices;
    QList<QRect> KeptClearOf;
  };
  std::vector<TChoice> Choices;
  std::deque<std::optional<int>> ChoiceAnswers;  // nullopt, or none left: the box is closed
  std::function<void()> OnChoose;                // runs while a choice box is "open"
  std::vector<QString> NumberQuestions;
  std::deque<std::optional<int>> NumberAnswers;  // none left: the offered value
  std::vector<TPuzzleChoice> PuzzlesOffered;
  std::deque<std::optional<TPuzzleChoice>> PuzzleAnswers;  // nullopt, or none left: cancelled
  struct TCollection {
    QStringList Headers;
    QList<QStringList> Rows;
  };
  std::vector<TCollection> Collections;
  std::deque<std::optional<int>> CollectedAnswers;  // nullopt, or none left: the list is closed
  std::vector<QList<TKeptGameRow>> KeptGameLists;
  std::deque<std::optional<int>> KeptGameAnswers;  // nullopt, or none left: the list is closed
};

// The real boxes, with the file dialogs answered by the one file given.
class TRealBoxesScriptedFiles : public TQtDialogs {
 public:
  explicit TRealBoxesScriptedFiles(QString chosen) : TQtDialogs(nullptr), Chosen(std::move(chosen)) {}
  bool ExecuteFileDialog(TFileDialog& dialog) override {
    dialog.FileName = Chosen;
    return true;
  }

 private:
  QString Chosen;
};

class FormMainTest : public ::testing::Test {
 public:
  void SetUp() override { MakeForm(std::make_unique<TScriptedDialogs>()); }

  // The window with the given boxes and a clock the test moves by hand; Dialogs
  // points at the boxes when they are scripted.
  void MakeForm(std::unique_ptr<TDialogs> dialogs) {
    Form.reset();
    Dialogs = dynamic_cast<TScriptedDialogs*>(dialogs.get());
    auto clock = std::make_unique<TTestClock>();
    Clock = clock.get();
    Form = std::make_unique<TFormMain>(std::move(dialogs), std::move(clock));
    // The offscreen platform maximises into a frame a few pixels smaller than the
    // geometry set before showing, which would move the view after the first fit.
    Form->setWindowState(Qt::WindowNoState);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    ASSERT_NE(Form->findChild<TDrawingSurface*>(QStringLiteral("DrawingSurface")), nullptr);
  }

  // The windows on screen, the main window among them.
  static std::vector<QWidget*> ShownWindows() {
    QApplication::processEvents();
    std::vector<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) shown.push_back(window);
    return shown;
  }

  // A component of the window by its name.
  template <typename TWidget = QPushButton>
  TWidget* Find(const char* name) {
    TWidget* found = Form->findChild<TWidget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  TBoardView& View() { return *Find<TBoardView>("BoardView"); }
  TDrawingSurface* Image() { return Find<TDrawingSurface>("DrawingSurface"); }
  // The window as the game sees it.
  TGameView& GameView() { return *Form; }
  // In mask bit order.
  std::array<QPushButton*, CommandCount> CommandButtons() {
    return {Find("ButtonNew"),   Find("ButtonOpen"),     Find("ButtonSave"),    Find("ButtonStart"),  Find("ButtonUndo"),
            Find("ButtonPause"), Find("ButtonContinue"), Find("ButtonSaveAll"), Find("ButtonOpenAll")};
  }
  // A key pressed and released where the keyboard's input goes: the control that has
  // the focus, or the window when none has.
  void KeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form.get(), key, modifiers);
  }
  // One timeout of the clock's timer, through its connection.
  void Tick() { ASSERT_TRUE(QMetaObject::invokeMethod(Find<QTimer>("Timer"), "timeout")); }

  TGame& Game() { return TFormMainTestAccess::Game(*Form); }
  const TBoard& Board() { return Game().Board(); }
  const QImage& Picture() { return Image()->Picture(); }
  // The pixel of the board picture as $00BBGGRR.
  TColor PixelAt(QPoint p) { return PixelColour(Picture(), p); }
  QPoint ScreenOf(double x, double y) { return Image()->WorldToScreen(x, y); }
  // The pixel of a cell's centre.
  QPoint CellCentre(int row, int col) {
    const TWorldPoint centre = WorldOfCell(row, col, Board().RowCount, Board().ColCount);
    return ScreenOf(centre.X, centre.Y);
  }
  // Probe pixels two rows under every thick horizontal wall whose probe is in
  // the picture: black on the full board, white when only the frame is drawn.
  // Walls over a symbol are left out: at small zooms its text box reaches them.
  std::vector<QPoint> WallProbes() {
    std::vector<QPoint> probes;
    const TBoard& board = Board();
    for (int i = 2; i < 2 * board.RowCount; i += 2)
      for (int j = 1; j < 2 * board.ColCount; j += 2) {
        if (board.Lattice(i, j).Kind != KindThick || board.Lattice(i + 1, j).Mark != MarkNone) continue;
        const TWorldPoint site = WorldOfLattice(i, j, board.RowCount, board.ColCount);
        const QPoint probe = ScreenOf(site.X, site.Y) + QPoint(0, 2);
        if (Picture().rect().contains(probe)) probes.push_back(probe);
      }
    return probes;
  }
  // How many wall probes show the colour; fails the test when none is visible.
  std::size_t WallProbesIn(TColor colour) {
    const std::vector<QPoint> probes = WallProbes();
    EXPECT_FALSE(probes.empty());
    return static_cast<std::size_t>(
        std::count_if(probes.begin(), probes.end(), [&](QPoint p) { return PixelAt(p) == colour; }));
  }
  bool FullBoardShown() { return WallProbesIn(0x000000) == WallProbes().size(); }
  bool OnlyFrameShown() { return WallProbesIn(0xFFFFFF) == WallProbes().size(); }
  uint16_t EnabledMask() {
    uint16_t mask = 0;
    for (std::size_t i = 0; i < CommandButtons().size(); ++i)
      if (CommandButtons()[i]->isEnabled()) mask |= static_cast<uint16_t>(1u << i);
    return mask;
  }

  std::unique_ptr<TFormMain> Form;
  TScriptedDialogs* Dialogs = nullptr;
  TTestClock* Clock = nullptr;
};
