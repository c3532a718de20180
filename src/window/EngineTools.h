#pragma once
// The solving engine's tools in the window: 検査 (how many solutions, the level, and
// on the board where it went wrong), 自動作成 (a new problem of a chosen size and
// level from a seed), 画像 (the problem, or its solution, as PNG or SVG) on the
// editing panel, and ヒント (the next room the rules force) on the puzzle panel.
// Also the flash of the ring that a refused solving click would have closed.
//
// The engine works on a copy of the board taken at the click, on a thread of its
// own; its answer is shown only while the board is still the one it was asked
// about. What the tools show on the board lies in an overlay that the next change
// of the board takes away.

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "engine/Engine.h"
#include "window/Dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TBoardOverlay;
class TBoardView;
class TEngineTask;
class TGame;
struct TBoardCheck;
struct TPictureFormat;

class TEngineTools : public QObject {
  Q_OBJECT

 public:
  static constexpr int RingFlashMilliseconds = 800;

  TEngineTools(TGame& game, TDialogs& dialogs, TBoardView& view, QWidget* window);

  // The tools' controls, from the given top of their panel down; each returns the
  // height it needs below that top.
  int BuildEditingTools(QWidget* panel, int top);
  int BuildPuzzleTools(QWidget* panel, int top);
  // The overlay goes over the drawing surface once that exists.
  void SurfaceCreated();

  // The tools follow the command buttons; see CommandMasks.h.
  void FollowCommands(uint16_t mask);
  // The board changed: what the overlay showed no longer holds.
  void BoardChanged();
  void FlashRefusedRing(const std::vector<TCellPos>& ring);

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
  void Check();
  void Hint();
  void ShowCheckResult(const TBoardCheck& check);
  void UpdateEnabled();
  // Where each of the rooms lies on the screen, for an answer's box to keep clear of.
  QList<QRect> ScreenAreas(const TProblemTopology& puzzle, const std::vector<int32_t>& rooms) const;
  static QString NodesText(const TProgress& progress);
  // 画像, in PictureExport.cpp.
  void PrepareExportDialog();
  void Export();
  // The cell size and the file, then the picture: of the problem, or with solution
  // (when given) of its solution.
  void ExportPicture(TBoard& picture, const std::vector<uint8_t>* solution);
  void WritePicture(const TPictureFormat& format, const TBoard& board, int cellSize, const QString& title,
                    const QString& file);

  TGame& Game;
  TDialogs& Dialogs;
  TBoardView& View;
  TEngineTask* Task = nullptr;
  TBoardOverlay* Overlay = nullptr;
  QTimer* RingTimer = nullptr;

  QPushButton* ButtonCheck = nullptr;
  QPushButton* ButtonGenerate = nullptr;
  QComboBox* ComboBoxLevel = nullptr;
  QLabel* LabelSeed = nullptr;
  QLineEdit* EditSeed = nullptr;
  QPushButton* ButtonExport = nullptr;
  QPushButton* ButtonHint = nullptr;

  uint16_t Mask = 0;
  // Counts the changes of the board, so that an answer about an earlier board is
  // recognised when it arrives.
  uint64_t BoardVersion = 0;
  // The seed field shows the seed of the last problem made; without a seed typed
  // since, the next problem takes the following seed.
  bool SeedTyped = true;
  TFileDialog ExportDialog;
};
