#include "finnish/analyser/base_form_finders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "lexicon/blocks.h"
#include "lexicon/lookup.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/shipped_morphology.h"

namespace kelvor {
namespace {

// A small Finnish dictionary and suffix rows written for each case.
class BaseFormFinders : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"sanoa", {{u"say", 3}});
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    fx_.AddFinnish(u"kuulus", {{u"famous", 5}});
    fx_.AddFinnish(u"ihminen", {{u"human", 1}});
    fx_.AddFinnish(u"kaupunki", {{u"town", 1}});
    fx_.AddFinnish(u"kauppa", {{u"shop", 1}});
    fx_.AddFinnish(u"uusi", {{u"new", 5}});
    fx_.AddFinnish(u"maata", {{u"lie", 3}});
    fx_.AddFinnish(u"maa", {{u"country", 1}});
    fx_.AddFinnish(u"hoitaa", {{u"look after", 3}});
    fx_.AddFinnish(u"kysyä", {{u"ask", 3}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
    for (auto& row : s_.NounSuffixTables) row.clear();
    for (auto& row : s_.VerbSuffixTables) row.clear();
  }

  // The current word is the second of a sentence; its slot is not yet filled.
  // previous is the output word before it.
  void Word(std::string_view typed, std::u16string key, std::string_view previous = "he") {
    testing::SentenceBuilder(s_).Source({"Hän", typed}).Target({previous}).Codes("29");
    s_.SourceIndex = 3;
    s_.TargetIndex = 2;
    s_.FoundFlag = 0;
    s_.LookupKey = std::move(key);
  }

  LexiconFixture fx_;
  State s_;
};

TEST_F(BaseFormFinders, VerbFixedWordsAndThePassiveParticiple) {
  Word("hoidi", u"hoidi");
  FindVerbBaseForm(s_, 2, 0, u"");
  EXPECT_EQ(s_.slotAt(3), u"take care of");
  EXPECT_EQ(s_.CurrentClass, 3);
  EXPECT_EQ(s_.VerbForm, 0);

  // Type 1 does not know the fixed word: nothing is found.
  Word("hoidi", u"hoidi");
  FindVerbBaseForm(s_, 1, 0, u"");
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);

  // A -ttu participle gets the passive participle and no feature of its type.
  Word("sanottu", u"sanottu");
  FindVerbBaseForm(s_, 3, 0, u"");
  EXPECT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(3), u"say");
  EXPECT_EQ(s_.VerbForm, 3);
  EXPECT_EQ(s_.PendingWord, u"");
}

TEST_F(BaseFormFinders, VerbTableWalkAddsTheFeaturesOfItsType) {
  s_.VerbSuffixTables[3] = u"/oisi#oa/";
  Word("sanoisi", u"sanoisi");
  FindVerbBaseForm(s_, 3, 0, u"");
  EXPECT_EQ(s_.slotAt(3), u"say");
  EXPECT_EQ(s_.PendingWord, u"would");
  EXPECT_EQ(s_.LookupKey, u"sanoisi");  // a verb hit of the walk puts the key back

  // The plain candidate is a verb: found, but no "would".
  Word("sanoa", u"sanoa");
  FindVerbBaseForm(s_, 3, 0, u"");
  EXPECT_EQ(s_.slotAt(3), u"say");
  EXPECT_EQ(s_.PendingWord, u"");
}

TEST_F(BaseFormFinders, VerbWalkRefusesANounAndTriesTheNextEntry) {
  // "maa" is a noun and is refused; the second entry for the same ending
  // gives the verb "maata".
  s_.VerbSuffixTables[2] = u"/si#/si#ta/";
  Word("maasi", u"maasi");
  FindVerbBaseForm(s_, 2, 0, u"");
  EXPECT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.slotAt(3), u"lie");
  EXPECT_EQ(s_.CurrentClass, 3);
  EXPECT_EQ(s_.VerbForm, 1);
}

TEST_F(BaseFormFinders, VerbWalkFeaturesThatRewriteTheWordTwoBack) {
  s_.VerbSuffixTables[1] = u"/y#yä/";
  Word("kysy", u"kysy", "no");
  FindVerbBaseForm(s_, 1, 0, u"");
  EXPECT_EQ(s_.slotAt(3), u"ask");
  EXPECT_EQ(s_.slotAt(1), u"doesn't");

  s_.VerbSuffixTables[5] = u"/neet#ä/";
  Word("kysyneet", u"kysyneet", "are");
  FindVerbBaseForm(s_, 5, 0, u"");
  EXPECT_EQ(s_.slotAt(1), u"have");
  EXPECT_EQ(s_.VerbForm, 2);

  // Past passive: "was" after a singular pronoun even when the subject was
  // taken as plural, "were" otherwise; shorter endings are tried first.
  s_.VerbSuffixTables[6] = u"/dettiin#taa/";
  struct Case {
    std::string_view previous;
    std::u16string pending;
  };
  for (const Case& c : {Case{"He", u"was"}, Case{"they", u"were"}}) {
    Word("hoidettiin", u"hoidettiin", c.previous);
    s_.PluralSubjectFlag = 1;
    FindVerbBaseForm(s_, 6, 0, u"");
    EXPECT_EQ(s_.slotAt(3), u"look after");
    EXPECT_EQ(s_.PendingWord, c.pending);
  }
}

