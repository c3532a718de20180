#pragma once
// The problem text: a size line, the board drawn in characters (one line per lattice
// row) and, for a saved game, the solving time and the moves.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/MoveRec.h"
#include "files/TextLines.h"

struct TParsedGame {            // the saved-game appendix
  bool Present = false;         // the text has a line after the drawing (more than 2R+2 lines)
  int32_t Seconds = 0;
  std::vector<TMoveRec> Moves;  // in log order
};

struct TParseError {
  int LineNumber = 0;  // 1-based line number in the file, as a user counts
  std::string Reason;  // Japanese, e.g. "盤の大きさが 126 を超えています"

  // The refusal as the user reads it: the source, the line and the reason.
  std::string Describe(const std::string& sourceName) const {
    return sourceName + " の " + std::to_string(LineNumber) + " 行目：" + Reason;
  }
};

// Parses the problem text into board.RowCount, board.ColCount and board.Lattice (calls
// board.ClearBoard()). With withGame it also parses the appendix into game. Returns the
// first error, or std::nullopt. On error the board's content is unspecified: callers
// parse into a scratch board and copy it only on success.
std::optional<TParseError> ParseProblemText(const TTextLines& lines, bool withGame,
                                            TBoard& board, TParsedGame& game);

// The whole file text: size line, drawing (corner rule, frame exceptions), and with
// withGame the game line and move lines from moveLog[1..moveCount]; every line ends CR LF.
std::string FormatProblemText(const TBoard& board, bool withGame, const TMoveRec* moveLog,
                              uint16_t moveCount, int32_t elapsedSeconds);
