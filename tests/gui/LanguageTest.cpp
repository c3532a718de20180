// The window's language: the desktop's, or the one chosen in the window and kept in
// the user's settings; Japanese, the code's own, stays exactly as written.

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <array>

#include "EnvironmentValue.h"
#include "FormMainFixture.h"
#include "Vocabulary.h"
#include "WindowTexts.h"
#include "window/HelpText.h"
#include "window/LanguageCatalogues.h"
#include "window/LanguageChoice.h"
#include "window/LanguageSettings.h"

namespace {

struct TEnvironmentCase {
  const char* Language;
  const char* All;
  const char* Messages;
  const char* Lang;
  TLanguage Expected;
};

// Picks an item of the list as the user does: a click on the list, a click on the item.
void PickWithTheMouse(QComboBox* list, int item) {
  // A pop-up another test left open would take the click that opens this one.
  while (QWidget* open = QApplication::activePopupWidget()) open->close();
  QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
  QAbstractItemView* popup = list->view();
  ASSERT_TRUE(popup->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
  // The list ignores a release that comes as quickly as the second click of a double click.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QRect place = popup->visualRect(popup->model()->index(item, 0));
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, place.center());
  QApplication::processEvents();
}

class LanguageSettingsTest : public ::testing::Test {
 protected:
  QTemporaryDir Folder;
  QString File() const { return Folder.filePath(QStringLiteral("Perolanth.conf")); }
};

}  // namespace

TEST(LanguageTest, TheDesktopsLanguageDecidesJapaneseOnlyForJapaneseOrNoLocale) {
  const TLanguage ja = TLanguage::Japanese;
  const TLanguage en = TLanguage::English;
  const TEnvironmentCase cases[] = {
      {"", "", "", "", ja},  // a bare machine
      {"", "", "", "C", ja},
      {"", "", "", "POSIX", ja},
      {"", "", "", "C.UTF-8", ja},
      {"en_US", "", "", "C.UTF-8", ja},  // LANGUAGE counts only under a locale
      {"", "", "", "ja_JP.UTF-8", ja},
      {"", "", "", "ja_JP.eucJP", ja},
      {"", "", "", "en_US.UTF-8", en},
      {"", "", "", "de_DE.UTF-8", en},  // any other language is English
      {"", "", "", "jam_JM", en},  // not Japanese, though it begins with "ja"
      {"", "ja_JP.UTF-8", "", "en_US.UTF-8", ja},  // LC_ALL before LC_MESSAGES and LANG
      {"", "", "en_GB.UTF-8", "ja_JP.UTF-8", en},  // LC_MESSAGES before LANG
      {"", "C", "", "en_US.UTF-8", ja},
      {"en", "", "", "ja_JP.UTF-8", en},  // LANGUAGE before the locale
      {"ja", "", "", "en_US.UTF-8", ja},
      {"fr:ja", "", "", "fr_FR.UTF-8", ja},  // the first that is Japanese or English
      {"fr:de", "", "", "ja_JP.UTF-8", en},  // other languages only
      {":", "", "", "ja_JP.UTF-8", ja},  // an empty list leaves the locale
  };
  for (const TEnvironmentCase& c : cases) {
    EXPECT_EQ(LanguageOfEnvironment({c.Language, c.All, c.Messages, c.Lang}), c.Expected)
        << "LANGUAGE=" << c.Language << " LC_ALL=" << c.All << " LC_MESSAGES=" << c.Messages << " LANG=" << c.Lang;
  }
}

TEST(LanguageTest, ReadsTheFourVariablesOfTheProcess) {
  const TEnvironmentValue language("LANGUAGE", "fr:en");
  const TEnvironmentValue all("LC_ALL", "");
  const TEnvironmentValue messages("LC_MESSAGES", "de_DE.UTF-8");
  const TEnvironmentValue lang("LANG", "ja_JP.UTF-8");
  const TLocaleEnvironment environment = ProcessLocaleEnvironment();
  EXPECT_EQ(environment.Language, "fr:en");
  EXPECT_EQ(environment.All, "");
  EXPECT_EQ(environment.Messages, "de_DE.UTF-8");
  EXPECT_EQ(environment.Lang, "ja_JP.UTF-8");
  EXPECT_EQ(LanguageOfEnvironment(environment), TLanguage::English);
}

