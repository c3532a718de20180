// The boxes of 新しいパズル, 問題集 and 続きから: modal, and worked by keyboard as well as by
// mouse (Tab between the fields, the arrow keys in them, Return for the default
// button, Escape to close).

#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "board/Board.h"
#include "engine/Deduce.h"
#include "window/Components.h"
#include "window/Dialogs.h"

namespace {

QDialogButtonBox* MakeButtons(QDialog& dialog, const QString& accept) {
  auto* buttons = Named(new QDialogButtonBox(&dialog), "ButtonBox");
  QPushButton* ok = buttons->addButton(accept, QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  buttons->addButton(QCoreApplication::translate("SupplyDialogs", "閉じる"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

// A title bar, with room to spare, over the dialog's own height.
constexpr int TitleBarAllowance = 32;

// The collection's list: rows are what it is about, so Home and End go to its first
// and its last row, as Ctrl with them does in any table.
class TCollectionTable : public QTableWidget {
 public:
  TCollectionTable(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    // The chosen row shows alike whether or not the list has the focus and the box is active.
    QPalette palette = this->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
      palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    setPalette(palette);
  }

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableWidget::moveCursor(action, modifiers);
  }
};

}  // namespace

std::optional<TPuzzleChoice> TQtDialogs::AskNewPuzzle(const TPuzzleChoice& offered) {
  QDialog dialog(Owner);
  dialog.setObjectName(QStringLiteral("DialogNewPuzzle"));
  dialog.setWindowTitle(QCoreApplication::translate("SupplyDialogs", "新しいパズル"));
  auto* sizes = Named(new QComboBox(&dialog), "ComboBoxPuzzleSize");
  for (const TSizePreset& preset : SizePresets) sizes->addItem(QString::fromUtf8(preset.Caption));
  sizes->setCurrentIndex(offered.Preset);
  sizes->setToolTip(QCoreApplication::translate("SupplyDialogs", "盤のサイズ"));
  auto* levels = Named(new QComboBox(&dialog), "ComboBoxPuzzleLevel");
  for (int level = 1; level <= MaxLevel; ++level)
    levels->addItem(QCoreApplication::translate("SupplyDialogs", "レベル %1").arg(level));
  levels->setCurrentIndex(offered.Level - 1);
  levels->setToolTip(
      QCoreApplication::translate("SupplyDialogs", "1 はループの規則だけで解け，数が大きいほど難しくなります"));
  auto* form = new QFormLayout(&dialog);
  form->addRow(QCoreApplication::translate("SupplyDialogs", "サイズ"), sizes);
  form->addRow(QCoreApplication::translate("SupplyDialogs", "レベル"), levels);
  form->addRow(MakeButtons(dialog, QCoreApplication::translate("SupplyDialogs", "作る")));
  sizes->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TPuzzleChoice{sizes->currentIndex(), levels->currentIndex() + 1};
}

std::optional<int> TQtDialogs::ChooseCollected(const QStringList& headers, const QList<QStringList>& rows) {
  QDialog dialog(Owner);
  dialog.setObjectName(QStringLiteral("DialogCollection"));
  dialog.setWindowTitle(QCoreApplication::translate("SupplyDialogs", "問題集"));
  auto* table = Named(new TCollectionTable(static_cast<int>(rows.size()), static_cast<int>(headers.size()), &dialog),
                      "TableCollection");
  table->setHorizontalHeaderLabels(headers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);
  table->verticalHeader()->hide();
  for (int row = 0; row < rows.size(); ++row)
    for (int column = 0; column < rows[row].size(); ++column)
      table->setItem(row, column, new QTableWidgetItem(rows[row][column]));
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  if (!rows.isEmpty()) table->selectRow(0);
  QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);
  auto* column = new QVBoxLayout(&dialog);
  column->addWidget(table);
  QDialogButtonBox* buttons = MakeButtons(dialog, QCoreApplication::translate("SupplyDialogs", "解く"));
  column->addWidget(buttons);
  // Every row, as far as the screen holds them.
  const QMargins margins = column->contentsMargins();
  const int allRows = table->verticalHeader()->length() + table->horizontalHeader()->sizeHint().height() +
                      2 * table->frameWidth() + column->spacing() + buttons->sizeHint().height() + margins.top() +
                      margins.bottom();
  const QScreen* screen = Owner ? Owner->screen() : QGuiApplication::primaryScreen();
  dialog.resize(table->horizontalHeader()->length() + 60,
                std::min(allRows, screen->availableGeometry().height() - TitleBarAllowance));
  table->setFocus();
  if (dialog.exec() != QDialog::Accepted || table->currentRow() < 0) return std::nullopt;
  return table->currentRow();
}

// The arrow keys, Home and End move in the list, Return opens the game chosen,
// Escape closes the list; the chosen row shows as selected while the list has focus.
std::optional<int> TQtDialogs::ChooseKeptGame(const QList<TKeptGameRow>& rows) {
  QDialog dialog(Owner);
  dialog.setObjectName(QStringLiteral("DialogKeptGames"));
  dialog.setWindowTitle(QCoreApplication::translate("SupplyDialogs", "続きから"));
  auto* list = Named(new QListWidget(&dialog), "ListKeptGames");
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  int pictureSide = 0;
  for (const TKeptGameRow& row : rows) pictureSide = std::max({pictureSide, row.Picture.width(), row.Picture.height()});
  list->setIconSize(QSize(pictureSide, pictureSide));
  list->setSpacing(2);
  for (const TKeptGameRow& row : rows) list->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(row.Picture)), row.Text));
  if (!rows.isEmpty()) list->setCurrentRow(0);
  QObject::connect(list, &QListWidget::activated, &dialog, &QDialog::accept);
  auto* column = new QVBoxLayout(&dialog);
  column->addWidget(list);
  column->addWidget(MakeButtons(dialog, QCoreApplication::translate("SupplyDialogs", "続ける")));
  dialog.resize(480, 480);
  list->setFocus();
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return list->currentRow();
}
