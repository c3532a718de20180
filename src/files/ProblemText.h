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

// The saved game after the drawing: the solving time and the moves.
struct TSavedGame {
  int32_t Seconds = 0;
  std::vector<TMoveRec> Moves;  // in log order
};

// What a problem text holds: the board's size, walls and symbols and, for a saved game,
// the game. The board stays its owner's, as boards are large and reused: parsing
// writes into it, formatting reads it. A new field of the text is one more member
// here, read by the parser and written by the formatter.
template <class BoardType>
struct TProblemText {
  BoardType& Board;
  // Parsed: present when the text has a line after the drawing (more than 2R+2 lines).
  std::optional<TSavedGame> Game = std::nullopt;
};

struct TParseError {
  int LineNumber = 0;  // 1-based line number in the file, as a user counts
  std::string Reason;  // Japanese, e.g. "盤のサイズが 126 を超えています"

  // The refusal as the user reads it: the source, the line and the reason.
  std::string Describe(const std::string& sourceName) const {
    return sourceName + " の " + std::to_string(LineNumber) + " 行目：" + Reason;
  }
};

// Parses the text into problem.Board's RowCount, ColCount and Lattice (calls
// ClearBoard()) and, with withGame, the appendix into problem.Game. Returns the first
// error, or std::nullopt. On error the board's content is unspecified: callers parse
// into a scratch board and copy it only on success.
std::optional<TParseError> ParseProblemText(const TTextLines& lines, bool withGame,
                                            TProblemText<TBoard>& problem);

// The whole file text: size line, drawing (corner rule, frame exceptions), and with a
// game its game line and move lines; every line ends CR LF.
std::string FormatProblemText(const TProblemText<const TBoard>& problem);
