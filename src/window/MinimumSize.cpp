// The smallest window: every member of the control column whole, with the taller of
// the two button panels and the size list shown, and the design's help text as wide
// as its design font needs. Sizes are the components' own, so controls added to a panel
// count too. On a screen too short for that, the window is as tall as the screen
// leaves room for; the column then scrolls and the help text gets smaller; on one too
// narrow for the design's text, the window is as wide as the screen and the text smaller.

#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>

#include "display/BoardView.h"
#include "window/FormMain.h"
#include "window/HelpText.h"
#include "window/Panel.h"

namespace {
// A title bar as tall as the common desktops draw one: the window's frame is not
// known before the window is shown.
constexpr int TitleBarAllowance = 40;
}  // namespace

void TFormMain::SetMinimumWindowSize() {
  int buttonPanels = 0;
  int others = 0;
  QLayout* column = PanelMain->layout();
  for (int k = 0; k < column->count(); ++k) {
    const QWidget* member = column->itemAt(k)->widget();
    if (member == nullptr) continue;
    const int height = std::max(member->minimumHeight(), member->minimumSizeHint().height());
    // Only one of the two button panels is ever shown.
    if (member == PanelProblem || member == PanelPuzzle)
      buttonPanels = std::max(buttonPanels, height);
    else
      others += height;
  }
  const int columnHeight = others + buttonPanels + 2 * PanelMain->frameWidth();
  const QSize board = BoardView->minimumSizeHint();
  // The design's text sets the width; the wider lines added after it take smaller
  // letters in a window narrower than they are.
  const QSize help = HelpTextSize(HelpFont, DesignHelpLineCount);
  const QRect screenArea = screen()->availableGeometry();
  const int roomOnScreen = screenArea.height() - TitleBarAllowance;
  setMinimumSize(std::min(std::max(board.width() + PanelMain->minimumWidth(), help.width()), screenArea.width()),
                 std::min(std::max(columnHeight, board.height()), roomOnScreen));
}
