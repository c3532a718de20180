// A whole problem drawn with the pointer on a new small board, written out and
// compared with the file it must give, byte for byte.

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>

#include "EditingFixture.h"

namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EditingEndToEndTest : public EditingTest {
 protected:
  // Rows of corridors joined alternately at the right and the left end, with a
  // dead end below the last row: every inner horizontal line is a wall, and short
  // vertical walls cut off the joining cells.
  void DrawRooms() {
    for (int i = 2; i <= 18; i += 2) {
      // Along the line, past its end and back, a little off the line as a hand would.
      DragAlong({SitePixel(i, 1), SitePixel(i + 0.3, 6), SitePixel(i - 0.4, 13), SitePixel(i, 23),
                 SitePixel(i + 0.2, 19)});
    }
    for (const auto& [i, j] : {TSite{3, 18}, TSite{7, 2}, TSite{11, 18}, TSite{15, 2}, TSite{19, 8}, TSite{19, 10}}) {
      Click(SitePixel(i, j));
    }
    // A slip corrected: a line drawn by mistake and clicked away again.
    Click(SitePixel(13, 6));
    Click(SitePixel(13, 6));
  }

  void PlaceSymbols() {
    PlaceMark(1, 1, 1);   // Ｓ
    PlaceMark(9, 10, 2);  // Ｇ
    PlaceMark(5, 5, 3);   // ○
    PlaceMark(10, 5, 4);  // △
    PlaceMark(6, 3, 3);   // a ○ put in by mistake
    PlaceMark(6, 3, 0);   // and taken out with the blank item
  }
};

TEST_F(EditingEndToEndTest, ProblemDrawnWithThePointerIsWrittenAsExpected) {
  DrawRooms();
  PlaceSymbols();
  EXPECT_TRUE(Game().Modified);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string written = folder.filePath("Perolanth.txt").toStdString();
  Game().WriteProblem(written, false);
  EXPECT_FALSE(Game().Modified);
  EXPECT_EQ(FileBytes(written), FileBytes(PEROLANTH_FIXTURES "/editing-drawn-problem.txt"));
}

}  // namespace
