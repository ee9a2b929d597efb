// The English source-word analysis on a small dictionary: the reading each
// context chooses, the fixed words, and that a refused candidate leaves no
// trace.
#include "english/tagging/source_tagging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "tests/english/english_sentence.h"
#include "tests/support/finish_check.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/shipped_morphology.h"
#include "tests/support/text_case.h"

namespace kelvor::testing {
namespace {

class SourceTaggingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddEnglish(u"walk", {{u"kävellä", 3}, {u"kävely", 1}});
    fx.AddEnglish(u"watch", {{u"vahti", 1}, {u"katsoa", 3}});
    fx.AddEnglish(u"build", {{u"rakentaa", 3}});
    fx.AddEnglish(u"building", {{u"rakennus", 1}});
    fx.AddEnglish(u"house", {{u"talo", 1}});
    fx.AddEnglish(u"apple", {{u"omena", 1}});
    fx.AddEnglish(u"green", {{u"vihreä", 5}});
    fx.AddEnglish(u"base", {{u"kanta", 1}});
    fx.AddEnglish(u"read", {{u"lukea", 3}});
    fx.AddEnglish(u"reading", {{u"lukeminen", 1}});
    fx.AddEnglish(u"go", {{u"mennä", 3}});
    fx.AddEnglish(u"man", {{u"mies", 1}});
    fx.AddEnglish(u"wolf", {{u"susi", 1}});
    fx.AddEnglish(u"knife", {{u"veitsi", 1}});
    fx.AddEnglish(u"fly", {{u"lentää", 3}, {u"kärpänen", 1}});
    fx.AddEnglish(u"happy", {{u"onnellinen", 5}});
    fx.AddEnglish(u"make", {{u"tehdä", 3}});
    fx.AddEnglish(u"run", {{u"juosta", 3}});
    fx.AddEnglish(u"tie", {{u"sitoa", 3}, {u"solmio", 1}});
    fx.Write();
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
    fx.StartRun(s);
    s.IrregularVerbList = u"*go#went,gone%*strike#struck,struck%";
    // The real paradigm tables, for the Finnish forms built from a verb.
    static const std::unique_ptr<State> shipped = NewStateWithShippedMorphology();
    s.NounParadigmRows = shipped->NounParadigmRows;
    s.VerbParadigms = shipped->VerbParadigms;
    s.NounSuffixTables = shipped->NounSuffixTables;
    s.VerbSuffixTables = shipped->VerbSuffixTables;
    s.NounParadigmKeys = shipped->NounParadigmKeys;
    s.NounParadigmLongKeys = shipped->NounParadigmLongKeys;
  }

 public:
  // The sentence with `previous` output words before the current one (slots
  // 1, 3, ...), their codes and the previous word's class and number.
  void Sentence(const std::vector<std::u16string>& words, int current,
                const std::vector<std::u16string>& previous, const std::u16string& codes,
                int previous_class = 0, int previous_plural = 0) {
    s.ResetSentenceHead();
    s.ResetWordStart();
    for (auto& t : s.TargetTokens) t.clear();
    for (auto& g : s.GenitiveFlags) g = 0;
    PutEnglishSentence(s, words, current);
    for (size_t i = 0; i < previous.size(); ++i) {
      s.setSlotAt(static_cast<int>(2 * i + 1), previous[i]);
      s.setSlotAt(static_cast<int>(2 * i + 2), u" ");
    }
    s.TargetIndex = static_cast<int>(2 * previous.size());
    s.CodeString = codes;
    s.PreviousClass = previous_class;
    s.PreviousPluralFlag = previous_plural;
  }

  LexiconFixture fx;
  State s;
};

struct TagCase {
  const char* name;
  std::vector<std::u16string> words;
  int current;
  std::vector<std::u16string> previous;
  const char16_t* codes;
  int previous_class;
  int previous_plural;
  const char* slot;  // "" when the word is left unfound
  int word_class;
  int flag;  // the answer: 0 kGoOn, 1 kHandled, 2 kLeave
  int plural;
};

