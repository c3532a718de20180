#pragma once
// The main window playing real games: a clock the test moves by hand, problem
// files copied into a folder of their own (the record book and the answer file
// land there), and clicks at the pixel of a cell's centre.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <memory>
#include <string>

#include "FormMainFixture.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"

class PlayingTest : public FormMainTest {
 public:
  // Copies a fixture into the test's folder under the given name; returns its path.
  QString CopyFixture(const char* fixture, const QString& name) {
    const QString target = Folder.filePath(name);
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(QStringLiteral(PEROLANTH_FIXTURES "/") + fixture, target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
  }
  QString PathIn(const QString& name) { return Folder.filePath(name); }
  static std::string ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
  }
  static std::string FixtureBytes(const char* fixture) {
    return ReadBytes(QStringLiteral(PEROLANTH_FIXTURES "/") + fixture);
  }

  void ChooseMenu(int item) { QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(item), Qt::LeftButton); }
  void Press(QPushButton* button) {
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Opens a file on the puzzle panel through the scripted dialog.
  void OpenForSolving(const QString& file) {
    ChooseMenu(1);
    Dialogs->ChosenFiles.push_back(file);
    Press(Find<QPushButton>("ButtonOpenAll"));
  }

  // The left or right button pressed and released at the pixel of a cell's centre.
  void ClickAt(int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Image(), button, {}, CellCentre(row, col));
  }
  // The fill of a cell, read near its upper left corner, clear of lines and symbols.
  TColor CellColour(int row, int col) {
    const TBoard& board = Board();
    const TWorldPoint nearCorner = WorldOfLattice(2 * row - 1.75, 2 * col - 1.75, board.RowCount, board.ColCount);
    const QPoint p = Image()->WorldToScreen(nearCorner.X, nearCorner.Y);
    return PixelColour(Image()->Picture(), p);
  }
  QString TimeShown() { return Find<TPanel>("PanelTime")->text(); }
  std::string LastMessage() {
    return Dialogs->Messages.empty() ? std::string() : Dialogs->Messages.back().toStdString();
  }

  QTemporaryDir Folder;
};

// The small problem of playing-small.txt, 4 x 4:
//   Ｓ A A C      Ｓ (1,1), ○ (2,3) and Ｇ (4,1) are rooms of one cell each;
//   E E ○ C      its solution paints A and B road, C, D and E bush.
//   B B B C
//   Ｇ D D C
