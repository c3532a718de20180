// The window against names it cannot read, given in the open dialog or on its command
// line: one message names the file and says why in Japanese, and the board, its
// picture, the caption and the panels stay as they were. A name that is not UTF-8
// opens by every route and is shown as it reads.

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "HostileFiles.h"
#include "PlayingFixture.h"
#include "files/FileNames.h"
#include "window/FileNameBytes.h"

namespace fs = std::filesystem;

namespace {

enum class TWindowRoute { Dialog, CommandLine, Drop };

fs::path FolderBytes(const QTemporaryDir& folder) { return QFile::encodeName(folder.path()).toStdString(); }

class WindowFilesTest : public PlayingTest {
 protected:
  // Qt cannot name the files whose names are not UTF-8, so it could not remove them.
  void TearDown() override {
    UnlockAll(FolderBytes(Folder));
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderBytes(Folder))) fs::remove_all(entry.path());
    PlayingTest::TearDown();
  }
  // The puzzle panel, whose Open the dialog route uses.
  void Prepare(TWindowRoute route) {
    if (route == TWindowRoute::Dialog) ChooseMenu(1);
  }
  void Give(TWindowRoute route, const fs::path& file) {
    const QByteArray bytes = QByteArray::fromStdString(file.native());
    switch (route) {
      case TWindowRoute::Dialog:
        // What Qt's dialog hands back: the name decoded, lossily where it is not UTF-8.
        Dialogs->ChosenFiles.push_back(QFile::decodeName(bytes));
        Press(Find<QPushButton>("ButtonOpenAll"));
        break;
      case TWindowRoute::CommandLine: Form->OpenGivenFile(file); break;
      case TWindowRoute::Drop: {
        // As a file manager sends it: the name's bytes percent-encoded.
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), "file://" + bytes.toPercentEncoding("/") + "\r\n");
        const QPoint place = Form->rect().center();
        QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(Form.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(place), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(Form.get(), &drop);
        break;
      }
    }
  }
};

struct THostileWindowRow {
  std::size_t Name;
  TWindowRoute Route;
};

class HostileWindowNamesTest : public WindowFilesTest, public testing::WithParamInterface<THostileWindowRow> {};

TEST_P(HostileWindowNamesTest, IsReportedAndChangesNothing) {
  const THostileName& hostile = HostileNames()[GetParam().Name];
  if (hostile.NeedsPermissions && !PermissionsStopUs()) GTEST_SKIP() << RootSkipReason();
  const fs::path name = hostile.Make(FolderBytes(Folder));
  Prepare(GetParam().Route);
  const QImage sample = Picture().copy();
  const QString caption = Form->windowTitle();
  const uint16_t mask = EnabledMask();

  Give(GetParam().Route, name);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  const std::string message = Dialogs->Messages[0].toStdString();
  EXPECT_NE(message.find(ShownFileName(name)), std::string::npos) << message;
  EXPECT_NE(message.find(hostile.ReadReason), std::string::npos) << message;
  EXPECT_EQ(Board().RowCount, 17);
  EXPECT_TRUE(Picture() == sample);
  EXPECT_EQ(Form->windowTitle(), caption);
  EXPECT_EQ(EnabledMask(), mask);
  EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
}

std::vector<THostileWindowRow> AllWindowRows() {
  std::vector<THostileWindowRow> rows;
  for (std::size_t k = 0; k < HostileNames().size(); ++k) {
    rows.push_back({k, TWindowRoute::Dialog});
    rows.push_back({k, TWindowRoute::CommandLine});
  }
  return rows;
}

std::string WindowRowText(const THostileWindowRow& row) {
  return HostileNames()[row.Name].Kind + (row.Route == TWindowRoute::Dialog ? "Dialog" : "CommandLine");
}

std::string WindowRowName(const testing::TestParamInfo<THostileWindowRow>& info) { return WindowRowText(info.param); }

