#include <string>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

struct MergeCase {
  testing::TailCase c;
  // Where TargetIndex stands afterwards.
  int index_out;
  std::string_view previous_word = "";
};

class MergeNegatedVerbTest : public testing::FiEnHelperTest {
 protected:
  void Run(const MergeCase& m) {
    testing::BuildTailCase(s, m.c);
    s.setTokenAt(
        m.c.sentence.at - 2,
        U(m.previous_word.empty() ? std::string_view(m.c.sentence.source[0]) : m.previous_word));
    const std::u16string codes = s.CodeString;
    MergeNegatedVerb(s);
    EXPECT_EQ(testing::LiveWords(s), m.c.sentence.words_out) << m.c.sentence.what;
    EXPECT_EQ(s.TargetIndex, m.index_out) << m.c.sentence.what;
    // The verb phrase stands in the object's slot, which keeps its code; a
    // pronoun or negation joined on the way takes its code with it.
    if (m.index_out != m.c.sentence.at) {
      EXPECT_EQ(static_cast<long>(s.CodeString.size()), s.TargetIndex + 1) << m.c.sentence.what;
    } else {
      EXPECT_EQ(s.CodeString, codes) << m.c.sentence.what;
    }
  }
};

TEST_F(MergeNegatedVerbTest, VerbGoesInFrontOfItsObject) {
  const MergeCase cases[] = {
      {{{.what = "genitive object",
         .source = {"Auton", "ostin"},
         .target = {"car", "bought"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .genitives = {1},
         .words_out = "bought the car"}},
       1},
      {{{.what = "a plain noun that had no pending word is no object: nothing changes",
         .source = {"auto", "osti"},
         .target = {"car", "buy"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "car|buy"},
        {.verb_form = 1}},
       3},
      {{{.what = "a noun with a pending word before the verb",
         .source = {"autossa", "istuin"},
         .target = {"car", "sat"},
         .codes = "01",
         .at = 3,
         .previous_pending = "in",
         .cls = 3,
         .words_out = "sat the car"}},
       1},
      {{{.what = "object, subject pronoun, verb",
         .source = {"Auton", "minä", "ostin"},
         .target = {"car", "I", "bought"},
         .codes = "0129",
         .at = 5,
         .cls = 3,
         .words_out = "I bought the car"}},
       1},
      {{{.what = "a pending word equal to the pronoun is not repeated",
         .source = {"Auton", "minä", "ostin"},
         .target = {"car", "I", "bought"},
         .codes = "0129",
         .at = 5,
         .cls = 3,
         .words_out = "I bought the car"},
        {.pending = "I"}},
       1},
      {{{.what = "object, negation, present verb: does not",
         .source = {"Autoa", "en", "osta"},
         .target = {"car", "not", "buy"},
         .codes = "0178",
         .at = 5,
         .cls = 3,
         .words_out = "does not buy the car"}},
       1},
      {{{.what = "object, 'ei', perfect verb: has not and the participle",
         .source = {"Autoa", "ei", "pessyt"},
         .target = {"car", "not", "wash"},
         .codes = "0178",
         .at = 5,
         .cls = 3,
         .words_out = "has not washed the car"},
        {.verb_form = 2}},
       1,
       "ei"},
      {{{.what = "object, another negative form, perfect verb: have not",
         .source = {"Autoa", "emme", "pesseet"},
         .target = {"car", "not", "wash"},
         .codes = "0178",
         .at = 5,
         .cls = 3,
         .words_out = "have not washed the car"},
        {.verb_form = 2}},
       1,
       "emme"},
  };
  for (const auto& c : cases) Run(c);
}

}  // namespace
}  // namespace kelvor