TEST_F(LanguageSettingsTest, AChoiceIsStoredReadBackAndOverridesTheDesktop) {
  const TLocaleEnvironment japaneseDesktop{"", "", "", "ja_JP.UTF-8"};
  const TLocaleEnvironment englishDesktop{"", "", "", "en_US.UTF-8"};
  {
    QSettings settings(File(), QSettings::IniFormat);
    EXPECT_EQ(StoredLanguage(settings), std::nullopt);
    EXPECT_EQ(ChosenLanguage(settings, englishDesktop), TLanguage::English);
    ASSERT_TRUE(StoreLanguage(settings, TLanguage::Japanese));
  }
  {
    QSettings settings(File(), QSettings::IniFormat);
    EXPECT_EQ(StoredLanguage(settings), TLanguage::Japanese);
    EXPECT_EQ(ChosenLanguage(settings, englishDesktop), TLanguage::Japanese);
    ASSERT_TRUE(StoreLanguage(settings, TLanguage::English));
  }
  {
    QSettings settings(File(), QSettings::IniFormat);
    EXPECT_EQ(ChosenLanguage(settings, japaneseDesktop), TLanguage::English);
    // Left to the desktop again.
    ASSERT_TRUE(StoreLanguage(settings, std::nullopt));
  }
  QSettings settings(File(), QSettings::IniFormat);
  EXPECT_EQ(StoredLanguage(settings), std::nullopt);
  EXPECT_EQ(ChosenLanguage(settings, japaneseDesktop), TLanguage::Japanese);
  // A value this program does not know leaves it to the desktop.
  settings.setValue(QStringLiteral("Language"), QStringLiteral("xx"));
  EXPECT_EQ(ChosenLanguage(settings, englishDesktop), TLanguage::English);
}

// A choice that cannot be written is reported, and the list and the settings keep
// the stored one.
TEST_F(LanguageSettingsTest, AChoiceThatCannotBeStoredIsReportedAndUndone) {
  const QString file = Folder.filePath(QStringLiteral("not-a-folder/Perolanth.conf"));
  QFile(Folder.filePath(QStringLiteral("not-a-folder"))).open(QIODevice::WriteOnly);
  QStringList reports;
  QWidget window;
  auto* choice = new TLanguageChoice(&window, std::make_unique<QSettings>(file, QSettings::IniFormat),
                                     [&reports](const QString& message) { reports << message; });
  window.resize(200, 100);
  choice->setGeometry(0, 0, 200, 60);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* list = choice->findChild<QComboBox*>(QStringLiteral("ComboBoxLanguage"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->currentIndex(), 0);
  PickWithTheMouse(list, 2);
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].startsWith(QStringLiteral("言語の選択を保存できません：「"))) << reports[0].toStdString();
  EXPECT_TRUE(reports[0].contains(file));
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_FALSE(QFileInfo::exists(file));
}

// Under a Japanese locale, and on a bare machine, the window says exactly what it
// says with no catalogue at all.
TEST_F(FormMainTest, WithTheJapaneseCatalogueEveryTextIsAsWritten) {
  const QStringList written = WindowTexts(*Form);
  TLanguageCatalogues catalogues;
  ASSERT_TRUE(catalogues.Install(LanguageOfEnvironment({"", "", "", "C"})));
  MakeForm(std::make_unique<TScriptedDialogs>());
  EXPECT_EQ(WindowTexts(*Form), written);
}

