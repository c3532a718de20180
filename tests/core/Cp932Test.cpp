#include <gtest/gtest.h>

#include <string>

#include "files/Cp932.h"
#include "files/FileNames.h"

namespace {

struct TEncodeCase {
  const char* Utf8;
  std::string Cp932;
};

TEST(Cp932Test, EncodesWhatTheCodePageHoldsAndEscapesTheRest) {
  const TEncodeCase cases[] = {
      {"Perolanth", "Perolanth"},
      {"問題", "\x96\xE2\x91\xE8"},
      {"ｱ①髙", "\xB1\x87\x40\xFB\xFC"},       // half-width kana and Windows extensions
      {"～", "\x81\x60"},
      {"a😀b", "a\\u{1F600}b"},               // outside CP932
      {"€", "\\u{20AC}"},
      {"a\r\nb\tc", "a\\u{D}\\u{A}b\\u{9}c"},  // would break or bend the line
      {"\x7F\xC2\x85", "\\u{7F}\\u{85}"},      // DEL and a C1 control
      {"a\\b", "a\\\\b"},
      {"\xFF", "\\x{FF}"},                     // not UTF-8
      {"\xE5\x95", "\\x{E5}\\x{95}"},          // cut-off sequence
      {"\xC0\xAF", "\\x{C0}\\x{AF}"},          // overlong "/"
      {"\xED\xA0\x80", "\\x{ED}\\x{A0}\\x{80}"},  // surrogate
      {"", ""},
  };
  for (const TEncodeCase& c : cases) EXPECT_EQ(Utf8ToCp932(c.Utf8), c.Cp932) << c.Utf8;
}

TEST(Cp932Test, DifferentTextsNeverShareBytes) {
  EXPECT_NE(Utf8ToCp932("😀"), Utf8ToCp932("\\u{1F600}"));
  EXPECT_NE(Utf8ToCp932("\xFF"), Utf8ToCp932("\\x{FF}"));
  EXPECT_NE(Utf8ToCp932("😀"), Utf8ToCp932("😁"));
}

TEST(Cp932Test, DecodesBackAndMarksBytesThatAreNotCp932) {
  EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932("迷路の部屋ｱ①abc")), "迷路の部屋ｱ①abc");
  EXPECT_EQ(Cp932ToUtf8("a\xA0" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Cp932ToUtf8("a\x96"), "a\xEF\xBF\xBD");  // lead byte at the end
}

}  // namespace

TEST(ShownFileNameTest, ANameReadsAsUtf8OrElseAsCp932) {
  const std::pair<std::string, std::string> cases[] = {
      {"/home/ai/問題.txt", "/home/ai/問題.txt"},
      {"/home/ai/Perolanth\x96\xe2\x91\xe8.txt", "/home/ai/Perolanth問題.txt"},
      {"\xff\x41.txt", "\xEF\xBF\xBD" "A.txt"},  // not even CP932: the byte is replaced
      {"", ""},
  };
  for (const auto& [bytes, shown] : cases) EXPECT_EQ(ShownFileName(bytes), shown) << bytes;
}
