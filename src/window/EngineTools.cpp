#include "window/EngineTools.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <memory>

#include "display/BoardExport.h"
#include "display/BoardOverlay.h"
#include "display/BoardView.h"
#include "engine/BoardAdapter.h"
#include "engine/Generator.h"
#include "game/CommandMasks.h"
#include "game/Game.h"
#include "window/Components.h"
#include "window/EngineTask.h"

namespace {

constexpr int FieldHeight = 26;
constexpr int FieldPitch = 30;
constexpr int DefaultLevel = 3;
constexpr int DefaultCellSize = 40;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString NodesText(const TProgress& progress) {
  return QStringLiteral("%1 通りを調べました").arg(progress.Nodes);
}

QString AttemptsText(const TProgress& progress) {
  return QStringLiteral("%1 回目の試み").arg(progress.Done);
}

std::vector<TCellPos> CellsOfRooms(const TPuzzle& puzzle, const std::vector<int32_t>& rooms) {
  std::vector<TCellPos> cells;
  for (const int32_t room : rooms) {
    if (room < 0 || room >= puzzle.RoomCount()) continue;
    for (int k = puzzle.RoomCellStart[room]; k < puzzle.RoomCellStart[room + 1]; ++k) {
      const int cell = puzzle.RoomCells[k];
      cells.push_back(TCellPos{static_cast<uint8_t>(puzzle.RowOf(cell) + 1), static_cast<uint8_t>(puzzle.ColOf(cell) + 1)});
    }
  }
  return cells;
}

// One colour per cell, row by row, from one shade per room.
std::vector<uint8_t> CellColours(const TPuzzle& puzzle, const std::vector<uint8_t>& shades) {
  std::vector<uint8_t> colours(static_cast<std::size_t>(puzzle.CellCount()));
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) colours[cell] = shades[puzzle.CellRoom[cell]];
  return colours;
}

QString RoomList(const TPuzzle& puzzle, const std::vector<int32_t>& rooms) {
  QStringList names;
  for (const int32_t room : rooms)
    if (room >= 0 && room < puzzle.RoomCount()) names << Text(DescribeRoom(puzzle, room));
  return names.join(QStringLiteral("，"));
}

// The board as a picture shows it: the problem's walls and symbols, no dots, rooms
// numbered and every room empty.
std::shared_ptr<TBoard> PictureBoard(const TBoard& board) {
  auto picture = std::make_shared<TBoard>(board);
  picture->Mode = ModeIdle;
  for (int r = 1; r <= picture->RowCount; ++r)
    for (int c = 1; c <= picture->ColCount; ++c)
      if (picture->Cell(r, c).Mark == MarkDot) picture->Cell(r, c).Mark = MarkNone;
  picture->AnalyzeRooms();
  for (int room = 1; room <= picture->RoomCount; ++room) picture->Rooms[room].Color = ColorEmpty;
  return picture;
}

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

  ExportDialog.Kind = TFileDialog::Save;
  ExportDialog.DefaultExtension = QStringLiteral("png");
  ExportDialog.Filter = ConvertFilter(
      QStringLiteral("問題の画像 PNG|*.png|問題の画像 SVG|*.svg|解答つきの画像 PNG|*.png|解答つきの画像 SVG|*.svg"));
  ExportDialog.PromptOverwrite = true;
}

int TEngineTools::BuildEditingTools(QWidget* panel, int top) {
  int y = top;
  ButtonCheck = MakeButton(panel, "ButtonCheck", QStringLiteral("検査"), {ControlLeft, y, ButtonWidth, ButtonHeight});
  y += ButtonPitch;
  ButtonGenerate =
      MakeButton(panel, "ButtonGenerate", QStringLiteral("自動作成"), {ControlLeft, y, ButtonWidth, ButtonHeight});
  y += ButtonPitch;
  ComboBoxLevel = Named(new QComboBox(panel), "ComboBoxLevel");
  for (int level = 1; level <= 5; ++level) ComboBoxLevel->addItem(QStringLiteral("レベル %1").arg(level), level);
  ComboBoxLevel->setCurrentIndex(DefaultLevel - 1);
  ComboBoxLevel->setGeometry(ControlLeft, y, ButtonWidth, FieldHeight);
  ComboBoxLevel->setFocusPolicy(Qt::NoFocus);
  ComboBoxLevel->setToolTip(QStringLiteral("自動作成する問題のレベル"));
  y += FieldPitch;
  EditSeed = Named(new QLineEdit(QStringLiteral("1"), panel), "EditSeed");
  EditSeed->setGeometry(ControlLeft, y, ButtonWidth, FieldHeight);
  EditSeed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), EditSeed));
  EditSeed->setToolTip(
      QStringLiteral("シード：作った問題のシードを表示します．同じ大きさ・レベル・シードからは同じ問題ができます"));
  connect(EditSeed, &QLineEdit::textEdited, this, [this] { SeedTyped = true; });
  // While the field has the focus it keeps the arrow keys from the board: Return
  // gives them back.
  connect(EditSeed, &QLineEdit::returnPressed, EditSeed, &QWidget::clearFocus);
  y += FieldPitch + 2;
  ButtonExport = MakeButton(panel, "ButtonExport", QStringLiteral("画像"), {ControlLeft, y, ButtonWidth, ButtonHeight});
  y += ButtonPitch;

  connect(ButtonCheck, &QPushButton::clicked, this, &TEngineTools::Check);
  connect(ButtonGenerate, &QPushButton::clicked, this, &TEngineTools::AskForGeneration);
  connect(ButtonExport, &QPushButton::clicked, this, &TEngineTools::Export);
  UpdateEnabled();
  return y - top;
}

