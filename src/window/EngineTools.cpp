#include "window/EngineTools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "display/BoardOverlay.h"
#include "display/BoardView.h"
#include "engine/BoardAdapter.h"
#include "engine/Rules.h"
#include "game/CommandMasks.h"
#include "game/Game.h"
#include "presentation/CheckTexts.h"
#include "presentation/HintTexts.h"
#include "presentation/MakingTexts.h"
#include "service/BoardCheck.h"
#include "service/BoardHint.h"
#include "service/ProblemMaking.h"
#include "service/SolutionPicture.h"
#include "window/Components.h"
#include "window/EngineTask.h"

namespace {

constexpr int FieldHeight = 26;
constexpr int FieldPitch = 30;
constexpr int SeedLabelGap = 4;
constexpr int DefaultLevel = 3;

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TEngineTools::TEngineTools(TGame& game, TDialogs& dialogs, TBoardView& view, QWidget* window)
    : QObject(window), Game(game), Dialogs(dialogs), View(view), Task(new TEngineTask(window)) {
  setObjectName(QStringLiteral("EngineTools"));
  connect(Task, &TEngineTask::Ended, this, &TEngineTools::UpdateEnabled);
  RingTimer = Named(new QTimer(this), "TimerRingFlash");
  RingTimer->setSingleShot(true);
  RingTimer->setInterval(RingFlashMilliseconds);
  connect(RingTimer, &QTimer::timeout, this, [this] {
    if (Overlay && Overlay->Kind() == TBoardOverlay::MarkRing) Overlay->Clear();
  });

  PrepareExportDialog();
}

QList<QRect> TEngineTools::ScreenAreas(const TProblemTopology& puzzle, const std::vector<int32_t>& rooms) const {
  QList<QRect> areas;
  if (!Overlay) return areas;
  for (const int32_t room : rooms) {
    if (room < 1 || room > puzzle.RoomCount()) continue;
    const QRect area = Overlay->ScreenArea(CellsOfRooms(puzzle, {room}));
    if (!area.isEmpty()) areas.push_back(area);
  }
  return areas;
}

QString TEngineTools::NodesText(const TProgress& progress) {
  return QStringLiteral("%1 通りを調べました").arg(progress.Nodes);
}

int TEngineTools::BuildEditingTools(QWidget* panel, int top) {
  int y = top;
  ButtonCheck = MakeButton(panel, "ButtonCheck", QStringLiteral("検査"), {ControlLeft, y, ButtonWidth, ButtonHeight});
  ButtonCheck->setToolTip(QStringLiteral("解の数とレベルを調べます（Ctrl+K）"));
  y += ButtonPitch;
  ButtonGenerate =
      MakeButton(panel, "ButtonGenerate", QStringLiteral("自動作成"), {ControlLeft, y, ButtonWidth, ButtonHeight});
  ButtonGenerate->setToolTip(QStringLiteral("押すと現れるサイズのリストから選ぶと，レベルとシードから問題を作ります（Ctrl+G）"));
  y += ButtonPitch;
  ComboBoxLevel = Named(new QComboBox(panel), "ComboBoxLevel");
  for (int level = MinLevel; level <= MaxLevel; ++level) ComboBoxLevel->addItem(QStringLiteral("レベル %1").arg(level), level);
  ComboBoxLevel->setCurrentIndex(DefaultLevel - 1);
  ComboBoxLevel->setGeometry(ControlLeft, y, ButtonWidth, FieldHeight);
  ComboBoxLevel->setFocusPolicy(Qt::NoFocus);
  ComboBoxLevel->setToolTip(QStringLiteral("自動作成する問題のレベル"));
  y += FieldPitch;
  // The seed alone would read as a bare number: the label names it, and as the
  // field's buddy it names the field for assistive technology too.
  LabelSeed = Named(new QLabel(QStringLiteral("シード"), panel), "LabelSeed");
  const int labelWidth = std::min(LabelSeed->sizeHint().width(), ButtonWidth / 2);
  LabelSeed->setGeometry(ControlLeft, y, labelWidth, FieldHeight);
  EditSeed = Named(new QLineEdit(QStringLiteral("1"), panel), "EditSeed");
  const int fieldLeft = labelWidth + SeedLabelGap;
  EditSeed->setGeometry(ControlLeft + fieldLeft, y, ButtonWidth - fieldLeft, FieldHeight);
  LabelSeed->setBuddy(EditSeed);
  EditSeed->setAccessibleName(LabelSeed->text());
  EditSeed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), EditSeed));
  EditSeed->setToolTip(
      QStringLiteral("シード：作った問題のシードを表示します．同じサイズ・レベル・シードからは同じ問題ができます"));
  connect(EditSeed, &QLineEdit::textEdited, this, [this] { SeedTyped = true; });
  // While the field has the focus it keeps the arrow keys from the board: Return
  // gives them back.
  connect(EditSeed, &QLineEdit::returnPressed, EditSeed, &QWidget::clearFocus);
  y += FieldPitch + 2;
  ButtonExport = MakeButton(panel, "ButtonExport", QStringLiteral("画像"), {ControlLeft, y, ButtonWidth, ButtonHeight});
  ButtonExport->setToolTip(QStringLiteral("問題または解答つきの盤を PNG か SVG で書き出します（Ctrl+E）"));
  y += ButtonPitch;

  connect(ButtonCheck, &QPushButton::clicked, this, &TEngineTools::Check);
  // The question about unsaved work comes with the size choice, when the board is replaced.
  connect(ButtonGenerate, &QPushButton::clicked, this, &TEngineTools::SizeWanted);
  connect(ButtonExport, &QPushButton::clicked, this, &TEngineTools::Export);
  UpdateEnabled();
  return y - top;
}

