#include "state/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/nested_reads.h"
#include "en_fi/en_fi_state.h"
#include "fi_en/fi_en_state.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor {
namespace {

// A sentence of three words with their separators, the current word at slot 5.
void LayOut(State& s) {
  const char16_t* tokens[] = {u"Koira", u" ", u"juoksi", u" ", u"nopeasti", u"."};
  for (int i = 0; i < 6; ++i) s.setTokenAt(i + 1, tokens[i]);
  s.SourceTokenCount = 6;
  s.SourceIndex = 5;
  s.TargetIndex = 5;
  for (int i = 0; i < 5; ++i) s.setSlotAt(i + 1, tokens[i]);
  s.CodeString = u"0103";
}

TEST(Accessors, ReadRelativeToTheCurrentWord) {
  State s;
  LayOut(s);
  EXPECT_EQ(s.token(0), u"nopeasti");
  EXPECT_EQ(s.token(-4), u"Koira");
  EXPECT_EQ(s.slot(-2), u"juoksi");
  EXPECT_EQ(s.code(-2), u"03");
  EXPECT_EQ(s.code(-4), u"01");
}

TEST(Accessors, OutOfRangeReadsStopTheRule) {
  State s;
  LayOut(s);
  // Tokens left over from a longer sentence beyond SourceTokenCount are never read.
  s.setTokenAt(7, u"leftover");
  s.setTokenAt(8, u" ");
  struct Case {
    const char* name;
    bool (*test)(State&);
  };
  const Case cases[] = {
      {"token past the sentence", [](State& st) { return st.token(2) == u"leftover"; }},
      {"token before slot 1", [](State& st) { return st.token(-6).empty(); }},
      {"slot before slot 1", [](State& st) { return st.slot(-6).empty(); }},
      {"slot past the array", [](State& st) { return st.slotAt(kSlotCount + 1).empty(); }},
      {"code of the current word", [](State& st) { return st.code(0).empty(); }},
      {"mark before slot 1", [](State& st) { return st.mark(-9, 4).empty(); }},
      {"genitive flag of slot 0", [](State& st) { return st.genitiveAt(0) == 0; }},
      {"character before a word", [](State& st) { return Mid(st.token(0), 0, 1).empty(); }},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Rule(s, "Test", 1, [&] { return c.test(s); })) << c.name;
  }
  // The same reads inside the sentence fire.
  EXPECT_TRUE(Rule(s, "Test", 2, [&] { return s.token(-2) == u"juoksi" && s.code(-4) == u"01"; }));
}

// A procedure the test calls (a lookup, the analyser) reads past the sentence
// by its own rules; that does not stop the calling rule, while the test's own
// read past the sentence still does.
TEST(Accessors, NestedProcedureReadsDoNotStopTheCallingRule) {
  State s;
  LayOut(s);
  const auto lookup_reading_past_the_end = [](State& st) {
    const NestedProcedureReads nested;
    return st.token(2).empty();  // the word after the last one: none
  };
  EXPECT_TRUE(
      Rule(s, "TranslateHyphenatedFinnish", 201, [&] { return lookup_reading_past_the_end(s); }));
  EXPECT_FALSE(Rule(s, "TranslateHyphenatedFinnish", 201,
                    [&] { return lookup_reading_past_the_end(s) && s.token(2).empty(); }));
}

TEST(Accessors, OutOfRangeWritesAreSkipped) {
  State s;
  LayOut(s);
  s.setSlotAt(0, u"x");
  s.setSlotAt(kSlotCount + 1, u"x");
  s.setTokenAt(-3, u"x");
  s.setGenitiveAt(kSlotCount + 5, 1);
  EXPECT_EQ(s.TargetTokens[0], u"");
  EXPECT_EQ(s.TargetTokens.size(), static_cast<size_t>(kSlotCount) + 1);
  s.TargetIndex = kSlotCount;
  s.appendSlot(u"overflow");  // no slot 2001: nothing written
  EXPECT_EQ(s.TargetTokens.size(), static_cast<size_t>(kSlotCount) + 1);
}

TEST(Accessors, TraceNamesTheRulesThatFired) {
  State s;
  LayOut(s);
  std::vector<RuleFiring> fired;
  s.RuleTrace = [&](const RuleFiring& f) { fired.push_back(f); };
  Rule(s, "RuleLink2", 14, [] { return true; });
  Rule(s, "RuleLink2", 15, [] { return false; });
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_STREQ(fired[0].procedure, "RuleLink2");
  EXPECT_EQ(fired[0].rule, 14);
  EXPECT_EQ(fired[0].word, u"nopeasti");
}

