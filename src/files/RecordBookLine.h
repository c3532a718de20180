#pragma once
// The layout of one record book line: the name in CP932 bytes, left-aligned and
// padded with blanks to 20 (a longer name is written whole and pushes the rest to
// the right), the best time in seconds right-aligned in 10, and, once a time has
// been recorded, the date right-aligned in 20.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TRecordLine {
  std::string Name;                // CP932 bytes without the padding
  std::optional<int32_t> Seconds;  // none when the time column holds no usable time
};

// Reads a line back. Lines in the written layout are split from the right, so that
// names longer than 20 bytes, and names with blanks or digits in them, come back
// whole; any other line is read by its fixed columns.
TRecordLine ReadRecordLine(std::string_view line);

// The name as it stands in the book: CP932 bytes, trailing blanks dropped (they
// cannot be told from the padding). Empty for a name that keeps no record.
std::string RecordKey(const std::string& problemName);

// What the book is sorted by: the first 20 bytes, padded with blanks. Compared as
// std::string, bytes order as unsigned values.
std::string RecordSortKey(std::string_view lineOrKey);

// "%-20s%10d": the line a lookup adds.
std::string FormatRecordLine(std::string_view key, int32_t seconds);
// "%-20s%10d%20s": a finished record; a date longer than 20 bytes is cut to 20.
std::string FormatFinishedRecord(std::string_view key, int32_t seconds, std::string_view cp932Date);