void CheckCases(SourceTaggingTest& t, State& s, const std::vector<TagCase>& cases) {
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.name);
    t.Sentence(c.words, c.current, c.previous, c.codes, c.previous_class, c.previous_plural);
    const int before = s.TargetIndex;
    const Finish answer = TagEnglishSourceWord(s);
    if (*c.slot == '\0') {
      EXPECT_EQ(s.FoundFlag, 0);
      EXPECT_EQ(s.TargetIndex, before);
      continue;
    }
    ASSERT_GT(s.FoundFlag, 0);
    EXPECT_EQ(ToUtf8(s.slot(0)), c.slot);
    EXPECT_EQ(s.CurrentClass, c.word_class);
    EXPECT_EQ(AnswerNumber(answer), c.flag);
    EXPECT_EQ(s.PluralFlag, c.plural);
  }
}

TEST_F(SourceTaggingTest, FixedWordsAndForms) {
  CheckCases(
      *this, s,
      {
          {"including",
           {u"they", u"came", u"including", u"John"},
           3,
           {u"he", u"tulla"},
           u"2903",
           3,
           0,
           "mukaan lukien",
           8,
           0,
           0},
          {"number with -aged", {u"40-aged", u"men"}, 1, {}, u"", 0, 0, "40-vuotiaat", 8, 0, 0},
          {"base after a modifier",
           {u"green", u"base"},
           2,
           {u"vihreä"},
           u"05",
           5,
           0,
           "tukikohta",
           1,
           0,
           0},
          {"bases after a modifier",
           {u"green", u"bases"},
           2,
           {u"vihreä"},
           u"05",
           5,
           0,
           "tukikohta",
           1,
           0,
           1},
          {"and inside a sentence",
           {u"apple", u"and", u"house"},
           2,
           {u"omena"},
           u"01",
           1,
           0,
           "ja",
           8,
           0,
           0},
          {"or inside a sentence",
           {u"apple", u"or", u"house"},
           2,
           {u"omena"},
           u"01",
           1,
           0,
           "tai",
           8,
           0,
           0},
          {"so", {u"so", u"we", u"go"}, 1, {}, u"", 0, 0, "niin", 8, 0, 0},
          {"scared",
           {u"he", u"was", u"scared"},
           3,
           {u"hän", u"oli"},
           u"2995",
           95,
           0,
           "peloissaan",
           8,
           0,
           0},
          {"watch opening a sentence", {u"watch", u"birds"}, 1, {}, u"", 0, 0, "katsoa", 3, 0, 0},
          {"struck", {u"it", u"struck"}, 2, {u"se"}, u"29", 29, 0, "iskeä", 3, 2, 0},
      });
}

// "run" is both the base form and the participle: after "have" it is the
// participle, after a modal (with the subject between in a question) the base
// form, and so it is after a subject that opens the sentence ("They run
// fast"), where no modal can stand before it.
TEST_F(SourceTaggingTest, BaseFormThatIsAlsoTheParticiple) {
  s.IrregularVerbList = u"*go#went,gone%*run#ran,run%";
  struct Case {
    std::vector<std::u16string> before;
    int verb_form;
  } cases[] = {
      {{u"they", u"had"}, 2},
      {{u"they", u"have", u"not"}, 2},
      {{u"they", u"will"}, 0},
      {{u"we", u"will"}, 0},
      {{u"i", u"can"}, 0},
      {{u"you", u"cannot"}, 0},
      {{u"can", u"you"}, 0},
      {{u"will", u"they", u"not"}, 0},
      {{u"have", u"you"}, 2},
      {{u"they"}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::u16string> words = c.before;
    words.push_back(u"run");
    SCOPED_TRACE(ToUtf8(words[words.size() - 2]));
    Sentence(words, static_cast<int>(words.size()), {}, u"");
    s.VerbForm = 0;
    TagEnglishSourceWord(s);
    ASSERT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.VerbForm, c.verb_form);
  }
}

