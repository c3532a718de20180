/*
 * Tests TRecordBook, which keeps a record book as lines holding a 20-byte name column, a 10-byte
 * right-aligned time in seconds, and an optional 20-byte right-aligned date column. FindRecord
 * matches the whole name. When the name is absent, it inserts a line with time 3600000 at the
 * name's byte-sorted place and leaves RecordIndex on that line. UpdateRecord writes a time into a
 * folder's book, saving the lines with CRLF endings. LoadRecords replaces the lines in memory with
 * a folder's book. Cases run in memory or in a fresh temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordOrder.h"
#include "TempFolder.h"
#include "files/RecordBook.h"
#include "base/UserError.h"

namespace {

const std::string Padding10(10, ' ');

// "%-20s%10d" of an ASCII name.
std::string Line(const std::string& name, int seconds) {
  char time[16];
  std::snprintf(time, sizeof time, "%10d", seconds);
  // A name of 20 bytes or more gets no padding, so the time then follows the name directly.
  return name + std::string(name.size() < 20 ? 20 - name.size() : 0, ' ') + time;
}

std::string Line(const std::string& name, int seconds, const std::string& date) {
  // The date is right-aligned in 20 columns, so this helper expects a date of at most 20 bytes.
  return Line(name, seconds) + std::string(20 - date.size(), ' ') + date;
}

std::vector<std::string> SortedBook() {
  // Only the second line carries a date, so lookups must read the time both with and without the
  // date column.
  return {Line("Apple", 100), Line("Perolanth", 200, "2026/01/02"), Line("PerolanthH", 300), Line("zeta", 400)};
}

class RecordBookFileTest : public TTempFolder {};

struct TInsertCase {
  const char* Name;
  std::size_t Index;
  std::string NewLine;
};

TEST(RecordBookTest, AddsAMissingProblemInSortedPosition) {
  // Positions follow a byte comparison of the padded 20-byte names. "Apple2" sorts after "Apple"
  // because the blank that pads "Apple" is lower than '2'. "Perolanth2" and "PerolanthG" both fall
  // before "PerolanthH".
  const TInsertCase cases[] = {
      {"Aardvark", 0, Line("Aardvark", 3600000)},
      {"Apple2", 1, Line("Apple2", 3600000)},
      {"PerolanthG", 2, Line("PerolanthG", 3600000)},
      {"Perolanth2", 2, Line("Perolanth2", 3600000)},
      {"a", 3, Line("a", 3600000)},                    // capitals first: bytes compare
      {"zz", 4, Line("zz", 3600000)},                  // past every line: appended
      {"問題", 4, "\x96\xE2\x91\xE8" + std::string(16, ' ') + "   3600000"},
  };
  for (const TInsertCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A failed assertion ends this case only.
    [&] {
      TRecordBook book;
      book.Lines.Lines = SortedBook();
      // A missing name is reported as NoRecordSeconds and added at c.Index, growing the book from
      // 4 lines to 5.
      EXPECT_EQ(book.FindRecord(c.Name), NoRecordSeconds);
      EXPECT_EQ(book.RecordIndex, c.Index);
      ASSERT_EQ(book.Lines.Count(), 5u);
      EXPECT_EQ(book.Lines.Line(c.Index), c.NewLine);
      EXPECT_TRUE(IsSortedByFirst20Bytes(book.Lines.Lines));
    }();
  }
}

TEST(RecordBookTest, LookingUpAgainFindsTheAddedLine) {
  TRecordBook book;
  book.Lines.Lines = SortedBook();
  book.FindRecord("zz");
  EXPECT_EQ(book.RecordIndex, 4u);
  book.FindRecord("Apple");
  // A second lookup finds the line added earlier and reports it as no record without adding
  // another line.
  EXPECT_EQ(book.FindRecord("zz"), NoRecordSeconds);
  EXPECT_EQ(book.RecordIndex, 4u);
  EXPECT_EQ(book.Lines.Count(), 5u);
}

TEST(RecordBookTest, ReadsTheTimeWithAndWithoutTheDateColumn) {
  TRecordBook book;
  book.Lines.Lines = SortedBook();
  EXPECT_EQ(book.FindRecord("Perolanth"), 200);
  EXPECT_EQ(book.RecordIndex, 1u);
  EXPECT_EQ(book.FindRecord("PerolanthH"), 300);
  EXPECT_EQ(book.RecordIndex, 2u);
  // A name with trailing blanks matches the padded line and adds nothing, so the count stays at 4.
  EXPECT_EQ(book.FindRecord("Perolanth  "), 200);  // trailing blanks are padding
  EXPECT_EQ(book.Lines.Count(), 4u);
}

TEST(RecordBookTest, ANameNeverTakesTheTimeOfALongerName) {
  TRecordBook book;
  book.Lines.Lines = {Line("PerolanthG", 300)};
  EXPECT_EQ(book.FindRecord("Perolanth"), NoRecordSeconds);
  EXPECT_EQ(book.RecordIndex, 0u);
  // "Perolanth" matches only the first 9 bytes of "PerolanthG", so a new line is inserted before
  // it.
  EXPECT_EQ(book.Lines.Lines, (std::vector<std::string>{Line("Perolanth", 3600000), Line("PerolanthG", 300)}));
}

TEST_F(RecordBookFileTest, AnEmptyNameKeepsNoRecord) {
  const std::string bytes = Line("Apple", 100) + "\r\n" + Line("zeta", 400) + "\r\n";
  WriteBook(bytes);
  TRecordBook book;
  book.LoadRecords(Dir);
  // An empty or all-blank name is neither added nor saved, so the file's bytes stay as they were
  // written.
  for (const char* name : {"", "   "}) {
    EXPECT_EQ(book.FindRecord(name), NoRecordSeconds);
    EXPECT_EQ(book.Lines.Count(), 2u);
    book.UpdateRecord(Dir, name, 5, "2026/12/17");
    EXPECT_EQ(book.Lines.Count(), 2u);
  }
  EXPECT_EQ(ReadBook(), bytes);
}

TEST_F(RecordBookFileTest, ANameLongerThan20BytesIsFoundAgain) {
  const std::vector<std::string> names = {
      "PerolanthVeryLongProblemName",                 // 28 bytes
      "abcdefghijklmnopqrst 123456789x",             // blank at byte 21, digits behind
      "あいうえおかきくけこさ",                      // 11 double-byte characters: 22 bytes
  };
  TRecordBook book;
  book.Lines.Lines = {Line("abcdefghijklmnopqrst", 77)};
  for (const std::string& name : names) {
    EXPECT_EQ(book.FindRecord(name), NoRecordSeconds) << name;
    const std::size_t index = book.RecordIndex;
    const std::size_t count = book.Lines.Count();
    // A repeated lookup must land on the same line without inserting again. Otherwise a long name
    // would grow the book on each lookup.
    EXPECT_EQ(book.FindRecord(name), NoRecordSeconds) << name;
    EXPECT_EQ(book.RecordIndex, index) << name;
    EXPECT_EQ(book.Lines.Count(), count) << name;
    book.UpdateRecord(Dir, name, 42, "2026/12/17");
    EXPECT_EQ(book.FindRecord(name), 42) << name;
    // The update reuses the inserted line, so the count stays the same.
    EXPECT_EQ(book.Lines.Count(), count) << name;
  }
  EXPECT_EQ(book.FindRecord("abcdefghijklmnopqrst"), 77);
  // A long name is written whole and pushes the time to the right.
  const auto longLine = std::find(book.Lines.Lines.begin(), book.Lines.Lines.end(),
                                  "PerolanthVeryLongProblemName        42          2026/12/17");
  EXPECT_NE(longLine, book.Lines.Lines.end());
  EXPECT_TRUE(IsSortedByFirst20Bytes(book.Lines.Lines));
}

TEST(RecordBookTest, OfSeveralLinesForOneNameTheBestTimeCounts) {
  // Older versions added a line for a long name at every lookup and recorded the
  // time in the last one.
  const std::string name = "PerolanthVeryLongProblemName";
  TRecordBook book;
  // Three lines share one name; the lookup returns 420, the lowest time, and points RecordIndex at
  // its line.
  book.Lines.Lines = {name + "   3600000", name + "       420          2026/01/02", name + "   3600000"};
  EXPECT_EQ(book.FindRecord(name), 420);
  EXPECT_EQ(book.RecordIndex, 1u);
  EXPECT_EQ(book.Lines.Count(), 3u);
}

TEST(RecordBookTest, WidthsCountCp932Bytes) {
  TRecordBook book;
  // The book starts empty. Each lookup inserts a placeholder line whose padding counts bytes, not
  // characters.
  book.FindRecord("迷路の部屋");  // 5 characters, 10 bytes
  book.FindRecord("あいうえおかきくけこ");  // 10 characters, 20 bytes: no padding
  EXPECT_EQ(book.Lines.Lines,
            (std::vector<std::string>{
                "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB\x82\xAD\x82\xAF\x82\xB1   3600000",
                "\x96\xC0\x98\x48\x82\xCC\x95\x94\x89\xAE" + Padding10 + "   3600000"}));
  EXPECT_EQ(book.FindRecord("迷路の部屋"), NoRecordSeconds);
  // The second lookup finds the 10-byte name at index 1 and adds nothing.
  EXPECT_EQ(book.RecordIndex, 1u);
  EXPECT_EQ(book.Lines.Count(), 2u);
}

TEST_F(RecordBookFileTest, AnUnreadableTimeCountsAsNoRecord) {
  // Letters, embedded junk, a minus sign, ten nines, an empty column and a blank column must all
  // read as no record.
  const char* unreadable[] = {"      abcd", "    12x456", "   -5", "9999999999", "", "        "};
  for (const char* time : unreadable) {
    // Removing the file first means each UpdateRecord starts from a folder with no book.
    std::filesystem::remove(BookFile());
    TRecordBook book;
    book.Lines.Lines = {Line("Apple", 100), "Perolanth           " + std::string(time), Line("zeta", 400)};
    EXPECT_EQ(book.FindRecord("Perolanth"), NoRecordSeconds) << time;
    // The unreadable line still counts as this name's line, so nothing is added and the index is
    // 1.
    EXPECT_EQ(book.RecordIndex, 1u) << time;
    EXPECT_EQ(book.Lines.Count(), 3u) << time;
    book.UpdateRecord(Dir, "Perolanth", 754, "2026/12/17");
    // The update rewrites the unreadable line in the full format with time and date.
    EXPECT_EQ(book.Lines.Line(1), Line("Perolanth", 754, "2026/12/17")) << time;
  }
}

TEST_F(RecordBookFileTest, UpdateRewritesTheLineAndSavesTheWholeBookInCp932) {
  // The file mixes CRLF and LF line endings; the saved book uses CRLF throughout.
  WriteBook(Line("Apple", 100) + "\r\n" + Line("zeta", 400) + "\n");
  TRecordBook book;
  book.LoadRecords(Dir);
  book.FindRecord("問題");
  // Both lookups insert placeholders, so memory holds Apple, Perolanth, zeta, then the added name,
  // and Perolanth sits at index 1.
  book.FindRecord("Perolanth");
  EXPECT_EQ(book.RecordIndex, 1u);
  book.UpdateRecord(Dir, "Perolanth", 754, "2026/12/17");
  EXPECT_EQ(book.RecordIndex, 1u);
  // The book is the file read again with the new line: a line another lookup added
  // in memory, holding no time, is not written.
  const std::string expected = std::string("Apple                      100\r\n") +
                               "Perolanth                  754          2026/12/17\r\n" +
                               "zeta                       400\r\n";
  EXPECT_EQ(ReadBook(), expected);
  // After the save, memory holds the three saved lines, so this lookup adds the name at index 3,
  // after zeta.
  book.FindRecord("問題");
  book.UpdateRecord(Dir, "問題", 61, "2026/12/18");
  EXPECT_EQ(book.Lines.Line(3), "\x96\xE2\x91\xE8" + std::string(16, ' ') + "        61          2026/12/18");
  EXPECT_EQ(ReadBook(), book.Lines.ToText());
}

TEST_F(RecordBookFileTest, ADateIsCutToItsColumn) {
  TRecordBook book;
  book.FindRecord("Perolanth");
  book.UpdateRecord(Dir, "Perolanth", 5, "2026年12月17日(水曜日)");
  // 19 bytes fit; the next double-byte character would end at byte 21.
  EXPECT_EQ(book.Lines.Line(0),
            Line("Perolanth", 5) + " 2026\x94\x4E" "12\x8C\x8E" "17\x93\xFA(\x90\x85\x97\x6A");
  // The cut date still leaves the time readable.
  EXPECT_EQ(book.FindRecord("Perolanth"), 5);
}

TEST_F(RecordBookFileTest, LoadCreatesTheFileFromTheLinesInMemory) {
  TRecordBook book;
  book.FindRecord("Perolanth");
  book.LoadRecords(Dir);
  EXPECT_EQ(book.FileName, "RecPerolanth.txt");
  // With no file in the folder, loading writes the lines in memory, placeholder included, and
  // records the file name.
  EXPECT_EQ(ReadBook(), Line("Perolanth", 3600000) + "\r\n");
}

TEST_F(RecordBookFileTest, LoadReplacesTheLinesInMemory) {
  WriteBook(Line("Apple", 100) + "\r\n" + Line("zeta", 400, "2026/01/02") + "\r\n");
  TRecordBook book;
  book.FindRecord("Perolanth");
  book.LoadRecords(Dir);
  // The placeholder added before the load is dropped, because the file's lines replace memory.
  EXPECT_EQ(book.Lines.Lines, (std::vector<std::string>{Line("Apple", 100), Line("zeta", 400, "2026/01/02")}));
  EXPECT_EQ(book.FindRecord("zeta"), 400);
}

TEST_F(RecordBookFileTest, ANewBestBeforeAnyLoadKeepsTheFolderBook) {
  TRecordBook book;
  book.FindRecord("PerolanthG");
  // Without any LoadRecords, the update still creates the folder's book holding just the new line.
  book.UpdateRecord(Dir, "PerolanthG", 90, "2026/12/17");
  EXPECT_EQ(ReadBook(), Line("PerolanthG", 90, "2026/12/17") + "\r\n");

  WriteBook(Line("Apple", 100) + "\r\n");
  TRecordBook fresh;
  fresh.FindRecord("Perolanth");
  fresh.UpdateRecord(Dir, "Perolanth", 80, "2026/12/17");
  // A book that already exists keeps its lines, and the new one is added in sorted place.
  EXPECT_EQ(ReadBook(), Line("Apple", 100) + "\r\n" + Line("Perolanth", 80, "2026/12/17") + "\r\n");
}

TEST_F(RecordBookFileTest, ANewBestInAnotherFolderGoesIntoThatFolderBook) {
  const std::filesystem::path other = Dir / "other";
  std::filesystem::create_directory(other);
  WriteFileSafely(other / "RecPerolanth.txt", Line("Perolanth", 100, "2025/05/05") + "\r\n");
  WriteBook(Line("Apple", 100) + "\r\n");
  TRecordBook book;
  book.LoadRecords(Dir);
  book.FindRecord("zeta");
  EXPECT_EQ(book.FindRecord("Perolanth"), NoRecordSeconds);
  // The time beats this folder's book, not the other folder's record.
  book.UpdateRecord(other, "Perolanth", 200, "2026/12/17");
  book.UpdateRecord(other, "zeta", 300, "2026/12/17");
  // The other folder's 100 beats 200, so its Perolanth line is unchanged, while zeta, absent
  // there, is added.
  EXPECT_EQ(ReadWholeFile(other / "RecPerolanth.txt"), Line("Perolanth", 100, "2025/05/05") + "\r\n" +
                                                           Line("zeta", 300, "2026/12/17") + "\r\n");
  // The book of the loaded folder is left untouched.
  EXPECT_EQ(ReadBook(), Line("Apple", 100) + "\r\n");
}

TEST_F(RecordBookFileTest, AStaleIndexNeverRewritesAnotherProblemsLine) {
  TRecordBook book;
  book.FindRecord("b");
  // Index 0 in a book that was empty before the load now points at "a".
  EXPECT_EQ(book.RecordIndex, 0u);
  WriteBook(Line("a", 100) + "\r\n" + Line("c", 300) + "\r\n");
  book.LoadRecords(Dir);  // an Open whose problem then failed to read
  book.UpdateRecord(Dir, "b", 50, "2026/12/17");
  // The update finds "b" by name and inserts it between "a" and "c" instead of writing over index
  // 0.
  EXPECT_EQ(book.Lines.Lines,
            (std::vector<std::string>{Line("a", 100), Line("b", 50, "2026/12/17"), Line("c", 300)}));
}

TEST_F(RecordBookFileTest, AFailedSaveKeepsTheNewLineInMemoryAndNamesTheFile) {
  const std::filesystem::path missing = Dir / "missing";
  TRecordBook book;
  book.FindRecord("Perolanth");
  try {
    book.UpdateRecord(missing, "Perolanth", 50, "2026/12/17");
    FAIL() << "saving into a missing folder succeeded";
  } catch (const TUserError& error) {
    EXPECT_NE(std::string(error.what()).find("RecPerolanth.txt"), std::string::npos);
  }
  // The new line stays in memory although the save threw.
  EXPECT_EQ(book.Lines.Lines, (std::vector<std::string>{Line("Perolanth", 50, "2026/12/17")}));
  EXPECT_THROW(book.LoadRecords(missing), TUserError);
}

TEST_F(RecordBookFileTest, AnUnreadableBookIsRefusedAndNotOverwritten) {
  // A folder at the book's path makes the book impossible to read as a file.
  std::filesystem::create_directory(BookFile());
  TRecordBook book;
  book.FindRecord("Perolanth");
  EXPECT_THROW(book.UpdateRecord(Dir, "Perolanth", 50, "2026/12/17"), TUserError);
  // The refused update leaves that folder in place.
  EXPECT_TRUE(std::filesystem::is_directory(BookFile()));
}

}  // namespace
