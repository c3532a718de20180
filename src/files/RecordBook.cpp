#include "files/RecordBook.h"

#include <memory>

#include "files/Cp932.h"
#include "files/RecordBookLine.h"

int32_t TRecordBook::FindRecord(const std::string& problemName) {
  const std::string key = RecordKey(problemName);
  if (key.empty()) {
    // Names cut down to nothing ("_x.txt", ".txt") belong to no one problem.
    RecordIndex = Lines.Count();
    return NoRecordSeconds;
  }
  RecordIndex = FindOrAddLine(key);
  return ReadRecordLine(Lines.Line(RecordIndex)).Seconds.value_or(NoRecordSeconds);
}

void TRecordBook::LoadRecords(const std::filesystem::path& folder) {
  if (ReadBookOf(folder)) return;
  // Another window may be making the book at this moment: it is made from memory
  // only if it is still missing under the lock.
  const std::unique_ptr<TUpdateLock> lock = Files->LockForUpdate(folder / RecordBookFileName);
  if (!ReadBookOf(folder)) Files->Write(folder / RecordBookFileName, Lines.ToText());
}

int32_t TRecordBook::UpdateRecord(const std::filesystem::path& folder, const std::string& problemName,
                                  int32_t seconds, const std::string& date, const std::function<void()>& onNewBest) {
  const std::string key = RecordKey(problemName);
  if (key.empty()) {
    if (onNewBest) onNewBest();
    return seconds;
  }
  const std::filesystem::path file = folder / RecordBookFileName;
  const std::unique_ptr<TUpdateLock> lock = Files->LockForUpdate(file);
  // A folder without a book gets one from the lines in memory, as at an Open.
  ReadBookOf(folder);
  RecordIndex = FindOrAddLine(key);
  const int32_t recorded = ReadRecordLine(Lines.Line(RecordIndex)).Seconds.value_or(NoRecordSeconds);
  if (seconds >= recorded) return recorded;
  Lines.Delete(RecordIndex);
  Lines.Insert(RecordIndex, FormatFinishedRecord(key, seconds, Utf8ToCp932(date)));
  if (onNewBest) onNewBest();
  Files->Write(file, Lines.ToText());
  return seconds;
}

bool TRecordBook::ReadBookOf(const std::filesystem::path& folder) {
  const std::optional<std::string> text = Files->Read(folder / RecordBookFileName);
  if (text) Lines = TTextLines::FromText(*text);
  FileName = RecordBookFileName;
  Folder = folder;
  return text.has_value();
}

std::size_t TRecordBook::FindOrAddLine(const std::string& key) {
  // The whole book is searched, so that a book put out of order by hand still finds
  // its lines; of several lines for one name (older versions added one at each
  // lookup of a long name) the best time counts.
  std::size_t found = Lines.Count();
  int32_t best = 0;
  for (std::size_t k = 0; k < Lines.Count(); ++k) {
    const TRecordLine record = ReadRecordLine(Lines.Line(k));
    if (record.Name != key) continue;
    const int32_t seconds = record.Seconds.value_or(NoRecordSeconds);
    if (found == Lines.Count() || seconds < best) {
      found = k;
      best = seconds;
    }
  }
  if (found < Lines.Count()) return found;
  const std::size_t position = SortedPosition(key);
  Lines.Insert(position, FormatRecordLine(key, NoRecordSeconds));
  return position;
}

std::size_t TRecordBook::SortedPosition(const std::string& key) const {
  const std::string sortKey = RecordSortKey(key);
  std::size_t k = 0;
  while (k < Lines.Count() && RecordSortKey(Lines.Line(k)) <= sortKey) ++k;
  return k;
}

std::string DeriveProblemName(const std::string& fileName) {
  const std::size_t separator = fileName.find_last_of("/\\");
  std::string name = separator == std::string::npos ? fileName : fileName.substr(separator + 1);
  name = name.substr(0, name.find('_'));
  return name.substr(0, name.find('.'));
}
