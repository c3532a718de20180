#pragma once
// The player's supply of puzzles on the puzzle panel: 新しいパズル makes a problem of
// a chosen size and level, 問題集 offers the problems that come with the program.
// Either lands as a file in the player's folder (PuzzleFolders.h) and opens from
// there for solving, as a file chosen with 開く would, so that the record book, the
// caption's best time and the answer file live in that folder.

#include <QKeyCombination>
#include <QObject>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "window/Dialogs.h"

class QPushButton;
class QWidget;
class TEngineTask;
class TGame;

class TPuzzleSupply : public QObject {
  Q_OBJECT

 public:
  // The puzzles are made on the window's engine task.
  TPuzzleSupply(TGame& game, TDialogs& dialogs, TEngineTask& task, QWidget* window);

  // The two buttons, from the given top of the panel down; returns the height they need.
  int BuildControls(QWidget* panel, int top);
  // The buttons follow 開く of the puzzle panel: a problem may be opened for solving.
  void FollowCommands(uint16_t mask);
  // Ctrl+Shift+N presses 新しいパズル and Ctrl+Shift+O 問題集, or beeps when that button
  // is not shown and enabled; true when the keys were one of them.
  bool RunShortcut(QKeyCombination keys);

  void NewPuzzle();
  void ChooseCollected();

 private:
  // The player's folder, or nothing after saying why it could not be made.
  std::optional<std::filesystem::path> FolderOrMessage();
  // True when it opened; otherwise the user was told why not.
  bool OpenForSolving(const std::filesystem::path& file);
  void UpdateEnabled();

  TGame& Game;
  TDialogs& Dialogs;
  TEngineTask& Task;
  QPushButton* ButtonNewPuzzle = nullptr;
  QPushButton* ButtonCollection = nullptr;
  uint16_t Mask = 0;
  // The size and level chosen last, offered again.
  TPuzzleChoice LastChoice;
};
