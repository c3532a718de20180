#pragma once
// perolanth-generate --stats: what the generator makes, in figures, next to the
// built-in sample's, so that a change to the generator shows how its problems look.

#include <cstdio>

#include "cli/GenerateOptions.h"

// One line per size and level asked for (all presets and levels unless the options
// name one), each over the seeds asked for, after a line for the sample.
void PrintGenerationStats(const TGenerateOptions& options, std::FILE* out);