void PrintTo(const THostileWindowRow& row, std::ostream* out) { *out << WindowRowText(row); }

INSTANTIATE_TEST_SUITE_P(EveryNameAndRoute, HostileWindowNamesTest, testing::ValuesIn(AllWindowRows()), WindowRowName);

// "Perolanth問題" as an older Japanese system writes it, in CP932.
constexpr const char* Cp932Name = "Perolanth\x96\xe2\x91\xe8";

TEST_F(WindowFilesTest, ANameThatIsNotUtf8OpensByEveryRouteAndReadsInTheCaption) {
  const fs::path file = FolderBytes(Folder) / (std::string(Cp932Name) + "_.txt");
  WriteFileSafely(file, FixtureBytes("playing-small.txt") + "   1  75\r\n   3   1   0\r\n");
  for (const TWindowRoute route : {TWindowRoute::Dialog, TWindowRoute::CommandLine, TWindowRoute::Drop}) {
    SCOPED_TRACE(static_cast<int>(route));
    MakeForm(std::make_unique<TScriptedDialogs>());
    Prepare(route);
    Give(route, file);
    EXPECT_TRUE(Dialogs->Messages.empty()) << LastMessage();
    EXPECT_EQ(Board().RowCount, 4);
    EXPECT_EQ(Game().Problem().Name, "Perolanth問題");
    EXPECT_TRUE(Form->windowTitle().contains(QStringLiteral("Perolanth問題"))) << Form->windowTitle().toStdString();
    EXPECT_EQ(CellColour(3, 1), clRoadYellow);  // the saved move
    EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
  }
}

TEST_F(WindowFilesTest, ARefusedFileWhoseNameIsNotUtf8IsNamedAsItReads) {
  const fs::path file = FolderBytes(Folder) / (std::string(Cp932Name) + ".txt");
  WriteFileSafely(file, FixtureBytes("playing-malformed.txt"));
  for (const TWindowRoute route : {TWindowRoute::Dialog, TWindowRoute::CommandLine}) {
    SCOPED_TRACE(static_cast<int>(route));
    MakeForm(std::make_unique<TScriptedDialogs>());
    Prepare(route);
    Give(route, file);
    ASSERT_EQ(Dialogs->Messages.size(), 1u);
    EXPECT_TRUE(Dialogs->Messages[0].startsWith(QString::fromStdString((FolderBytes(Folder) / "Perolanth問題.txt").string())))
        << LastMessage();
    EXPECT_EQ(Board().RowCount, 17);
  }
}

// A dialog hands back names that Qt decoded, lossily where they are not UTF-8; the
// bytes are found again in the folders, also for a folder on the way and for a new
// file to be saved there. Two entries that read alike cannot be told apart.
TEST(FileOfDialogNameTest, FindsTheBytesQtCouldNotDecode) {
  const QTemporaryDir temporary;
  const fs::path folder = FolderBytes(temporary);
  const fs::path cp932Folder = folder / "\x96\xe2";  // 問
  fs::create_directory(cp932Folder);
  for (const fs::path& file : {cp932Folder / "\x91\xe8.txt", folder / "x\x96.txt", folder / "x\x97.txt"}) {
    WriteFileSafely(file, "");
  }
  struct TRow {
    fs::path Meant;
    fs::path Found;
  };
  const TRow rows[] = {
      {cp932Folder / "\x91\xe8.txt", cp932Folder / "\x91\xe8.txt"},
      {cp932Folder / "new.txt", cp932Folder / "new.txt"},
      {folder / "問題.txt", folder / "問題.txt"},
      {folder / "x\x96.txt", QFile::encodeName(QFile::decodeName(QByteArray::fromStdString((folder / "x\x96.txt").native())))
                                 .toStdString()},
  };
  for (const TRow& row : rows) {
    EXPECT_EQ(FileOfDialogName(QFile::decodeName(QByteArray::fromStdString(row.Meant.native()))), row.Found)
        << row.Meant;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

}  // namespace
