// The window as the user first sees it: the sample problem fitted and drawn, no
// mode chosen, the control column laid out.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "FormMainFixture.h"
#include "Vocabulary.h"
#include "WindowTexts.h"
#include "game/CommandMasks.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"
#include "display/ScrollBar.h"

namespace {

// Colours use the fixture's $00BBGGRR layout, so 0x000080 has red 0x80 and 0xFF0000 is full blue.
constexpr TColor Maroon = 0x000080;
constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Blue = 0xFF0000;

}  // namespace

// At start no item is chosen and both mode panels and the size list are hidden. The start-up mask
// holds, the clock reads zero, and the one-second timer is stopped.
TEST_F(FormMainTest, StartsWithNoModeAndTheStartUpCommands) {
  EXPECT_EQ(Board().Mode, ModeIdle);
  EXPECT_EQ(Find<TRadioGroup>("RadioGroupMenu")->ItemIndex(), -1);
  EXPECT_TRUE(Find<TRadioGroup>("RadioGroupMenu")->isVisible());
  EXPECT_FALSE(Find<TPanel>("PanelProblem")->isVisible());
  EXPECT_FALSE(Find<TPanel>("PanelPuzzle")->isVisible());
  EXPECT_FALSE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
  EXPECT_TRUE(Find<TPanel>("PanelClose")->isVisible());
  EXPECT_FALSE(Find<QPlainTextEdit>("MemoHelp")->isVisible());
  EXPECT_EQ(EnabledMask(), MaskProblemShown);
  EXPECT_TRUE(Find<QPushButton>("ButtonClose")->isEnabled());
  EXPECT_FALSE(Game().Modified());
  EXPECT_EQ(Find<TPanel>("PanelTime")->text(), QStringLiteral("   0分 0秒"));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quorbelパズル　Perolanth"));
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());
  EXPECT_EQ(Find<QTimer>("Timer")->interval(), 1000);
}

// The window is built but never shown. It is already maximised over the available screen, and no
// drawing surface exists yet.
TEST(FormMainCreation, MaximisesOverTheWholeAvailableScreen) {
  TFormMain form(std::make_unique<TScriptedDialogs>());
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form.geometry(), form.screen()->availableGeometry());
  EXPECT_EQ(form.findChild<TDrawingSurface*>(), nullptr) << "the drawing surface comes with the first showing";
}

TEST_F(FormMainTest, ShowsTheSampleFittedAndCentred) {
  ASSERT_EQ(Board().RowCount, 17);
  ASSERT_EQ(Board().ColCount, 17);
  const int width = Image()->width();
  const int height = Image()->height();
  // For 17 rows both spans are 2 × 17 + 2 = 36 units, so the unit is the smaller of height / 36
  // and width / 36, held between 3 and 40. The slider, the surface's Unit and the font size all
  // take this value.
  const int unit = std::clamp(std::min(height / 36, width / 36), 3, 40);
  EXPECT_EQ(Find<QSlider>("ZoomSlider")->value(), unit);
  EXPECT_EQ(Image()->Unit, unit);
  EXPECT_EQ(Image()->Canvas().FontSize(), unit);
  // The screen centre is the integer half of the surface size, and world (0,0) maps onto it.
  EXPECT_EQ(View().ScreenCentre(), QPoint(width / 2, height / 2));
  EXPECT_EQ(ScreenOf(0, 0), View().ScreenCentre());
  EXPECT_EQ(View().ViewCentre(), QPointF(0, 0));
  // The vertical bar's range is -17 to 17 in world units, the board's half-extent.
  EXPECT_EQ(Find<TScrollBar>("VerticalScrollBar")->minimum(), -17);
  EXPECT_EQ(Find<TScrollBar>("VerticalScrollBar")->maximum(), 17);
  EXPECT_EQ(Find<TScrollBar>("HorizontalScrollBar")->value(), 0);

  // Outline, background, an empty cell, a thick wall and the Ｓ of the sample.
  EXPECT_EQ(PixelAt(ScreenOf(-17, -17)), Black);
  // Both frame corners are black. Four pixels outside the top-left corner is the maroon
  // background.
  EXPECT_EQ(PixelAt(ScreenOf(17, 17)), Black);
  EXPECT_EQ(PixelAt(ScreenOf(-17, -17) - QPoint(4, 4)), Maroon);
  EXPECT_EQ(PixelAt(ScreenOf(-16, -16)), White);
  // Two pixels below world (-16,-15) lies on a thick wall of the sample.
  EXPECT_EQ(PixelAt(ScreenOf(-16, -15) + QPoint(0, 2)), Black);
  // World (0,-16) is the centre of the top row's middle cell. A square of side 2 × unit - 4 around
  // it must contain some blue.
  const QPoint symbol = ScreenOf(0, -16);
  int bluePixels = 0;
  for (int dy = -unit + 2; dy < unit - 2; ++dy)
    for (int dx = -unit + 2; dx < unit - 2; ++dx) bluePixels += PixelAt(symbol + QPoint(dx, dy)) == Blue;
  EXPECT_GT(bluePixels, 0);
}

