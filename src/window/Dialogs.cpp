#include "window/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>
#include <vector>

QString ConvertFilter(const QString& barSeparated) {
  const QStringList parts = barSeparated.split(u'|');
  QStringList filters;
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
  const auto answer = QMessageBox::warning(Owner, QStringLiteral("警告"), text,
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
  if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
    box.selectNameFilter(filters[dialog.FilterIndex - 1]);
  box.selectFile(dialog.FileName);
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  dialog.FileName = box.selectedFiles().constFirst();
  const qsizetype chosenFilter = filters.indexOf(box.selectedNameFilter());
  if (chosenFilter >= 0) dialog.FilterIndex = static_cast<int>(chosenFilter) + 1;
  return true;
}

std::optional<int> TQtDialogs::Choose(const QString& text, const QStringList& choices) {
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::NoButton, Owner);
  std::vector<QAbstractButton*> buttons;
  for (const QString& choice : choices) buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
  box.addButton(QStringLiteral("閉じる"), QMessageBox::RejectRole);
  box.exec();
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
