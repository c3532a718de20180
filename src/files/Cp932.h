#pragma once
// The Windows Japanese code page (CP932), in which the record book is stored.
// Conversion goes through the C library's iconv tables for "CP932", which hold the
// Windows character set; "SHIFT_JIS" would refuse common Windows characters.

#include <string>
#include <string_view>

// CP932 bytes for one line of a text file. What the code page cannot hold becomes a
// plain ASCII escape instead of a lossy substitute, so that two different texts
// never turn into the same bytes and the result is always valid CP932:
//   a character outside CP932        "\u{1F600}"
//   a control character (CR, LF ...) "\u{A}"       (a line break would split the line)
//   a byte that is not UTF-8         "\x{FF}"
//   a backslash                      "\\"          (keeps the escapes unambiguous)
// The same text always gives the same bytes.
std::string Utf8ToCp932(std::string_view utf8);

// UTF-8 text of CP932 bytes; each byte that starts no valid CP932 character becomes
// U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// Whether the bytes are well-formed UTF-8 throughout.
bool IsUtf8(std::string_view text);