TEST_F(FormMainTest, LaysOutTheBoardDisplayAndTheControlColumn) {
  // The control column's rectangle, mapped into window coordinates.
  const QRect column(Find<TPanel>("PanelMain")->mapTo(Form.get(), QPoint(0, 0)), Find<TPanel>("PanelMain")->size());
  EXPECT_EQ(column.width(), 134);
  EXPECT_EQ(column.right(), Form->width() - 1);
  EXPECT_EQ(column.height(), Form->height());

  const QRect image = Image()->geometry();
  EXPECT_EQ(Find<QSlider>("ZoomSlider")->width(), 33);
  // The slider sits immediately left of the image and the vertical bar immediately right. The
  // horizontal bar runs under the image from the slider's left edge to the vertical bar's right
  // edge.
  EXPECT_EQ(Find<QSlider>("ZoomSlider")->geometry().right() + 1, image.left());
  EXPECT_EQ(Find<TScrollBar>("VerticalScrollBar")->width(), 17);
  EXPECT_EQ(image.right() + 1, Find<TScrollBar>("VerticalScrollBar")->geometry().left());
  const QRect bottomBar = Find<TScrollBar>("HorizontalScrollBar")->geometry();
  EXPECT_EQ(bottomBar.height(), 17);
  EXPECT_EQ(image.bottom() + 1, bottomBar.top());
  EXPECT_EQ(bottomBar.left(), Find<QSlider>("ZoomSlider")->geometry().left());
  EXPECT_EQ(bottomBar.right(), Find<TScrollBar>("VerticalScrollBar")->geometry().right());

  EXPECT_EQ(Find<TRadioGroup>("RadioGroupMenu")->geometry(), QRect(1, 1, 132, 80));
  EXPECT_EQ(Find<TPanel>("PanelClose")->geometry().bottom(), column.height() - 2);
  EXPECT_EQ(Find<TPanel>("PanelClose")->height(), 82);
  EXPECT_EQ(Find<QPushButton>("ButtonClose")->geometry(), QRect(30, 46, 81, 31));
  EXPECT_EQ(Find<QPushButton>("ButtonSaveAll")->geometry(), QRect(16, 205, 100, 28));
  // PanelTime is placed inside PanelPuzzle, with its bottom two pixels above that panel's bottom.
  EXPECT_EQ(Find<TPanel>("PanelTime")->geometry().bottom(), Find<TPanel>("PanelPuzzle")->height() - 2);
}

// The puzzle panel is shown so it can be grabbed. Left of its buttons the face is tinted, while
// the clock inside it keeps the palette's window colour.
TEST_F(FormMainTest, OnlyTheButtonPanelsAreTinted) {
  Find<TPanel>("PanelPuzzle")->show();
  const QImage puzzle = Find<TPanel>("PanelPuzzle")->grab().toImage();
  const QColor inactiveCaption(0xBF, 0xCD, 0xDB);
  EXPECT_EQ(puzzle.pixelColor(8, 60), inactiveCaption) << "left of the buttons";
  // The clock is a panel of its own, with a plain panel's face.
  const QPoint clock = Find<TPanel>("PanelTime")->geometry().topLeft() + QPoint(4, 4);
  EXPECT_EQ(puzzle.pixelColor(clock), QApplication::palette().color(QPalette::Window));
}

// No button takes focus. The fixture's KeyClick therefore reaches the window whenever no other
// control holds focus.
TEST_F(FormMainTest, ButtonsTakeNoKeyboardFocus) {
  for (QPushButton* button : CommandButtons()) EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->text().toStdString();
  EXPECT_EQ(Find<QPushButton>("ButtonClose")->focusPolicy(), Qt::NoFocus);
}