// The trace hears where each rule's act ends: at the end of the block its
// RuleAct lives in, at once for a rule tested as a temporary or reused from
// an earlier run, never for a rule that did not fire or was not tried.
TEST(Accessors, TraceHearsWhereEachActEnds) {
  State s;
  LayOut(s);
  std::vector<std::string> heard;
  s.RuleTrace = [&](const RuleFiring& f) { heard.push_back("fired " + std::to_string(f.rule)); };
  s.RuleActEnd = [&](bool scoped) { heard.push_back(scoped ? "act ends" : "no act"); };
  const bool tried = false;
  if (auto act1 = Rule(s, "P", 1, [] { return true; })) {
    Rule(s, "P", 2, [] { return true; });
    heard.push_back("act of 1");
  }
  {
    const RuleAct act3 = Rule(s, "P", 3, [] { return true; });
    if (!act3) return;
    heard.push_back("act of 3");
  }
  if (auto act4 = tried ? Rule(s, "P", 4, [] { return true; }) : RuleNotTried()) heard.push_back("4");
  if (auto act5 = Rule(s, "P", 5, [] { return false; })) heard.push_back("act of 5");
  NoteReusedRule(s, "P", 6);
  EXPECT_EQ(heard, (std::vector<std::string>{"fired 1", "fired 2", "no act", "act of 1", "act ends",
                                             "fired 3", "act of 3", "act ends", "fired 6",
                                             "no act"}));
}

// A scope of rules tested together tells the trace where it opens and ends,
// and that its test failed; it tells nothing when no one listens.
TEST(Accessors, TraceHearsWhereEachScopeOpensFailsAndEnds) {
  State s;
  LayOut(s);
  std::vector<std::string> heard;
  const auto when = [&](bool test) {
    const RuleScope acts(s);
    if (acts.When(test)) heard.push_back("test holds");
  };
  when(true);
  s.RuleScopeChange = [&](RuleScopeEvent event) {
    heard.push_back(event == RuleScopeEvent::kOpen      ? "opens"
                    : event == RuleScopeEvent::kRelease ? "fails"
                                                        : "ends");
  };
  when(true);
  when(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"test holds", "opens", "test holds", "ends", "opens",
                                             "fails", "ends"}));
}

TEST(Resets, SentenceHeadKeepsWhatCarriesAcrossSentences) {
  State s;
  LayOut(s);
  s.PreviousClass = 3;
  s.PreviousPluralFlag = 1;
  s.PreviousPendingWord = u"from";
  s.PreviousVerbForm = 2;
  s.PreviousHeadword = u"juosta";
  s.HeldVerb = u"go";
  s.TrackedPossessive = u"her";
  s.MarkString[0] = u'g';
  // A direction's part not made yet reads its first values, and reading
  // does not make it.
  const State& read_only = s;
  EXPECT_EQ(FiEn(read_only).MentionedNouns, u" ");
  EXPECT_EQ(s.DirectionParts[kFinnishEnglishPart], nullptr);
  FiEn(s).FractionSlot = 3;
  FiEn(s).MentionedNouns = u" talo ";
  EnFi(s).RememberedSubjectNoun = u"vanhemmat";
  EnFi(s).MilitaryWordSeen = 1;
  s.EntryHead = u"at home;";
  s.ResetSentenceHead();
  EXPECT_EQ(s.PreviousClass, 0);
  // The key of the last entry found was a word's of the sentence.
  EXPECT_EQ(s.EntryHead, u"");
  EXPECT_EQ(s.PreviousPluralFlag, 0);
  EXPECT_EQ(s.PreviousPendingWord, u"");
  EXPECT_EQ(s.HeldVerb, u"");
  EXPECT_EQ(s.CodeString, u"");
  EXPECT_EQ(s.MarkString, std::u16string(kMarkLength, u' '));
  EXPECT_EQ(s.TargetIndex, 0);
  // The previous word's verb form and headword belong to the sentence.
  EXPECT_EQ(s.PreviousVerbForm, 0);
  EXPECT_EQ(s.PreviousHeadword, u"");
  // The first word of the next sentence still sees this, and can tell that
  // nothing of its own sentence set it.
  EXPECT_EQ(s.TrackedPossessive, u"her");
  EXPECT_EQ(s.PossessiveAtSentenceHead, u"her");
  // Tokens are emptied once per run, not per sentence.
  EXPECT_EQ(s.SourceTokens[5], u"nopeasti");
  // A direction's sentence variables go with the sentence; its run's stay.
  EXPECT_EQ(FiEn(s).FractionSlot, 0);
  EXPECT_EQ(EnFi(s).RememberedSubjectNoun, u"");
  EXPECT_EQ(FiEn(s).MentionedNouns, u" talo ");
  EXPECT_EQ(EnFi(s).MilitaryWordSeen, 1);
}

