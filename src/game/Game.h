#pragma once
// The whole game without a window: the board, the move log, the checks, the clock,
// the problem file and its record book. One object, allocated once. Every user
// action is one call here holding its whole sequence and its rules; the game talks
// to the screen only through TGameView, and its state is read through the const
// accessors.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "base/ZeroedStorage.h"
#include "board/Board.h"
#include "files/GameJournal.h"
#include "game/Clock.h"
#include "game/GameView.h"
#include "game/MouseButtons.h"
#include "game/MoveLog.h"
#include "game/PlayTimes.h"
#include "game/ProblemSource.h"
#include "game/RingGuard.h"
#include "rules/PaintingVerdict.h"

struct TSavedGame;

class TGame {
 public:
  TGame(TGameView& view, const TClock& clock);
  ~TGame();
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  const TBoard& Board() const { return TheBoard; }
  const TMoveLog& Moves() const { return TheMoves; }
  const TPlayTimes& Times() const { return TheTimes; }
  const TProblemFile& Problem() const { return TheProblem; }
  // True while the board holds changes not written to a file.
  bool Modified() const { return TheModified; }
  // The cell the symbol list was last opened for.
  TCellPos SymbolTarget() const { return TheSymbolTarget; }
  bool WallRunUnderWay() const { return WallRun.UnderWay; }
  // A hint was shown in this game: its solution sets no best time.
  bool HintTaken() const { return TheHintTaken; }
  // Files may be opened, by a command or dropped, unless the clock runs.
  bool OpeningAllowed() const { return TheBoard.Mode != ModeSolving; }
  // The game as its file keeps it: the moves logged and the time played.
  TSavedGame SavedGame() const;

  // Start-up: the built-in sample problem, shown as an opened one.
  void OpenSample();

  // The mode list: problem editing, or puzzle solving (which starts with Start).
  void ChooseEditing();
  void ChooseSolving();

  // An empty board at the current size; false when the user keeps unsaved work.
  bool NewBoard();
  // An empty board of size preset k, fitted and named after the preset.
  void NewBoardOfSize(std::size_t preset);
  // Asked before a new problem replaces the board: false when the user keeps unsaved work.
  bool MayCreate();
  // Asked when a size is chosen: as MayCreate, but a blank board (as 新規作成 leaves
  // it) is replaced without a question, since it holds nothing to lose.
  bool MayReplaceBoard();
  // A made problem (problem text) of size preset k, for editing: shown, named as a
  // new problem of that size, and not yet saved.
  void ShowMadeProblem(const std::string& problemText, std::size_t preset);

  // Asked before a file is chosen to open, and before closing: false when the user
  // keeps unsaved work.
  bool MayOpen();
  bool MayClose();
  // Opens a problem (for editing) or a problem with its saved game (for solving).
  // A file that cannot be used is refused with TUserError and changes nothing: not
  // the board, the names, the record book, the folder, the text, the clock or the
  // buttons.
  void OpenProblem(const std::filesystem::path& file, bool withGame);
  // Opens a file given without choosing a panel: for solving when the reader finds
  // a saved game after the drawing, for editing otherwise. True when for solving.
  bool OpenGivenProblem(const std::filesystem::path& file);
  // Writes the problem, with the saved game when asked; the folder of relative
  // names moves there only once the file is written.
  void SaveProblem(const std::filesystem::path& file, bool withGame);

  // The mouse on the board, at a world point. What a press, a move and a release
  // do depends on the mode: wall runs and the symbol list while editing, solving
  // moves followed by the verdict while the clock runs.
  void PressOnBoard(double wx, double wy, TButton button);
  void MoveOnBoard(double wx, double wy);
  void ReleaseOnBoard(double wx, double wy, TButton button);
  // The symbol chosen from the list, for the list's cell.
  void ChooseSymbol(TMark mark);

  // The play clock and undo.
  void StartGame();
  void PauseGame();
  void ContinueGame();
  void TimerTick();
  void UndoLastMove();
  // Makes the move taken back last again; Moves().Undone tells how many can be.
  void RedoMove();
  // The player was shown a hint in the running game.
  void TakeHint();

  // The game in progress is kept in a journal in this folder (made when first
  // needed) from Start or Continue until it is solved or given up, so that it can be
  // resumed after the program ends, however it ends. Without a folder nothing is kept.
  void KeepGamesIn(const std::filesystem::path& folder);
  // At the window's close: the game in progress, with its time, made durable.
  void KeepGameInProgress();
  // Asked before a kept game replaces the board: false when the user keeps unsaved
  // work. The game in progress needs no question: it stays kept.
  bool MayResume();
  // A kept game back on the board as it was left, paused: its problem, its folder's
  // record book, its moves and undos, its time and its hint mark, so that its best
  // time is judged as if it had never stopped. The game in progress before it stays
  // kept. A journal that cannot be used is refused with TUserError and changes nothing.
  void ResumeGame(const std::filesystem::path& journal);
  // A kept game's board as it was left, for its picture: neither judged nor kept.
  void ShowKeptGame(const TJournal& journal, const std::filesystem::path& file);

 private:
  friend class TGameTestAccess;

