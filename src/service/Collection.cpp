/*
 * Lists the generated problems in a folder and fills in each one's best time from the player's
 * record book. Files whose names don't parse as generated problems are skipped, and the rest sort
 * by area, then level, then seed. A failed read of the book is kept as a refusal message, and the
 * problems then keep no record.
 */
#include "service/Collection.h"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "base/UserError.h"
#include "engine/GeneratedName.h"
#include "files/FileStore.h"
#include "files/RecordBook.h"

// NoRecordSeconds marks the absence of a record, so any time below it is a best time.
bool TCollectedProblem::Solved() const { return BestSeconds < NoRecordSeconds; }

TCollection ReadCollection(const std::filesystem::path& collection, const std::filesystem::path& playerFolder) {
  TCollection result;
  std::vector<TCollectedProblem>& problems = result.Problems;
  std::error_code error;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(collection, error)) {
    const std::string name = entry.path().filename().string();
    const std::optional<TGenerateRequest> request = ParseGeneratedFileName(name);
    if (!request) continue;
    problems.push_back(TCollectedProblem{entry.path(), DeriveProblemName(name), *request, NoRecordSeconds});
  }
  std::sort(problems.begin(), problems.end(), [](const TCollectedProblem& a, const TCollectedProblem& b) {
    // Area comes first, so a 10×20 and a 20×10 problem sort together, then by level and seed.
    return std::tuple(a.Request.Rows * a.Request.Cols, a.Request.Level, a.Request.Seed) <
           std::tuple(b.Request.Rows * b.Request.Cols, b.Request.Level, b.Request.Seed);
  });
  // The book is read, never written: a lookup adds lines in memory only.
  std::optional<std::string> text;
  try {
    text = DiskFiles().Read(playerFolder / RecordBookFileName);
  } catch (const TUserError& failure) {
    result.RecordsRefusal = failure.what();
  }
  // Without text, each problem keeps NoRecordSeconds.
  if (!text) return result;
  TRecordBook book;
  book.Lines = TTextLines::FromText(*text);
  // Each problem is looked up by the name derived from its file name.
  for (TCollectedProblem& problem : problems) problem.BestSeconds = book.FindRecord(problem.Name);
  return result;
}
