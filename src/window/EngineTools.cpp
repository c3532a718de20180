/*
 * Builds the engine's controls on the problem panel and the puzzle panel, wires each button to its
 * question or to the size choice, and keeps the controls enabled only while the shared engine task
 * is idle and the command mask allows them. The answer overlay and the picture export are made
 * here as children of this object and go with it. Every control starts null; UpdateEnabled skips
 * those not built yet, and each build call ends with it so that new controls take the current
 * state at once.
 */
#include "window/EngineTools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "engine/Rules.h"
#include "game/CommandMasks.h"
#include "game/Game.h"
#include "window/AnswerOverlay.h"
#include "window/Components.h"
#include "window/EngineTask.h"
#include "window/PictureExport.h"

namespace {

// FieldPitch leaves 4 pixels between fields 26 high.
constexpr int FieldHeight = 26;
constexpr int FieldPitch = 30;
constexpr int SeedLabelGap = 4;
// Selected by index, DefaultLevel - 1 counting from the first item, the one for MinLevel.
constexpr int DefaultLevel = 3;

}  // namespace

TEngineTools::TEngineTools(TGame& game, TDialogs& dialogs, TBoardView& view, TEngineTask& task, QWidget* window)
    : QObject(window),
      Game(game),
      Dialogs(dialogs),
      Task(task),
      Answers(new TAnswerOverlay(game.Board(), view, this)),
      Pictures(new TPictureExport(game, dialogs, task, this)) {
  setObjectName(QStringLiteral("EngineTools"));
  // The task is shared, so work started by any of its users, not only by these tools, disables
  // them until it ends.
  connect(&Task, &TEngineTask::Started, this, &TEngineTools::UpdateEnabled);
  connect(&Task, &TEngineTask::Ended, this, &TEngineTools::UpdateEnabled);
}

int TEngineTools::BuildEditingTools(QWidget* panel, int top) {
  int y = top;
  ButtonCheck = MakeButton(panel, "ButtonCheck", tr("検査"), {ControlLeft, y, ButtonWidth, ButtonHeight});
  ButtonCheck->setToolTip(tr("解の数とレベルを調べます（Ctrl+K）"));
  y += ButtonPitch;
  ButtonGenerate = MakeButton(panel, "ButtonGenerate", tr("自動作成"), {ControlLeft, y, ButtonWidth, ButtonHeight});
  ButtonGenerate->setToolTip(tr("押すと現れるサイズのリストから選ぶと，レベルとシードから問題を作ります（Ctrl+G）"));
  y += ButtonPitch;
  ComboBoxLevel = Named(new QComboBox(panel), "ComboBoxLevel");
  // Each item carries its level as data, which Generate reads back with currentData.
  for (int level = MinLevel; level <= MaxLevel; ++level) ComboBoxLevel->addItem(tr("レベル %1").arg(level), level);
  ComboBoxLevel->setCurrentIndex(DefaultLevel - 1);
  ComboBoxLevel->setGeometry(ControlLeft, y, ButtonWidth, FieldHeight);
  // Clicks do not take the focus, and with it the arrow keys, from the board.
  ComboBoxLevel->setFocusPolicy(Qt::NoFocus);
  ComboBoxLevel->setToolTip(tr("自動作成する問題のレベル"));
  y += FieldPitch;
  // The seed alone would read as a bare number: the label names it, and as the
  // field's buddy it names the field for assistive technology too.
  LabelSeed = Named(new QLabel(tr("シード"), panel), "LabelSeed");
  // A long caption is held to half the width; the field starts SeedLabelGap pixels after the label
  // and takes the rest of ButtonWidth.
  const int labelWidth = std::min(LabelSeed->sizeHint().width(), ButtonWidth / 2);
  LabelSeed->setGeometry(ControlLeft, y, labelWidth, FieldHeight);
  EditSeed = Named(new QLineEdit(QStringLiteral("1"), panel), "EditSeed");
  const int fieldLeft = labelWidth + SeedLabelGap;
  EditSeed->setGeometry(ControlLeft + fieldLeft, y, ButtonWidth - fieldLeft, FieldHeight);
  LabelSeed->setBuddy(EditSeed);
  EditSeed->setAccessibleName(LabelSeed->text());
  // Up to 19 digits always fit in 64 bits, since the largest is 9999999999999999999, so any
  // accepted text reads as a number; an empty field passes as intermediate input, which Generate
  // finds unreadable.
  EditSeed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), EditSeed));
  EditSeed->setToolTip(
      tr("シード：作った問題のシードを表示します．同じサイズ・レベル・シードからは同じ問題ができます"));
  // textEdited comes only from the user's edits, not from setText, so the seed written back by
  // Generate leaves SeedTyped false.
  connect(EditSeed, &QLineEdit::textEdited, this, [this] { SeedTyped = true; });
  // While the field has the focus it keeps the arrow keys from the board: Return
  // gives them back.
  connect(EditSeed, &QLineEdit::returnPressed, EditSeed, &QWidget::clearFocus);
  // Two extra pixels set the export button off from the seed row.
  y += FieldPitch + 2;
  ButtonExport = MakeButton(panel, "ButtonExport", tr("画像"), {ControlLeft, y, ButtonWidth, ButtonHeight});
  ButtonExport->setToolTip(tr("問題または解答つきの盤を PNG か SVG で書き出します（Ctrl+E）"));
  y += ButtonPitch;

  connect(ButtonCheck, &QPushButton::clicked, this, &TEngineTools::Check);
  // The question about unsaved work comes with the size choice, when the board is replaced.
  connect(ButtonGenerate, &QPushButton::clicked, this, &TEngineTools::SizeWanted);
  connect(ButtonExport, &QPushButton::clicked, Pictures, &TPictureExport::Export);
  UpdateEnabled();
  // Measured from top, so the panel can add it to its own design height.
  return y - top;
}

