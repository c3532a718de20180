// Symbols put into cells through the pop-up list that a right release opens: its
// place, its target cell, the symbol drawn and the pointer put back on the board.

#include <QAccessible>
#include <QCursor>
#include <QToolTip>
#include <QSlider>

#include "EditingFixture.h"
#include "window/Panel.h"

namespace {

class EditingSymbolsTest : public EditingTest {
 protected:
  // Where the list should stand for a release at the surface pixel p.
  QRect ListPlaceFor(QPoint p) {
    const int width = Find<TRadioGroup>("RadioGroupMark")->width();
    const int height = Find<TRadioGroup>("RadioGroupMark")->height();
    const int trackBar = Find<QSlider>("ZoomSlider")->width();
    const int left = std::min(std::max(p.x() - width / 2 + trackBar, trackBar),
                              trackBar + Image()->width() - width);
    const int top = std::min(std::max(p.y() - height / 2, 0), Image()->height() - height);
    return QRect(left, top, width, height);
  }
  // The screen position of a world point on the board.
  QPoint ScreenPosition(double x, double y) { return Image()->mapToGlobal(ScreenOf(x, y)); }
};

TEST_F(EditingSymbolsTest, RightReleaseOverACellOpensTheListCentredOnThePointer) {
  const QPoint p = CellCentre(5, 4) + QPoint(3, -5);
  Click(p, Qt::RightButton);
  ASSERT_TRUE(Find<TRadioGroup>("RadioGroupMark")->isVisible());
  EXPECT_EQ(Find<TRadioGroup>("RadioGroupMark")->size(), QSize(49, 137));
  EXPECT_EQ(Find<TRadioGroup>("RadioGroupMark")->geometry(),
            QRect(p.x() - 24 + Find<QSlider>("ZoomSlider")->width(), p.y() - 68, 49, 137));
  EXPECT_EQ(Game().SymbolTarget().Row, 5);
  EXPECT_EQ(Game().SymbolTarget().Col, 4);
  EXPECT_EQ(Find<TRadioGroup>("RadioGroupMark")->ItemIndex(), -1);
  // Shown over the board, not under it.
  QWidget* top = Find<TPanel>("PanelImage")->childAt(Find<TRadioGroup>("RadioGroupMark")->geometry().center());
  EXPECT_TRUE(top == Find<TRadioGroup>("RadioGroupMark") || Find<TRadioGroup>("RadioGroupMark")->isAncestorOf(top));
  EXPECT_FALSE(Game().Modified());
}

// Laid over the board like any pop-up: no grid line shows through beside the
// items, a frame sets it off, and the blank item says what it does.
TEST_F(EditingSymbolsTest, TheListIsOpaqueAndFramed) {
  Click(CellCentre(5, 5), Qt::RightButton);
  auto* list = Find<TRadioGroup>("RadioGroupMark");
  ASSERT_TRUE(list->isVisible());
  const QImage shot = Form->grab().toImage();
  const QRect area(list->mapTo(Form.get(), QPoint(0, 0)), list->size());
  // The strip between the frame and the round indicators shows the list's own face
  // alone, where grid lines of the board run under it; the frame is darker.
  const QRgb face = shot.pixel(area.left() + 4, area.top() + 4);
  EXPECT_NE(face, qRgb(255, 255, 255));
  int otherPixels = 0;
  for (int y = area.top() + 2; y <= area.bottom() - 2; ++y)
    for (int x = area.left() + 2; x <= area.left() + 5; ++x) otherPixels += shot.pixel(x, y) != face;
  EXPECT_EQ(otherPixels, 0);
  for (int y = area.top() + 2; y <= area.bottom() - 2; ++y)
    EXPECT_LT(qGray(shot.pixel(area.left(), y)), qGray(face) - 40) << "frame at " << y - area.top();
  EXPECT_EQ(list->Item(0)->toolTip(), QStringLiteral("記号を消す（0）"));
}

// The blank item has no text: screen readers get its name, and the pointer resting
// on it brings up the tooltip.
TEST_F(EditingSymbolsTest, TheBlankItemIsNamedForScreenReadersAndOnHover) {
  Click(CellCentre(5, 5), Qt::RightButton);
  auto* list = Find<TRadioGroup>("RadioGroupMark");
  ASSERT_TRUE(list->isVisible());
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list->Item(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("記号を消す"));
  QTest::mouseMove(list->Item(0), list->Item(0)->rect().center());
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("記号を消す（0）"));
}

