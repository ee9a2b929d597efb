// The second English source-word analysis on a small dictionary, called on a
// prepared sentence: fixed words, the readings chosen by the previous output,
// gerunds after prepositions with their case endings, continuous forms, and
// that a look-ahead that fails leaves the key as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "english/tagging/source_tagging.h"
#include "lexicon/data_files.h"
#include "state/codes.h"
#include "tests/english/english_sentence.h"
#include "tests/support/finish_check.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor::testing {
namespace {

// One word analysed by the second procedure: the sentence, the current word
// (1-based), the output words before it with their codes, and what is
// expected of the word's slot and of the previous word's slot and code.
struct Case {
  const char* name;
  std::vector<std::u16string> words;
  int current;
  std::vector<std::u16string> previous;
  const char16_t* codes;
  const char* slot;  // the word's slot; "" when nothing is found
  int word_class;
  int flag;  // the answer: 0 kGoOn, 1 kHandled, 2 kLeave
  const char* previous_slot = nullptr;  // nullptr: not checked
  const char16_t* previous_code = nullptr;
};

class SourceTagging2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddEnglish(u"sing", {{u"laulaa", 3}});
    fx.AddEnglish(u"writing", {{u"kirjoittaminen", 1}});
    fx.AddEnglish(u"swimming", {{u"uiminen", 1}});
    fx.AddEnglish(u"eating", {{u"syöminen", 1}});
    fx.AddEnglish(u"doing", {{u"tekeminen", 1}});
    fx.AddEnglish(u"walk", {{u"kävellä", 3}, {u"kävely", 1}});
    fx.AddEnglish(u"toy", {{u"lelu", 1}});
    fx.AddEnglish(u"go", {{u"mennä", 3}});
    fx.Write();
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
    fx.StartRun(s);
    UseShippedParadigms();
    s.IrregularVerbList = u"*go#went,gone%";
  }

  // The verb forms the rules build come from the shipped paradigm tables.
  void UseShippedParadigms() {
    State shipped;
    SetDataFolders(shipped, KELVOR_PROGRAM_DIR, "");
    LoadMorphologyData(shipped);
    s.NounParadigmKeys = shipped.NounParadigmKeys;
    s.NounParadigmLongKeys = shipped.NounParadigmLongKeys;
    s.NounParadigmRows = shipped.NounParadigmRows;
    s.NounSuffixTables = shipped.NounSuffixTables;
    s.VerbParadigms = shipped.VerbParadigms;
    s.VerbSuffixTables = shipped.VerbSuffixTables;
  }

 public:
  // The sentence with the output words before the current one in slots 1,
  // 3, ... and their codes; FunctionCodeSeen as the codes give it.
  void Prepare(const Case& c) {
    s.ResetSentenceHead();
    s.ResetWordStart();
    for (auto& t : s.TargetTokens) t.clear();
    for (auto& g : s.GenitiveFlags) g = 0;
    PutEnglishSentence(s, c.words, c.current);
    for (size_t i = 0; i < c.previous.size(); ++i) {
      s.setSlotAt(static_cast<int>(2 * i + 1), c.previous[i]);
      s.setSlotAt(static_cast<int>(2 * i + 2), u" ");
    }
    s.TargetIndex = static_cast<int>(2 * c.previous.size());
    s.CodeString = c.codes;
    s.FunctionCodeSeen = static_cast<int>(FindCode(s, u"90"));
    // A result flag left raised by an earlier word must not become the
    // analysis's answer.
    s.RuleFiredFlag = 1;
  }

  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Prepare(c);
      const int before = s.TargetIndex;
      const Finish answer = TagEnglishSourceWord2(s);
      if (*c.slot == '\0') {
        EXPECT_EQ(s.FoundFlag, 0);
        EXPECT_EQ(s.TargetIndex, before);
        continue;
      }
      ASSERT_GT(s.FoundFlag, 0);
      // One slot for the word: a reading refused on the way left nothing.
      EXPECT_EQ(s.TargetIndex, before + 1);
      EXPECT_EQ(ToUtf8(s.slot(0)), c.slot);
      EXPECT_EQ(s.CurrentClass, c.word_class);
      EXPECT_EQ(FlagFor(answer), c.flag);
      if (c.previous_slot != nullptr) EXPECT_EQ(ToUtf8(s.slot(-2)), c.previous_slot);
      if (c.previous_code != nullptr) EXPECT_EQ(GetLastCodes(s, 1), c.previous_code);
    }
  }

  LexiconFixture fx;
  State s;
};

TEST_F(SourceTagging2Test, FixedWords) {
  Check({
      {"children's", {u"children's", u"toys"}, 1, {}, u"", "lasten", 8, 2},
      {"childrens'", {u"childrens'", u"toys"}, 1, {}, u"", "lasten", 8, 2},
      {"would", {u"he", u"would", u"sing"}, 2, {u"hän"}, u"29", "olisi", 34, 2},
      // An auxiliary stays in English for the later stages.
      {"has", {u"he", u"has", u"toys"}, 2, {u"hän"}, u"29", "has", 95, 2},
      {"who", {u"he", u"asked", u"who"}, 3, {u"hän", u"kysyi"}, u"2903", "kuka", 8, 1},
      {"part from", {u"part", u"from", u"toys"}, 1, {}, u"", "osa", 1, 2},
      {"stop after and",
       {u"sing", u"and", u"stop"},
       3,
       {u"laulaa", u"ja"},
       u"0309",
       "pysähtyä",
       3,
       1},
      {"MPs", {u"the", u"MPs", u"sing"}, 2, {u"the"}, u"09", "kansanedustaja", 1, 2},
  });
}

