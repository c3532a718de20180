#include "window/ResumeCommand.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "display/BoardExport.h"
#include "game/CommandMasks.h"
#include "game/Game.h"
#include "game/KeptGames.h"
#include "presentation/KeptGameTexts.h"
#include "window/Components.h"
#include "window/Dialogs.h"

namespace {

// The longest side of a board's picture in the list.
constexpr int PictureSide = 96;

// Returns an empty path when Qt finds no writable data location; the name is encoded with
// QFile::encodeName so the std path holds the bytes the file system uses.
std::filesystem::path KeptGamesFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (data.isEmpty()) return {};
  return QFile::encodeName(QDir(data).filePath(QStringLiteral("games"))).toStdString();
}

QImage PictureOf(const TBoard& board) {
  const int longest = std::max(board.RowCount, board.ColCount);
  // The side is PictureSide over longest plus one, rounded down to even, at least 4. For a 10 by
  // 10 board, 96 / 11 = 8, so 8. For a longest side of 30, 96 / 31 = 3 rounds down to 2 and is
  // raised to 4, so the picture outgrows 96 and is scaled down below.
  const int cellSize = std::max(4, PictureSide / (longest + 1) / 2 * 2);  // half a cell of margin each side
  QImage picture(BoardPictureSize(board, cellSize), QImage::Format_RGB32);
  QPainter painter(&picture);
  PaintBoardPicture(painter, board, cellSize);
  painter.end();
  // Small boards keep their exact pixels; only a picture wider or taller than PictureSide is
  // scaled to fit, keeping its aspect ratio.
  if (picture.width() <= PictureSide && picture.height() <= PictureSide) return picture;
  return picture.scaled(PictureSide, PictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

TResumeCommand::TResumeCommand(TGame& game, TDialogs& dialogs, QObject* parent)
    : QObject(parent), Game(game), Dialogs(dialogs), Folder(KeptGamesFolder()) {
  setObjectName(QStringLiteral("ResumeCommand"));
  Game.KeepGamesIn(Folder);
}

// The button calls ChooseKeptGame; the returned ButtonPitch is the vertical room the caller moves
// down by.
int TResumeCommand::BuildControls(QWidget* panel, int top) {
  ButtonResume = MakeButton(panel, "ButtonResume", tr("続きから"), {ControlLeft, top, ButtonWidth, ButtonHeight});
  ButtonResume->setToolTip(tr("中断したゲームを選んで続けます（Ctrl+Shift+R）"));
  connect(ButtonResume, &QPushButton::clicked, this, &TResumeCommand::ChooseKeptGame);
  return ButtonPitch;
}

void TResumeCommand::FollowCommands(uint16_t mask) {
  // Before BuildControls the button is null, and the mask is ignored.
  if (ButtonResume) ButtonResume->setEnabled((mask & CommandOpenAll) != 0);
}

bool TResumeCommand::RunShortcut(QKeyCombination keys) {
  if (keys != (Qt::CTRL | Qt::SHIFT | Qt::Key_R)) return false;
  PressForKey(ButtonResume, Dialogs);
  return true;
}

void TResumeCommand::ChooseKeptGame() {
  QList<TKeptGameRow> rows;
  std::vector<std::string> damaged;
  const std::vector<TKeptGame> games =
      ListKeptGames(Folder, [&](const TBoard& board) { rows.push_back({QString(), PictureOf(board)}); }, damaged);
  // Row k's picture came from the listing callback, and its text is filled in here from game k.
  // This pairing takes one callback row per listed game, in the same order.
  for (std::size_t k = 0; k < games.size(); ++k) rows[static_cast<qsizetype>(k)].Text = QString::fromStdString(KeptGameRowText(games[k]));
  for (const std::string& notice : damaged) Dialogs.ShowMessage(QString::fromStdString(notice));
  if (games.empty()) {
    Dialogs.ShowMessage(QString::fromUtf8(NoKeptGamesText()));
    return;
  }
  const std::optional<int> chosen = Dialogs.ChooseKeptGame(rows);
  // A dismissed box or a game that may not resume now leaves the current game untouched.
  if (!chosen || !Game.MayResume()) return;
  try {
    // games.at throws std::out_of_range for a bad index. It is caught below like a failed resume
    // and shown as a message.
    Game.ResumeGame(games.at(static_cast<std::size_t>(*chosen)).File);
  } catch (const std::exception& failure) {
    Dialogs.ShowMessage(QString::fromStdString(failure.what()));
  }
}