TEST_F(SourceTaggingTest, ReadingsChosenByContext) {
  CheckCases(
      *this, s,
      {
          // A word before an article is a verb.
          {"verb before the", {u"walk", u"the", u"man"}, 1, {}, u"", 0, 0, "kävellä", 3, 2, 0},
          // After an article: no modifier reading, so the noun.
          {"noun after the", {u"the", u"walk", u"is"}, 2, {}, u"", 0, 0, "kävely", 1, 0, 0},
          // An irregular past form through its base form.
          {"went", {u"we", u"went", u"home"}, 2, {u"me"}, u"29", 29, 0, "mennä", 3, 2, 0},
          // "will" gives no slot: the verb after it is the word.
          {"will before its verb",
           {u"man", u"will", u"go"},
           2,
           {u"mies"},
           u"01",
           1,
           0,
           "mennä",
           3,
           2,
           0},
          // An -ing verb right after a noun opens a relative clause.
          {"relative -ing",
           {u"man", u"walking"},
           2,
           {u"mies"},
           u"01",
           1,
           0,
           "joka kävellä",
           8,
           2,
           0},
          // A word the dictionary lacks is left to the dispatcher.
          {"unknown word", {u"zyxwv", u"is"}, 1, {}, u"", 0, 0, "", 0, 0, 0},
      });
}

TEST_F(SourceTaggingTest, PastContinuousTakesTheAuxiliarysSlot) {
  Sentence({u"he", u"was", u"walking"}, 3, {u"hän", u"oli"}, u"2995", 95);
  EXPECT_EQ(TagEnglishSourceWord(s), Finish::kLeave);
  ASSERT_GT(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(ToUtf8(s.slot(0)), "kävellä");
  EXPECT_EQ(ToUtf8(s.CodeString), "29");
  EXPECT_EQ(s.VerbForm, 1);
}

TEST_F(SourceTaggingTest, WordNotFoundPutsBackWhatTheRulesRewrote) {
  // "will" skips to the next word, which nothing finds.
  Sentence({u"man", u"will", u"zyxwv"}, 2, {u"mies"}, u"01", 1);
  TagEnglishSourceWord(s);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.SourceIndex, 3);
  EXPECT_EQ(s.LookupKey, u"will");
  EXPECT_EQ(s.TypedWord, u"will");
}

TEST_F(SourceTaggingTest, RefusedCandidateLeavesNoTrace) {
  struct Refusal {
    const char* name;
    const char16_t* word;
    const char16_t* wanted;
    entag::Accept accept;
  };
  const Refusal refusals[] = {
      // Found as a noun, but not a -minen noun.
      {"noun wanted in -minen", u"walk", u":1", entag::Accept::kVerbalNoun},
      // Only a verb reading, where a noun is wanted.
      {"verb where a noun is wanted", u"build", u":3", entag::Accept::kNoun},
      // Found through its stem with -ing, as a verb, where a modifier is wanted.
      {"stem where a modifier is wanted", u"walking", u":3", entag::Accept::kModifier},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    Sentence({u"man", r.word}, 2, {u"mies"}, u"01", 1);
    s.setSlotAt(3, u"old text");
    s.CurrentClass = 7;
    s.PluralFlag = 0;
    s.IngFormFlag = 0;
    s.Headword = u"man";
    EXPECT_FALSE(entag::LookUpAs(s, r.wanted, r.accept));
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 2);
    EXPECT_EQ(ToUtf8(s.slotAt(3)), "old text");
    EXPECT_EQ(s.CurrentClass, 7);
    EXPECT_EQ(s.LookupKey, Lower(std::u16string(r.word)));
    EXPECT_EQ(s.Headword, u"man");
    EXPECT_EQ(s.IngFormFlag, 0);
    EXPECT_EQ(s.PluralFlag, 0);
  }
}

