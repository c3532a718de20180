// The real boxes: a verdict is a plain box with one OK button, a question a warning
// with Yes and Cancel, and closing the question counts as Cancel.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "window/Dialogs.h"

namespace {

struct TBoxSeen {
  bool Shown = false;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
  QString Text;
};

// Runs open, which shows a modal box; the box is answered with the button, or
// closed when the button is NoButton. Tells what the box looked like.
TBoxSeen AnswerBox(QMessageBox::StandardButton answer, const std::function<void()>& open) {
  TBoxSeen seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {true, box->icon(), box->standardButtons(), box->text()};
    if (QAbstractButton* button = box->button(answer))
      button->click();
    else
      box->reject();
  });
  poll.start(10);
  open();
  return seen;
}

}  // namespace

TEST(MessageBoxes, AVerdictIsAPlainBoxWithOneOkButton) {
  TQtDialogs dialogs(nullptr);
  const TBoxSeen seen = AnswerBox(QMessageBox::Ok, [&] { dialogs.ShowMessage(QStringLiteral("解けました")); });
  ASSERT_TRUE(seen.Shown);
  EXPECT_EQ(seen.Icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(seen.Text, QStringLiteral("解けました"));
}

TEST(MessageBoxes, AQuestionIsAWarningThatOnlyYesLetsPass) {
  struct TCase {
    QMessageBox::StandardButton Answer;
    bool GoesOn;
  };
  for (const TCase c : {TCase{QMessageBox::Yes, true}, TCase{QMessageBox::Cancel, false},
                        TCase{QMessageBox::NoButton, false}}) {
    SCOPED_TRACE(c.Answer);
    TQtDialogs dialogs(nullptr);
    bool goesOn = !c.GoesOn;
    const TBoxSeen seen =
        AnswerBox(c.Answer, [&] { goesOn = dialogs.ConfirmWarning(QStringLiteral("最初からやり直しますか ? ")); });
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Icon, QMessageBox::Warning);
    EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(goesOn, c.GoesOn);
  }
}

// A file name still as offered follows the type the user picks in the dialog; one the
// user typed stays as typed.
TEST(MessageBoxes, AnOfferedFileNameFollowsTheChosenType) {
  QTemporaryDir folder;
  struct TCase {
    const char* Typed;  // nullptr: the offered name is left alone
    const char* Chosen;
  };
  for (const TCase c : {TCase{nullptr, "Bild_解答.png"}, TCase{"Meins.png", "Meins.png"}}) {
    SCOPED_TRACE(c.Chosen);
    TQtDialogs dialogs(nullptr);
    TFileDialog dialog;
    dialog.Kind = TFileDialog::Save;
    dialog.InitialFolder = folder.path();
    dialog.Filter = QStringLiteral("問題の画像 PNG (*.png);;解答つきの画像 PNG (*.png)");
    dialog.NameForFilter = [](int filter) {
      return filter == 1 ? QStringLiteral("Bild.png") : QStringLiteral("Bild_解答.png");
    };
    dialog.FileName = dialog.NameForFilter(1);
    QString shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* types = box->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_TRUE(name && types);
      if (c.Typed) {
        name->clear();
        QTest::keyClicks(name, QString::fromUtf8(c.Typed));
      }
      QTest::keyClick(types, Qt::Key_Down);
      shown = name->text();
      static_cast<QDialog*>(box)->accept();
    });
    ASSERT_TRUE(dialogs.ExecuteFileDialog(dialog));
    EXPECT_EQ(shown, QString::fromUtf8(c.Chosen));
    EXPECT_EQ(QFileInfo(dialog.FileName).fileName(), QString::fromUtf8(c.Chosen));
    EXPECT_EQ(dialog.FilterIndex, 2);
  }
}
