/*
 * Builds the language list, shows the choice read from the settings and writes each new pick back
 * through StoreLanguage. The list's positions match Items one to one, so a picked item index gives
 * its language and a stored language gives back its index. A pick that cannot be written makes the
 * list show the stored value again, and the settings file's name goes to the report.
 */
#include "window/LanguageChoice.h"

#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>
#include <optional>

#include "window/Components.h"
#include "window/LanguageSettings.h"

namespace {

// The list's items in order; none is the desktop's language.
constexpr std::array<std::optional<TLanguage>, 3> Items{std::nullopt, TLanguage::Japanese, TLanguage::English};

}  // namespace

TLanguageChoice::TLanguageChoice(QWidget* parent, std::unique_ptr<QSettings> settings,
                                 std::function<void(const QString&)> report)
    : QGroupBox(QStringLiteral("言語 / Language"), parent),  // the same in every language, to be found in any
      Settings(std::move(settings)),
      Report(std::move(report)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 2, 4, 4);
  ComboBoxLanguage = Named(new QComboBox(this), "ComboBoxLanguage");
  ComboBoxLanguage->addItems({tr("自動"), QStringLiteral("日本語"),
                              QStringLiteral("English")});  // each language by its own name in every language
  ComboBoxLanguage->setItemData(0, tr("デスクトップの言語にします"), Qt::ToolTipRole);
  ComboBoxLanguage->setToolTip(tr("表示の言語を選びます。次に起動したときから変わります"));
  ComboBoxLanguage->setFocusPolicy(Qt::NoFocus);
  column->addWidget(ComboBoxLanguage);
  ShowStoredChoice();
  connect(ComboBoxLanguage, &QComboBox::activated, this, &TLanguageChoice::Choose);
}

TLanguageChoice::~TLanguageChoice() = default;

void TLanguageChoice::Choose(int item) {
  // On success the pick simply stays shown. On failure StoreLanguage has already put the old value
  // back, so reading it again shows what is really stored.
  if (StoreLanguage(*Settings, Items.at(static_cast<size_t>(item)))) return;
  ShowStoredChoice();
  Report(tr("言語の選択を保存できません：「%1」に書き込めません").arg(Settings->fileName()));
}

void TLanguageChoice::ShowStoredChoice() {
  // Setting the index here is not the user's doing, so the box's signals stay quiet while it
  // changes.
  const QSignalBlocker quiet(ComboBoxLanguage);
  const std::optional<TLanguage> stored = StoredLanguage(*Settings);
  // A missing or unknown stored code reads as none, which matches item 0, 自動.
  for (size_t k = 0; k < Items.size(); ++k)
    if (Items[k] == stored) ComboBoxLanguage->setCurrentIndex(static_cast<int>(k));
}