TEST_F(SourceTaggingTest, AcceptedCandidateKeepsItsSlot) {
  Sentence({u"man", u"walking"}, 2, {u"mies"}, u"01", 1);
  EXPECT_TRUE(entag::LookUpAs(s, u":3", entag::Accept::kVerb));
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(ToUtf8(s.slot(0)), "kävellä");
  EXPECT_EQ(s.CurrentClass, 3);
}

// What an -ing or -ed word after an auxiliary does to the output before it:
// the word's own slot, the previous slot, the code string and the verb form.
struct AuxiliaryCase {
  const char* name;
  std::vector<std::u16string> words;
  int current;
  std::vector<std::u16string> previous;
  const char16_t* codes;
  int previous_class;
  int previous_plural;
  const char* slot;
  int word_class;
  int target_index;    // after the word
  const char* before;  // the output slot before the word's own
  const char* code_string;
  int verb_form;
  int plural;
};

void CheckAuxiliaryCases(SourceTaggingTest& t, State& s, const std::vector<AuxiliaryCase>& cases) {
  for (const AuxiliaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    t.Sentence(c.words, c.current, c.previous, c.codes, c.previous_class, c.previous_plural);
    s.VerbForm = 0;
    s.PluralFlag = 0;
    TagEnglishSourceWord(s);
    ASSERT_GT(s.FoundFlag, 0);
    EXPECT_EQ(ToUtf8(s.slot(0)), c.slot);
    EXPECT_EQ(s.CurrentClass, c.word_class);
    EXPECT_EQ(s.TargetIndex, c.target_index);
    EXPECT_EQ(ToUtf8(s.slot(-2)), c.before);
    EXPECT_EQ(ToUtf8(s.CodeString), c.code_string);
    EXPECT_EQ(s.VerbForm, c.verb_form);
    EXPECT_EQ(s.PluralFlag, c.plural);
  }
}

TEST_F(SourceTaggingTest, PluralStemsAndIngForms) {
  CheckCases(
      *this, s,
      {
          // -ves: the stem in -f, then in -fe.
          {"-ves through -f", {u"wolves", u"run"}, 1, {}, u"", 0, 0, "susi", 1, 0, 1},
          {"-ves through -fe", {u"knives", u"cut"}, 1, {}, u"", 0, 0, "veitsi", 1, 0, 1},
          // -ies that is no -y plural: the verb is tried before the noun.
          {"-ies without a -y stem", {u"ties", u"knots"}, 1, {}, u"", 0, 0, "sitoa", 3, 0, 1},
          // After a plural subject: the -massa form of the verb.
          {"-ing after a plural subject",
           {u"people", u"walking"},
           2,
           {u"ihmiset"},
           u"09",
           9,
           1,
           "kävelemässä",
           8,
           0,
           0},
          // After a preposition still to become a case, or a modifier: the
          // -minen noun.
          {"-ing after a pending preposition",
           {u"talk", u"about", u"walking"},
           3,
           {u"puhua", u"about"},
           u"0390",
           90,
           0,
           "käveleminen",
           1,
           0,
           0},
          {"-ing after a modifier",
           {u"it", u"green", u"walking"},
           3,
           {u"se", u"vihreä"},
           u"2909",
           5,
           0,
           "käveleminen",
           1,
           0,
           0},
          // With one output word before it the preposition rule does not apply.
          {"-ing after a lone pending preposition",
           {u"about", u"walking"},
           2,
           {u"about"},
           u"90",
           90,
           0,
           "kävellä",
           3,
           1,
           0},
      });
}

