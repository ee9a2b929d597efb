// The analysis of English words the dictionary lacks, on a small dictionary:
// each row is a word, the sentence around it and what the analysis leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "english/analyse_english_word_form.h"
#include "english/analysis/word_form_analysers.h"
#include "state/codes.h"
#include "tests/english/english_sentence.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/shipped_morphology.h"

namespace kelvor::testing {
namespace {

class AffixAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddEnglish(u"house", {{u"talo", 1}});
    fx.AddEnglish(u"city", {{u"kaupunki", 1}});
    fx.AddEnglish(u"box", {{u"laatikko", 1}});
    fx.AddEnglish(u"knife", {{u"veitsi", 1}});
    fx.AddEnglish(u"wolf", {{u"susi", 1}});
    fx.AddEnglish(u"woman", {{u"nainen", 1}});
    fx.AddEnglish(u"mouse", {{u"hiiri", 1}});
    fx.AddEnglish(u"child", {{u"lapsi", 1}});
    fx.AddEnglish(u"home", {{u"koti", 1}});
    fx.AddEnglish(u"without", {{u"ilman", 9}});
    fx.AddEnglish(u"hand", {{u"k\u00e4si", 1}});
    fx.AddEnglish(u"honest", {{u"rehellinen", 5}});
    fx.AddEnglish(u"happy", {{u"onnellinen", 5}});
    fx.AddEnglish(u"load", {{u"kuorma", 1}});
    fx.AddEnglish(u"write", {{u"kirjoittaa", 3}});
    fx.AddEnglish(u"elect", {{u"valita", 3}});
    fx.AddEnglish(u"make", {{u"tehd\u00e4", 3}});
    fx.AddEnglish(u"large", {{u"suuri", 5}});
    fx.AddEnglish(u"tow", {{u"hinata", 3}});
    fx.AddEnglish(u"agree", {{u"olla samaa mielt\u00e4", 3}});
    fx.AddEnglish(u"sleep", {{u"nukkua", 3}});
    fx.AddEnglish(u"work", {{u"toimia", 3}, {u"ty\u00f6", 1}});
    fx.AddEnglish(u"year", {{u"vuosi", 1}});
    fx.AddEnglish(u"boy", {{u"poika", 1}});
    fx.AddEnglish(u"quick", {{u"nopea", 5}});
    fx.AddEnglish(u"longe", {{u"juoksuttaa", 3}});
    fx.AddEnglish(u"long", {{u"pitk\u00e4", 5}});
    fx.Write();
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
    fx.StartRun(s);
    s.IrregularVerbList = u"*go#went,gone%*do#did,done%*sleep#slept,slept%";
    // The real paradigm tables, for the Finnish degree forms.
    static const std::unique_ptr<State> shipped = NewStateWithShippedMorphology();
    s.NounParadigmRows = shipped->NounParadigmRows;
    s.NounParadigmKeys = shipped->NounParadigmKeys;
    s.NounParadigmLongKeys = shipped->NounParadigmLongKeys;
  }

  // The sentence with the word number `current` as the current word, the
  // words before it already in the output with their codes.
  void Sentence(const std::vector<std::u16string>& words, int current,
                const std::vector<std::u16string>& before = {}, std::u16string_view codes = u"") {
    s.ResetSentenceHead();
    s.ResetWordStart();
    for (auto& t : s.TargetTokens) t.clear();
    for (auto& g : s.GenitiveFlags) g = 0;
    PutEnglishSentence(s, words, current);
    for (size_t i = 0; i < before.size(); ++i) {
      s.TargetTokens[2 * i + 1] = before[i];
      s.TargetTokens[2 * i + 2] = u" ";
    }
    s.CodeString = codes;
    s.TargetIndex = 2 * current - 2;
  }

  // The analysis found nothing and put back what it rewrote on the way.
  void ExpectNothingKept(const char* codes, const char16_t* typed) {
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 2);
    EXPECT_EQ(ToUtf8(s.CodeString), codes);
    EXPECT_EQ(s.token(0), typed);
    EXPECT_EQ(s.LookupKey, typed);
  }

  LexiconFixture fx;
  State s;
};

struct FoundCase {
  const char16_t* word;
  const char16_t* slot;
  int plural;
  int verb_form;
  int ing;
};

