// The command lines, the engine's reasons and what the package installs speak the
// help text's words, as the window does.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "Vocabulary.h"
#include "presentation/RuleTexts.h"

namespace {

// Source only names where Text came from in failure messages.
struct TText {
  std::string Source;
  std::string Text;
};

// Gathers both programs' help output, run in the scratch folder, one text per rule-table row, and
// every .scd, .in and .desktop file anywhere under the packaging folder.
std::vector<TText> ShownTexts(const std::filesystem::path& scratch) {
  std::vector<TText> texts;
  for (const char* program : {PEROLANTH_SOLVE_PROGRAM, PEROLANTH_GENERATE_PROGRAM})
    texts.push_back({std::string(program) + " --help", RunProgram(program, {"--help"}, scratch).Out});
  for (const TRuleTexts& row : RuleTextTable()) texts.push_back({"the rule table", std::string(row.Name) + row.Broken});
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PEROLANTH_PACKAGING)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".scd" || extension == ".in" || extension == ".desktop")
      texts.push_back({entry.path().string(), ReadAllOf(entry.path())});
  }
  return texts;
}

}  // namespace

class VocabularyTest : public TTempFolder {};

TEST_F(VocabularyTest, EveryTextOutsideTheWindowUsesTheHelpTextsWords) {
  const std::vector<TText> texts = ShownTexts(Dir);
  // More texts than the two help outputs plus the rule rows means at least one packaging file was
  // found. Without it, the packaging would go unchecked.
  ASSERT_GT(texts.size(), 2 + RuleTextTable().size());
  std::string all;
  for (const TText& text : texts) {
    // An empty text would pass every stray-word check without proving anything.
    ASSERT_FALSE(text.Text.empty()) << text.Source;
    for (const TWordChoice& choice : WordChoices)
      EXPECT_EQ(text.Text.find(choice.Stray), std::string::npos)
          << text.Source << " says " << choice.Stray << " where the help says " << choice.HelpWord;
    all += text.Text;
  }
  // Each help word must appear in at least one of the texts taken together, not in every one.
  for (const std::string_view word : {"藪", "シード", "サイズ", "ループ", "マス"})
    EXPECT_NE(all.find(word), std::string::npos) << word;
}