// The list under the design's controls at the top of the column and over the close
// panel at its foot, which keeps its place; its choice kept for the next start.
TEST_F(FormMainTest, TheLanguageChoiceIsUnderTheDesignsControlsAndRemembered) {
  auto* choice = Find<QGroupBox>("LanguageChoice");
  EXPECT_EQ(choice->title(), QStringLiteral("言語 / Language"));
  const auto top = [this](const QWidget* widget) {
    return widget->mapTo(Form.get(), QPoint(0, 0)).y();
  };
  for (int item : {0, 1}) {
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(item), Qt::LeftButton);
    Find<TRadioGroup>("RadioGroupSize")->show();
    QApplication::processEvents();
    for (const char* name : {"RadioGroupMenu", item == 0 ? "PanelProblem" : "PanelPuzzle", "RadioGroupSize"}) {
      const QWidget* control = Find<QWidget>(name);
      EXPECT_GE(top(choice), top(control) + control->height()) << name;
    }
    EXPECT_LE(top(choice) + choice->height(), top(Find<QWidget>("PanelClose")));
  }
  auto* list = Find<QComboBox>("ComboBoxLanguage");
  EXPECT_TRUE(list->toolTip().contains(QStringLiteral("次に起動したとき")));
  PickWithTheMouse(list, 2);
  EXPECT_EQ(list->currentText(), QStringLiteral("English"));
  EXPECT_EQ(StoredLanguage(TUserSettings()), TLanguage::English);
  // The window says what it said: the choice holds from the next start.
  EXPECT_EQ(Find<QPushButton>("ButtonClose")->text(), QStringLiteral("終了"));
  MakeForm(std::make_unique<TScriptedDialogs>());
  EXPECT_EQ(Find<QComboBox>("ComboBoxLanguage")->currentIndex(), 2);
  PickWithTheMouse(Find<QComboBox>("ComboBoxLanguage"), 0);
  EXPECT_EQ(StoredLanguage(TUserSettings()), std::nullopt);
}

namespace {

// The window built under the English catalogue.
class EnglishWindowTest : public FormMainTest {
 public:
  void SetUp() override {
    ASSERT_TRUE(Catalogues.Install(TLanguage::English));
    FormMainTest::SetUp();
  }

 protected:
  TLanguageCatalogues Catalogues;
};

// A letter of Japanese: kana, kanji, the ideographic space and punctuation, and the
// full-width forms, of which the board's symbols Ｓ and Ｇ are allowed.
const QRegularExpression JapaneseLetter(
    QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FF26}\\x{FF28}-\\x{FF32}\\x{"
                   "FF34}-\\x{FFEF}]"));

// The English words of the help and a stray beside each that would name the same thing.
constexpr std::array<TWordChoice, 5> EnglishWordChoices = {{
    {"loop", "ring"},
    {"square", "cell"},
    {"grass", "bush"},
    {"region", "room"},
    {"path", "road"},
}};

}  // namespace

TEST_F(EnglishWindowTest, TheHelpTextIsEnglishLineForLineInOneVocabulary) {
  const QStringList lines = Find<QPlainTextEdit>("MemoHelp")->toPlainText().split(u'\n');
  Catalogues.Remove();
  const QStringList japanese = HelpTextLines();
  ASSERT_TRUE(Catalogues.Install(TLanguage::English));
  ASSERT_EQ(lines.size(), japanese.size());
  for (qsizetype k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(lines[k].toStdString());
    EXPECT_FALSE(JapaneseLetter.match(lines[k]).hasMatch());
    // The same leading blanks: the sections and their items stand as in Japanese.
    const auto indent = [](const QString& line) {
      return line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^ +"))).size();
    };
    EXPECT_EQ(indent(lines[k]), indent(japanese[k]));
  }
  const QString all = lines.join(u'\n');
  for (const char* word : {"road", "bush", "room", "ring", "cell", "start Ｓ", "goal Ｇ", "circle ○", "triangle △"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(word))) << word;
  for (const TWordChoice& choice : EnglishWordChoices)
    EXPECT_FALSE(all.contains(QString::fromUtf8(choice.Stray.data(), static_cast<qsizetype>(choice.Stray.size())),
                              Qt::CaseInsensitive))
        << choice.Stray;
}

