#pragma once
// The engine's tool panel in the window: 検査 (how many solutions, the level, and on
// the board where it went wrong), 自動作成 (a new problem of a chosen size and level
// from a seed), 画像 on the editing panel, and ヒント (the next room the rules force)
// on the puzzle panel. The answers are shown by TAnswerOverlay on the board and in
// boxes beside it; 画像 is TPictureExport's.
//
// The engine works on a copy of the board taken at the click, on the window's engine
// task; its answer is shown only while the board is still the one it was asked about.

#include <QKeyCombination>
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/Board.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;
class TAnswerOverlay;
class TBoardView;
class TDialogs;
class TEngineTask;
class TGame;
class TPictureExport;
struct TBoardCheck;
struct TBoardHint;
struct TEngineControl;

class TEngineTools : public QObject {
  Q_OBJECT

 public:
  TEngineTools(TGame& game, TDialogs& dialogs, TBoardView& view, TEngineTask& task, QWidget* window);

  // The tools' controls, from the given top of their panel down; each returns the
  // height it needs below that top.
  int BuildEditingTools(QWidget* panel, int top);
  int BuildPuzzleTools(QWidget* panel, int top);

  // What the board shows of the answers; see AnswerOverlay.h.
  void SurfaceCreated();
  void BoardChanged();
  void FlashRefusedRing(const std::vector<TCellPos>& ring);

  // The tools follow the command buttons; see CommandMasks.h.
  void FollowCommands(uint16_t mask);

  // Ctrl+K presses 検査, Ctrl+G 自動作成, Ctrl+E 画像 and Ctrl+H ヒント, or beeps when
  // that button is not shown and enabled; true when the keys were one of them.
  bool RunShortcut(QKeyCombination keys);

  // A new problem of size preset k, by the level and seed shown.
  void Generate(std::size_t preset);
  bool Busy() const;

 signals:
  // 自動作成 was pressed: the size is to be chosen.
  void SizeWanted();

 private:
  // The questions and their answers, in EngineAnswers.cpp.
  template <typename TAnswer>
  void AskAboutBoard(const QString& label, TAnswer (*ask)(const TBoard&, const TEngineControl&),
                     void (TEngineTools::*show)(const TAnswer&));
  void Check();
  void Hint();
  void ShowCheck(const TBoardCheck& check);
  void ShowHint(const TBoardHint& answer);
  void UpdateEnabled();

  TGame& Game;
  TDialogs& Dialogs;
  TEngineTask& Task;
  TAnswerOverlay* Answers = nullptr;
  TPictureExport* Pictures = nullptr;

  QPushButton* ButtonCheck = nullptr;
  QPushButton* ButtonGenerate = nullptr;
  QComboBox* ComboBoxLevel = nullptr;
  QLabel* LabelSeed = nullptr;
  QLineEdit* EditSeed = nullptr;
  QPushButton* ButtonExport = nullptr;
  QPushButton* ButtonHint = nullptr;

  uint16_t Mask = 0;
  // The seed field shows the seed of the last problem made; without a seed typed
  // since, the next problem takes the following seed.
  bool SeedTyped = true;
};