TEST_F(AffixAnalysisTest, EndingsAndAffixesFindTheStem) {
  const FoundCase cases[] = {
      {u"houses", u"talo", 1, 0, 0},
      {u"cities", u"kaupunki", 1, 0, 0},
      {u"boxes", u"laatikko", 1, 0, 0},
      {u"knives", u"veitsi", 1, 0, 0},
      {u"wolves", u"susi", 1, 0, 0},
      {u"women", u"nainen", 1, 0, 0},
      {u"mice", u"hiiri", 1, 0, 0},
      {u"children", u"lapsi", 1, 0, 0},
      {u"making", u"tehd\u00e4", 0, 0, 1},
      {u"agreed", u"olla samaa mielt\u00e4", 0, 1, 0},
      {u"went", u"menn\u00e4", 0, 1, 0},
      {u"done", u"tehd\u00e4", 0, 2, 0},
      {u"overslept", u"nukkua liikaa", 0, 1, 0},
      // A superlative and a comparative take their Finnish endings; the
      // one-letter cut of "longer" and the two-letter cut of "longest"
      // find only a verb.
      {u"largest", u"suurin", 0, 0, 0},
      {u"longer", u"pidempi", 0, 0, 0},
      {u"longest", u"pisin", 0, 0, 0},
      {u"quickly", u"nopea", 0, 0, 0},
      {u"homeless", u"ilman koti", 0, 0, 0},
      {u"handful", u"k\u00e4si t\u00e4ynn\u00e4", 0, 0, 0},
      {u"overload", u"yli-kuorma", 0, 0, 0},
      {u"dishonest", u"ep\u00e4rehellinen", 0, 0, 0},
      {u"unhappy", u"ei-onnellinen", 0, 0, 0},
      {u"rewrite", u"kirjoittaa uudestaan", 0, 0, 0},
      {u"re-elect", u"valita", 0, 0, 0},
  };
  for (const FoundCase& c : cases) {
    Sentence({u"we", c.word, u"it"}, 2, {u"me"}, u"29");
    AnalyseEnglishWordForm(s);
    const std::string word = ToUtf8(c.word);
    EXPECT_GT(s.FoundFlag, 0) << word;
    EXPECT_EQ(ToUtf8(s.slot(0)), ToUtf8(c.slot)) << word;
    EXPECT_EQ(s.PluralFlag, c.plural) << word;
    EXPECT_EQ(s.VerbForm, c.verb_form) << word;
    EXPECT_EQ(s.IngFormFlag, c.ing) << word;
  }
}

// "re-" and a number before a dash put a slot of their own in front of the
// word they find ("uudestaan" coded "99", the number coded "01"); when the
// word is unknown, neither slot nor code stays and the word is as typed.
TEST_F(AffixAnalysisTest, SlotsInFrontStayOnlyWithTheWord) {
  struct Case {
    const char16_t* word;
    const char16_t* front;  // "" when nothing is found
    const char16_t* found;
    const char* codes;
    const char16_t* token;
  };
  const Case cases[] = {
      {u"re-elect", u"uudestaan", u"valita", "2999", u"elect"},
      {u"10-year", u"10", u"vuosi", "2901", u"year"},
      {u"re-zyxw", u"", u"", "29", u"re-zyxw"},
      {u"10-zyxw", u"", u"", "29", u"10-zyxw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    Sentence({u"they", c.word, u"him"}, 2, {u"he"}, u"29");
    AnalyseEnglishWordForm(s);
    if (*c.front == u'\0') {
      ExpectNothingKept(c.codes, c.token);
      continue;
    }
    EXPECT_EQ(s.TargetIndex, 5);
    EXPECT_EQ(s.slotAt(3), c.front);
    EXPECT_EQ(s.slot(0), c.found);
    EXPECT_EQ(ToUtf8(s.CodeString), c.codes);
    EXPECT_EQ(s.token(0), c.token);
  }
}

// A genitive that finds nothing leaves no genitive flag behind.
TEST_F(AffixAnalysisTest, FailedGenitiveLeavesNoFlag) {
  Sentence({u"the", u"zyxw's", u"car"}, 2, {u""}, u"88");
  AnalyseEnglishWordForm(s);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.genitiveAt(3), 0);

  Sentence({u"the", u"boy's", u"car"}, 2, {u""}, u"88");
  AnalyseEnglishWordForm(s);
  EXPECT_EQ(s.slot(0), u"poika");
  EXPECT_EQ(s.genitiveAt(3), 1);
}

// The verb's -s after "this" and a noun, "this" coded as the lexicon codes
// it; a noun reading is not taken there.
TEST_F(AffixAnalysisTest, VerbAfterThisAndANoun) {
  Sentence({u"this", u"method", u"works"}, 3, {u"t\u00e4m\u00e4", u"menetelm\u00e4"}, u"0901");
  AnalyseEnglishWordForm(s);
  EXPECT_EQ(s.slot(0), u"toimia");
  EXPECT_EQ(s.CurrentClass, kClassVerb);
  EXPECT_EQ(s.PluralFlag, 1);
}

// A preposition the dictionary lacks stays English for the case rules.
TEST_F(AffixAnalysisTest, PrepositionStaysForTheCaseRules) {
  Sentence({u"go", u"into", u"it"}, 2, {u"menn\u00e4"}, u"03");
  AnalyseEnglishWordForm(s);
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.slot(0), u"into");
  EXPECT_EQ(s.CurrentClass, kClassPendingPreposition);
}

// Words no rule can take: nothing found, nothing appended.
TEST_F(AffixAnalysisTest, UnknownWordsLeaveNoTrace) {
  for (const char16_t* word : {u"zyxwing", u"zyxwed", u"tower", u"zyxws", u"unzyxw", u"zyxwlike"}) {
    Sentence({u"we", word, u"it"}, 2, {u"me"}, u"29");
    AnalyseEnglishWordForm(s);
    EXPECT_EQ(s.FoundFlag, 0) << ToUtf8(word);
    EXPECT_EQ(s.TargetIndex, 2) << ToUtf8(word);
    EXPECT_EQ(s.PluralFlag, 0) << ToUtf8(word);
    EXPECT_EQ(s.LookupKey, word) << ToUtf8(word);
  }
}

}  // namespace
}  // namespace kelvor::testing
