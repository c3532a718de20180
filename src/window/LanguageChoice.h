#pragma once
// The window's language list, under every other control of the column: the
// desktop's language, 日本語 or English. The choice is kept in the user's settings
// and takes effect at the next start: the window sets its texts once, as it builds
// them. Its heading is in both languages, so that it is found in either.

#include <QComboBox>
#include <QGroupBox>
#include <QString>
#include <functional>
#include <memory>

class QSettings;

class TLanguageChoice : public QGroupBox {
  Q_OBJECT

 public:
  // A choice that could not be stored goes to report, and the list shows the stored
  // one again.
  TLanguageChoice(QWidget* parent, std::unique_ptr<QSettings> settings, std::function<void(const QString&)> report);
  ~TLanguageChoice() override;

 private:
  void Choose(int item);
  void ShowStoredChoice();

  std::unique_ptr<QSettings> Settings;
  std::function<void(const QString&)> Report;
  QComboBox* ComboBoxLanguage;
};
