// The board and the commands without a mouse: the cell cursor shown with Tab, moved
// by the arrow keys with the view following it and hidden with Escape; the keys that
// click the cursor's cell, turn its lines and choose from the symbol list; the cell
// as assistive technology reads it; and every button's key, named in its tooltip.

#include <QAccessible>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <vector>

#include "PlayingFixture.h"
#include "display/CellCursor.h"
#include "window/HelpText.h"

namespace {

// The key a tooltip names at its end, as in "…（Ctrl+Shift+N）".
std::optional<QKeyCombination> KeyInTooltip(const QString& tooltip) {
  const QRegularExpressionMatch named = QRegularExpression(QStringLiteral("（([^（）]+)）$")).match(tooltip);
  if (!named.hasMatch()) return std::nullopt;
  if (named.captured(1) == QStringLiteral("スペース")) return QKeyCombination(Qt::Key_Space);
  const QKeySequence sequence = QKeySequence::fromString(named.captured(1), QKeySequence::PortableText);
  if (sequence.count() != 1) return std::nullopt;
  return sequence[0];
}

}  // namespace

class KeyboardTest : public PlayingTest {
 public:
  TCellPos CursorAt() { return View().CursorCell(); }
  // The cell's square on the surface.
  QRect CellSquare(int row, int col) {
    const TWorldPoint centre = WorldOfCell(row, col, Board().RowCount, Board().ColCount);
    return QRect(ScreenOf(centre.X - 1, centre.Y - 1), ScreenOf(centre.X + 1, centre.Y + 1)).normalized();
  }
  QString Description() {
    QAccessibleInterface* cursor = QAccessible::queryAccessibleInterface(Find<TCellCursor>("CellCursor"));
    return cursor ? cursor->text(QAccessible::Description) : QString();
  }
};

TEST_F(KeyboardTest, TabShowsTheCursorOverTheBoardTheArrowsMoveItAndTheViewFollows) {
  // At the largest zoom the sample is larger than the drawing area.
  Find<QSlider>("ZoomSlider")->setValue(40);
  ASSERT_GT(34 * Image()->Unit, Image()->width());
  const QImage board = Picture().copy();

  KeyClick(Qt::Key_Tab);
  ASSERT_TRUE(View().CursorShown());
  EXPECT_EQ(QApplication::focusWidget(), Find<TCellCursor>("CellCursor"));
  // At the cell in the view's centre, drawn over the board and not into its picture.
  EXPECT_EQ(CursorAt().Row, 9);
  EXPECT_EQ(CursorAt().Col, 9);
  EXPECT_EQ(Picture(), board);
  const QImage shown = Image()->grab().toImage().convertToFormat(board.format());
  const QRect square = CellSquare(9, 9);
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < board.height(); ++y)
    for (int x = 0; x < board.width(); ++x)
      if (shown.pixel(x, y) != board.pixel(x, y)) ++(square.contains(x, y) ? inside : outside);
  EXPECT_GT(inside, 4 * square.width());
  EXPECT_EQ(outside, 0);

  struct Step {
    const char* What;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Row, Col;
  };
  const Step steps[] = {
      {"right", Qt::Key_Right, {}, 9, 10},
      {"ten down, kept on the last row", Qt::Key_Down, Qt::ShiftModifier, 17, 10},
      {"ten left, kept on the first column", Qt::Key_Left, Qt::ShiftModifier, 17, 1},
      {"up", Qt::Key_Up, {}, 16, 1},
      {"ten right", Qt::Key_Right, Qt::ShiftModifier, 16, 11},
      {"ten up", Qt::Key_Up, Qt::ShiftModifier, 6, 11},
      {"ten up, kept on the first row", Qt::Key_Up, Qt::ShiftModifier, 1, 11},
  };
  const QPointF startCentre = View().ViewCentre();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.What);
    KeyClick(s.Key, s.Modifiers);
    EXPECT_EQ(CursorAt().Row, s.Row);
    EXPECT_EQ(CursorAt().Col, s.Col);
    EXPECT_TRUE(Image()->rect().contains(CellSquare(s.Row, s.Col)));
    EXPECT_TRUE(FullBoardShown());
  }
  EXPECT_NE(View().ViewCentre(), startCentre);

  // Ctrl with - and + zoom a step around the view's centre, the cursor kept in view.
  for (const auto& [key, unit] : {std::pair{Qt::Key_Minus, 39}, std::pair{Qt::Key_Minus, 38}, std::pair{Qt::Key_Plus, 39}}) {
    const QPointF centre = View().ViewCentre();
    KeyClick(key, Qt::ControlModifier);
    EXPECT_EQ(Image()->Unit, unit);
    EXPECT_NEAR(View().ViewCentre().x(), centre.x(), 1.0 / unit);
    EXPECT_TRUE(Image()->rect().contains(CellSquare(1, 11)));
  }

  // Hidden, the arrows scroll again, with Ctrl too.
  KeyClick(Qt::Key_Escape);
  EXPECT_FALSE(View().CursorShown());
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    const QPointF centre = View().ViewCentre();
    KeyClick(Qt::Key_Down, modifiers);
    EXPECT_EQ(View().ViewCentre(), centre + QPointF(0, 2));
    EXPECT_EQ(CursorAt().Row, 1);
  }
}

