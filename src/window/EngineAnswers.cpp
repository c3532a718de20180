// The questions the tool panel puts to the engine, through the service, and their
// answers in words (presentation) and on the board (TAnswerOverlay).

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "engine/BoardAdapter.h"
#include "game/Game.h"
#include "presentation/CheckTexts.h"
#include "presentation/HintTexts.h"
#include "presentation/MakingTexts.h"
#include "service/BoardCheck.h"
#include "service/BoardHint.h"
#include "service/ProblemMaking.h"
#include "service/SolutionPicture.h"
#include "window/AnswerOverlay.h"
#include "window/Dialogs.h"
#include "window/EngineTask.h"
#include "window/EngineTools.h"

namespace {

// Engine texts come as UTF-8 std::string, which fromStdString reads as UTF-8.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The engine works on a copy of the board taken now; the answer is shown only while
// the board is still the one it was asked about.
template <typename TAnswer>
void TEngineTools::AskAboutBoard(const QString& label, TAnswer (*ask)(const TBoard&, const TEngineControl&),
                                 void (TEngineTools::*show)(const TAnswer&)) {
  // The copy is made on the GUI thread before the work starts and is held by a shared pointer, so
  // the worker reads a board of its own while the user goes on editing, and the lambda stays
  // copyable as std::function needs.
  auto board = std::make_shared<TBoard>(Game.Board());
  // Taken together with the copy: the completion compares it with the version that is current when
  // it runs.
  const uint64_t version = Answers->BoardVersion();
  Task.Run(label, NodesText, [this, board, version, ask, show](const TEngineControl& control) -> TEngineTask::TCompletion {
    // Runs on the worker thread; the answer sits in a shared pointer so that the completion handed
    // back to the GUI thread carries it without copying it.
    auto answer = std::make_shared<TAnswer>(ask(*board, control));
    return [this, answer, version, show] {
      // Runs on the GUI thread after the progress box is gone; when the board changed meanwhile,
      // the answer is dropped without a word.
      if (version == Answers->BoardVersion()) (this->*show)(*answer);
    };
  });
}

void TEngineTools::Check() { AskAboutBoard(tr("問題を検査しています…"), CheckBoard, &TEngineTools::ShowCheck); }

void TEngineTools::ShowCheck(const TBoardCheck& check) {
  const TProblemTopology& puzzle = check.Puzzle;
  const TCheckResult& result = check.Result;
  const QString text = Text(CheckAnswerOnBoard(check));
  // Only two counts put something on the board: no solution with a located contradiction, and
  // several solutions; every other case ends in the plain message at the bottom.
  switch (result.Count) {
    case TSolutionCount::None: {
      const std::vector<int32_t> rooms(result.Contradiction.Rooms.begin(), result.Contradiction.Rooms.end());
      // Rooms that hold no cells give nothing to point at, so the break leads to the plain
      // message.
      if (CellsOfRooms(puzzle, rooms).empty()) break;
      Answers->MarkRooms(TBoardOverlay::MarkContradiction, puzzle, rooms);
      Dialogs.ShowAnswer(text, Answers->ScreenAreas(puzzle, rooms));
      return;
    }
    case TSolutionCount::Several: {
      // Both paintings are made once, before the choosing, so a solution looked at again is not
      // painted again.
      const std::shared_ptr<const TBoard> paintings[2] = {PaintedPicture(Game.Board(), result.Solution),
                                                          PaintedPicture(Game.Board(), result.OtherSolution)};
      const QStringList choices = {QString::fromUtf8(LookAtSolutionText(0)), QString::fromUtf8(LookAtSolutionText(1))};
      Answers->MarkRooms(TBoardOverlay::MarkDiffering, puzzle, result.DifferingRooms);
      // A solution looked at takes the whole board.
      const QList<QRect> board = {Answers->BoardScreenArea()};
      // Each choice shows its painting and asks again; an empty optional, the box closed, ends the
      // loop. Any index but 0 shows the other solution.
      while (const std::optional<int> choice = Dialogs.Choose(text, choices, board))
        Answers->ShowPainting(paintings[*choice == 0 ? 0 : 1]);
      // Set again once the choosing ends, after whatever painting the loop showed last.
      Answers->MarkRooms(TBoardOverlay::MarkDiffering, puzzle, result.DifferingRooms);
      return;
    }
    // These counts have nothing to mark.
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
  // Example: the field shows 41 from the last problem and nothing was typed, so the seed is 42;
  // with 41 typed it is 41; an empty field is unreadable, reads as 0 and is taken as it is.
  const uint64_t seed = SeedTyped || !readable ? shown : shown + 1;
  const TGenerateRequest request{size.RowCount, size.ColCount, ComboBoxLevel->currentData().toInt(), seed};
  const uint64_t version = Answers->BoardVersion();
  Task.Run(tr("問題を作っています…"), AttemptAndPhaseText,
           [this, request, preset, version](const TEngineControl& control) -> TEngineTask::TCompletion {
             auto made = std::make_shared<TMadeProblem>(MakeProblem(request, control));
             return [this, made, request, preset, version] {
               // The seed field keeps its text, so without typing, the next press tries the same
               // seed again.
               if (made->Outcome != TGenerateOutcome::Made) {
                 Dialogs.ShowMessage(Text(NotMadeForSeedText(request.Seed)));
                 return;
               }
               // The board may have been changed while the problem was being made.
               if (version != Answers->BoardVersion() && !Game.MayCreate()) return;
               Game.ShowMadeProblem(made->Text, preset);
               EditSeed->setText(QString::number(request.Seed));
               // The field shows the seed just used, and with SeedTyped false the next press takes
               // that seed plus one.
               SeedTyped = false;
             };
           });
}

void TEngineTools::Hint() { AskAboutBoard(tr("ヒントを探しています…"), HintOnBoard, &TEngineTools::ShowHint); }

void TEngineTools::ShowHint(const TBoardHint& answer) {
  // The hint is counted before its answer is shown.
  if (answer.CostsBestTime) Game.TakeHint();
  const TProblemTopology& puzzle = answer.Puzzle;
  const THint& hint = answer.Hint;
  const QString text = Text(DescribeHint(puzzle, hint));
  if (hint.Kind == THintKind::Step) {
    const std::vector<int32_t> reasons(hint.Step.Because.begin(), hint.Step.Because.end());
    Answers->MarkRooms(TBoardOverlay::MarkHint, puzzle, {hint.Step.Room}, reasons);
    std::vector<int32_t> named = reasons;
    named.push_back(hint.Step.Room);
    // The box gets the screen areas of the reasons and of the room they decide.
    Dialogs.ShowAnswer(text, Answers->ScreenAreas(puzzle, named));
  } else if (hint.Kind == THintKind::Contradicts) {
    const std::vector<int32_t> rooms(hint.Rooms.begin(), hint.Rooms.end());
    Answers->MarkRooms(TBoardOverlay::MarkContradiction, puzzle, rooms);
    Dialogs.ShowAnswer(text, Answers->ScreenAreas(puzzle, rooms));
  } else {
    Dialogs.ShowMessage(text);
  }
}
