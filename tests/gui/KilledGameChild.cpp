// A game played in a process of its own, to be killed from outside. The test drives
// it a step at a time through its standard input and reads after each step what
// the game holds; then it kills the process (SIGKILL) between two steps of its
// choosing, and a new window resumes what was kept.
//
// killed_game_child SEED: the built-in sample is started on the puzzle panel and
// "ready" is printed. Each byte read then is one step: the clock moves on by 0 to 2
// seconds and ticks, then comes a click of either button on a random cell, an undo,
// or a pause and a continue with time passing unseen in between. After each step
// one line: the seconds played, then the logged moves as row,column,button.

#include <stdlib.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <random>
#include <string>

#include "../../bench/gui/WindowFixture.h"
#include "window/RadioGroup.h"

namespace {

void Press(TWindow& window, const char* name) {
  auto* button = window.Form->findChild<QPushButton*>(QString::fromLatin1(name));
  if (button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
}

void Report(TWindow& window) {
  std::string line = std::to_string(window.Game().Times().ElapsedSeconds);
  const TMoveLog& moves = window.Game().Moves();
  for (int k = 1; k <= moves.Count; ++k) {
    const TMoveRec& move = moves.Moves[k];
    line += " " + std::to_string(move.Row) + "," + std::to_string(move.Col) + "," + std::to_string(move.Button);
  }
  line += "\n";
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Perolanth"));
  TWindow window;
  QTest::mouseClick(window.Form->findChild<TRadioGroup*>(QStringLiteral("RadioGroupMenu"))->Item(1), Qt::LeftButton);
  Press(window, "ButtonStart");
  std::mt19937 random(static_cast<unsigned>(std::stoul(argv[1])));
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  auto* timer = window.Form->findChild<QTimer*>(QStringLiteral("Timer"));
  char step = 0;
  while (::read(0, &step, 1) == 1) {
    window.Clock->Now += static_cast<double>(random() % 3);
    QMetaObject::invokeMethod(timer, "timeout");
    const unsigned action = random() % 10;
    if (action < 8) {
      const int row = 1 + static_cast<int>(random() % window.Board().RowCount);
      const int col = 1 + static_cast<int>(random() % window.Board().ColCount);
      window.Click(random() % 2 == 0 ? Qt::LeftButton : Qt::RightButton, window.CellPixel(row, col));
    } else if (action == 8) {
      Press(window, "ButtonUndo");
    } else {
      Press(window, "ButtonPause");
      window.Clock->Now += 50;
      Press(window, "ButtonContinue");
    }
    Report(window);
  }
  return 0;
}