TEST_F(EditingSymbolsTest, ListNearEachBorderStaysInsideTheDrawingArea) {
  // At the largest zoom the board covers the whole drawing area, so every border
  // pixel lies over a cell.
  Find<QSlider>("ZoomSlider")->setValue(40);
  const QRect surface = Image()->rect();
  ASSERT_GT(20 * Image()->Unit, surface.width());
  ASSERT_GT(20 * Image()->Unit, surface.height());
  const int trackBar = Find<QSlider>("ZoomSlider")->width();
  struct Case {
    const char* what;
    QPoint pointer;
    int left;  // -1: no clamp expected on this side
    int top;
  };
  const Case cases[] = {
      {"left border", QPoint(2, surface.center().y()), trackBar, -1},
      {"right border", QPoint(surface.right() - 2, surface.center().y()),
       trackBar + surface.width() - 49, -1},
      {"top border", QPoint(surface.center().x(), 3), -1, 0},
      {"bottom border", QPoint(surface.center().x(), surface.bottom() - 1), -1, surface.height() - 137},
      {"top left corner", QPoint(1, 1), trackBar, 0},  // (0, 0) would mean the centre to QTest
      {"bottom right corner", surface.bottomRight(), trackBar + surface.width() - 49, surface.height() - 137},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A failed assertion ends this case only.
    [&] {
      Click(c.pointer, Qt::RightButton);
      ASSERT_TRUE(Find<TRadioGroup>("RadioGroupMark")->isVisible());
      const QRect list = Find<TRadioGroup>("RadioGroupMark")->geometry();
      EXPECT_EQ(list, ListPlaceFor(c.pointer));
      if (c.left >= 0) {
        EXPECT_EQ(list.left(), c.left);
      }
      if (c.top >= 0) {
        EXPECT_EQ(list.top(), c.top);
      }
      EXPECT_TRUE(Find<TPanel>("PanelImage")->rect().contains(list));
    }();
  }
}

TEST_F(EditingSymbolsTest, ChoosingASymbolWritesAndDrawsItAndPutsThePointerRightOfTheCell) {
  ASSERT_EQ(GlyphPixels(3, 6), 0);
  const std::pair<int, uint8_t> choices[] = {{1, MarkStart}, {2, MarkGoal}, {3, MarkCircle}, {4, MarkTriangle}};
  for (const auto& [item, mark] : choices) {
    TGameTestAccess::SetModified(Game(), false);
    PlaceMark(3, 6, item);
    EXPECT_EQ(Board().Cell(3, 6).Mark, mark) << item;
    EXPECT_GT(GlyphPixels(3, 6), 20) << item;
    EXPECT_TRUE(Game().Modified()) << item;
    EXPECT_FALSE(Find<TRadioGroup>("RadioGroupMark")->isVisible()) << item;
    // The centre of cell (3, 7): world x = 2 * 7 - 1 - 10, y = 2 * 3 - 1 - 10.
    EXPECT_EQ(QCursor::pos(), ScreenPosition(3, -5)) << item;
  }
}

TEST_F(EditingSymbolsTest, TheBlankItemRemovesTheSymbol) {
  PlaceMark(8, 2, 3);
  ASSERT_EQ(Board().Cell(8, 2).Mark, MarkCircle);
  TGameTestAccess::SetModified(Game(), false);
  PlaceMark(8, 2, 0);
  EXPECT_EQ(Board().Cell(8, 2).Mark, MarkNone);
  EXPECT_EQ(GlyphPixels(8, 2), 0);
  EXPECT_TRUE(Game().Modified());
}