int TEngineTools::BuildPuzzleTools(QWidget* panel, int top) {
  ButtonHint = MakeButton(panel, "ButtonHint", tr("ヒント"), {ControlLeft, top, ButtonWidth, ButtonHeight});
  ButtonHint->setToolTip(tr("次に色が決まる部屋を示します．使うと最高記録になりません（Ctrl+H）"));
  connect(ButtonHint, &QPushButton::clicked, this, &TEngineTools::Hint);
  UpdateEnabled();
  return ButtonPitch;
}

bool TEngineTools::RunShortcut(QKeyCombination keys) {
  QPushButton* button = nullptr;
  if (keys == (Qt::CTRL | Qt::Key_K))
    button = ButtonCheck;
  else if (keys == (Qt::CTRL | Qt::Key_G))
    button = ButtonGenerate;
  else if (keys == (Qt::CTRL | Qt::Key_E))
    button = ButtonExport;
  else if (keys == (Qt::CTRL | Qt::Key_H))
    button = ButtonHint;
  else
    return false;
  PressForKey(button, Dialogs);
  return true;
}

void TEngineTools::SurfaceCreated() { Answers->SurfaceCreated(); }

void TEngineTools::BoardChanged() { Answers->BoardChanged(); }

void TEngineTools::FlashRefusedRing(const std::vector<TCellPos>& ring) { Answers->FlashRefusedRing(ring); }

bool TEngineTools::Busy() const { return Task.Busy(); }

void TEngineTools::FollowCommands(uint16_t mask) {
  Mask = mask;
  UpdateEnabled();
}

// The editing controls need an idle task and the save command's bit, the hint an idle task and the
// pause command's bit; a null pointer is a control whose panel is not built yet.
void TEngineTools::UpdateEnabled() {
  const bool idle = !Task.Busy();
  const bool editing = idle && (Mask & CommandSave) != 0;
  for (QWidget* tool :
       {static_cast<QWidget*>(ButtonCheck), static_cast<QWidget*>(ButtonGenerate), static_cast<QWidget*>(ComboBoxLevel),
        static_cast<QWidget*>(LabelSeed), static_cast<QWidget*>(EditSeed), static_cast<QWidget*>(ButtonExport)})
    if (tool) tool->setEnabled(editing);
  if (ButtonHint) ButtonHint->setEnabled(idle && (Mask & CommandPause) != 0);
}
