#pragma once
// The main window in problem editing on a new 10 x 10 board, driven by pointer
// events on the drawing surface at the pixels of lattice sites.

#include <QAbstractButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <utility>

#include "FormMainFixture.h"
#include "window/RadioGroup.h"

class EditingTest : public FormMainTest {
 protected:
  void SetUp() override {
    FormMainTest::SetUp();
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(0), Qt::LeftButton);  // "問題編集"
    QTest::mouseClick(Find<QPushButton>("ButtonNew"), Qt::LeftButton);
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupSize")->Item(0), Qt::LeftButton);  // "小　　10×10"
    ASSERT_EQ(Board().Mode, ModeEditing);
    ASSERT_EQ(Board().RowCount, 10);
    ASSERT_EQ(Board().ColCount, 10);
    ASSERT_FALSE(Game().Modified());
  }

  // The surface pixel of a (fractional) lattice position.
  QPoint SitePixel(double i, double j) {
    const TWorldPoint site = WorldOfLattice(i, j, Board().RowCount, Board().ColCount);
    return ScreenOf(site.X, site.Y);
  }

  void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers shift = {}) {
    QTest::mousePress(Image(), button, shift, p);
  }
  void Move(QPoint p) { QTest::mouseMove(Image(), p); }
  void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers shift = {}) {
    QTest::mouseRelease(Image(), button, shift, p);
  }
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    Press(p, button);
    Release(p, button);
  }
  void DragAlong(const std::vector<QPoint>& path) {
    Press(path.front());
    for (std::size_t k = 1; k < path.size(); ++k) Move(path[k]);
    Release(path.back());
  }

  // A line's look two pixels to the side of its midpoint: black only where a
  // thick line is drawn (a thin one is a single pixel wide).
  bool WallShown(int i, int j) {
    const QPoint side = i % 2 != 0 ? QPoint(2, 0) : QPoint(0, 2);
    return PixelAt(SitePixel(i, j) + side) == clBlack;
  }

  // Pixels inside a cell's square that are not white: a symbol's glyph.
  int GlyphPixels(int row, int col) {
    const QPoint from = SitePixel(2 * row - 1.7, 2 * col - 1.7);
    const QPoint to = SitePixel(2 * row - 0.3, 2 * col - 0.3);
    int count = 0;
    for (int y = from.y(); y <= to.y(); ++y) {
      for (int x = from.x(); x <= to.x(); ++x) count += PixelAt(QPoint(x, y)) != clWhite;
    }
    return count;
  }

  // Opens the symbol list over a cell and picks one of its items with the pointer.
  void PlaceMark(int row, int col, int item) {
    Click(CellCentre(row, col), Qt::RightButton);
    ASSERT_TRUE(Find<TRadioGroup>("RadioGroupMark")->isVisible());
    ClickMarkItem(item);
  }
  void ClickMarkItem(int item) {
    QAbstractButton* button = Find<TRadioGroup>("RadioGroupMark")->Item(item);
    QStyleOptionButton option;
    option.initFrom(button);
    // The blank item has no text to click on: aim at the round indicator.
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
  }

  std::vector<uint8_t> Kinds() {
    std::vector<uint8_t> kinds;
    for (int i = 0; i <= 2 * Board().RowCount; ++i) {
      for (int j = 0; j <= 2 * Board().ColCount; ++j) kinds.push_back(Board().Lattice(i, j).Kind);
    }
    return kinds;
  }
  // Lattice sites (i, j).
  using TSite = std::pair<int, int>;
  std::vector<uint8_t> KindsWithFlipped(std::vector<uint8_t> kinds, const std::vector<TSite>& sites) {
    for (const auto& [i, j] : sites) {
      uint8_t& kind = kinds[static_cast<std::size_t>(i * (2 * Board().ColCount + 1) + j)];
      kind = kind == KindThin ? KindThick : KindThin;
    }
    return kinds;
  }
};