TEST_F(EditingSymbolsTest, TheSameSymbolGoesIntoManyCellsAndTheSameChoiceCountsAgain) {
  PlaceMark(2, 2, 1);
  TGameTestAccess::SetModified(Game(), false);
  PlaceMark(2, 2, 1);  // the symbol the cell already holds
  EXPECT_TRUE(Game().Modified());
  PlaceMark(9, 9, 1);
  EXPECT_EQ(Board().Cell(2, 2).Mark, MarkStart);
  EXPECT_EQ(Board().Cell(9, 9).Mark, MarkStart);
  EXPECT_GT(GlyphPixels(2, 2), 20);
  EXPECT_GT(GlyphPixels(9, 9), 20);
}

TEST_F(EditingSymbolsTest, ASecondRightReleaseMovesAndRetargetsTheList) {
  Click(CellCentre(5, 5), Qt::RightButton);
  const QPoint second = CellCentre(7, 2);
  Click(second, Qt::RightButton);
  EXPECT_EQ(Find<TRadioGroup>("RadioGroupMark")->geometry(), ListPlaceFor(second));
  EXPECT_EQ(Game().SymbolTarget().Row, 7);
  EXPECT_EQ(Game().SymbolTarget().Col, 2);
  ClickMarkItem(2);
  EXPECT_EQ(Board().Cell(7, 2).Mark, MarkGoal);
  EXPECT_EQ(Board().Cell(5, 5).Mark, MarkNone);
}

TEST_F(EditingSymbolsTest, WallsDrawnWhileTheListIsShownLeaveItsTarget) {
  Click(CellCentre(2, 2), Qt::RightButton);
  DragAlong({SitePixel(18, 13), SitePixel(18, 19)});  // ends far from the target, at lattice (18, 19)
  EXPECT_EQ(Board().Lattice(18, 19).Kind, KindThick);
  ASSERT_TRUE(Find<TRadioGroup>("RadioGroupMark")->isVisible());
  ClickMarkItem(1);
  EXPECT_EQ(Board().Cell(2, 2).Mark, MarkStart);
  EXPECT_GT(GlyphPixels(2, 2), 20);
  EXPECT_EQ(Board().Cell(18, 19).Mark, MarkNone) << "nothing written beyond the board";
  EXPECT_EQ(QCursor::pos(), ScreenPosition(-5, -7));
}

TEST_F(EditingSymbolsTest, ForATargetInTheLastColumnThePointerGoesRightOfTheFrame) {
  PlaceMark(3, 10, 3);
  EXPECT_EQ(Board().Cell(3, 10).Mark, MarkCircle);
  EXPECT_EQ(QCursor::pos(), ScreenPosition(11, -5));
}

TEST_F(EditingSymbolsTest, AChoiceAfterSwitchingToSolvingStillWritesTheSymbol) {
  Click(CellCentre(6, 6), Qt::RightButton);
  QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(1), Qt::LeftButton);  // "パズルを解く"
  ASSERT_EQ(Board().Mode, ModeIdle);
  ASSERT_TRUE(Find<TRadioGroup>("RadioGroupMark")->isVisible());
  ClickMarkItem(2);
  EXPECT_EQ(Board().Cell(6, 6).Mark, MarkGoal);
  EXPECT_TRUE(Game().Modified());
  EXPECT_FALSE(Find<TRadioGroup>("RadioGroupMark")->isVisible());
}

TEST_F(EditingSymbolsTest, RightReleasesOffTheBoardOpenNothing) {
  for (const QPoint& p : {SitePixel(-0.5, 7), SitePixel(9, 20.4), SitePixel(20.6, 20.6)}) {
    ASSERT_TRUE(Image()->rect().contains(p));
    Click(p, Qt::RightButton);
    EXPECT_FALSE(Find<TRadioGroup>("RadioGroupMark")->isVisible()) << p.x() << ", " << p.y();
  }
  // On the bottom frame line the row rounds to the even 10: still a cell.
  Click(SitePixel(20, 7), Qt::RightButton);
  EXPECT_TRUE(Find<TRadioGroup>("RadioGroupMark")->isVisible());
  EXPECT_EQ(Game().SymbolTarget().Row, 10);
  EXPECT_EQ(Game().SymbolTarget().Col, 4);
}

}  // namespace