TEST_F(SourceTaggingTest, IngFormsRewriteTheFinnishAuxiliary) {
  CheckAuxiliaryCases(*this, s,
                      {
                          // The past perfect auxiliary is absorbed into a past verb.
                          {"oli ollut",
                           {u"he", u"had", u"walking"},
                           3,
                           {u"hän", u"oli ollut"},
                           u"2903",
                           3,
                           0,
                           "kävellä",
                           3,
                           5,
                           "",
                           "2988",
                           1,
                           0},
                          {"eivät ole",
                           {u"they", u"not", u"walking"},
                           3,
                           {u"he", u"eivät ole"},
                           u"2978",
                           78,
                           0,
                           "kävellä",
                           3,
                           5,
                           "eivät",
                           "2995",
                           2,
                           0},
                          {"se on",
                           {u"so", u"that", u"walking"},
                           3,
                           {u"niin", u"se on"},
                           u"0909",
                           9,
                           0,
                           "kävellä",
                           3,
                           5,
                           "it",
                           "0929",
                           0,
                           0},
                          // Only a slot that is "se on" as a whole becomes the pronoun: one
                          // that ends so is left to the later rules, which drop its "on".
                          {"ending in se on",
                           {u"so", u"that", u"walking"},
                           3,
                           {u"niin", u"kun se on"},
                           u"0909",
                           9,
                           0,
                           "kävellä",
                           3,
                           5,
                           "kun se",
                           "0909",
                           0,
                           1},
                          // "on ollut" is recoded as the auxiliary "on", and the verb after an
                          // auxiliary takes the perfect.
                          {"on ollut",
                           {u"he", u"has", u"walking"},
                           3,
                           {u"hän", u"on ollut"},
                           u"2903",
                           3,
                           0,
                           "kävellä",
                           3,
                           5,
                           "on",
                           "2995",
                           2,
                           0},
                      });
}

TEST_F(SourceTaggingTest, ProgressiveTakesTheNextWord) {
  Sentence({u"he", u"is", u"walking", u"home"}, 2, {u"hän"}, u"29", 29);
  TagEnglishSourceWord(s);
  ASSERT_GT(s.FoundFlag, 0);
  EXPECT_EQ(ToUtf8(s.slot(0)), "kävellä");
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(s.SourceIndex, 5);
}

TEST_F(SourceTaggingTest, SuperlativeInIestThroughItsStem) {
  CheckCases(*this, s,
             {{"happiest", {u"happiest", u"man"}, 1, {}, u"", 0, 0, "onnellisin", 5, 0, 0}});
}

TEST_F(SourceTaggingTest, IngAfterFormsOfBe) {
  CheckAuxiliaryCases(*this, s,
                      {
                          // " ollut" leaves the personal past, the verb takes the perfect.
                          {"olin ollut",
                           {u"i", u"had", u"walking"},
                           3,
                           {u"minä", u"olin ollut"},
                           u"2903",
                           3,
                           0,
                           "kävellä",
                           3,
                           5,
                           "olin",
                           "2903",
                           2,
                           0},
                          // A personal past of "olla", in any case, becomes its pronoun.
                          {"Olin",
                           {u"was", u"walking"},
                           2,
                           {u"Olin"},
                           u"09",
                           9,
                           0,
                           "kävellä",
                           3,
                           3,
                           "i",
                           "29",
                           1,
                           0},
                          // The future auxiliary gives its slot to the verb.
                          {"tulee olemaan",
                           {u"he", u"soon", u"walking"},
                           3,
                           {u"hän", u"tulee olemaan"},
                           u"2909",
                           9,
                           0,
                           "kävellä",
                           3,
                           3,
                           "hän",
                           "29",
                           0,
                           1},
                          // "is" two words back: its slot is emptied and absorbed.
                          {"is two words back",
                           {u"is", u"always", u"walking"},
                           3,
                           {u"on", u"aina"},
                           u"0909",
                           9,
                           0,
                           "kävellä",
                           3,
                           5,
                           "aina",
                           "8809",
                           0,
                           1},
                      });
}

}  // namespace
}  // namespace kelvor::testing