// On playing-small.txt, whose room E is (2,1) and (2,2) beside Ｓ at (1,1).
TEST_F(KeyboardTest, ReturnAndShiftReturnClickTheCursorsCellWhichAssistiveTechnologyReads) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  struct Step {
    const char* What;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QString Description;
    uint16_t Moves;
    TColor E;
    bool Beeps = false;
  };
  const TColor road = clRoadYellow, bush = clGreen, empty = clWhite;
  const Qt::KeyboardModifiers none{}, shift = Qt::ShiftModifier;
  const Step steps[] = {
      {"Return with no cursor", Qt::Key_Return, none, QString(), 0, empty, true},
      {"Tab: the cell in the centre", Qt::Key_Tab, none, QStringLiteral("2行2列：空地"), 0, empty},
      {"Return before 開始 clicks nothing", Qt::Key_Return, none, QStringLiteral("2行2列：空地"), 0, empty, true},
      {"F2 starts", Qt::Key_F2, none, QStringLiteral("2行2列：空地"), 0, empty},
      {"Return paints road", Qt::Key_Return, none, QStringLiteral("2行2列：道"), 1, road},
      {"Enter puts a dot", Qt::Key_Enter, none, QStringLiteral("2行2列：道，・"), 2, road},
      {"Shift+Return takes it off", Qt::Key_Return, shift, QStringLiteral("2行2列：道"), 3, road},
      {"Shift+Return empties the room", Qt::Key_Return, shift, QStringLiteral("2行2列：空地"), 4, empty},
      {"Shift+Return paints bush", Qt::Key_Return, shift, QStringLiteral("2行2列：藪"), 5, bush},
      {"left", Qt::Key_Left, none, QStringLiteral("2行1列：藪"), 5, bush},
      {"up, to Ｓ", Qt::Key_Up, none, QStringLiteral("1行1列：道，Ｓ"), 5, bush},
      {"Ctrl with an arrow turns no line in play", Qt::Key_Right, Qt::ControlModifier, QStringLiteral("1行1列：道，Ｓ"), 5,
       bush, true},
      {"a digit with no symbol list", Qt::Key_1, none, QStringLiteral("1行1列：道，Ｓ"), 5, bush, true},
      {"Ctrl+Z undoes as ever", Qt::Key_Z, Qt::ControlModifier, QStringLiteral("1行1列：道，Ｓ"), 4, empty},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.What);
    const int beeps = Dialogs->Beeps;
    KeyClick(s.Key, s.Modifiers);
    EXPECT_EQ(Dialogs->Beeps - beeps, s.Beeps ? 1 : 0);
    EXPECT_EQ(Description(), s.Description);
    EXPECT_EQ(Game().Moves().Count, s.Moves);
    EXPECT_EQ(CellColour(2, 1), s.E);
    EXPECT_EQ(CellColour(2, 2), s.E);
  }
  // The cell is what a screen reader hears of the control that has the focus.
  QAccessibleInterface* cursor = QAccessible::queryAccessibleInterface(Find<TCellCursor>("CellCursor"));
  ASSERT_NE(cursor, nullptr);
  EXPECT_TRUE(cursor->state().focused);
  EXPECT_EQ(cursor->text(QAccessible::Name), QStringLiteral("マスのカーソル"));
}

