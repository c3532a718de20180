#pragma once
// The engine's deductions in words: a hint for the player, the steps and the end of
// an explanation.

#include <string>

#include "board/ProblemTopology.h"
#include "engine/Engine.h"

// The hint as a sentence for the player.
std::string DescribeHint(const TProblemTopology& puzzle, const THint& hint);
// One deduction step as a line: the room, its shade, the rule and the rooms it rests
// on; for a trial, the other shade tried and the rule it broke where.
std::string DescribeStep(const TProblemTopology& puzzle, const TDeduction& step);
// Where the deductions broke down, and which rule: the end of an explanation.
std::string DescribeContradiction(const TProblemTopology& puzzle, const TContradiction& contradiction);
// The end of an explanation whose deductions stop short of the last room.
const char* ExplanationStopsText();