int TEngineTools::BuildPuzzleTools(QWidget* panel, int top) {
  ButtonHint = MakeButton(panel, "ButtonHint", QStringLiteral("ヒント"), {ControlLeft, top, ButtonWidth, ButtonHeight});
  connect(ButtonHint, &QPushButton::clicked, this, &TEngineTools::Hint);
  UpdateEnabled();
  return ButtonPitch;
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
  for (QWidget* tool : {static_cast<QWidget*>(ButtonCheck), static_cast<QWidget*>(ButtonGenerate),
                        static_cast<QWidget*>(ComboBoxLevel), static_cast<QWidget*>(EditSeed),
                        static_cast<QWidget*>(ButtonExport)})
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
              auto puzzle = std::make_shared<TPuzzle>(ReadPuzzle(*board));
              auto result = std::make_shared<TCheckResult>(CheckPuzzle(*puzzle, control));
              return [this, puzzle, result, version] {
                if (version == BoardVersion) ShowCheckResult(*puzzle, *result);
              };
            });
  UpdateEnabled();
}

void TEngineTools::ShowCheckResult(const TPuzzle& puzzle, const TCheckResult& result) {
  switch (result.Count) {
    case TSolutionCount::One:
      Dialogs.ShowMessage(QStringLiteral("解は一つです（レベル %1）").arg(result.Level));
      return;
    case TSolutionCount::None: {
      const std::vector<int32_t> rooms(result.Contradiction.Rooms.begin(), result.Contradiction.Rooms.end());
      const std::vector<TCellPos> cells = CellsOfRooms(puzzle, rooms);
      if (cells.empty()) {
        Dialogs.ShowMessage(QStringLiteral("解がありません"));
        return;
      }
      if (Overlay) Overlay->ShowCells(TBoardOverlay::MarkContradiction, cells);
      Dialogs.ShowMessage(QStringLiteral("解がありません：決まりに反した部屋を盤に示しました（%1）").arg(RoomList(puzzle, rooms)));
      return;
    }
    case TSolutionCount::Several: {
      const std::vector<TCellPos> cells = CellsOfRooms(puzzle, result.DifferingRooms);
      const std::vector<uint8_t> paintings[2] = {CellColours(puzzle, result.Solution),
                                                 CellColours(puzzle, result.OtherSolution)};
      const QString text =
          QStringLiteral("解が二つ以上あります：二つの解で色の違う %1 部屋を盤に示しました").arg(result.DifferingRooms.size());
      const QStringList choices = {QStringLiteral("一つ目の解を見る"), QStringLiteral("二つ目の解を見る")};
      if (Overlay) Overlay->ShowCells(TBoardOverlay::MarkDiffering, cells);
      while (const std::optional<int> choice = Dialogs.Choose(text, choices)) {
        if (Overlay) Overlay->ShowPainting(paintings[*choice == 0 ? 0 : 1]);
      }
      if (Overlay) Overlay->ShowCells(TBoardOverlay::MarkDiffering, cells);
      return;
    }
    case TSolutionCount::Undetermined: Dialogs.ShowMessage(QStringLiteral("解の数が決まりませんでした")); return;
    case TSolutionCount::Refused:
      Dialogs.ShowMessage(QStringLiteral("問題になっていません：") + Text(DescribeDefect(puzzle)));
      return;
  }
}

void TEngineTools::AskForGeneration() {
  if (Game.MayCreate()) emit SizeWanted();
}

