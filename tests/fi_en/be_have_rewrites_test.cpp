#include <string>
#include <vector>

#include "fi_en/link2/link2_rules.h"
#include "tests/fi_en/fi_en_fixture.h"

namespace kelvor {
namespace {

// The slots before the current word and the word itself, which rewrite runs,
// and the live words afterwards. The current word is the last of `target`.
struct RewriteCase {
  std::string_view what;
  void (*rewrite)(State&);
  std::vector<std::string_view> target;
  std::string_view words_out;
};

class BeHaveRewriteTest : public testing::FiEnHelperTest {};

TEST_F(BeHaveRewriteTest, RewritesOnlyTheSlotTextsBeforeTheWord) {
  const RewriteCase cases[] = {
      {"'is' alone is 'has'", ReplaceBeWithHave, {"he", "is", "gone"}, "he|has|gone"},
      {"'am' alone is 'have', changed once", ReplaceBeWithHave, {"am", "gone"}, "have|gone"},
      {"the last word 'is'", ReplaceBeWithHave, {"he is", "gone"}, "he has|gone"},
      {"the first word 'is'", ReplaceBeWithHave, {"is not", "gone"}, "has not|gone"},
      {"'which was'", ReplaceBeWithHave, {"which was", "gone"}, "which had|gone"},
      {"'they were'", ReplaceBeWithHave, {"they were", "gone"}, "they had|gone"},
      {"a form between words", ReplaceBeWithHave, {"that is not", "gone"}, "that has not|gone"},
      {"'is this': only the first word", ReplaceBeWithHave, {"is this", "gone"}, "has this|gone"},
      {"'this' holds no word 'is'", ReplaceBeWithHave, {"this", "gone"}, "this|gone"},
      {"'Is' with a capital stays", ReplaceBeWithHave, {"Is", "gone"}, "Is|gone"},
      {"'I AM' in capitals stays", ReplaceBeWithHave, {"I AM", "gone"}, "I AM|gone"},
      {"four slots back: its words too",
       ReplaceBeWithHave,
       {"he is", "been", "gone"},
       "he has|been|gone"},
      {"four slots back: a lone 'is' stays",
       ReplaceBeWithHave,
       {"is", "been", "gone"},
       "is|been|gone"},
      {"in a phrase: 'which is now'",
       ReplaceBeWithHaveInPhrase,
       {"which is now", "gone"},
       "which has now|gone"},
      {"in a phrase: a final 'is' stays",
       ReplaceBeWithHaveInPhrase,
       {"it is", "gone"},
       "it is|gone"},
      {"in a phrase: a lone 'is' stays", ReplaceBeWithHaveInPhrase, {"is", "gone"}, "is|gone"},
      {"'I do not' is 'I am not', 'the' before the word",
       ReplaceDoNotWithBeNot,
       {"I do not", "teacher"},
       "I am not|the teacher"},
      {"'He does not' is 'he is not', in lower case",
       ReplaceDoNotWithBeNot,
       {"He does not", "teacher"},
       "he is not|the teacher"},
      {"'they do not'",
       ReplaceDoNotWithBeNot,
       {"they do not", "teacher"},
       "they are not|the teacher"},
      {"'I do not know' matches no row: nothing changes",
       ReplaceDoNotWithBeNot,
       {"I do not know", "teacher"},
       "I do not know|teacher"},
  };
  for (const auto& c : cases) {
    testing::SentenceBuilder b(s);
    for (size_t i = 0; i < c.target.size(); ++i)
      b.TargetAt(static_cast<int>(2 * i + 1), c.target[i]);
    const int at = static_cast<int>(2 * c.target.size() - 1);
    const std::u16string codes(static_cast<size_t>(at - 1), u'1');
    b.Codes(ToUtf8(codes)).Mark(1, "pr").At(at);
    c.rewrite(s);
    EXPECT_EQ(testing::LiveWords(s), c.words_out) << c.what;
    EXPECT_EQ(s.TargetIndex, at) << c.what;
    EXPECT_EQ(s.CodeString, codes) << c.what;
    EXPECT_EQ(testing::MarksOf(s).substr(0, 2), "pr") << c.what;
  }
}

}  // namespace
}  // namespace kelvor