  // The rules, by name.
  // The verdict on the board as it stands.
  void CheckSolved();
  void ClickCell(uint8_t row, uint8_t col, uint8_t button);
  void SetRoomColor(uint16_t room, TRoomColor color);
  void SetMark(uint8_t row, uint8_t col, TMark mark);
  // Flips thin and thick along the run from the edge towards the end, in increasing
  // order, redrawing each flipped edge.
  void ToggleEdgeRun(int16_t edgeRow, int16_t edgeCol, int16_t endRow, int16_t endCol);

  // What a logged move did, so that undo can take exactly that back even when the
  // verdict has since removed the dot the move put down.
  enum class TMoveEffect : uint8_t { PaintRoad, PaintBush, EmptyRoad, EmptyBush, PutDot, TakeDot };

  // A wall run starts at the edge picked by a left press and follows the pointer
  // along that edge's grid line.
  struct TWallRun {
    bool UnderWay = false;
    int32_t StartRow = 0;
    int32_t StartCol = 0;
    int32_t EndRow = 0;
    int32_t EndCol = 0;
  };

  void StartWallRun(double wx, double wy);
  void ExtendWallRun(double wx, double wy);
  void MoveWallRunEnd(int32_t endRow, int32_t endCol);
  void EndWallRun();
  void OpenSymbolList(double wx, double wy);
  void SolvingClick(double wx, double wy, TButton button);

  static std::optional<TMoveEffect> EffectOfClick(uint8_t button, const TRoomRec& room, uint8_t mark);
  std::optional<TMoveEffect> EffectAt(uint8_t row, uint8_t col, uint8_t button) const;
  bool ApplyEffect(TMoveEffect effect, uint16_t room, uint8_t row, uint8_t col);
  bool PaintEmptyRoom(uint16_t room, TRoomColor color);
  bool StartCellIsRoad() const;
  // Numbers the rooms and takes them back to the start of play: symbol rooms road,
  // the rest empty, no dots.
  void ResetRooms();
  // Marks the judged path from Ｓ to Ｇ with dots; the caller draws them.
  void MarkPath();
  void DrawPathDots();
  void ClearPathDots();

  // Parses the problem text onto the scratch board; refuses it with TUserError
  // naming sourceName, line and reason. Changes nothing of the game.
  std::optional<TSavedGame> ParseProblem(const TTextLines& lines, bool withGame, const std::string& sourceName);
  // Puts the parsed problem on the board and shows it; with a saved game, replays it.
  void ShowParsedProblem(const std::optional<TSavedGame>& game, bool withGame);
  void ContinueSavedGame(const std::optional<TSavedGame>& game);
  void WriteProblem(const std::filesystem::path& file, bool withGame);
  void SetProblemName(const std::string& fileName);
  void RecordBestTime();
  // The record book of a problem's folder, read before anything changes; a folder
  // that cannot hold one refuses nothing: its problem is played without best times.
  struct TFolderRecords {
    TRecordBook Book;
    std::string Refusal;  // why there are no best times; empty when there are
  };
  TFolderRecords ReadFolderRecords(const std::filesystem::path& folder) const;
  void AdoptProblemSource(const std::filesystem::path& folder, TFolderRecords& records, TTextLines lines);
  void TellRecordsRefusal(const TFolderRecords& records);

  // The journal of the game in progress (KeepGamesIn).
  void BeginKeptGame();
  void KeepRecord(TJournalEvent event, TMoveRec move = {});
  // Makes a kept move, undo or hint durable, at the clock's tick after it.
  void SyncKeptGame();
  // The game is finished or given up: its journal goes.
  void ForgetKeptGame();
  // A journal that cannot be written ends keeping this game, after a word on why.
  void StopKeeping(const std::exception& failure);
  // The seconds on the clock now, between ticks too; and the seconds played now,
  // which stand still unless a game is being played.
  int32_t ClockSeconds() const;
  int32_t PlaySecondsNow() const;

  TGameView& View;
  const TClock& Clock;

  // The fixed tables of play, sized for the largest board, in zeroed storage: a
  // small board makes only the pages it uses resident.
  struct TTables {
    TBoard Board;
    TMoveLog Moves;
    // Parallel to the move log.
    std::array<TMoveEffect, MoveLogSlots + 1> MoveEffects{};
  };
  TZeroed<TTables> Tables;
  // Loops over the tables name them by local references: a byte written may alias
  // a member reference, which the compiler would then read again after each write.
  TBoard& TheBoard;
  TMoveLog& TheMoves;
  std::array<TMoveEffect, MoveLogSlots + 1>& MoveEffects;
  TPlayTimes TheTimes;
  TProblemFile TheProblem;
  bool TheModified = false;
  bool TheHintTaken = false;
  // A saved game's moves are being made again, unseen.
  bool ReplayUnderWay = false;
  TWallRun WallRun;
  // The symbol list's cell has fields of its own: walls may be drawn while the
  // list is shown, and the list may be opened during a run, without either moving
  // the other's end.
  TCellPos TheSymbolTarget;

  // Follows the colours of the rooms in play, so that a painting is judged without
  // walking its whole colour.
  TRingGuard Rings;
  TPaintingJudge Judge;

  std::filesystem::path KeptGamesFolder;
  TJournalFile Journal;
  int32_t KeptSeconds = 0;  // the time the journal holds last
  // A move, an undo or a hint not yet made durable.
  bool MoveUnsynced = false;

  // Scratch board that problem text is parsed into before it replaces the board.
  // Zeroed too, and never cleared as a whole.
  TZeroed<TBoard> Scratch;
};
