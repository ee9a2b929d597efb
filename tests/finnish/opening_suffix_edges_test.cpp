// The edges of the word-form analyser's opening suffix rules: temporal
// participles in -ttuaan tried again as -ttua, "after he" or "after she",
// negated passives rewritten only after a negation word, -pasi pasts, the
// candidates of the -ttua participle (a verb read as a participle, a noun
// kept with "when"). The small dictionary holds base forms only, so every
// hit is the work of a rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

class OpeningSuffixEdgesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    fx_.AddFinnish(u"kokata", {{u"cook", 3}});
    fx_.AddFinnish(u"kirjoittaa", {{u"write", 3}});
    fx_.AddFinnish(u"tavata", {{u"meet", 3}});
    fx_.AddFinnish(u"saa", {{u"reach", 3}});
    fx_.AddFinnish(u"kalta", {{u"slope", 1}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }

  // The current word follows one earlier word coded `codes` ("29": "he";
  // "78": a negation word); the analyser's own rules only, without the
  // closing hand-over to the unknown-word analyser.
  std::vector<int> Analyse(std::string_view typed, std::string_view codes = "29",
                           std::u16string_view tracked = u"its") {
    testing::SentenceBuilder builder(s_);
    builder.Source({"Hän", typed}).Target({"he"}).Codes(codes);
    s_.SourceIndex = 3;
    s_.TargetIndex = 2;
    s_.TypedWord = U(typed);
    s_.LookupKey = U(typed);
    s_.FoundFlag = 0;
    s_.PendingWord.clear();
    s_.PluralFlag = 0;
    s_.VerbForm = 0;
    s_.CurrentClass = 0;
    s_.TrackedPossessive = std::u16string(tracked);
    s_.CompoundInProgress = true;
    std::vector<int> fired;
    s_.RuleTrace = [&](const RuleFiring& f) {
      if (std::string_view(f.procedure) == "AnalyseWordForm") fired.push_back(f.rule);
    };
    AnalyseWordForm(s_);
    s_.RuleTrace = nullptr;
    return fired;
  }

  static bool Has(const std::vector<int>& fired, int rule) {
    return std::find(fired.begin(), fired.end(), rule) != fired.end();
  }

  LexiconFixture fx_;
  State s_;
};

// A word the rule finds: the rule, the slot, class, pending word and verb form.
struct Found {
  const char* what;
  const char* typed;
  const char* codes;
  std::u16string_view tracked;
  int rule;
  const char* slot;
  int word_class;
  const char* pending;
  int verb_form;
};

TEST_F(OpeningSuffixEdgesTest, TemporalParticiplesAndPasts) {
  const Found cases[] = {
      {"-ttuaan whose -a form is found: 'after he' and the participle", "sattuaan", "29",
       u"its", 224, "reached", 3, "after he", 0},
      {"-ttuaan after a tracked 'her': 'after she'", "sattuaan", "29", u"her", 224, "reached", 3,
       "after she", 0},
      {"-ttuaan with no tracked possessive: 'after he'", "sattuaan", "29", u"", 224, "reached", 3,
       "after he", 0},
      {"-ttuaan whose -a form is not found is read again as -ttua: a verb is its participle",
       "kokattuaan", "29", u"its", 226, "cooked", 5, "when", 0},
      {"-ttua: a candidate of another class is kept, with 'when' and the past", "kalttua", "29",
       u"its", 226, "slope", 1, "when", 1},
      {"-pasi: the past of a -vata verb", "tapasi", "29", u"its", 216, "meet", 3, "", 1},
      {"after a negation word a -teta form found as a verb is that verb", "kirjoiteta", "78",
       u"its", 214, "write", 3, "", 0},
  };
  for (const Found& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int> fired = Analyse(c.typed, c.codes, c.tracked);
    EXPECT_TRUE(Has(fired, c.rule)) << "rule " << c.rule;
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.VerbForm, c.verb_form);
  }
}

TEST_F(OpeningSuffixEdgesTest, NegatedPassivesOnlyAfterANegationWord) {
  // Without a negation code the -teta rule does not run at all.
  EXPECT_FALSE(Has(Analyse("kokateta", "29"), 214));
  // After one it runs; nothing is found, and a failed analysis gives the
  // source word back as typed.
  EXPECT_TRUE(Has(Analyse("kokateta", "78"), 214));
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(ToUtf8(s_.tokenAt(3)), "kokateta");
  EXPECT_EQ(ToUtf8(s_.TypedWord), "kokateta");
  // A -sta word is no negated passive, even after a negation word.
  EXPECT_FALSE(Has(Analyse("talosta", "78"), 215));
  // A -ta word is, after one.
  EXPECT_TRUE(Has(Analyse("kokata", "78"), 215));
}

TEST_F(OpeningSuffixEdgesTest, AKeyShorterThanItsCutFindsNothing) {
  // "asi" lies inside " pasi päsi "; the -pasi cut is longer than the key.
  Analyse("asi");
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
}

}  // namespace
}  // namespace kelvor