TEST_F(SourceTagging2Test, GerundAfterPrepositionTakesItsCaseEnding) {
  Check({
      {"to", {u"to", u"swimming"}, 2, {u"to"}, u"90", "uimiseen", 61, 2, "", u"88"},
      {"in", {u"in", u"swimming"}, 2, {u"in"}, u"90", "uimisessa", 61, 2, "", u"88"},
      {"from", {u"from", u"swimming"}, 2, {u"from"}, u"90", "uimisesta", 61, 2, "", u"88"},
      {"for", {u"for", u"swimming"}, 2, {u"for"}, u"90", "uimiseksi", 61, 2, "", u"88"},
      // The vowel follows the whole word, not its first letters.
      {"front vowels", {u"in", u"eating"}, 2, {u"in"}, u"90", "syömisessä", 61, 2, "", u"88"},
      {"e and i only", {u"at", u"doing"}, 2, {u"at"}, u"90", "tekemisellä", 61, 2, "", u"88"},
      // A preposition with no gerund ending leaves both words as they are.
      {"with", {u"with", u"swimming"}, 2, {u"with"}, u"90", "uiminen", 1, 2, "with", u"90"},
      {"into", {u"into", u"doing"}, 2, {u"into"}, u"90", "tekeminen", 1, 2, "into", u"90"},
  });
}

TEST_F(SourceTagging2Test, IngVerbsByTheWordBefore) {
  Check({
      // Not in the dictionary as it stands: the verb is found without "ing"
      // and made the verbal noun.
      {"by + singing",
       {u"learn", u"by", u"singing"},
       3,
       {u"oppia", u"by"},
       u"0390",
       "laulaminen",
       61,
       0},
      {"when + writing",
       {u"smile", u"when", u"writing"},
       2,
       {u"hymyillä"},
       u"03",
       "kirjoittaen",
       61,
       2},
      {"is walking",
       {u"he", u"is", u"walking"},
       3,
       {u"hän", u"is"},
       u"2995",
       "kävellä",
       3,
       1,
       "",
       u"88"},
  });
}

TEST_F(SourceTagging2Test, ReadingChosenByThePreviousWord) {
  Check({
      // The verb reading comes first in the entry; after a modifier it is
      // refused until the noun reading is asked for.
      {"noun after a modifier", {u"quick", u"walk"}, 2, {u"nopea"}, u"05", "kävely", 1, 1},
      // After an auxiliary and a noun only the verb reading is kept.
      {"verb after a noun and an auxiliary",
       {u"dogs", u"do", u"walk"},
       3,
       {u"koira", u"do"},
       u"0195",
       "kävellä",
       3,
       1},
      {"verb after a modal",
       {u"dogs", u"can", u"walk"},
       3,
       {u"koira", u"can"},
       u"0195",
       "kävellä",
       3,
       2},
  });
}

TEST_F(SourceTagging2Test, PastFormAfterAFinnishSubjectIsReadByItsBaseForm) {
  Case c{"went", {u"they", u"went", u"home"}, 2, {u"he"}, u"29", "", 0, 0};
  Prepare(c);
  TagEnglishSourceWord2(s);
  ASSERT_GT(s.FoundFlag, 0);
  EXPECT_EQ(ToUtf8(s.slot(0)), "mennä");
  EXPECT_EQ(s.CurrentClass, 3);
  EXPECT_EQ(s.VerbForm, 1);
}

TEST_F(SourceTagging2Test, FailedLookAheadPutsTheKeyBack) {
  // "ovat" followed by an -ing word the dictionary lacks: the word after it
  // is not found, so the key is the current word again.
  Case c{"ovat running", {u"they", u"ovat", u"running"}, 2, {u"he"}, u"29", "", 0, 0};
  Prepare(c);
  TagEnglishSourceWord2(s);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(ToUtf8(s.LookupKey), "ovat");
  EXPECT_EQ(s.SourceIndex, 3);
}

TEST_F(SourceTagging2Test, UnknownIngWordAfterWasIsLeftAsItCame) {
  // No verb is found for the -ing word: the past tense of "was" is not
  // given to a word that stays unfound.
  Case c{"was zorking", {u"he", u"was", u"zorking"}, 3, {u"hän", u"was"}, u"2995", "", 0, 0};
  Prepare(c);
  TagEnglishSourceWord2(s);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.VerbForm, 0);
  EXPECT_EQ(ToUtf8(s.slot(-1)), "was");
}

// Whether the rule fired while the word was analysed.
bool Fired(SourceTagging2Test& test, State& s, const Case& c, int rule) {
  bool fired = false;
  s.RuleTrace = [&](const RuleFiring& f) {
    if (std::string(f.procedure) == "TagEnglishSourceWord2" && f.rule == rule) fired = true;
  };
  test.Prepare(c);
  TagEnglishSourceWord2(s);
  s.RuleTrace = nullptr;
  return fired;
}

TEST_F(SourceTagging2Test, ArticleTwoWordsBackIsAWholeWord) {
  // An -s word two words after an article is tried as a verb; a word that
  // merely ends like an article ("he", the end of "the") is no article.
  const Case after_article{"the", {u"The", u"big", u"toys"}, 3, {u"iso"}, u"01", "", 0, 0};
  const Case after_he{"he", {u"he", u"big", u"toys"}, 3, {u"iso"}, u"01", "", 0, 0};
  EXPECT_TRUE(Fired(*this, s, after_article, 205));
  EXPECT_FALSE(Fired(*this, s, after_he, 205));
}

}  // namespace
}  // namespace kelvor::testing
