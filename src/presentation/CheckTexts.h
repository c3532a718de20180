#pragma once
// 検査's answers in words: in the window, beside the rooms it marks on the board, and
// on a command line, which names the rooms instead.

#include <string>

#include "service/BoardCheck.h"

// How far a check or a hint has got: "1234 通りを調べました".
std::string NodesText(const TProgress& progress);

// The window's answer; the rooms it speaks of are marked on the board.
std::string CheckAnswerOnBoard(const TBoardCheck& check);
// The two choices offered with two solutions, k = 0 or 1.
const char* LookAtSolutionText(int k);

// A command line's answer for a board that is a problem.
std::string CheckAnswerLine(const TBoardCheck& check);
// Why a board is not a problem, as a command line refuses its file; a room too large
// is a fault of the file, the others of the board.
std::string RefusalOfNonProblem(const TProblemTopology& puzzle);
// Why no saved game is written for a problem without exactly one solution.
const char* NoSolutionGameText();
// The time a check took.
std::string CheckTimeText(double milliseconds);
