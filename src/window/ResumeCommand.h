#pragma once
// 続きから on the puzzle panel: the games in progress that were kept when the
// program ended (game/KeptGames.h), listed newest first with a picture of each
// board as it was left; the chosen one comes back paused, to be continued.

#include <QKeyCombination>
#include <QObject>
#include <cstdint>
#include <filesystem>

class QPushButton;
class QWidget;
class TDialogs;
class TGame;

class TResumeCommand : public QObject {
  Q_OBJECT

 public:
  // Tells the game where its games in progress are kept: the application's data folder.
  TResumeCommand(TGame& game, TDialogs& dialogs, QObject* parent);

  // The button, at the given top of the panel; returns the height it needs.
  int BuildControls(QWidget* panel, int top);
  // The button follows 開く of the puzzle panel: a kept game replaces the board.
  void FollowCommands(uint16_t mask);
  // Ctrl+Shift+R presses 続きから when shown and enabled; true when the keys were it.
  bool RunShortcut(QKeyCombination keys);

  void ChooseKeptGame();

 private:
  TGame& Game;
  TDialogs& Dialogs;
  std::filesystem::path Folder;
  QPushButton* ButtonResume = nullptr;
};
