/*
 * Parses and writes the problem text: a size line, a character drawing of the board's lattice and,
 * optionally, a game line with the move count and seconds followed by one line per move. Parsing
 * runs size, then drawing, then game; each step stops at the first error and reports its 1-based
 * line. The size has to be in the board before the drawing is read, because the drawing's line
 * count and width come from it. Formatting writes the same layout back, with numbers right-aligned
 * in 4-wide fields and CR LF line ends.
 */
#include "files/ProblemText.h"

#include <string_view>

#include "files/NumberReading.h"

namespace {

// The largest move count accepted on the game line; the count is checked against it before any
// move line is read.
constexpr int MaxMoveCount = 65535;

// Line k of the text (counted from 0) is line k + 1 for the user.
TParseError ErrorAt(std::size_t lineIndex, std::string reason) {
  return TParseError{static_cast<int>(lineIndex) + 1, std::move(reason)};
}

std::string Num(long long value) { return std::to_string(value); }

bool IsWallChar(char ch) { return ch == '+' || ch == '-' || ch == '|'; }

// The character named in a message, when it can be shown as it is.
std::string Quoted(char ch) {
  // Only printable ASCII is shown as itself; any other byte, such as an escape (27) or one above
  // 127, is named by its code, read as unsigned so that it never shows negative.
  if (ch > ' ' && ch < 127) return std::string("「") + ch + "」";
  return "（文字コード " + Num(static_cast<unsigned char>(ch)) + "）";
}

// Any character ends a number, but a control character (a NUL above all) in a line
// of numbers means the file is damaged, not that its author chose a separator.
std::optional<TParseError> RefuseControlCharacter(std::string_view line, std::size_t lineIndex) {
  for (std::size_t k = 0; k < line.size(); ++k) {
    const auto code = static_cast<unsigned char>(line[k]);
    // Tab is the one control character let through, and IsBlankText counts it as blank; DEL (127)
    // is refused along with the codes below 32. The column reported is 1-based, so a NUL as the
    // third byte is character 3.
    if ((code < ' ' && line[k] != '\t') || code == 127) {
      return ErrorAt(lineIndex, Num(static_cast<long long>(k) + 1) + " 文字目の文字" + Quoted(line[k]) +
                                    "は使えません：数の行に制御文字は書けません");
    }
  }
  return std::nullopt;
}

// A size whose digits do not fit 32 bits is still a size out of range, not an unreadable one.
std::optional<TParseError> CheckSizeNumber(const TNumberRead& size) {
  // Out-of-range reads are tested before the missing value because they carry no Value: without
  // this order, a size of 99999999999 would be called unreadable.
  if (size.OutOfRange > 0) return ErrorAt(0, "盤のサイズが " + Num(MaxBoardSize) + " を超えています");
  if (size.OutOfRange < 0) return ErrorAt(0, "盤のサイズが負の数です");
  if (!size.Value) return ErrorAt(0, "盤のサイズが読めません");
  return std::nullopt;
}

std::optional<TParseError> ParseSize(const TTextLines& lines, TBoard& board) {
  if (lines.Count() == 0) return ErrorAt(0, "何も書かれていません");
  std::string_view rest = lines.Line(0);
  if (auto error = RefuseControlCharacter(rest, 0)) return error;
  const TNumberRead rows = ReadNumber(rest);
  if (auto error = CheckSizeNumber(rows)) return error;
  // A line holding one number, such as "5", gives 5 × 5: a number that reaches the end stays in
  // rest, so the columns read it again.
  const TNumberRead cols = ReadNumber(rest);
  if (auto error = CheckSizeNumber(cols)) return error;
  // Only blanks or tabs may follow the columns: for "5 5 x" the two reads leave "x", which is
  // refused.
  if (!cols.ReachedEnd && !IsBlankText(rest)) {
    return ErrorAt(0, "盤のサイズの後に余分な文字があります");
  }
  const int32_t r = *rows.Value;
  const int32_t c = *cols.Value;
  const std::string both = "（" + Num(r) + " × " + Num(c) + "）";
  // Negative sizes fit 32 bits and so pass CheckSizeNumber; they are caught here, once both values
  // are known to be readable.
  if (r < 0 || c < 0) return ErrorAt(0, "盤のサイズが負の数です" + both);
  if (r > MaxBoardSize || c > MaxBoardSize) {
    return ErrorAt(0, "盤のサイズが " + Num(MaxBoardSize) + " を超えています" + both);
  }
  board.RowCount = static_cast<uint8_t>(r);
  board.ColCount = static_cast<uint8_t>(c);
  return std::nullopt;
}

std::optional<TParseError> ParseDrawing(const TTextLines& lines, TBoard& board) {
  const int lastRow = FarFrameLine(board.RowCount);
  const int lastCol = FarFrameLine(board.ColCount);
  const std::size_t width = static_cast<std::size_t>(lastCol) + 1;
  for (int i = 0; i <= lastRow; ++i) {
    // Lattice row i is text line i + 1, after the size line.
    const std::size_t k = static_cast<std::size_t>(i) + 1;
    if (k >= lines.Count()) {
      return ErrorAt(k, "盤の図の行が足りません：サイズの行の後に " + Num(lastRow + 1) +
                            " 行必要です");
    }
    const std::string& line = lines.Line(k);
    // Only the first width characters are read; anything after them on the line is ignored.
    if (line.size() < width) {
      return ErrorAt(k, "盤の図の行が短すぎます：" + Num(static_cast<long long>(width)) +
                            " 文字必要ですが，" + Num(static_cast<long long>(line.size())) +
                            " 文字しかありません");
    }
    for (int j = 0; j <= lastCol; ++j) {
      const char ch = line[static_cast<std::size_t>(j)];
      TLatticeSite& site = board.Lattice(i, j);
      // An odd row with an odd column is a cell, holding a mark digit or a blank. Every other site
      // is an edge or corner: a blank makes it thin, '+', '-' or '|' makes it thick, and any other
      // character keeps what ClearBoard left.
      if ((i & 1) && (j & 1)) {
        if (ch >= '1' && ch <= '4') {
          site.Mark = static_cast<TMark>(ch - '0');
        } else if (ch != ' ') {
          return ErrorAt(k, Num(j + 1) + " 文字目のマスの文字" + Quoted(ch) +
                                "は使えません：空白か 1 から 4 の数字を書きます");
        }
      } else if (ch == ' ') {
        site.Kind = KindThin;
      } else if (IsWallChar(ch)) {
        site.Kind = KindThick;
      }
    }
  }
  return std::nullopt;
}

std::optional<TParseError> ParseMove(std::string_view rest, std::size_t lineIndex,
                                     const TBoard& board, TMoveRec& move) {
  if (auto error = RefuseControlCharacter(rest, lineIndex)) return error;
  const TNumberRead row = ReadNumber(rest);
  const TNumberRead col = ReadNumber(rest);
  const TNumberRead button = ReadNumber(rest);
  // Checking out-of-range before the missing values means a row of 99999999999 is reported as off
  // the board, not as unreadable.
  if (row.OutOfRange || col.OutOfRange) return ErrorAt(lineIndex, "手のマスが盤の中にありません");
  if (button.OutOfRange) return ErrorAt(lineIndex, "手のボタンの値は 0 か 1 でなければなりません");
  if (!row.Value || !col.Value || !button.Value) {
    return ErrorAt(lineIndex, "手の行が読めません");
  }
  if (!button.ReachedEnd && !IsBlankText(rest)) {
    return ErrorAt(lineIndex, "手の後に余分な文字があります");
  }
  // Rows and columns count from 1: on a 5 × 7 board, row 5, column 7 is the last cell, and 0 is
  // refused.
  if (*row.Value < 1 || *row.Value > board.RowCount || *col.Value < 1 ||
      *col.Value > board.ColCount) {
    return ErrorAt(lineIndex, "手のマス（行 " + Num(*row.Value) + "，列 " + Num(*col.Value) +
                                  "）が盤の中にありません");
  }
  if (*button.Value != 0 && *button.Value != 1) {
    return ErrorAt(lineIndex,
                   "手のボタンの値 " + Num(*button.Value) + " は 0 か 1 でなければなりません");
  }
  // No value is lost in these casts: row and column are at most the uint8_t board sizes, and the
  // button is 0 or 1.
  move = TMoveRec{static_cast<uint8_t>(*row.Value), static_cast<uint8_t>(*col.Value),
                  static_cast<uint8_t>(*button.Value)};
  return std::nullopt;
}

std::optional<TParseError> ParseGame(const TTextLines& lines, const TBoard& board, std::optional<TSavedGame>& parsed) {
  // The game line is at index 2R+2: for R = 3 it is index 8, the ninth line.
  const std::size_t gameLine = 2 * static_cast<std::size_t>(board.RowCount) + 2;
  // A text that ends at the drawing holds no game, and Game stays reset.
  if (lines.Count() <= gameLine) return std::nullopt;
  // Game is created before its line is checked, so an error below leaves it present and partly
  // filled.
  TSavedGame& game = parsed.emplace();

  std::string_view rest = lines.Line(gameLine);
  if (auto error = RefuseControlCharacter(rest, gameLine)) return error;
  const TNumberRead count = ReadNumber(rest);
  if (count.OutOfRange) {
    return ErrorAt(gameLine, "手数が 0 から " + Num(MaxMoveCount) + " の範囲にありません");
  }
  if (!count.Value) return ErrorAt(gameLine, "手数が読めません");
  const TNumberRead seconds = ReadNumber(rest);
  if (seconds.OutOfRange > 0) return ErrorAt(gameLine, "時間が大きすぎます");
  if (seconds.OutOfRange < 0) return ErrorAt(gameLine, "時間が負の数です");
  if (!seconds.Value) return ErrorAt(gameLine, "時間が読めません");
  if (!seconds.ReachedEnd && !IsBlankText(rest)) {
    return ErrorAt(gameLine, "時間の後に余分な文字があります");
  }
  // Negative counts fit 32 bits, so only this check refuses them; seconds below 0 are refused the
  // same way below.
  if (*count.Value < 0 || *count.Value > MaxMoveCount) {
    return ErrorAt(gameLine, "手数 " + Num(*count.Value) + " が 0 から " + Num(MaxMoveCount) +
                                 " の範囲にありません");
  }
  if (*seconds.Value < 0) {
    return ErrorAt(gameLine, "時間 " + Num(*seconds.Value) + " が負の数です");
  }
  game.Seconds = *seconds.Value;

  const std::size_t moveCount = static_cast<std::size_t>(*count.Value);
  // Moves is sized from the count, and each move line is parsed into its slot. For a count of 3
  // with only two move lines, the error names the line three after the game line and says 2 of 3
  // moves are there.
  game.Moves.resize(moveCount);
  for (std::size_t k = 1; k <= moveCount; ++k) {
    const std::size_t lineIndex = gameLine + k;
    if (lineIndex >= lines.Count()) {
      return ErrorAt(lineIndex, "手の行が足りません：" + Num(static_cast<long long>(moveCount)) +
                                    " 手のうち " + Num(static_cast<long long>(k - 1)) +
                                    " 手しかありません");
    }
    if (auto error = ParseMove(lines.Line(lineIndex), lineIndex, board, game.Moves[k - 1])) {
      return error;
    }
  }
  // After the last move, only blank lines may follow, so a count lower than the number of move
  // lines is refused.
  for (std::size_t k = gameLine + moveCount + 1; k < lines.Count(); ++k) {
    if (!IsBlankText(lines.Line(k))) {
      return ErrorAt(k, "最後の手の後に余分な行があります：手数 " +
                            Num(static_cast<long long>(moveCount)) + " と手の行の数が合いません");
    }
  }
  return std::nullopt;
}

// Width-4 right-aligned field that grows for longer numbers.
void AppendField(std::string& text, long long value) {
  // A number shorter than 4 digits is padded on the left: 7 becomes "   7", while 12345 stays
  // "12345" and widens the line.
  const std::string digits = Num(value);
  if (digits.size() < 4) text.append(4 - digits.size(), ' ');
  text += digits;
}

bool IsThick(const TBoard& board, int i, int j) { return board.Lattice(i, j).Kind == KindThick; }

char CellChar(const TBoard& board, int i, int j) {
  const uint8_t mark = board.Lattice(i, j).Mark;
  // A mark outside MarkStart..MarkTriangle is written as a blank cell.
  return mark >= MarkStart && mark <= MarkTriangle ? static_cast<char>('0' + mark) : ' ';
}

// The corner (i, j) of an inner or bottom wall line, written after the edge on its left.
char CornerChar(const TBoard& board, int i, int j) {
  // The corner is '+' where a thick vertical edge meets a thick horizontal one, '|' with only a
  // vertical, '-' when the edge on its left is thick, and blank otherwise.
  const bool vertical = IsThick(board, i - 1, j) || IsThick(board, i + 1, j);
  const bool horizontal = IsThick(board, i, j - 1) || IsThick(board, i, j + 1);
  if (vertical) return horizontal ? '+' : '|';
  return IsThick(board, i, j - 1) ? '-' : ' ';
}

void AppendDrawing(std::string& text, const TBoard& board) {
  const int lastRow = FarFrameLine(board.RowCount);
  const int lastCol = FarFrameLine(board.ColCount);

  // In the top frame, '+' stands above each thick vertical edge of the first cell row, and '-'
  // everywhere else.
  text += '+';
  for (int j = 2; j <= lastCol; j += 2) {
    text += '-';
    text += IsThick(board, 1, j) ? '+' : '-';
  }
  text += "\r\n";

  // Each pass writes a cell row from lattice row i, then the wall line from row i + 1.
  for (int i = 1; i < lastRow; i += 2) {
    text += '|';
    for (int j = 1; j < lastCol; j += 2) {
      text += CellChar(board, i, j);
      text += IsThick(board, i, j + 1) ? '|' : ' ';
    }
    text += "\r\n";

    const int w = i + 1;
    // The left frame of a wall line is '+' where the edge to its right is thick and '|' otherwise;
    // the frame site itself is not consulted.
    text += IsThick(board, w, 1) ? '+' : '|';
    for (int j = 1; j < lastCol; j += 2) {
      text += IsThick(board, w, j) ? '-' : ' ';
      text += CornerChar(board, w, j + 1);
    }
    text += "\r\n";
  }
}

}  // namespace

