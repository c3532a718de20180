#pragma once
// The main window on the offscreen platform, shown and laid out, with its boxes
// and file dialogs answered from a script.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "display/MyImage.h"
#include "window/Dialogs.h"
#include "window/FormMain.h"

// Answers questions and file dialogs in order and records what was shown. With
// no answer left, a question is answered Cancel and a file dialog is cancelled.
class TScriptedDialogs : public TDialogs {
 public:
  void ShowMessage(const QString& text) override { Messages.push_back(text); }
  bool ConfirmWarning(const QString& text) override {
    Warnings.push_back(text);
    if (Answers.empty()) return false;
    const bool yes = Answers.front();
    Answers.pop_front();
    return yes;
  }
  bool ExecuteFileDialog(TFileDialog& dialog) override {
    FileDialogs.push_back(dialog);
    if (ChosenFiles.empty()) return false;
    const std::optional<QString> chosen = ChosenFiles.front();
    ChosenFiles.pop_front();
    if (!chosen) return false;
    dialog.FileName = *chosen;
    return true;
  }

  std::vector<QString> Messages;
  std::vector<QString> Warnings;
  std::vector<TFileDialog> FileDialogs;  // as each was shown
  std::deque<bool> Answers;              // true: Yes
  std::deque<std::optional<QString>> ChosenFiles;  // nullopt: the user cancels
};

class FormMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dialogs = std::make_unique<TScriptedDialogs>();
    Dialogs = dialogs.get();
    Form = std::make_unique<TFormMain>(std::move(dialogs));
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    ASSERT_NE(Form->Image, nullptr);
  }

  TGame& Game() { return *Form->Game; }
  TBoard& Board() { return Form->Game->Board; }
  const QImage& Picture() { return Form->Image->Picture(); }
  // The pixel of the board picture as $00BBGGRR.
  TColor PixelAt(QPoint p) {
    const QRgb rgb = Picture().pixel(p);
    return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
  }
  QPoint ScreenOf(double x, double y) { return Form->Image->WorldToScreen(x, y); }
  uint16_t EnabledMask() {
    uint16_t mask = 0;
    for (std::size_t i = 0; i < Form->CommandButtons.size(); ++i)
      if (Form->CommandButtons[i]->isEnabled()) mask |= static_cast<uint16_t>(1u << i);
    return mask;
  }

  std::unique_ptr<TFormMain> Form;
  TScriptedDialogs* Dialogs = nullptr;
};
