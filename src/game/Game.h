#pragma once
// The whole game without a window: the board, the move log, the checks, the clock,
// the problem text buffer and the record book. One object, allocated once; the
// rule code talks to the screen only through TGameView.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "board/Board.h"
#include "board/MoveRec.h"
#include "files/RecordBook.h"
#include "files/TextLines.h"
#include "game/Clock.h"
#include "game/GameView.h"

struct TParsedGame;

class TGame {
 public:
  TGame(TGameView& view, const TClock& clock);
  ~TGame();
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  TBoard Board;

  // Solving moves, slots 1 ... MoveCount.
  std::array<TMoveRec, MoveLogSlots + 1> MoveLog{};
  uint16_t MoveCount = 0;

  // True while the board holds changes not written to a file.
  bool Modified = false;

  // The play clock, in whole seconds; StartTime on the monotonic clock.
  double StartTime = 0;
  int32_t BaseSeconds = 0;
  int32_t ElapsedSeconds = 0;
  int32_t BestSeconds = 0;

  // The problem text buffer; at start it holds the built-in sample.
  TTextLines MondaiLines;
  TRecordBook Records;
  std::string ProblemName;
  // Relative names (record book, answer file) resolve here: the folder of the file
  // last chosen in a dialog.
  std::filesystem::path Folder{"."};

  // Wall editing. A run starts at the edge picked by a left press and follows the
  // pointer along that edge's grid line.
  bool EdgeDragging = false;
  int32_t RunStartRow = 0;
  int32_t RunStartCol = 0;
  int32_t RunEndRow = 0;
  int32_t RunEndCol = 0;
  // The cell the symbol list was opened for. It has fields of its own: walls may be
  // drawn while the list is shown, and the list may be opened during a run, without
  // either moving the other's end.
  int32_t MarkRow = 0;
  int32_t MarkCol = 0;

  // Flips thin and thick along the run from the edge towards the end, in increasing
  // order, redrawing each flipped edge.
  void ToggleEdgeRun(int16_t edgeRow, int16_t edgeCol, int16_t endRow, int16_t endCol);
  // The left press, move and release of a wall drag, given the pointer's world point.
  void StartWallRun(double wx, double wy);
  void ExtendWallRun(double wx, double wy);
  void EndWallRun();

  // Painting and the move log.
  bool CheckCycles(uint16_t room);
  void ClickCell(uint8_t row, uint8_t col, uint8_t button);
  void SetRoomColor(uint16_t room, uint8_t color);
  void SetMark(uint8_t row, uint8_t col, uint8_t mark);
  void UndoLastMove();

  // The verdict after a solving click.
  void CheckSolved();
  bool FindPath();
  void MarkPath();
  void ClearPathDots();

  // The play clock.
  void StartGame();
  void PauseGame();
  void ContinueGame();
  void TimerTick();

  // Problem files. ReadProblem parses MondaiLines; sourceName names the text in
  // error messages. A malformed text is refused with TUserError and changes nothing.
  void ReadProblem(bool withGame, const std::string& sourceName);
  void WriteProblem(const std::filesystem::path& file, bool withGame);

  // The record book.
  void SetProblemName(const std::string& fileName);
  void LoadRecords();
  void RecordBestTime();

  std::filesystem::path Resolve(const std::string& relativeName) const { return Folder / relativeName; }

 private:
  // What a logged move did, so that undo can take exactly that back even when the
  // verdict has since removed the dot the move put down.
  enum class TMoveEffect : uint8_t { PaintRoad, PaintBush, EmptyRoad, EmptyBush, PutDot, TakeDot };

  static std::optional<TMoveEffect> EffectOfClick(uint8_t button, const TRoomRec& room, uint8_t mark);
  bool ApplyEffect(TMoveEffect effect, uint16_t room, uint8_t row, uint8_t col);
  bool PaintEmptyRoom(uint16_t room, uint8_t color);
  bool StartCellIsRoad() const;

  struct TPathRec {
    uint8_t Row = 0;
    uint8_t Col = 0;
    uint8_t Dir = 0;
  };

  void ContinueSavedGame(const TParsedGame& game);

  TGameView& View;
  const TClock& Clock;

  // Breadth-first queue of the same-colour walk, slots 1 ... 65535.
  std::array<TCellPos, 65536> CellQueue{};
  uint16_t QueueHead = 0;
  uint16_t QueueTail = 0;

  // Depth-first path from S, slot 0 a fixed bottom entry.
  std::array<TPathRec, 65536> PathStack{};
  uint16_t PathDepth = 0;

  // Parallel to MoveLog.
  std::array<TMoveEffect, MoveLogSlots + 1> MoveEffects{};

  // Scratch board that problem text is parsed into before it replaces the board.
  std::unique_ptr<TBoard> Scratch;
};

// "%4d分%2d秒" of whole seconds.
std::string FormatTime(int32_t seconds);
