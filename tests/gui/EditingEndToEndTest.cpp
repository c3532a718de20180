// A whole problem drawn with the pointer on a new small board, saved through the
// window's Save command and compared with the file it must give, byte for byte,
// then solved in the same window.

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

TEST_F(EditingEndToEndTest, ProblemDrawnWithThePointerIsSavedAndThenSolvedInTheSameWindow) {
  DrawRooms();
  PlaceSymbols();
  EXPECT_TRUE(Game().Modified());

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString saved = folder.filePath(QStringLiteral("Perolanth.txt"));
  Dialogs->ChosenFiles.push_back(saved);
  ASSERT_TRUE(Find<QPushButton>("ButtonSave")->isEnabled());
  QTest::mouseClick(Find<QPushButton>("ButtonSave"), Qt::LeftButton);
  ASSERT_EQ(Dialogs->FileDialogs.size(), 1u);
  EXPECT_EQ(Dialogs->FileDialogs[0].Kind, TFileDialog::Save);
  EXPECT_TRUE(Dialogs->Messages.empty());
  EXPECT_FALSE(Game().Modified());
  const std::string problem = FileBytes(saved.toStdString());
  EXPECT_EQ(problem, FileBytes(PEROLANTH_FIXTURES "/editing-drawn-problem.txt"));

  // Solved: the free corridors and joints road, the strips between them bush.
  QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(1), Qt::LeftButton);  // "パズルを解く"
  QTest::mouseClick(Find<QPushButton>("ButtonStart"), Qt::LeftButton);
  ASSERT_EQ(Board().Mode, ModeSolving);
  const struct {
    int row;
    int col;
    Qt::MouseButton button;
  } moves[] = {
      {3, 4, Qt::LeftButton},   {7, 8, Qt::LeftButton},   {2, 10, Qt::LeftButton},  {4, 1, Qt::LeftButton},
      {6, 10, Qt::LeftButton},  {8, 1, Qt::LeftButton},   {2, 1, Qt::RightButton},  {4, 2, Qt::RightButton},
      {6, 5, Qt::RightButton},  {8, 10, Qt::RightButton}, {10, 1, Qt::RightButton}, {10, 9, Qt::RightButton},
  };
  std::string moveLines;
  for (const auto& move : moves) {
    ASSERT_TRUE(Dialogs->Messages.empty()) << "no verdict before the last room is painted";
    Click(CellCentre(move.row, move.col), move.button);
    moveLines += QString::asprintf("%4d%4d%4d\r\n", move.row, move.col, move.button == Qt::LeftButton ? 0 : 1)
                     .toStdString();
  }
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0], QStringLiteral("　　お　め　で　と　う　　"));
  EXPECT_EQ(Board().Mode, ModeIdle);
  EXPECT_EQ(Game().Moves().Count, 12);
  const std::string gameLine = QString::asprintf("%4d  %d\r\n", 12, Game().Times().ElapsedSeconds).toStdString();
  EXPECT_EQ(FileBytes(folder.filePath(QStringLiteral("Perolanth_Kotae.txt")).toStdString()),
            problem + gameLine + moveLines);
}

}  // namespace
