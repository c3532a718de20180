// The window as the user first sees it: the sample problem fitted and drawn, no
// mode chosen, the control column laid out.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "FormMainFixture.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"
#include "window/ScrollBar.h"

namespace {

constexpr TColor Maroon = 0x000080;
constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Blue = 0xFF0000;

}  // namespace

TEST_F(FormMainTest, StartsWithNoModeAndTheStartUpCommands) {
  EXPECT_EQ(Board().Mode, ModeIdle);
  EXPECT_EQ(Form->RadioGroupMenu->ItemIndex(), -1);
  EXPECT_TRUE(Form->RadioGroupMenu->isVisible());
  EXPECT_FALSE(Form->PanelMondai->isVisible());
  EXPECT_FALSE(Form->PanelPuzzle->isVisible());
  EXPECT_FALSE(Form->RadioGroupSize->isVisible());
  EXPECT_TRUE(Form->PanelClose->isVisible());
  EXPECT_FALSE(Form->MemoSetsumei->isVisible());
  EXPECT_EQ(EnabledMask(), 267);
  EXPECT_TRUE(Form->ButtonClose->isEnabled());
  EXPECT_FALSE(Game().Modified());
  EXPECT_EQ(Form->PanelTime->text(), QStringLiteral("   0分 0秒"));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quorbelパズル　Perolanth"));
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_EQ(Form->Timer->interval(), 1000);
}

TEST(FormMainCreation, MaximisesOverTheWholeAvailableScreen) {
  TFormMain form(std::make_unique<TScriptedDialogs>());
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form.geometry(), form.screen()->availableGeometry());
  EXPECT_EQ(form.Image, nullptr) << "the drawing surface comes with the first showing";
}

TEST_F(FormMainTest, ShowsTheSampleFittedAndCentred) {
  ASSERT_EQ(Board().RowCount, 17);
  ASSERT_EQ(Board().ColCount, 17);
  const int width = Form->Image->width();
  const int height = Form->Image->height();
  const int unit = std::clamp(std::min(height / 36, width / 36), 3, 40);
  EXPECT_EQ(Form->TrackBarUnit->value(), unit);
  EXPECT_EQ(Form->Image->Unit, unit);
  EXPECT_EQ(Form->Image->Canvas().FontSize(), unit);
  EXPECT_EQ(Form->ScreenCentre, QPoint(width / 2, height / 2));
  EXPECT_EQ(ScreenOf(0, 0), Form->ScreenCentre);
  EXPECT_EQ(Form->ViewCentre, QPointF(0, 0));
  EXPECT_EQ(Form->ScrollBarTate->minimum(), -17);
  EXPECT_EQ(Form->ScrollBarTate->maximum(), 17);
  EXPECT_EQ(Form->ScrollBarYoko->value(), 0);

  // Outline, background, an empty cell, a thick wall and the Ｓ of the sample.
  EXPECT_EQ(PixelAt(ScreenOf(-17, -17)), Black);
  EXPECT_EQ(PixelAt(ScreenOf(17, 17)), Black);
  EXPECT_EQ(PixelAt(ScreenOf(-17, -17) - QPoint(4, 4)), Maroon);
  EXPECT_EQ(PixelAt(ScreenOf(-16, -16)), White);
  EXPECT_EQ(PixelAt(ScreenOf(-16, -15) + QPoint(0, 2)), Black);
  const QPoint symbol = ScreenOf(0, -16);
  int bluePixels = 0;
  for (int dy = -unit + 2; dy < unit - 2; ++dy)
    for (int dx = -unit + 2; dx < unit - 2; ++dx) bluePixels += PixelAt(symbol + QPoint(dx, dy)) == Blue;
  EXPECT_GT(bluePixels, 0);
}

TEST_F(FormMainTest, LaysOutTheBoardDisplayAndTheControlColumn) {
  const QRect column = Form->PanelMain->geometry();
  EXPECT_EQ(column.width(), 134);
  EXPECT_EQ(column.right(), Form->width() - 1);
  EXPECT_EQ(column.height(), Form->height());

  const QRect image = Form->Image->geometry();
  EXPECT_EQ(Form->TrackBarUnit->width(), 33);
  EXPECT_EQ(Form->TrackBarUnit->geometry().right() + 1, image.left());
  EXPECT_EQ(Form->ScrollBarTate->width(), 17);
  EXPECT_EQ(image.right() + 1, Form->ScrollBarTate->geometry().left());
  const QRect bottomBar = Form->ScrollBarYoko->geometry();
  EXPECT_EQ(bottomBar.height(), 17);
  EXPECT_EQ(image.bottom() + 1, bottomBar.top());
  EXPECT_EQ(bottomBar.left(), Form->TrackBarUnit->geometry().left());
  EXPECT_EQ(bottomBar.right(), Form->ScrollBarTate->geometry().right());

  EXPECT_EQ(Form->RadioGroupMenu->geometry(), QRect(1, 1, 132, 80));
  EXPECT_EQ(Form->PanelClose->geometry().bottom(), column.height() - 2);
  EXPECT_EQ(Form->PanelClose->height(), 82);
  EXPECT_EQ(Form->ButtonClose->geometry(), QRect(30, 46, 81, 31));
  EXPECT_EQ(Form->ButtonSaveAll->geometry(), QRect(16, 205, 100, 28));
  EXPECT_EQ(Form->PanelTime->geometry().bottom(), Form->PanelPuzzle->height() - 2);
}