// Both dialogs as the problem panel's Open and Save show them (and are cancelled).
TEST_F(FormMainTest, FileDialogsOfferTheProblemPatterns) {
  // Editing mode is chosen, then Open and Save are clicked. No file is queued, so each dialog is
  // recorded in order and cancelled.
  QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(0), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("ButtonOpen"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("ButtonSave"), Qt::LeftButton);
  ASSERT_EQ(Dialogs->FileDialogs.size(), 2u);
  const TFileDialog& open = Dialogs->FileDialogs[0];
  const TFileDialog& save = Dialogs->FileDialogs[1];
  EXPECT_EQ(open.Filter,
            QStringLiteral("Perolanth問題 (Perolanth*.txt);;Perolanth問題(中) (PerolanthG*.txt);;"
                           "Perolanth問題(大) (PerolanthH*.txt);;Perolanth問題(特大) (PerolanthS*.txt);;すべて (*)"));
  EXPECT_EQ(save.Filter,
            QStringLiteral("Perolanth (Perolanth*.txt);;Perolanth(中) (PerolanthG*.txt);;"
                           "Perolanth(大) (PerolanthH*.txt);;Perolanth(特大) (PerolanthS*.txt);;すべて (*)"));
  EXPECT_EQ(open.Kind, TFileDialog::Open);
  EXPECT_EQ(open.FileName, QStringLiteral("Perolanth"));
  EXPECT_EQ(save.Kind, TFileDialog::Save);
  EXPECT_TRUE(save.PromptOverwrite);
  EXPECT_FALSE(open.PromptOverwrite);
  for (const TFileDialog* dialog : {&open, &save}) {
    EXPECT_EQ(dialog->DefaultExtension, QStringLiteral("txt"));
    EXPECT_EQ(dialog->InitialFolder, QStringLiteral("."));
    // Both dialogs start on the first filter, in the current folder, with the txt extension.
    EXPECT_EQ(dialog->FilterIndex, 1);
  }
}

// The help text's lines are checked first. Then pressing on PanelHelp with either button must show
// the memo, and releasing must hide it.
TEST_F(FormMainTest, HelpTextShowsWhileThePanelIsHeldWithAnyButton) {
  const QStringList lines = Find<QPlainTextEdit>("MemoHelp")->toPlainText().split(u'\n');
  // The design's text, then what was added, headed like its sections.
  ASSERT_GT(lines.size(), 35);
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[1], QStringLiteral("  Quorbelパズル　Perolanth"));
  EXPECT_EQ(lines[21], QStringLiteral("        ＳからＧに至る経路に含まれるマスに使うと便利である．"));
  EXPECT_EQ(lines[32], QStringLiteral(" "));
  EXPECT_EQ(lines[33], QStringLiteral(" "));
  EXPECT_EQ(lines[34], QStringLiteral("  追加の機能"));
  for (const char* tool : {"検査", "自動作成", "画像", "ヒント", "シード", "レベル", "CTRL+Y", "スペース", "ホイール"})
    EXPECT_TRUE(lines.mid(35).join(u'\n').contains(QString::fromUtf8(tool))) << tool;
  EXPECT_TRUE(Find<QPlainTextEdit>("MemoHelp")->isReadOnly());

  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    QTest::mousePress(Find<TPanel>("PanelHelp"), button);
    EXPECT_TRUE(Find<QPlainTextEdit>("MemoHelp")->isVisible());
    // The text lies over the board display.
    const QWidget* onTop = Form->childAt(Image()->mapTo(Form.get(), Image()->rect().center()));
    EXPECT_TRUE(onTop == Find<QPlainTextEdit>("MemoHelp") || Find<QPlainTextEdit>("MemoHelp")->isAncestorOf(onTop));
    // Released far away, over the board: the panel still gets the release.
    QTest::mouseRelease(Find<TPanel>("PanelHelp"), button, {}, QPoint(-400, 20));
    EXPECT_FALSE(Find<QPlainTextEdit>("MemoHelp")->isVisible());
  }
}

// Each command button's palette must give its text different colours when disabled and when
// active.
TEST_F(FormMainTest, DisabledCommandsLookDisabled) {
  // The caption is drawn in the palette's button text of the button's state.
  for (QPushButton* button : CommandButtons()) {
    const QPalette& palette = button->palette();
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText),
              palette.color(QPalette::Active, QPalette::ButtonText))
        << button->text().toStdString();
  }
}

// Every line of the help whole in the fonts installed here, in a large window and in
// the smallest one, and the box within the window.
TEST_F(FormMainTest, HelpTextShowsEveryLineWhole) {
  auto* memo = Find<QPlainTextEdit>("MemoHelp");
  for (bool smallest : {false, true}) {
    SCOPED_TRACE(smallest ? "the smallest window" : "a large window");
    // A 1 by 1 request is clamped to the window's minimum size.
    Form->resize(smallest ? QSize(1, 1) : QSize(1600, 1000));
    QTest::mousePress(Find<TPanel>("PanelHelp"), Qt::LeftButton);
    ASSERT_TRUE(memo->isVisible());
    EXPECT_TRUE(Form->rect().contains(memo->geometry()));
    const QRect viewport = memo->viewport()->rect();
    int lines = 0;
    // For each block, the cursor rectangles at its start and its end must lie inside the viewport,
    // so no line is cut off at either side.
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next(), ++lines) {
      QTextCursor cursor(block);
      const QRect start = memo->cursorRect(cursor);
      cursor.movePosition(QTextCursor::EndOfBlock);
      const QRect end = memo->cursorRect(cursor);
      EXPECT_TRUE(viewport.contains(start) && viewport.contains(end)) << "line " << lines + 1;
    }
    // The block count must equal the newline count plus one, so every line of the text was
    // checked.
    EXPECT_EQ(lines, Find<QPlainTextEdit>("MemoHelp")->toPlainText().count(u'\n') + 1);
    EXPECT_GT(lines, 34);
    if (!smallest) {
      // Where the design puts it: a little left of and below the board panel's centre.
      const QPoint offset = memo->geometry().center() - Find<TPanel>("PanelImage")->geometry().center();
      EXPECT_NEAR(offset.x(), -8, 1);
      EXPECT_NEAR(offset.y(), 7, 1);
    }
    QTest::mouseRelease(Find<TPanel>("PanelHelp"), Qt::LeftButton);
  }
}

