// The harness's rule trace: the per-word line of rules and, under it, where
// each rule is written and what its act changed (without the act's end: what
// changed before the next rule fired).
#include "tools/harness/rule_trace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "state/codes.h"
#include "tests/support/sentence_builder.h"

namespace kelvor::harness {
namespace {

using kelvor::testing::SentenceBuilder;

const std::map<std::string, std::string> kPlaces = {
    {"RuleLink2#1129", "fi_en/link2/pronouns.cpp:40"},
    {"RuleLink2#1403", "fi_en/link2/verbs.cpp:12"},
    {"RuleLink3#421", "fi_en/link3/objects.cpp:88"},
};

// "Hän näki koiran." as three rules would leave it: the pronoun translated
// and coded, the verb translated, coded and marked, the object translated.
std::string TraceOfShortSentence(int only_word) {
  State s;
  SentenceBuilder(s).Source({"Hän", "näki", "koiran", "."}).Target({"Hän", "", "", ""}).At(1);
  std::ostringstream out;
  RuleTracePrinter trace(out, true, only_word, kPlaces);
  trace.Add({"RuleLink2", 1129, 1, u"Hän"}, s);
  s.TargetTokens[1] = u"he";
  AppendCode(s, u"01");
  s.TargetIndex = 3;
  trace.Add({"RuleLink2", 1403, 3, u"näki"}, s);
  s.TargetTokens[3] = u"saw";
  AppendCode(s, u"03");
  SetMarkAt(s, 3, u"pt");
  s.TargetIndex = 5;
  trace.Add({"RuleLink3", 421, 5, u"koiran"}, s);
  trace.Add({"Unlisted", 7, 5, u"koiran"}, s);
  s.TargetTokens[5] = u"the dog";
  trace.Finish(s);
  return out.str();
}

TEST(RuleTraceTest, ShowsPlaceAndChangesOfEachRule) {
  EXPECT_EQ(TraceOfShortSentence(0),
            "trace [1] Hän: RuleLink2#1129\n"
            "  [1] RuleLink2#1129 fi_en/link2/pronouns.cpp:40 slot1 \"Hän\"->\"he\" at 1->3"
            " codes \"\"->\"01\"\n"
            "trace [3] näki: RuleLink2#1403\n"
            "  [3] RuleLink2#1403 fi_en/link2/verbs.cpp:12 slot3 \"\"->\"saw\" at 3->5"
            " codes@3 \"\"->\"03\" mark3 \"  \"->\"pt\"\n"
            "trace [5] koiran: RuleLink3#421 Unlisted#7\n"
            "  [5] RuleLink3#421 fi_en/link3/objects.cpp:88 -\n"
            "  [5] Unlisted#7 (unregistered) slot5 \"\"->\"the dog\"\n");
}

TEST(RuleTraceTest, OneWordOnly) {
  EXPECT_EQ(TraceOfShortSentence(3),
            "trace [3] näki: RuleLink2#1403\n"
            "  [3] RuleLink2#1403 fi_en/link2/verbs.cpp:12 slot3 \"\"->\"saw\" at 3->5"
            " codes@3 \"\"->\"03\" mark3 \"  \"->\"pt\"\n");
}

// "Hän asuu ..." as the progressive rule leaves it: its act calls the -ing
// helper, whose rule fires inside it; then a rule tested with no block of its
// own, and a rule fired at once after it.
std::string TraceOfNestedActs(int only_word) {
  State s;
  SentenceBuilder(s).Source({"Hän", "asuu", "kotona", "."}).Target({"he", "live", ""}).At(3);
  AppendCode(s, u"01");
  std::ostringstream out;
  RuleTracePrinter trace(out, true, only_word, kPlaces);
  trace.ActsEnd();
  trace.Add({"RuleLink2", 1403, 3, u"asuu"}, s);
  trace.Add({"Unlisted", 7, 3, u"asuu"}, s);
  s.TargetTokens[3] = u"living";
  trace.End(true, s);
  s.TargetTokens[3] = u"is living";
  AppendCode(s, u"03");
  s.TargetIndex = 5;
  trace.End(true, s);
  trace.Add({"RuleLink3", 421, 5, u"kotona"}, s);
  trace.End(false, s);
  s.TargetTokens[5] = u"at home";
  trace.Add({"RuleLink2", 1129, 5, u"kotona"}, s);
  trace.End(true, s);
  trace.Finish(s);
  return out.str();
}

TEST(RuleTraceTest, RuleFiredInsideAnActStandsUnderIt) {
  EXPECT_EQ(TraceOfNestedActs(0),
            "trace [3] asuu: RuleLink2#1403 Unlisted#7\n"
            "  [3] RuleLink2#1403 fi_en/link2/verbs.cpp:12 slot3 \"live\"->\"is living\" at 3->5"
            " codes@3 \"\"->\"03\"\n"
            "    [3] Unlisted#7 (unregistered) slot3 \"live\"->\"living\"\n"
            "trace [5] kotona: RuleLink3#421 RuleLink2#1129\n"
            "  [5] RuleLink3#421 fi_en/link3/objects.cpp:88 slot5 \"\"->\"at home\"\n"
            "  [5] RuleLink2#1129 fi_en/link2/pronouns.cpp:40 -\n");
  EXPECT_EQ(TraceOfNestedActs(5),
            "trace [5] kotona: RuleLink3#421 RuleLink2#1129\n"
            "  [5] RuleLink3#421 fi_en/link3/objects.cpp:88 slot5 \"\"->\"at home\"\n"
            "  [5] RuleLink2#1129 fi_en/link2/pronouns.cpp:40 -\n");
}

// A word's lines wait while an act fired at an earlier word is still open:
// the act that moves on to the next word shows all it wrote there.
TEST(RuleTraceTest, ActOpenAcrossWordsKeepsEachWordsLines) {
  State s;
  SentenceBuilder(s).Source({"Hän", "näki", "."}).Target({"", "", ""}).At(1);
  std::ostringstream out;
  RuleTracePrinter trace(out, true, 0, kPlaces);
  trace.ActsEnd();
  trace.Add({"RuleLink2", 1129, 1, u"Hän"}, s);
  s.TargetTokens[1] = u"he";
  s.SourceIndex = 3;
  trace.Add({"RuleLink2", 1403, 3, u"näki"}, s);
  s.TargetTokens[3] = u"saw";
  trace.End(true, s);
  trace.End(true, s);
  trace.Finish(s);
  EXPECT_EQ(out.str(),
            "trace [1] Hän: RuleLink2#1129\n"
            "  [1] RuleLink2#1129 fi_en/link2/pronouns.cpp:40 slot1 \"\"->\"he\""
            " slot3 \"\"->\"saw\"\n"
            "trace [3] näki: RuleLink2#1403\n"
            "    [3] RuleLink2#1403 fi_en/link2/verbs.cpp:12 slot3 \"\"->\"saw\"\n");
}

// Rules tested together in one test ("Rule(a) || Rule(b)", a helper's
// returned test): the rule that fired has the block after the test as its
// act when the test holds, and none when it fails; a rule whose block ends
// at once inside the scope still closes there.
TEST(RuleTraceTest, RulesTestedTogetherHaveTheirActInTheScope) {
  State s;
  SentenceBuilder(s).Source({"Hän", "näki", "."}).Target({"he", "see", ""}).At(3);
  std::ostringstream out;
  RuleTracePrinter trace(out, true, 0, kPlaces);
  trace.ActsEnd();
  // The test holds: 1403 fired with no block of its own, the block writes.
  trace.Scope(RuleScopeEvent::kOpen, s);
  trace.Add({"RuleLink2", 1403, 3, u"näki"}, s);
  trace.End(false, s);
  trace.Add({"RuleLink3", 421, 3, u"näki"}, s);
  s.TargetTokens[3] = u"saw";
  trace.End(true, s);
  s.TargetIndex = 5;
  trace.Scope(RuleScopeEvent::kClose, s);
  // The test fails after 1129 fired: what follows is not 1129's.
  trace.Scope(RuleScopeEvent::kOpen, s);
  trace.Add({"RuleLink2", 1129, 3, u"näki"}, s);
  trace.End(false, s);
  trace.Scope(RuleScopeEvent::kRelease, s);
  s.TargetTokens[5] = u"it";
  trace.Scope(RuleScopeEvent::kClose, s);
  trace.Finish(s);
  EXPECT_EQ(out.str(),
            "trace [3] näki: RuleLink2#1403 RuleLink3#421 RuleLink2#1129\n"
            "  [3] RuleLink2#1403 fi_en/link2/verbs.cpp:12 slot3 \"see\"->\"saw\" at 3->5\n"
            "    [3] RuleLink3#421 fi_en/link3/objects.cpp:88 slot3 \"see\"->\"saw\"\n"
            "  [3] RuleLink2#1129 fi_en/link2/pronouns.cpp:40 -\n");
}

TEST(RuleTraceTest, ManySlotsChangedAtOnceAreCounted) {
  State s;
  SentenceBuilder(s).Target({"one", "two", "three", "four"}).At(9);
  std::ostringstream out;
  RuleTracePrinter trace(out, true, 0, kPlaces);
  trace.Add({"RuleLink3", 421, 9, u"x"}, s);
  for (int k = 1; k <= 8; ++k) s.TargetTokens[static_cast<size_t>(k)].clear();
  trace.Finish(s);
  EXPECT_EQ(out.str(),
            "trace [9] x: RuleLink3#421\n"
            "  [9] RuleLink3#421 fi_en/link3/objects.cpp:88 slots1-8 8 changed\n");
}

}  // namespace
}  // namespace kelvor::harness