std::optional<TParseError> ParseProblemText(const TTextLines& lines, bool withGame, TProblemText<TBoard>& problem) {
  // Game is cleared first, so neither a parse without the game nor a text with no game line keeps
  // a game from an earlier parse.
  problem.Game.reset();
  TBoard& board = problem.Board;
  if (auto error = ParseSize(lines, board)) return error;
  // ClearBoard comes after the size is read and before the drawing, so sites the drawing does not
  // set, such as an odd character in a wall position, keep the cleared state instead of the
  // previous board's.
  board.ClearBoard();
  if (auto error = ParseDrawing(lines, board)) return error;
  if (!withGame) return std::nullopt;
  return ParseGame(lines, board, problem.Game);
}

std::string FormatProblemText(const TProblemText<const TBoard>& problem) {
  const TBoard& board = problem.Board;
  const std::size_t moveCount = problem.Game ? problem.Game->Moves.size() : 0;
  std::string text;
  const std::size_t width = 2 * static_cast<std::size_t>(board.ColCount) + 3;
  // The capacity estimate allows 10 bytes for the size line, width for each drawing line, 20 for
  // the game line and 14 per move (three 4-wide fields and CR LF); longer fields only make the
  // string grow. A 3 × 3 board without a game reserves 10 + 9 × 7 = 73.
  text.reserve(10 + width * (2 * static_cast<std::size_t>(board.RowCount) + 1) +
               (problem.Game ? 20 + 14 * moveCount : 0));
  AppendField(text, board.RowCount);
  AppendField(text, board.ColCount);
  text += "\r\n";
  AppendDrawing(text, board);
  if (problem.Game) {
    AppendField(text, static_cast<long long>(moveCount));
    // Two blanks separate the count from the seconds, which are written without padding.
    text += "  ";
    text += Num(problem.Game->Seconds);
    text += "\r\n";
    for (const TMoveRec& move : problem.Game->Moves) {
      AppendField(text, move.Row);
      AppendField(text, move.Col);
      AppendField(text, move.Button);
      text += "\r\n";
    }
  }
  return text;
}