int TEngineTools::BuildPuzzleTools(QWidget* panel, int top) {
  ButtonHint = MakeButton(panel, "ButtonHint", QStringLiteral("ヒント"), {ControlLeft, top, ButtonWidth, ButtonHeight});
  ButtonHint->setToolTip(QStringLiteral("次に色が決まる部屋を示します．使うと最高記録になりません（Ctrl+H）"));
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

void TEngineTools::SurfaceCreated() { Overlay = new TBoardOverlay(*View.DrawingSurface(), Game.Board()); }

bool TEngineTools::Busy() const { return Task->Busy(); }

void TEngineTools::FollowCommands(uint16_t mask) {
  Mask = mask;
  UpdateEnabled();
}

void TEngineTools::UpdateEnabled() {
  const bool idle = !Task->Busy();
  const bool editing = idle && (Mask & CommandSave) != 0;
  for (QWidget* tool :
       {static_cast<QWidget*>(ButtonCheck), static_cast<QWidget*>(ButtonGenerate), static_cast<QWidget*>(ComboBoxLevel),
        static_cast<QWidget*>(LabelSeed), static_cast<QWidget*>(EditSeed), static_cast<QWidget*>(ButtonExport)})
    if (tool) tool->setEnabled(editing);
  if (ButtonHint) ButtonHint->setEnabled(idle && (Mask & CommandPause) != 0);
}

void TEngineTools::BoardChanged() {
  ++BoardVersion;
  if (Overlay) Overlay->Clear();
}

void TEngineTools::FlashRefusedRing(const std::vector<TCellPos>& ring) {
  if (!Overlay || ring.empty()) return;
  Overlay->ShowCells(TBoardOverlay::MarkRing, ring);
  RingTimer->start();
}

void TEngineTools::Check() {
  auto board = std::make_shared<TBoard>(Game.Board());
  const uint64_t version = BoardVersion;
  Task->Run(QStringLiteral("問題を検査しています…"), NodesText,
            [this, board, version](const TEngineControl& control) -> TEngineTask::TCompletion {
              auto check = std::make_shared<TBoardCheck>(CheckBoard(*board, control));
              return [this, check, version] {
                if (version == BoardVersion) ShowCheckResult(*check);
              };
            });
  UpdateEnabled();
}

void TEngineTools::ShowCheckResult(const TBoardCheck& check) {
  const TProblemTopology& puzzle = check.Puzzle;
  const TCheckResult& result = check.Result;
  const QString text = Text(CheckAnswerOnBoard(check));
  switch (result.Count) {
    case TSolutionCount::None: {
      const std::vector<int32_t> rooms(result.Contradiction.Rooms.begin(), result.Contradiction.Rooms.end());
      const std::vector<TCellPos> cells = CellsOfRooms(puzzle, rooms);
      if (cells.empty()) break;
      if (Overlay) Overlay->ShowCells(TBoardOverlay::MarkContradiction, cells);
      Dialogs.ShowAnswer(text, ScreenAreas(puzzle, rooms));
      return;
    }
    case TSolutionCount::Several: {
      const std::vector<TCellPos> cells = CellsOfRooms(puzzle, result.DifferingRooms);
      const std::shared_ptr<const TBoard> paintings[2] = {PaintedPicture(Game.Board(), result.Solution),
                                                          PaintedPicture(Game.Board(), result.OtherSolution)};
      const QStringList choices = {QString::fromUtf8(LookAtSolutionText(0)), QString::fromUtf8(LookAtSolutionText(1))};
      if (Overlay) Overlay->ShowCells(TBoardOverlay::MarkDiffering, cells);
      // A solution looked at takes the whole board.
      const QList<QRect> board = {Overlay ? Overlay->BoardScreenArea() : QRect()};
      while (const std::optional<int> choice = Dialogs.Choose(text, choices, board)) {
        if (Overlay) Overlay->ShowPainting(paintings[*choice == 0 ? 0 : 1]);
      }
      if (Overlay) Overlay->ShowCells(TBoardOverlay::MarkDiffering, cells);
      return;
    }
    case TSolutionCount::One:
    case TSolutionCount::Undetermined:
    case TSolutionCount::Refused: break;
  }
  Dialogs.ShowMessage(text);
}

void TEngineTools::Generate(std::size_t preset) {
  const TSizePreset& size = SizePresets.at(preset);
  EditSeed->clearFocus();
  bool readable = false;
  const uint64_t shown = EditSeed->text().toULongLong(&readable);
  const uint64_t seed = SeedTyped || !readable ? shown : shown + 1;
  const TGenerateRequest request{size.RowCount, size.ColCount, ComboBoxLevel->currentData().toInt(), seed};
  const uint64_t version = BoardVersion;
  Task->Run(QStringLiteral("問題を作っています…"), [](const TProgress& progress) { return Text(AttemptAndPhaseText(progress)); },
            [this, request, preset, version](const TEngineControl& control) -> TEngineTask::TCompletion {
              auto made = std::make_shared<TMadeProblem>(MakeProblem(request, control));
              return [this, made, request, preset, version] {
                if (made->Outcome != TGenerateOutcome::Made) {
                  Dialogs.ShowMessage(Text(NotMadeForSeedText(request.Seed)));
                  return;
                }
                // The board may have been changed while the problem was being made.
                if (version != BoardVersion && !Game.MayCreate()) return;
                Game.ShowMadeProblem(made->Text, preset);
                EditSeed->setText(QString::number(request.Seed));
                SeedTyped = false;
              };
            });
  UpdateEnabled();
}

void TEngineTools::Hint() {
  auto board = std::make_shared<TBoard>(Game.Board());
  const uint64_t version = BoardVersion;
  Task->Run(QStringLiteral("ヒントを探しています…"), NodesText,
            [this, board, version](const TEngineControl& control) -> TEngineTask::TCompletion {
              auto answer = std::make_shared<TBoardHint>(HintOnBoard(*board, control));
              return [this, answer, version] {
                if (version != BoardVersion) return;
                const TProblemTopology* puzzle = &answer->Puzzle;
                const THint* hint = &answer->Hint;
                if (answer->CostsBestTime) Game.TakeHint();
                const QString text = Text(DescribeHint(*puzzle, *hint));
                if (hint->Kind == THintKind::Step) {
                  const std::vector<int32_t> reasons(hint->Step.Because.begin(), hint->Step.Because.end());
                  if (Overlay)
                    Overlay->ShowCells(TBoardOverlay::MarkHint, CellsOfRooms(*puzzle, {hint->Step.Room}),
                                       CellsOfRooms(*puzzle, reasons));
                  std::vector<int32_t> named = reasons;
                  named.push_back(hint->Step.Room);
                  Dialogs.ShowAnswer(text, ScreenAreas(*puzzle, named));
                } else if (hint->Kind == THintKind::Contradicts) {
                  const std::vector<int32_t> rooms(hint->Rooms.begin(), hint->Rooms.end());
                  if (Overlay) Overlay->ShowCells(TBoardOverlay::MarkContradiction, CellsOfRooms(*puzzle, rooms));
                  Dialogs.ShowAnswer(text, ScreenAreas(*puzzle, rooms));
                } else {
                  Dialogs.ShowMessage(text);
                }
              };
            });
  UpdateEnabled();
}