void TEngineTools::Generate(std::size_t preset) {
  const TSizePreset& size = SizePresets.at(preset);
  EditSeed->clearFocus();
  bool readable = false;
  const uint64_t shown = EditSeed->text().toULongLong(&readable);
  const uint64_t seed = SeedTyped || !readable ? shown : shown + 1;
  const TGenerateRequest request{size.RowCount, size.ColCount, ComboBoxLevel->currentData().toInt(), seed};
  const uint64_t version = BoardVersion;
  Task->Run(QStringLiteral("問題を作っています…"), AttemptsText,
            [this, request, preset, version](const TEngineControl& control) -> TEngineTask::TCompletion {
              auto made = std::make_shared<TGenerated>(GeneratePuzzle(request, control));
              return [this, made, request, preset, version] {
                if (made->Outcome != TGenerateOutcome::Made) {
                  Dialogs.ShowMessage(QStringLiteral("この大きさとレベルでは問題を作れませんでした（シード %1）").arg(request.Seed));
                  return;
                }
                // The board may have been changed while the problem was being made.
                if (version != BoardVersion && !Game.MayCreate()) return;
                Game.ShowMadeProblem(FormatPuzzleText(made->Puzzle), preset);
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
              // The analysis renumbers the rooms of its copy the way the game numbered
              // them when the game started; the painting is read from the board as played.
              auto analysed = std::make_unique<TBoard>(*board);
              auto puzzle = std::make_shared<TPuzzle>(ReadPuzzle(*analysed));
              auto hint = std::make_shared<THint>(FindHint(*puzzle, ReadPainting(*board, *puzzle), control));
              return [this, puzzle, hint, version] {
                if (version != BoardVersion) return;
                // Any answer about the painting counts as a hint taken, "nothing is
                // forced" included; a refused board or a finished one tells nothing.
                if (hint->Kind == THintKind::Step || hint->Kind == THintKind::NoStep ||
                    hint->Kind == THintKind::Contradicts)
                  Game.TakeHint();
                if (hint->Kind == THintKind::Step) {
                  if (Overlay) Overlay->ShowCells(TBoardOverlay::MarkHint, CellsOfRooms(*puzzle, {hint->Step.Room}));
                } else if (hint->Kind == THintKind::Contradicts) {
                  const std::vector<int32_t> rooms(hint->Rooms.begin(), hint->Rooms.end());
                  if (Overlay) Overlay->ShowCells(TBoardOverlay::MarkContradiction, CellsOfRooms(*puzzle, rooms));
                }
                Dialogs.ShowMessage(Text(DescribeHint(*puzzle, *hint)));
              };
            });
  UpdateEnabled();
}

void TEngineTools::Export() {
  const std::optional<int> cellSize =
      Dialogs.AskNumber(QStringLiteral("マスの大きさ（ドット）"), DefaultCellSize, 8, 200, 2);
  if (!cellSize) return;
  // A problem without a name of its own (the sample) is offered a new problem's name.
  const std::string name = Game.Problem().Name.empty() ? std::string("Perolanth") : Game.Problem().Name;
  ExportDialog.FileName = Text(name) + QStringLiteral(".png");
  ExportDialog.InitialFolder = QFile::decodeName(Game.Problem().Folder.string().c_str());
  if (!Dialogs.ExecuteFileDialog(ExportDialog)) return;
  const QString file = ExportDialog.FileName;
  const bool vectors = file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
  const bool withSolution = ExportDialog.FilterIndex >= 3;
  std::shared_ptr<TBoard> picture = PictureBoard(Game.Board());
  if (!withSolution) {
    WriteExport(*picture, *cellSize, file, vectors);
    return;
  }
  const int size = *cellSize;
  Task->Run(QStringLiteral("解答を求めています…"), NodesText,
            [this, picture, size, file, vectors](const TEngineControl& control) -> TEngineTask::TCompletion {
              // Read from the picture's own board, so its rooms are the puzzle's.
              auto puzzle = std::make_shared<TPuzzle>(ReadPuzzle(*picture));
              auto result = std::make_shared<TCheckResult>(CheckPuzzle(*puzzle, control));
              return [this, picture, puzzle, result, size, file, vectors] {
                if (result->Count != TSolutionCount::One) {
                  Dialogs.ShowMessage(QStringLiteral("解が一つに決まらないので，解答つきの画像は作れません"));
                  return;
                }
                for (int room = 0; room < puzzle->RoomCount(); ++room)
                  picture->Rooms[room + 1].Color = static_cast<TRoomColor>(result->Solution[room]);
                WriteExport(*picture, size, file, vectors);
              };
            });
  UpdateEnabled();
}

void TEngineTools::WriteExport(const TBoard& board, int cellSize, const QString& file, bool vectors) {
  const bool written = vectors ? WriteBoardSvg(board, cellSize, file) : WriteBoardPng(board, cellSize, file);
  if (!written) Dialogs.ShowMessage(QStringLiteral("画像を書き込めませんでした：") + file);
}
