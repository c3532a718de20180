#pragma once
// Making problems in words: the progress of an attempt, and what came of it, in the
// window (自動作成, 新しいパズル) and in perolanth-generate.

#include <string>

#include "engine/Generator.h"
#include "service/ProblemMaking.h"

// The phase of an attempt; empty for None.
const char* PhaseName(TGenerationPhase phase);
// The phase with how far it got ("記号を減らす 3/12").
std::string PhaseText(const TProgress& progress);
// "4 回目の試み", the attempt in hand.
std::string AttemptText(const TProgress& progress);
// The attempt and its phase: "4 回目の試み：記号を減らす 3/12".
std::string AttemptAndPhaseText(const TProgress& progress);
// "17×17".
std::string SizeText(int rows, int cols);

// 自動作成 made nothing of this size and level from the seed.
std::string NotMadeForSeedText(uint64_t seed);
// 新しいパズル made nothing.
std::string PuzzleNotMadeText(const TGenerateRequest& request);
// Before the file 新しいパズル wrote.
const char* PuzzleWrittenText();

// perolanth-generate's lines: a problem made, into the file named; none made.
std::string MadeLine(const std::string& shownFile, const TGenerateRequest& request, const TMadeProblem& made,
                     double seconds);
std::string NotMadeLine(const TGenerateRequest& request, const TMadeProblem& made, double seconds);
// The attempt of the problem in hand, after the progress bar.
std::string BarAttemptText(const TProgress& progress);