// In the smallest window every member of the control column shows whole and none
// covers another, in either mode and with the size list shown.
TEST_F(FormMainTest, TheSmallestWindowClipsNothingInTheControlColumn) {
  // Asking for 1 by 1 must land exactly on the minimum size.
  Form->resize(1, 1);
  EXPECT_EQ(Form->size(), Form->minimumSize());
  const auto column = Find<TPanel>("PanelMain");
  for (int item : {0, 1}) {
    SCOPED_TRACE(item == 0 ? "editing" : "solving");
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(item), Qt::LeftButton);
    // The size list is forced visible so the fullest column is tested.
    Find<TRadioGroup>("RadioGroupSize")->show();
    QApplication::processEvents();
    std::vector<QRect> shown;
    for (const char* name : {"RadioGroupMenu", "PanelProblem", "PanelPuzzle", "RadioGroupSize", "PanelClose"}) {
      const QWidget* member = column->findChild<QWidget*>(QString::fromLatin1(name));
      if (!member->isVisible()) continue;
      EXPECT_TRUE(column->contentsRect().contains(member->geometry())) << name;
      EXPECT_GE(member->height(), member->minimumHeight()) << name;
      // Each shown member is checked against every shown member before it.
      for (const QRect& other : shown) EXPECT_FALSE(other.intersects(member->geometry())) << name;
      shown.push_back(member->geometry());
    }
    // Four members are expected: the menu, the chosen mode's panel, the size list and the close
    // panel.
    EXPECT_EQ(shown.size(), 4u);
  }
}

TEST_F(FormMainTest, TheWindowCarriesItsIcon) {
  // QColor's name is #RRGGBB, so #800000 is the maroon border.
  const QImage icon = Form->windowIcon().pixmap(32, 32).toImage();
  ASSERT_FALSE(icon.isNull());
  // The icon's maroon border.
  EXPECT_EQ(QColor(icon.pixel(1, 16)).name(), QStringLiteral("#800000"));
}

// The window's yellow text colour stays out of the bars' arrows and the slider: they
// are drawn in the style's own colours.
TEST_F(FormMainTest, ScrollBarsAndSliderKeepTheStylesColours) {
  // Yellow pixels (red and green above 200, blue below 100) and dark pixels (gray below 100) are
  // counted. No widget may have yellow. The scroll bars need dark arrows, and the slider is exempt
  // from that check.
  for (const char* name : {"VerticalScrollBar", "HorizontalScrollBar", "ZoomSlider"}) {
    const QImage look = Find<QWidget>(name)->grab().toImage();
    int yellow = 0;
    int dark = 0;
    for (int y = 0; y < look.height(); ++y)
      for (int x = 0; x < look.width(); ++x) {
        const QRgb p = look.pixel(x, y);
        yellow += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 100;
        dark += qGray(p) < 100;
      }
    EXPECT_EQ(yellow, 0) << name;
    if (std::string_view(name) != "ZoomSlider") {
      EXPECT_GT(dark, 0) << name << ": the arrows";
    }
  }
}

// One word for one thing in everything the window says, the help text's own: 藪 for
// bush, シード for the seed, サイズ, ループ, マス.
TEST_F(FormMainTest, TheWindowSaysEachThingInTheHelpTextsWord) {
  // No text the window shows may contain any stray word from WordChoices. The chosen words must
  // each appear somewhere in the joined texts.
  const QStringList texts = WindowTexts(*Form);
  for (const QString& text : texts) {
    for (const TWordChoice& choice : WordChoices)
      EXPECT_FALSE(text.contains(QString::fromUtf8(choice.Stray.data(), static_cast<qsizetype>(choice.Stray.size()))))
          << text.toStdString() << " says " << choice.Stray;
  }
  const QString all = texts.join(u'\n');
  EXPECT_TRUE(all.contains(QStringLiteral("藪")));
  EXPECT_TRUE(all.contains(QStringLiteral("シード")));
  EXPECT_TRUE(all.contains(QStringLiteral("ループ")));
}
