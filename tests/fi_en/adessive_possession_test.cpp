#include <string>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/support/finish_check.h"

namespace kelvor {
namespace {

// An owner in the adessive and the Finnish verb two tokens on.
struct PossessionCase {
  const char* what;
  const char* slot;
  const char* pending;
  int word_class;
  const char* verb;  // the source token two on
  const char* slot_out;
  const char* pending_out;
  int flag_out;
};

class AdessivePossessionTest : public testing::FiEnHelperTest {};

TEST_F(AdessivePossessionTest, OwnerBecomesTheSubjectOfHave) {
  const PossessionCase cases[] = {
      {"pending preposition, negated verb", "house", "at", kClassNoun, "ei ole",
       "house does not have", "", 1},
      {"preposition in the slot, the articles kept in the owner", "with the car", "", kClassOther,
       "on", "the car has", "", 1},
      {"no verb of being: preposition pending, articles gone", "with the car", "", kClassOther,
       "ja", "car", "with", 0},
      {"plural negation", "house", "at", kClassNoun, "eivät ole", "house do not have", "", 1},
      {"past negation as the tokeniser writes it", "house", "at", kClassNoun, "ei ollut",
       "house did not have", "", 1},
  };
  for (const PossessionCase& c : cases) {
    SCOPED_TRACE(c.what);
    s.DimensionTokenArrays(20);
    const std::u16string tokens[] = {u"talolla", u" ", FromUtf8(c.verb), u" ", u"auto", u"."};
    for (int i = 0; i < 6; ++i) s.SourceTokens[static_cast<size_t>(i) + 1] = tokens[i];
    s.SourceTokenCount = 6;
    s.SourceIndex = 1;
    s.TargetIndex = 1;
    s.CodeString.clear();
    s.setSlot(0, FromUtf8(c.slot));
    s.PendingWord = FromUtf8(c.pending);
    s.CurrentClass = c.word_class;
    const Finish said = BuildAdessivePossession(s);
    EXPECT_EQ(s.slot(0), FromUtf8(c.slot_out));
    EXPECT_EQ(s.PendingWord, FromUtf8(c.pending_out));
    EXPECT_EQ(testing::FlagFor(said), c.flag_out);
    EXPECT_EQ(s.SourceIndex, c.flag_out ? 3 : 1);
    EXPECT_EQ(s.CodeString, c.flag_out ? u"88" : u"");
  }
}

}  // namespace
}  // namespace kelvor