TEST_F(KeyboardTest, WhileEditingCtrlWithAnArrowTurnsThatSidesLineAndReturnOpensTheSymbolList) {
  // A new 10 x 10 problem by keys alone.
  KeyClick(Qt::Key_1, Qt::ControlModifier);
  KeyClick(Qt::Key_N, Qt::ControlModifier);
  KeyClick(Qt::Key_1, Qt::AltModifier);
  ASSERT_EQ(Board().Mode, ModeEditing);
  ASSERT_EQ(Board().RowCount, 10);
  ASSERT_FALSE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
  KeyClick(Qt::Key_Tab);
  ASSERT_EQ(CursorAt().Row, 6);
  ASSERT_EQ(CursorAt().Col, 6);

  // Cell (6,6) is lattice site (11,11); its lines lie one step to each side.
  struct Side {
    Qt::Key Key;
    int I, J;
  };
  for (const Side& side : {Side{Qt::Key_Up, 10, 11}, Side{Qt::Key_Down, 12, 11}, Side{Qt::Key_Left, 11, 10},
                           Side{Qt::Key_Right, 11, 12}}) {
    SCOPED_TRACE(side.I * 100 + side.J);
    KeyClick(side.Key, Qt::ControlModifier);
    EXPECT_EQ(Board().Lattice(side.I, side.J).Kind, KindThick);
    KeyClick(side.Key, Qt::ControlModifier);
    EXPECT_EQ(Board().Lattice(side.I, side.J).Kind, KindThin);
  }
  EXPECT_TRUE(Game().Modified());
  EXPECT_EQ(Dialogs->Beeps, 0);

  // The frame's lines stay as they are.
  KeyClick(Qt::Key_Up, Qt::ShiftModifier);
  KeyClick(Qt::Key_Left, Qt::ShiftModifier);
  ASSERT_EQ(CursorAt().Row, 1);
  KeyClick(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Dialogs->Beeps, 1);

  auto* list = Find<TRadioGroup>("RadioGroupMark");
  KeyClick(Qt::Key_Return);
  ASSERT_TRUE(list->isVisible());
  EXPECT_TRUE(list->geometry().intersects(CellSquare(1, 1).translated(Image()->mapTo(list->parentWidget(), QPoint(0, 0)))));
  KeyClick(Qt::Key_2);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(Board().Cell(1, 1).Mark, MarkGoal);
  EXPECT_EQ(Description(), QStringLiteral("1行1列：空地，Ｇ"));
  // Shift+Return opens it too; Delete chooses the blank item.
  KeyClick(Qt::Key_Return, Qt::ShiftModifier);
  ASSERT_TRUE(list->isVisible());
  KeyClick(Qt::Key_Delete);
  EXPECT_EQ(Board().Cell(1, 1).Mark, MarkNone);
  EXPECT_FALSE(list->isVisible());
  KeyClick(Qt::Key_Delete);
  EXPECT_EQ(Dialogs->Beeps, 2);
}

// Each button's tooltip ends with its key in brackets; that key presses the button
// while it is shown and enabled, and only beeps otherwise. The help lists every key.
TEST_F(KeyboardTest, EveryButtonsTooltipNamesTheKeyThatPressesIt) {
  const QString help = HelpTextLines().mid(DesignHelpLineCount).join(u'\n');
  const QList<QPushButton*> buttons = Find<TPanel>("PanelMain")->findChildren<QPushButton*>();
  ASSERT_GE(buttons.size(), 15);
  for (QPushButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    const std::optional<QKeyCombination> key = KeyInTooltip(button->toolTip());
    ASSERT_TRUE(key.has_value()) << button->toolTip().toStdString();
    const QString keyText = QKeySequence(*key).toString(QKeySequence::PortableText).toUpper();
    EXPECT_TRUE(help.contains(key->key() == Qt::Key_Space ? QStringLiteral("スペース") : keyText)) << keyText.toStdString();

    ChooseMenu(Find<TPanel>("PanelProblem")->isAncestorOf(button) ? 0 : 1);
    for (QPushButton* other : buttons) other->setEnabled(false);
    // The key is what is tested here, not the command.
    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    QSignalSpy pressed(button, &QAbstractButton::clicked);
    const int beeps = Dialogs->Beeps;
    KeyClick(key->key(), key->keyboardModifiers());
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(Dialogs->Beeps, beeps + 1);
    button->setEnabled(true);
    KeyClick(key->key(), key->keyboardModifiers());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(Dialogs->Beeps, beeps + 1);
  }

  // The lists' items likewise, with their commands; a size chosen hides its list.
  for (const char* name : {"RadioGroupMenu", "RadioGroupSize"}) {
    auto* list = Find<TRadioGroup>(name);
    for (int k = list->ItemCount() - 1; k >= 0; --k) {
      SCOPED_TRACE(list->Item(k)->text().toStdString());
      list->show();
      const std::optional<QKeyCombination> key = KeyInTooltip(list->Item(k)->toolTip());
      ASSERT_TRUE(key.has_value());
      QSignalSpy pressed(list->Item(k), &QAbstractButton::clicked);
      KeyClick(key->key(), key->keyboardModifiers());
      EXPECT_EQ(pressed.count(), 1);
    }
  }
  EXPECT_EQ(Board().RowCount, 10);  // the first size, chosen last
  EXPECT_EQ(Board().Mode, ModeEditing);
}
