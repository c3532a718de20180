/*
 * Qt's side of the dialog interface: plain and warning boxes, a number prompt, a file dialog
 * filled from a TFileDialog and written back into it, and answer boxes that move clear of screen
 * rectangles through PlaceClearOf once Qt has sized them.
 */
#include "window/Dialogs.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "window/BoxPlacement.h"

namespace {

// A message box that moves, as it is shown, clear of what its answer points at.
class TPlacedMessageBox : public QMessageBox {
 public:
  // The box starts with no buttons; the callers add them before running it.
  TPlacedMessageBox(const QString& text, QWidget* owner, QList<QRect> keepClear)
      : QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::NoButton, owner),
        KeepClear(std::move(keepClear)) {}

 protected:
  // The box has its size and its usual place here, before it reaches the screen.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    // With nothing to keep clear the box stays where Qt put it; otherwise its whole frame, title
    // bar included, is fitted into the screen's available area.
    if (KeepClear.isEmpty()) return;
    const QRect frame = frameGeometry();
    move(PlaceClearOf(frame.size(), screen()->availableGeometry(), KeepClear, frame.topLeft()));
  }

 private:
  QList<QRect> KeepClear;
};

}  // namespace

QString ConvertFilter(const QString& barSeparated) {
  const QStringList parts = barSeparated.split(u'|');
  QStringList filters;
  // Parts are read in pairs, and a trailing description without a pattern is dropped:
  // "Text|*.txt|All|*.*" gives "Text (*.txt);;All (*)".
  for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
    const QString pattern = parts[k + 1] == u"*.*" ? QStringLiteral("*") : parts[k + 1];
    filters << QStringLiteral("%1 (%2)").arg(parts[k], pattern);
  }
  return filters.join(u";;");
}

void TQtDialogs::ShowMessage(const QString& text) {
  // A plain box, without an icon: only the questions carry one.
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, Owner);
  box.exec();
}

bool TQtDialogs::ConfirmWarning(const QString& text) {
  const auto answer = QMessageBox::warning(Owner, QCoreApplication::translate("TDialogs", "警告"), text,
                                           QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
  return answer == QMessageBox::Yes;
}

bool TQtDialogs::ExecuteFileDialog(TFileDialog& dialog) {
  QFileDialog box(Owner);
  const bool opening = dialog.Kind == TFileDialog::Open;
  box.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  box.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  box.setOption(QFileDialog::DontConfirmOverwrite, !dialog.PromptOverwrite);
  box.setDefaultSuffix(dialog.DefaultExtension);
  box.setDirectory(dialog.InitialFolder);
  const QStringList filters = dialog.Filter.split(QStringLiteral(";;"));
  box.setNameFilters(filters);
  // An index outside the filter list leaves Qt's default filter selected.
  if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
    box.selectNameFilter(filters[dialog.FilterIndex - 1]);
  box.selectFile(dialog.FileName);
  if (dialog.NameForFilter) {
    // On a filter change the offered name is replaced by the new filter's name only while the file
    // name in the box still matches the offered one, so a name the user typed is kept.
    QObject::connect(&box, &QFileDialog::filterSelected, &box, [&box, &dialog, &filters](const QString& filter) {
      // An unknown filter gives -1 from indexOf, so chosen is 0 and nothing changes.
      const int chosen = static_cast<int>(filters.indexOf(filter)) + 1;
      const QString typed = box.selectedFiles().value(0);
      if (chosen == 0 || QFileInfo(typed).fileName() != QFileInfo(dialog.FileName).fileName()) return;
      dialog.FileName = dialog.NameForFilter(chosen);
      box.selectFile(dialog.FileName);
    });
  }
  // A cancelled dialog returns false without writing back the selected file or filter.
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  dialog.FileName = box.selectedFiles().constFirst();
  const qsizetype chosenFilter = filters.indexOf(box.selectedNameFilter());
  // A selected filter not found in the list keeps the earlier FilterIndex.
  if (chosenFilter >= 0) dialog.FilterIndex = static_cast<int>(chosenFilter) + 1;
  return true;
}

void TQtDialogs::ShowAnswer(const QString& text, const QList<QRect>& keepClear) {
  TPlacedMessageBox box(text, Owner, keepClear);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

std::optional<int> TQtDialogs::Choose(const QString& text, const QStringList& choices, const QList<QRect>& keepClear) {
  TPlacedMessageBox box(text, Owner, keepClear);
  std::vector<QAbstractButton*> buttons;
  for (const QString& choice : choices) buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
  box.addButton(QCoreApplication::translate("TDialogs", "閉じる"), QMessageBox::RejectRole);
  box.exec();
  // Only the choice buttons are recorded, so the close button or closing the box finds no match
  // and gives nothing; otherwise the index follows the order of choices from 0.
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  if (chosen == buttons.end()) return std::nullopt;
  return static_cast<int>(chosen - buttons.begin());
}

std::optional<int> TQtDialogs::AskNumber(const QString& text, int value, int least, int most, int step) {
  bool accepted = false;
  const int number =
      QInputDialog::getInt(Owner, QGuiApplication::applicationDisplayName(), text, value, least, most, step, &accepted);
  if (!accepted) return std::nullopt;
  return number;
}

void TQtDialogs::Beep() { QApplication::beep(); }