TEST_F(BaseFormFinders, NounFixedStepsAndAnEntryAsLongAsTheKey) {
  // Type 3 tries the key less its plural t before any table.
  Word("talot", u"talot");
  FindNounBaseForm(s_, 3, 0, u"");
  EXPECT_EQ(s_.slotAt(3), u"house");
  EXPECT_EQ(s_.PluralFlag, 1);
  EXPECT_EQ(s_.LookupKey, u"talot");

  // An entry equal to the whole key keeps the key and appends the replacement.
  s_.NounSuffixTables[5] = u"/ma#a/";
  Word("ma", u"ma");
  FindNounBaseForm(s_, 5, 0, u"");
  EXPECT_EQ(s_.slotAt(3), u"country");
  EXPECT_EQ(s_.LookupKey, u"maa");
}

TEST_F(BaseFormFinders, AMissLeavesTheKeyAndTheSlotsAsTheyWere) {
  s_.VerbSuffixTables[2] = u"/si#ta/";
  s_.NounSuffixTables[2] = u"/jen#/";
  Word("xyzsi", u"xyzsi");
  FindVerbBaseForm(s_, 2, 0, u"");
  FindNounBaseForm(s_, 2, 0, u"");
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.LookupKey, u"xyzsi");
  // A cut that would remove a blank refuses the call.
  Word("talo jen", u"talo jen");
  FindNounBaseForm(s_, 2, 4, u"");
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.LookupKey, u"talo jen");
}

TEST_F(BaseFormFinders, NounWalkKeepsTheFoundFormAndAddsItsFeatures) {
  s_.NounSuffixTables[2] = u"/ojen#o/";
  Word("talojen", u"talojen");
  FindNounBaseForm(s_, 2, 0, u"");
  EXPECT_EQ(s_.slotAt(3), u"house");
  EXPECT_EQ(s_.genitiveAt(3), 1);
  EXPECT_EQ(s_.PluralFlag, 1);
  EXPECT_EQ(s_.LookupKey, u"talo");
}

TEST_F(BaseFormFinders, NounWalkRefusesVerbsAndAdjectivesOfCapitalisedWords) {
  s_.NounSuffixTables[5] = u"/det#si/";
  Word("Uudet", u"uudet");
  FindNounBaseForm(s_, 5, 0, u"");
  EXPECT_EQ(s_.FoundFlag, 0);  // an adjective for a capitalised word inside a sentence
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.LookupKey, u"uudet");

  Word("uudet", u"uudet");
  FindNounBaseForm(s_, 5, 0, u"");
  EXPECT_EQ(s_.slotAt(3), u"new");
}

// A table candidate is looked up only when it is a headword of its block or
// of the user database: a candidate that only begins a headword, or that a
// headword only begins, is not. The cases run in turn, so one block is asked
// again after another block was selected in between.
TEST_F(BaseFormFinders, NounWalkLooksUpOnlyWholeHeadwords) {
  s_.UserDatabaseText() = u"\r\nkoira{1}dog\r\n";
  struct Case {
    std::string_view typed;
    const char16_t* table;
    const char16_t* slot;  // nullptr: nothing found
  };
  const Case cases[] = {
      {"talossa", u"/ssa#/", u"house"},
      {"talossa", u"/ossa#/", nullptr},   // "tal" only begins "talo"
      {"talossa", u"/ssa#t/", nullptr},   // "talot" is no headword
      {"kaupassa", u"/assa#pa/", u"shop"},  // "kauppa" by its own line, not "kaupunki"
      {"kaupassa", u"/assa#unki/", u"town"},
      {"kaupassa", u"/ssa#/", nullptr},     // "kaupa"
      {"kaupassa", u"/assa#p/", nullptr},   // "kaupp" only begins "kauppa"
      {"koirassa", u"/ssa#/", u"dog"},    // in the user database only
      {"koirassa", u"/rassa#/", nullptr},
      {"maassa", u"/ssa#/", u"country"},
      {"talossa", u"/ssa#/", u"house"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + ToUtf8(c.table));
    s_.NounSuffixTables[5] = c.table;
    Word(c.typed, U(c.typed));
    FindNounBaseForm(s_, 5, 0, u"");
    if (c.slot == nullptr) {
      EXPECT_EQ(s_.FoundFlag, 0);
      EXPECT_EQ(s_.TargetIndex, 2);
    } else {
      EXPECT_GT(s_.FoundFlag, 0);
      EXPECT_EQ(s_.slotAt(3), c.slot);
    }
  }
}

