#include "files/RecordBook.h"

#include <system_error>

#include "files/Cp932.h"
#include "files/RecordBookLine.h"

namespace {

bool IsSameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(a, b, error);
  return error ? a.lexically_normal() == b.lexically_normal() : same;
}

}  // namespace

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
  if (!ReadBookOf(folder)) Files->Write(folder / RecordBookFileName, Lines.ToText());
}

void TRecordBook::UpdateRecord(const std::filesystem::path& folder, const std::string& problemName,
                               int32_t seconds, const std::string& date) {
  const std::string key = RecordKey(problemName);
  if (key.empty()) return;
  // The book in memory may be another folder's, or none read yet: saving it as it is
  // would overwrite this folder's book with foreign lines.
  if (FileName.empty() || !IsSameFolder(Folder, folder)) ReadBookOf(folder);
  if (RecordIndex >= Lines.Count() || ReadRecordLine(Lines.Line(RecordIndex)).Name != key) {
    RecordIndex = FindOrAddLine(key);
  }
  const int32_t recorded = ReadRecordLine(Lines.Line(RecordIndex)).Seconds.value_or(NoRecordSeconds);
  if (seconds < recorded) {
    Lines.Delete(RecordIndex);
    Lines.Insert(RecordIndex, FormatFinishedRecord(key, seconds, Utf8ToCp932(date)));
  }
  Files->Write(folder / RecordBookFileName, Lines.ToText());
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