TEST_F(FormMainTest, OnlyTheButtonPanelsAreTinted) {
  Form->PanelPuzzle->show();
  const QImage puzzle = Form->PanelPuzzle->grab().toImage();
  const QColor inactiveCaption(0xBF, 0xCD, 0xDB);
  EXPECT_EQ(puzzle.pixelColor(8, 60), inactiveCaption) << "left of the buttons";
  // The clock is a panel of its own, with a plain panel's face.
  const QPoint clock = Form->PanelTime->geometry().topLeft() + QPoint(4, 4);
  EXPECT_EQ(puzzle.pixelColor(clock), QApplication::palette().color(QPalette::Window));
}

TEST_F(FormMainTest, ButtonsTakeNoKeyboardFocus) {
  for (QPushButton* button : Form->CommandButtons) EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->text().toStdString();
  EXPECT_EQ(Form->ButtonClose->focusPolicy(), Qt::NoFocus);
}

TEST_F(FormMainTest, FileDialogsOfferTheProblemPatterns) {
  EXPECT_EQ(Form->OpenDialog.Filter,
            QStringLiteral("Perolanth問題 (Perolanth*.txt);;Perolanth問題(中) (PerolanthG*.txt);;"
                           "Perolanth問題(大) (PerolanthH*.txt);;Perolanth問題(特大) (PerolanthS*.txt);;すべて (*)"));
  EXPECT_EQ(Form->SaveDialog.Filter,
            QStringLiteral("Perolanth (Perolanth*.txt);;Perolanth(中) (PerolanthG*.txt);;"
                           "Perolanth(大) (PerolanthH*.txt);;Perolanth(特大) (PerolanthS*.txt);;すべて (*)"));
  EXPECT_EQ(Form->OpenDialog.Kind, TFileDialog::Open);
  EXPECT_EQ(Form->OpenDialog.FileName, QStringLiteral("Perolanth"));
  EXPECT_EQ(Form->SaveDialog.Kind, TFileDialog::Save);
  EXPECT_TRUE(Form->SaveDialog.PromptOverwrite);
  EXPECT_FALSE(Form->OpenDialog.PromptOverwrite);
  for (const TFileDialog* dialog : {&Form->OpenDialog, &Form->SaveDialog}) {
    EXPECT_EQ(dialog->DefaultExtension, QStringLiteral("txt"));
    EXPECT_EQ(dialog->InitialFolder, QStringLiteral("."));
    EXPECT_EQ(dialog->FilterIndex, 1);
  }
}

TEST_F(FormMainTest, HelpTextShowsWhileThePanelIsHeldWithAnyButton) {
  const QStringList lines = Form->MemoSetsumei->toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 34);
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[1], QStringLiteral("  Quorbelパズル　Perolanth"));
  EXPECT_EQ(lines[21], QStringLiteral("        ＳからＧに至る経路に含まれるマスに使うと便利である．"));
  EXPECT_EQ(lines[32], QStringLiteral(" "));
  EXPECT_EQ(lines[33], QStringLiteral(" "));
  EXPECT_TRUE(Form->MemoSetsumei->isReadOnly());

  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    QTest::mousePress(Form->PanelSetsumei, button);
    EXPECT_TRUE(Form->MemoSetsumei->isVisible());
    // The text lies over the board display.
    const QWidget* onTop = Form->PanelImage->childAt(Form->Image->geometry().center());
    EXPECT_TRUE(onTop == Form->MemoSetsumei || Form->MemoSetsumei->isAncestorOf(onTop));
    // Released far away, over the board: the panel still gets the release.
    QTest::mouseRelease(Form->PanelSetsumei, button, {}, QPoint(-400, 20));
    EXPECT_FALSE(Form->MemoSetsumei->isVisible());
  }
}

TEST_F(FormMainTest, DisabledCommandsLookDisabled) {
  // The caption is drawn in the palette's button text of the button's state.
  for (QPushButton* button : Form->CommandButtons) {
    const QPalette& palette = button->palette();
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText),
              palette.color(QPalette::Active, QPalette::ButtonText))
        << button->text().toStdString();
  }
}
