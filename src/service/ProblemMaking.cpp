/*
 * Wraps one generator run as problem text, and finds the first seed whose generated file name is
 * still free in a folder.
 */
#include "service/ProblemMaking.h"

#include <system_error>

#include "engine/BoardAdapter.h"
#include "engine/GeneratedName.h"

TMadeProblem MakeProblem(const TGenerateRequest& request, const TEngineControl& control) {
  TGenerated generated = GeneratePuzzle(request, control);
  TMadeProblem made;
  made.Outcome = generated.Outcome;
  made.Attempts = generated.Attempts;
  // Text is formatted only when the outcome is Made; any other outcome leaves it empty while the
  // attempts still pass through.
  if (made.Outcome == TGenerateOutcome::Made) made.Text = FormatPuzzleText(generated.Puzzle);
  made.Puzzle = std::move(generated.Puzzle);
  return made;
}

uint64_t UnusedSeed(const std::filesystem::path& folder, TGenerateRequest request) {
  for (request.Seed = 1;; ++request.Seed) {
    std::error_code error;
    if (!std::filesystem::exists(folder / GeneratedFileName(request), error)) return request.Seed;
  }
}