// Held in a large window and in the smallest one, every English line lies whole
// inside the text box, and the box inside the window.
TEST_F(EnglishWindowTest, TheHelpTextFitsWhenHeld) {
  auto* memo = Find<QPlainTextEdit>("MemoHelp");
  for (const QSize size : {QSize(1600, 1000), QSize(1, 1)}) {
    Form->resize(size);
    QTest::mousePress(Find<TPanel>("PanelHelp"), Qt::LeftButton);
    ASSERT_TRUE(memo->isVisible());
    EXPECT_TRUE(Form->rect().contains(memo->geometry()));
    const QRectF box = memo->viewport()->rect();
    // Laid out from the top-left corner: the document's places are the box's.
    ASSERT_EQ(memo->verticalScrollBar()->value(), 0);
    ASSERT_EQ(memo->horizontalScrollBar()->value(), 0);
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
      SCOPED_TRACE(block.text().toStdString());
      EXPECT_EQ(block.layout()->lineCount(), 1);
      const QRectF place = memo->document()->documentLayout()->blockBoundingRect(block);
      const QTextLine line = block.layout()->lineAt(0);
      EXPECT_LE(place.left() + line.naturalTextWidth(), box.right() + 1);
      EXPECT_LE(place.bottom(), box.bottom() + 1);
    }
    QTest::mouseRelease(Find<TPanel>("PanelHelp"), Qt::LeftButton);
  }
}

namespace {

// The widgets whose texts come from outside the window's own code: the size list's
// items (the board's presets), the clock (the game's time), and the language list,
// whose title and items name each language in its own words.
bool TextFromElsewhere(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QString name = widget->objectName();
    if (name == u"PanelTime" || name == u"LanguageChoice") return true;
    if (qobject_cast<const QAbstractButton*>(widget) && widget->parentWidget() != nullptr &&
        widget->parentWidget()->objectName() == u"RadioGroupSize")
      return true;
  }
  return false;
}

struct TModeCase {
  const char* Name;
  int MenuItem;
  const char* Panel;
};

constexpr TModeCase ModeCases[] = {{"editing", 0, "PanelProblem"}, {"solving", 1, "PanelPuzzle"}};

// A click on the mode's round mark: a short English caption leaves the item's centre
// outside what a click on it reaches.
void ChooseMode(const QWidget& form, const TModeCase& mode) {
  QAbstractButton* item = form.findChild<TRadioGroup*>(QStringLiteral("RadioGroupMenu"))->Item(mode.MenuItem);
  QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
}

}  // namespace

// In each mode, with the size list shown: every widget the window makes speaks
// English, and every button's caption fits inside the button.
TEST_F(EnglishWindowTest, EveryControlOfBothModesIsEnglishAndWhole) {
  for (const TModeCase& mode : ModeCases) {
    SCOPED_TRACE(mode.Name);
    ChooseMode(*Form, mode);
    Find<TRadioGroup>("RadioGroupSize")->show();
    QApplication::processEvents();
    ASSERT_TRUE(Find<QWidget>(mode.Panel)->isVisible());
    int buttonsSeen = 0;
    for (const QWidget* widget : Form->findChildren<QWidget*>()) {
      if (TextFromElsewhere(widget)) continue;
      SCOPED_TRACE(widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                  : widget->objectName().toStdString());
      for (const QString& text : WidgetTexts(*widget))
        EXPECT_FALSE(JapaneseLetter.match(text).hasMatch()) << text.toStdString();
      const auto* button = qobject_cast<const QAbstractButton*>(widget);
      if (button == nullptr || !button->isVisible() || button->text().isEmpty()) continue;
      ++buttonsSeen;
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    }
    EXPECT_GE(buttonsSeen, 9);
  }
}

// With the English texts the window's smallest size fits the screen it is given
// (ctest gives it a laptop's 1366×768 among others) with a title bar.
TEST_F(EnglishWindowTest, TheWindowFitsTheScreen) {
  const QRect room = Form->screen()->availableGeometry();
  SCOPED_TRACE(testing::Message() << "screen " << room.width() << "x" << room.height());
  constexpr int titleBar = 32;
  EXPECT_LE(Form->minimumWidth(), room.width());
  EXPECT_LE(Form->minimumHeight() + titleBar, room.height());
}
