/*
 * Runs the puzzle panel's two supply buttons: one makes a new puzzle on the engine task, the other
 * picks one from the bundled collection. Both first resolve the player's folder, put the problem
 * there as a file and open it through the game for solving. Every failure is shown in a message
 * and none escapes. The buttons are enabled only while the engine task is idle and the last
 * command mask has its CommandOpenAll bit set; the task's Started and Ended signals and
 * FollowCommands keep that state current. The buttons exist only after BuildControls, and until
 * then the enabling code skips them.
 */
#include "window/PuzzleSupply.h"

#include <QFile>
#include <QFont>
#include <QPushButton>
#include <exception>
#include <memory>

#include "board/Board.h"
#include "engine/GeneratedName.h"
#include "files/SafeFile.h"
#include "game/CommandMasks.h"
#include "game/Game.h"
#include "presentation/CollectionTexts.h"
#include "presentation/MakingTexts.h"
#include "service/Collection.h"
#include "service/ProblemMaking.h"
#include "window/Components.h"
#include "window/EngineTask.h"
#include "window/PuzzleFolders.h"

namespace {

// The most a caption's letters close up to fit its button.
constexpr int TightestLetterSpacing = -4;

// The caption keeps the type of the buttons around it; where it is wider than the
// button, its letters close up just enough to fit.
void FitCaption(QPushButton* button) {
  QFont font = button->font();
  // Spacing tightens one pixel at a time from -1. It stops at the first value whose size hint fits
  // the button, or after -4 even if the caption is still too wide.
  for (int spacing = -1; button->sizeHint().width() > button->width() && spacing >= TightestLetterSpacing; --spacing) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    button->setFont(font);
  }
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TPuzzleSupply::TPuzzleSupply(TGame& game, TDialogs& dialogs, TEngineTask& task, QWidget* window)
    : QObject(window), Game(game), Dialogs(dialogs), Task(task) {
  setObjectName(QStringLiteral("PuzzleSupply"));
  connect(&Task, &TEngineTask::Started, this, &TPuzzleSupply::UpdateEnabled);
  connect(&Task, &TEngineTask::Ended, this, &TPuzzleSupply::UpdateEnabled);
}

int TPuzzleSupply::BuildControls(QWidget* panel, int top) {
  ButtonNewPuzzle =
      MakeButton(panel, "ButtonNewPuzzle", tr("新しいパズル"), {ControlLeft, top, ButtonWidth, ButtonHeight});
  // Fitted only after MakeButton has set the button's width, because the loop compares against
  // width().
  FitCaption(ButtonNewPuzzle);
  ButtonNewPuzzle->setToolTip(tr("サイズとレベルを選んで新しいパズルを作り，解けるように開きます（Ctrl+Shift+N）"));
  ButtonCollection =
      MakeButton(panel, "ButtonCollection", tr("問題集"), {ControlLeft, top + ButtonPitch, ButtonWidth, ButtonHeight});
  ButtonCollection->setToolTip(tr("用意された問題から選んで，解けるように開きます（Ctrl+Shift+O）"));
  connect(ButtonNewPuzzle, &QPushButton::clicked, this, &TPuzzleSupply::NewPuzzle);
  connect(ButtonCollection, &QPushButton::clicked, this, &TPuzzleSupply::ChooseCollected);
  UpdateEnabled();
  // The second button's top is one pitch below the first's, so the pair takes two pitches.
  return 2 * ButtonPitch;
}

void TPuzzleSupply::FollowCommands(uint16_t mask) {
  Mask = mask;
  UpdateEnabled();
}

void TPuzzleSupply::UpdateEnabled() {
  // Both must hold: no engine work is running, and the mask's CommandOpenAll bit is set.
  const bool enabled = !Task.Busy() && (Mask & CommandOpenAll) != 0;
  // Null before BuildControls, while the task's signals may already arrive.
  if (ButtonNewPuzzle) ButtonNewPuzzle->setEnabled(enabled);
  if (ButtonCollection) ButtonCollection->setEnabled(enabled);
}

bool TPuzzleSupply::RunShortcut(QKeyCombination keys) {
  QPushButton* button = nullptr;
  if (keys == (Qt::CTRL | Qt::SHIFT | Qt::Key_N)) {
    button = ButtonNewPuzzle;
  } else if (keys == (Qt::CTRL | Qt::SHIFT | Qt::Key_O)) {
    button = ButtonCollection;
  } else {
    return false;
  }
  // The keys are consumed even when the button cannot act, so the caller handles them no further.
  PressForKey(button, Dialogs);
  return true;
}

void TPuzzleSupply::NewPuzzle() {
  // Checked again here because this public method can be called without going through the button's
  // enabled state.
  if (Task.Busy() || !Game.MayOpen()) return;
  const std::optional<TPuzzleChoice> choice = Dialogs.AskNewPuzzle(LastChoice);
  if (!choice) return;
  // Remembered even if the folder then cannot be made, so the next dialog offers the same size and
  // level.
  LastChoice = *choice;
  const std::optional<std::filesystem::path> folder = FolderOrMessage();
  if (!folder) return;
  const TSizePreset& size = SizePresets.at(static_cast<std::size_t>(choice->Preset));
  TGenerateRequest request{size.RowCount, size.ColCount, choice->Level, 0};
  // The generated file name depends on the seed, so the seed is chosen for this folder before the
  // name is formed.
  request.Seed = UnusedSeed(*folder, request);
  const std::filesystem::path file = *folder / GeneratedFileName(request);
  // The worker only runs MakeProblem under the task's control. Writing and opening the file happen
  // in the returned completion, which carries copies of request and file.
  Task.Run(tr("パズルを作っています…"), AttemptText,
           [this, request, file](const TEngineControl& control) -> TEngineTask::TCompletion {
             // Held in a shared_ptr so that the completion can carry the worker's result out.
             auto made = std::make_shared<TMadeProblem>(MakeProblem(request, control));
             return [this, made, request, file] {
               if (made->Outcome != TGenerateOutcome::Made) {
                 Dialogs.ShowMessage(Text(PuzzleNotMadeText(request)));
                 return;
               }
               try {
                 WriteFileSafely(file, made->Text);
               } catch (const std::exception& failure) {
                 Dialogs.ShowMessage(QString::fromStdString(failure.what()));
                 return;
               }
               // The path is reported only when the file also opened; an open failure has already
               // shown its own message.
               if (OpenForSolving(file))
                 Dialogs.ShowMessage(QString::fromUtf8(PuzzleWrittenText()) + QFile::decodeName(file.string().c_str()));
             };
           });
}

void TPuzzleSupply::ChooseCollected() {
  if (Task.Busy() || !Game.MayOpen()) return;
  const std::optional<std::filesystem::path> folder = FolderOrMessage();
  if (!folder) return;
  const std::filesystem::path collection = CollectionFolder();
  const TCollection listed = ReadCollection(collection, *folder);
  const std::vector<TCollectedProblem>& problems = listed.Problems;
  // An empty list means the collection was not found, and the message names the folder that was
  // searched.
  if (problems.empty()) {
    Dialogs.ShowMessage(QString::fromUtf8(CollectionMissingText()) + Text(collection.string()));
    return;
  }
  // As a problem of such a folder opens: a word on why, then play without best times.
  if (!listed.RecordsRefusal.empty()) {
    Dialogs.ShowMessage(QString::fromUtf8(CollectionWithoutRecordsText()) + Text(listed.RecordsRefusal));
  }
  const auto texts = [](const std::vector<std::string>& cells) {
    QStringList row;
    for (const std::string& cell : cells) row << Text(cell);
    return row;
  };
  QList<QStringList> rows;
  // Row k is built from problem k, so the index the dialog returns indexes problems directly.
  for (std::size_t k = 0; k < problems.size(); ++k) rows.push_back(texts(CollectionRow(k, problems[k])));
  const std::optional<int> chosen = Dialogs.ChooseCollected(texts(CollectionHeaders()), rows);
  if (!chosen) return;
  const TCollectedProblem& problem = problems.at(static_cast<std::size_t>(*chosen));
  // Only the file name is kept, so the copy lands directly in the player's folder.
  const std::filesystem::path file = *folder / problem.File.filename();
  // A copy the player already has is kept: it may be the player's own by now, also
  // when another window put it there a moment ago.
  std::error_code error;
  // A failed existence check reads as absent, so the copy is attempted and any failure is shown.
  if (!std::filesystem::exists(file, error)) {
    try {
      WriteNewFileSafely(file, ReadWholeFile(problem.File));
    } catch (const std::exception& failure) {
      Dialogs.ShowMessage(QString::fromStdString(failure.what()));
      return;
    }
  }
  // A failure is reported inside OpenForSolving; success adds no message here.
  OpenForSolving(file);
}

std::optional<std::filesystem::path> TPuzzleSupply::FolderOrMessage() {
  try {
    // PlayerFolder's TUserError already carries a readable message, and any other std::exception
    // is shown the same way.
    return PlayerFolder();
  } catch (const std::exception& failure) {
    Dialogs.ShowMessage(QString::fromStdString(failure.what()));
    return std::nullopt;
  }
}

bool TPuzzleSupply::OpenForSolving(const std::filesystem::path& file) {
  try {
    Game.OpenProblem(file, true);
    return true;
  } catch (const std::exception& failure) {
    Dialogs.ShowMessage(QString::fromStdString(failure.what()));
    return false;
  }
}
