// Files given from outside the dialogs: named on the command line or dropped on the
// window. A saved game opens for solving, a problem for editing, a refused file is
// reported and changes nothing, and unsaved work is asked about first.

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "PlayingFixture.h"

class GivenFilesTest : public PlayingTest {
 protected:
  void WriteFile(const QString& name, const std::string& bytes) {
    QFile file(PathIn(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  // Drags files over the window and, when it takes them, drops them there.
  bool Drop(const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint place = Form->rect().center();
    QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(Form.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(place), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(Form.get(), &drop);
    return true;
  }
  bool PanelShown(const char* name) { return Find<TPanel>(name)->isVisible(); }
};

TEST_F(GivenFilesTest, ASavedGameOpensForSolvingAProblemForEditing) {
  const std::string problem = FixtureBytes("playing-small.txt");
  WriteFile(QStringLiteral("Kobito.txt"), problem);
  WriteFile(QStringLiteral("Kobito_.txt"), problem + "   1  75\r\n   3   1   0\r\n");
  // No lines after the drawing: a problem, whatever the name says.
  WriteFile(QStringLiteral("Spiel_.txt"), problem);
  struct Case {
    const char* What;
    QString File;
    bool Dropped;
    bool Solving;
    uint16_t Mask;
    QString Time;
  };
  const Case cases[] = {
      {"a problem on the command line", QStringLiteral("Kobito.txt"), false, false, MaskEditing, "   0分 0秒"},
      {"a saved game on the command line", QStringLiteral("Kobito_.txt"), false, true, MaskSavedGame, "   1分15秒"},
      {"a problem named like a saved game", QStringLiteral("Spiel_.txt"), false, false, MaskEditing, "   0分 0秒"},
      {"a problem dropped", QStringLiteral("Kobito.txt"), true, false, MaskEditing, "   0分 0秒"},
      {"a saved game dropped", QStringLiteral("Kobito_.txt"), true, true, MaskSavedGame, "   1分15秒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    MakeForm(std::make_unique<TScriptedDialogs>());
    if (c.Dropped)
      ASSERT_TRUE(Drop({QUrl::fromLocalFile(PathIn(c.File))}));
    else
      Form->OpenGivenFile(QFile::encodeName(PathIn(c.File)).toStdString());
    EXPECT_TRUE(Dialogs->Messages.empty());
    EXPECT_TRUE(Dialogs->Warnings.empty());
    EXPECT_EQ(Board().RowCount, 4);
    EXPECT_EQ(Game().Problem().Name, c.File.startsWith(u'S') ? "Spiel" : "Kobito");
    EXPECT_EQ(PanelShown("PanelPuzzle"), c.Solving);
    EXPECT_EQ(PanelShown("PanelProblem"), !c.Solving);
    EXPECT_EQ(Find<TRadioGroup>("RadioGroupMenu")->ItemIndex(), c.Solving ? 1 : 0);
    EXPECT_EQ(Board().Mode, c.Solving ? ModeIdle : ModeEditing);
    EXPECT_EQ(EnabledMask(), c.Mask);
    EXPECT_EQ(TimeShown(), c.Time);
    EXPECT_EQ(CellColour(3, 1), c.Solving ? clRoadYellow : clWhite);  // the saved move
  }
  // Continue plays the opened game on.
  Press(Find<QPushButton>("ButtonContinue"));
  ClickAt(1, 2);
  EXPECT_EQ(Game().Moves().Count, 2);
}

TEST_F(GivenFilesTest, ARefusedFileIsReportedAndTheSampleStays) {
  const std::string problem = FixtureBytes("playing-small.txt");
  WriteFile(QStringLiteral("Kaputt.txt"), FixtureBytes("playing-malformed.txt"));
  WriteFile(QStringLiteral("Ausser_.txt"), problem + "   1  10\r\n   x   1   0\r\n");
  struct Case {
    const char* What;
    QString File;
    bool Dropped;
  };
  const Case cases[] = {
      {"a malformed drawing on the command line", QStringLiteral("Kaputt.txt"), false},
      {"a malformed saved game dropped", QStringLiteral("Ausser_.txt"), true},
      {"a missing file on the command line", QStringLiteral("Fehlt.txt"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    MakeForm(std::make_unique<TScriptedDialogs>());
    const QImage sample = Picture().copy();
    if (c.Dropped)
      ASSERT_TRUE(Drop({QUrl::fromLocalFile(PathIn(c.File))}));
    else
      Form->OpenGivenFile(QFile::encodeName(PathIn(c.File)).toStdString());
    ASSERT_EQ(Dialogs->Messages.size(), 1u);
    EXPECT_TRUE(Dialogs->Messages[0].contains(c.File)) << Dialogs->Messages[0].toStdString();
    EXPECT_EQ(Board().RowCount, 17);
    EXPECT_TRUE(Picture() == sample);
    EXPECT_FALSE(PanelShown("PanelPuzzle"));
    EXPECT_FALSE(PanelShown("PanelProblem"));
    EXPECT_EQ(EnabledMask(), MaskProblemShown);
  }
}

TEST_F(GivenFilesTest, ADropAsksBeforeDroppingUnsavedWork) {
  WriteFile(QStringLiteral("Kobito.txt"), FixtureBytes("playing-small.txt"));
  ChooseMenu(0);
  TGameTestAccess::SetModified(Game(), true);
  ASSERT_TRUE(Drop({QUrl::fromLocalFile(PathIn(QStringLiteral("Kobito.txt")))}));  // Cancel
  ASSERT_EQ(Dialogs->Warnings.size(), 1u);
  EXPECT_EQ(Dialogs->Warnings[0], QStringLiteral("保存してませんが，新しい問題を開きますか ? "));
  EXPECT_EQ(Board().RowCount, 17);
  EXPECT_TRUE(Game().Modified());

  Dialogs->Answers.push_back(true);
  ASSERT_TRUE(Drop({QUrl::fromLocalFile(PathIn(QStringLiteral("Kobito.txt")))}));
  EXPECT_EQ(Dialogs->Warnings.size(), 2u);
  EXPECT_EQ(Board().RowCount, 4);
  EXPECT_FALSE(Game().Modified());
}

TEST_F(GivenFilesTest, OnlyOneTextFileIsTakenAndNotWhileTheClockRuns) {
  WriteFile(QStringLiteral("Kobito.txt"), FixtureBytes("playing-small.txt"));
  const QUrl problem = QUrl::fromLocalFile(PathIn(QStringLiteral("Kobito.txt")));
  EXPECT_FALSE(Drop({QUrl::fromLocalFile(PathIn(QStringLiteral("Bild.png")))}));
  EXPECT_FALSE(Drop({problem, problem}));
  EXPECT_FALSE(Drop({QUrl(QStringLiteral("https://example.org/Kobito.txt"))}));
  EXPECT_EQ(Board().RowCount, 17);

  OpenForSolving(PathIn(QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  EXPECT_FALSE(Drop({problem}));
  EXPECT_EQ(Board().Mode, ModeSolving);
}