// The walk reads a row's entries from an index of the row: an entry is a "/"
// whose ending runs to a "#" with no "/" before it, tried in row order, with
// the replacement up to the next "/" or the end of the row. The same row
// object is given new texts in turn (some of the same length), so an index
// kept for an older text would answer wrongly.
TEST_F(BaseFormFinders, NounWalkReadsTheRowAsItNowStands) {
  struct Case {
    const char16_t* table;
    const char16_t* slot;  // nullptr: nothing found
  };
  const Case cases[] = {
      {u"/ssa#x/", nullptr},
      {u"/ssa#/", u"house"},
      {u"/ssa#x/ssa#/", u"house"},  // the second entry of the same ending
      {u"/ssa/ssa#/", u"house"},    // "/ssa/" is no entry
      {u"/ssa#", u"house"},         // the replacement runs to the end of the row
      {u"ssa#/", nullptr},          // no "/" before the ending
      {u"/ssa#p/", nullptr},
      {u"/sa#/ssa#x/ossa#o/", u"house"},  // shorter endings are tried first
      {u"/x#/ssa#x/", nullptr},
      {u"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.table));
    s_.NounSuffixTables[5] = c.table;
    Word("talossa", u"talossa");
    FindNounBaseForm(s_, 5, 0, u"");
    if (c.slot == nullptr) {
      EXPECT_EQ(s_.FoundFlag, 0);
      EXPECT_EQ(s_.TargetIndex, 2);
    } else {
      EXPECT_GT(s_.FoundFlag, 0);
      EXPECT_EQ(s_.slotAt(3), c.slot);
    }
  }
}

TEST_F(BaseFormFinders, APluralNounBeforeMakesThePossessiveTheirs) {
  s_.NounSuffixTables[2] = u"/ojen#o/";
  Word("talojen", u"talojen");
  s_.PreviousClass = 1;
  s_.PreviousPluralFlag = 1;
  FindNounBaseForm(s_, 2, 0, u"");
  EXPECT_EQ(s_.TrackedPossessive, u"their");
}

TEST(TryGenitiveBaseForms, CommonGenitiveShapes) {
  struct Case {
    std::u16string key;
    std::u16string translation;  // "" for a miss
  };
  const Case cases[] = {
      {u"ihmisen", u"human"},     // -sen: -nen
      {u"talojen", u"house"},     // -jen: the bare stem after the -a try
      {u"kuuluksen", u"famous"},  // -ksen: -s, after the -sen try misses
      {u"kaupungin", u""},        // -in: the doubled last letter and -i ("kaupunggi") is no word
      {u"kaupan", u""},
  };
  LexiconFixture fx;
  fx.AddFinnish(u"ihminen", {{u"human", 1}});
  fx.AddFinnish(u"talo", {{u"house", 1}});
  fx.AddFinnish(u"kuulus", {{u"famous", 5}});
  fx.Write();
  State s;
  s.DirectionCode = u"KELVOR_SE";
  fx.Load(s);
  fx.StartRun(s);
  for (const Case& c : cases) {
    s.TargetIndex = 0;
    s.FoundFlag = 0;
    s.LookupKey = c.key;
    TryGenitiveBaseForms(s);
    EXPECT_EQ(s.LookupKey, c.key);
    if (c.translation.empty()) {
      EXPECT_EQ(s.FoundFlag, 0) << ToUtf8(c.key);
      EXPECT_EQ(s.TargetIndex, 0);
    } else {
      EXPECT_GT(s.FoundFlag, 0) << ToUtf8(c.key);
      EXPECT_EQ(s.slotAt(1), c.translation);
    }
  }
}

// A present or past with a person ending read through the verb's paradigm
// carries its subject, as the person-ending rules give it.
TEST_F(BaseFormFinders, FiniteFormCarriesThePerson) {
  static const std::unique_ptr<State> shipped = NewStateWithShippedMorphology();
  s_.VerbParadigms = shipped->VerbParadigms;
  struct Case {
    const char* typed;
    int verb_form;
    const char* pending;
  } cases[] = {
      {"sanomme", 0, "we"}, {"sanotte", 0, "you"}, {"sanoimme", 1, "we"},
      {"sanoitte", 1, "you"}, {"sanon", 0, "i"}, {"sanoit", 1, "you"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Word(c.typed, U(c.typed));
    s_.PendingWord.clear();
    ASSERT_TRUE(FindVerbOfFiniteForm(s_));
    EXPECT_EQ(s_.VerbForm, c.verb_form);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
  }
}

// What a base-form search that found nothing leaves, and the rules it fired.
struct SearchTrace {
  int found = 0;
  long found_position = 0;
  std::u16string stem_key;
  std::u16string entry_record;
  std::u16string lookup_key;
  std::u16string block_key;
  const std::u16string* block = nullptr;
  std::vector<int> fired;

  bool operator==(const SearchTrace&) const = default;
};

// A search asked again while the analyser keeps its misses gives back what
// the first one left, with its rules, without looking anything up; any
// difference in what it reads makes it search again.
TEST_F(BaseFormFinders, RepeatedMissIsGivenBackWithItsRules) {
  s_.NounSuffixTables[5] = u"/di#ti/i#/";
  std::vector<int> fired;
  s_.RuleTrace = [&](const RuleFiring& f) { fired.push_back(f.rule); };
  // "-di" fires rules 1000303 and 1000602; no candidate is in the dictionary.
  const auto search = [&](int type, int strip, const std::u16string& ending) {
    fired.clear();
    s_.FoundFlag = 0;
    FindNounBaseForm(s_, type, strip, ending);
    return SearchTrace{s_.FoundFlag, s_.FoundPosition,   s_.StemKey,           s_.EntryRecord,
                       s_.LookupKey, s_.CurrentBlockKey, s_.SearchBufferBlock, fired};
  };
  // Other work between the searches: a miss in another block, with state
  // the search sets again.
  const auto other_lookup = [&] {
    const std::u16string key = s_.LookupKey;
    s_.LookupKey = u"sanoxx";
    s_.EntryRecord = u"left over";
    LookUpWord(s_, 0, u"");
    s_.FoundPosition = 7;
    s_.LookupKey = key;
  };

  Word("taldi", u"taldi");
  const SearchTrace fresh = search(5, 0, u"");
  ASSERT_EQ(fresh.found, 0);
  ASSERT_EQ(fresh.fired, (std::vector<int>{1000303, 1000602}));

  const BaseFormMisses misses(s_);
  Word("taldi", u"taldi");
  EXPECT_EQ(search(5, 0, u""), fresh);
  other_lookup();
  const unsigned long plain_misses = LookupActivity().plain_misses;
  EXPECT_EQ(search(5, 0, u""), fresh);
  EXPECT_EQ(LookupActivity().plain_misses, plain_misses) << "the miss was not given back";

  // Another form type, cut, ending, source word or output slot, or key
  // searches again.
  struct Change {
    const char* what;
    int type;
    int strip;
    std::u16string ending;
    int source_index;
    int target_index;
    std::u16string key;
  };
  const Change changes[] = {
      {"type", 4, 0, u"", 3, 2, u"taldi"},        {"cut", 5, 1, u"", 3, 2, u"taldi"},
      {"ending", 5, 0, u"a", 3, 2, u"taldi"},     {"source word", 5, 0, u"", 2, 2, u"taldi"},
      {"output slot", 5, 0, u"", 3, 1, u"taldi"}, {"key", 5, 0, u"", 3, 2, u"tuldi"},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Word("taldi", c.key);
    s_.SourceIndex = c.source_index;
    s_.TargetIndex = c.target_index;
    other_lookup();
    const unsigned long before = LookupActivity().plain_misses;
    search(c.type, c.strip, c.ending);
    EXPECT_GT(LookupActivity().plain_misses, before);
  }
}

// A search that found something, or that read more than its key, is made
// every time.
TEST_F(BaseFormFinders, SearchThatFoundOrReadMoreIsMadeAgain) {
  const BaseFormMisses misses(s_);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Word("talo", u"talo");
    FindNounBaseForm(s_, 5, 0, u"");
    EXPECT_EQ(s_.slotAt(3), u"house");
  }
  // With a user database the misses are not kept: a record added between
  // two searches is found by the second.
  s_.UserDatabaseText() = u"\nother{1}thing\r\n";
  Word("taldi", u"taldi");
  FindNounBaseForm(s_, 5, 0, u"");
  EXPECT_EQ(s_.FoundFlag, 0);
  s_.UserDatabaseText() += u"taldi{1}dale\r\n";
  Word("taldi", u"taldi");
  FindNounBaseForm(s_, 5, 0, u"");
  EXPECT_EQ(s_.slotAt(3), u"dale");
}

}  // namespace
}  // namespace kelvor
