#include "files/RecordBookLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "files/Cp932.h"

namespace {

constexpr std::size_t NameWidth = 20;
constexpr std::size_t TimeWidth = 10;
constexpr std::size_t DateWidth = 20;

std::string_view TrimRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string_view Trim(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view{} : TrimRight(text.substr(start));
}

// Whether the field looks as "%10d" writes a number: blanks, then an optional
// minus and digits up to the end.
bool IsTimeField(std::string_view field) {
  std::size_t k = field.find_first_not_of(' ');
  if (k == std::string_view::npos) return false;
  if (field[k] == '-') ++k;
  if (k == field.size()) return false;
  return std::all_of(field.begin() + static_cast<std::ptrdiff_t>(k), field.end(),
                     [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A time is a whole number of seconds from 0 up; blanks around it are skipped.
std::optional<int32_t> ReadSeconds(std::string_view field) {
  const std::string_view digits = Trim(field);
  if (digits.empty()) return std::nullopt;
  int32_t seconds = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  if (error != std::errc{} || end != digits.data() + digits.size() || seconds < 0) return std::nullopt;
  return seconds;
}

// Splits the line as name, time and a date field of the given width at its end.
// The name column is the padded 20 bytes, or a longer name written whole, which
// then ends in a non-blank (its trailing blanks are never written).
bool SplitWrittenLayout(std::string_view line, std::size_t dateWidth, TRecordLine& record) {
  if (line.size() < NameWidth + TimeWidth + dateWidth) return false;
  const std::string_view name = line.substr(0, line.size() - dateWidth - TimeWidth);
  const std::string_view time = line.substr(name.size(), TimeWidth);
  if ((name.size() > NameWidth && name.back() == ' ') || !IsTimeField(time)) return false;
  record.Name = TrimRight(name);
  record.Seconds = ReadSeconds(time);
  return true;
}

bool IsCp932LeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || byte >= 0xE0; }

// The longest start of the text that fits the width without splitting a character.
std::string_view ClipCp932(std::string_view text, std::size_t width) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + (IsCp932LeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1);
    if (next > width) break;
    end = next;
  }
  return text.substr(0, std::min(end, text.size()));
}

}  // namespace

TRecordLine ReadRecordLine(std::string_view line) {
  TRecordLine record;
  if (SplitWrittenLayout(line, 0, record) || SplitWrittenLayout(line, DateWidth, record)) return record;
  record.Name = TrimRight(line.substr(0, NameWidth));
  record.Seconds = line.size() > NameWidth ? ReadSeconds(line.substr(NameWidth, TimeWidth)) : std::nullopt;
  return record;
}

std::string RecordKey(const std::string& problemName) {
  return std::string(TrimRight(Utf8ToCp932(problemName)));
}

std::string RecordSortKey(std::string_view lineOrKey) {
  std::string key(lineOrKey.substr(0, NameWidth));
  key.resize(NameWidth, ' ');
  return key;
}

std::string FormatRecordLine(std::string_view key, int32_t seconds) {
  std::string line(key);
  if (line.size() < NameWidth) line.resize(NameWidth, ' ');
  char time[16];
  std::snprintf(time, sizeof time, "%10d", static_cast<int>(seconds));
  return line + time;
}

std::string FormatFinishedRecord(std::string_view key, int32_t seconds, std::string_view cp932Date) {
  const std::string_view date = ClipCp932(cp932Date, DateWidth);
  return FormatRecordLine(key, seconds) + std::string(DateWidth - date.size(), ' ') + std::string(date);
}