TEST(Resets, APossessiveHeldForItsSentenceEndsWithIt) {
  State s;
  s.TrackedPossessive = u"his";
  s.ResetSentenceHead();
  // Held twice in one sentence: the next one gets what the sentence began with.
  s.HoldPossessiveForSentence(u"its");
  s.HoldPossessiveForSentence(u"their");
  EXPECT_EQ(s.TrackedPossessive, u"their");
  s.ResetSentenceHead();
  EXPECT_EQ(s.TrackedPossessive, u"his");
  EXPECT_EQ(s.PossessiveAtSentenceHead, u"his");
  // A possessive set after the hold, by anything else, carries on.
  s.HoldPossessiveForSentence(u"its");
  s.TrackedPossessive = u"her";
  s.ResetSentenceHead();
  EXPECT_EQ(s.TrackedPossessive, u"her");
  // A hold that ended gives nothing back later.
  s.TrackedPossessive = u"its";
  s.ResetSentenceHead();
  EXPECT_EQ(s.TrackedPossessive, u"its");
}

TEST(Resets, WordStartClearsTheGenitiveFlagOfTheNextSlot) {
  State s;
  s.TargetIndex = 4;
  s.GenitiveFlags[5] = 1;
  s.GenitiveFlags[3] = 1;
  s.FoundFlag = 7;
  s.PendingWord = u"from";
  s.ResetWordStart();
  EXPECT_EQ(s.GenitiveFlags[5], 0);
  EXPECT_EQ(s.GenitiveFlags[3], 1);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.PendingWord, u"");
}

TEST(Resets, RunStartGivesTheRunItsFirstValues) {
  State s;
  LayOut(s);
  FiEn(s).MentionedNouns = u" talo ";
  s.ListedUnknownWords = u"*xyz*";
  s.TrackedPossessive = u"their";
  s.SentenceIndex = 4;
  s.PopeMentioned = 1;
  s.StopRequested = 1;
  s.FoundFlag = 1;
  EnFi(s).MilitaryWordSeen = 1;
  // What a run that returned early (a single-word look-up) left unsplit.
  s.WorkingText = u"Yksi.@@ Kaksi.@@";
  s.ResetRunStart();
  EXPECT_EQ(s.WorkingText.Text(), u"");
  EXPECT_EQ(FiEn(s).MentionedNouns, u" ");
  EXPECT_EQ(s.ListedUnknownWords, u"*");
  EXPECT_EQ(s.TrackedPossessive, u"its");
  EXPECT_EQ(s.SentenceIndex, -1);
  EXPECT_EQ(s.PopeMentioned, 0);
  EXPECT_EQ(s.StopRequested, 0);
  // The run starts with a fresh sentence and word.
  EXPECT_EQ(s.TargetIndex, 0);
  EXPECT_EQ(s.CodeString, u"");
  EXPECT_EQ(s.FoundFlag, 0);
  // What the program run keeps stays.
  EXPECT_EQ(EnFi(s).MilitaryWordSeen, 1);
}

TEST(Resets, WordStartKeepsWhatCarriesAcrossWords) {
  State s;
  LayOut(s);
  s.DashPosition = 6;
  s.PreviousClass = 3;
  s.CapitalisedToken = 1;
  s.LookupKey = u"nopeasti";
  s.TypedWord = u"Nopeasti";
  s.JoinPosition = 3;
  s.ResetWordStart();
  EXPECT_EQ(s.DashPosition, 6);
  EXPECT_EQ(s.PreviousClass, 3);
  EXPECT_EQ(s.CapitalisedToken, 1);
  EXPECT_EQ(s.LookupKey, u"");
  EXPECT_EQ(s.TypedWord, u"");
  EXPECT_EQ(s.JoinPosition, 0);
}

TEST(Direction, LettersOfTheDirectionCode) {
  State s;
  s.DirectionCode = u"Kelvor_SE";
  EXPECT_TRUE(s.FinnishSource());
  EXPECT_EQ(s.TargetLetter(), u'E');
  s.DirectionCode = u"KELVOR_ES";
  EXPECT_TRUE(s.EnglishSource());
  EXPECT_EQ(s.TargetLetter(), u'S');
}

// A slot's first word and the words after it: a one-word slot is its own
// first word with nothing after it, as SplitFirstWord splits it; only a
// text with a blank has more than one word.
TEST(SlotWords, FirstWordAndTheWordsAfterIt) {
  struct Case {
    std::u16string_view text, first, after;
    bool blank;
  };
  const Case cases[] = {
      {u"in the house", u"in", u"the house", true},
      {u"house", u"house", u"", false},
      {u"", u"", u"", false},
      {u"house ", u"house", u"", true},
      {u" house", u"", u"house", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(FirstWord(c.text), c.first);
    EXPECT_EQ(FirstWord(c.text), SplitFirstWord(c.text).word);
    EXPECT_EQ(CutFirstWord(c.text), c.after);
    EXPECT_EQ(HasBlank(c.text), c.blank);
  }
}

}  // namespace
}  // namespace kelvor
