#pragma once
// The command buttons' enabling: bit i of a mask enables button i. Every mask the
// game sets is named here, built from the buttons it enables; the numbers they must
// come to are checked when this compiles. No mask enables Undo: that button follows
// the move log on its own.

#include <cstdint>

enum TCommand : uint16_t {
  CommandNew = 1 << 0,
  CommandOpen = 1 << 1,
  CommandSave = 1 << 2,
  CommandStart = 1 << 3,
  CommandUndo = 1 << 4,
  CommandPause = 1 << 5,
  CommandContinue = 1 << 6,
  CommandSaveAll = 1 << 7,
  CommandOpenAll = 1 << 8,
};

inline constexpr int CommandCount = 9;

// A problem has just been shown: at start-up and after either open button.
inline constexpr uint16_t MaskProblemShown = CommandNew | CommandOpen | CommandStart | CommandOpenAll;
// A saved game has been replayed and may be continued.
inline constexpr uint16_t MaskSavedGame = MaskProblemShown | CommandContinue;
// Problem editing chosen, or a problem opened for editing.
inline constexpr uint16_t MaskEditing = CommandNew | CommandOpen | CommandSave;
// Puzzle solving chosen; the clock waits for Start.
inline constexpr uint16_t MaskSolving = CommandStart | CommandSaveAll | CommandOpenAll;
// The clock runs.
inline constexpr uint16_t MaskRunning = CommandPause;
// The clock paused.
inline constexpr uint16_t MaskPaused = MaskProblemShown | CommandContinue | CommandSaveAll;
// The puzzle just solved.
inline constexpr uint16_t MaskSolved = MaskProblemShown | CommandSaveAll;

// The engine's tools have no bits of their own, so no mask above changes: 検査,
// 自動作成 and 画像 (with the level and seed fields) follow 保存 of the problem
// panel, enabled exactly while a problem is edited; ヒント follows 中断, enabled
// exactly while the clock runs. While a tool's work runs, the tools are disabled
// and every command button keeps its state.

static_assert(MaskProblemShown == 267);
static_assert(MaskSavedGame == 331);
static_assert(MaskEditing == 7);
static_assert(MaskSolving == 392);
static_assert(MaskRunning == 32);
static_assert(MaskPaused == 459);
static_assert(MaskSolved == 395);
