#pragma once
// Every text a window shows in its controls, the help text's lines first: captions,
// titles, tooltips, accessible names, placeholders and list items.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

// The texts one widget shows in its own right.
inline QStringList WidgetTexts(const QWidget& widget) {
  QStringList texts{widget.toolTip(), widget.accessibleName()};
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) texts << button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) texts << group->title();
  if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) texts << field->placeholderText();
  if (const auto* list = qobject_cast<const QComboBox*>(&widget))
    for (int k = 0; k < list->count(); ++k) texts << list->itemText(k) << list->itemData(k, Qt::ToolTipRole).toString();
  return texts;
}

inline QStringList WindowTexts(const QWidget& window) {
  QStringList texts = window.findChild<QPlainTextEdit*>(QStringLiteral("MemoHelp"))->toPlainText().split(u'\n');
  for (const QWidget* widget : window.findChildren<QWidget*>()) texts << WidgetTexts(*widget);
  return texts;
}
