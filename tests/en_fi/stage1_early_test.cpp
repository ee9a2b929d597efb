// The first English-to-Finnish stage on small sentence fixtures: its
// opening steps, the code census, what helpers answer, and
// the rules whose tables and slot rewrites only a fixture reaches (the
// construction procedures they call are stand-ins here).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "en_fi/cascade/cascade.h"
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/en_fi_state.h"
#include "state/codes.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

using enfi::Stage1Call;
using testing::LiveWords;
using testing::SentenceBuilder;

std::string Utf8(const std::u16string& text) { return ToUtf8(text); }

// ----- Opening steps ---------------------------------------------------------

// "älä" ends the word at once with "88", so what the stage did before its
// rules shows in the state: the absorbed codes, the lower-cased word and the
// slot it moved to.
struct OpeningCase {
  const char* name;
  const char* codes;
  int target_index;
  const char* codes_after;  // with the "88" of the word itself
  int target_after;
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class OpeningStepsTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningStepsTest, CodesAndSlotOfTheWord) {
  const OpeningCase& c = GetParam();
  State s;
  SentenceBuilder(s).Codes(c.codes).At(c.target_index);
  s.setSlotAt(c.target_index, u"Älä mene");
  s.setSlotAt(8, u"kept");
  EnglishFinnishRules1(s);
  EXPECT_EQ(Utf8(s.CodeString), c.codes_after);
  EXPECT_EQ(s.TargetIndex, c.target_after);
  EXPECT_EQ(s.slotAt(c.target_after), u"älä mene");
  if (c.target_after != c.target_index) {
    EXPECT_EQ(s.slotAt(c.target_index), u"");
  }
  EXPECT_EQ(s.slotAt(8), c.target_after == 8 ? u"älä mene" : u"kept");
}

INSTANTIATE_TEST_SUITE_P(Stage1, OpeningStepsTest,
                         ::testing::Values(
                             // A finished phrase is absorbed from the next word on.
                             OpeningCase{"PhraseAbsorbed", "080101", 7, "88010188", 7},
                             // A possessive determiner before an absorbed slot is absorbed too.
                             OpeningCase{"DeterminerBeforeAbsorbed", "019888", 7, "01888888", 7},
                             // Codes are replaced whole, never across two codes.
                             OpeningCase{"NoMatchAcrossCodes", "019088", 7, "01908888", 7},
                             OpeningCase{"SubjectPronounKept", "298888", 7, "29888888", 7},
                             // The word goes to the slot after the last coded word.
                             OpeningCase{"WordMovesBack", "0101", 7, "010188", 5},
                             OpeningCase{"WordMovesOn", "01010101", 7, "0101010188", 9}),
                         [](const ::testing::TestParamInfo<OpeningCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST(Stage1Opening, HeadwordLosesItsLineFeeds) {
  State s;
  SentenceBuilder(s).Target({"älä"}).At(1);
  s.Headword = u"do\nnot\n";
  EnglishFinnishRules1(s);
  EXPECT_EQ(s.Headword, u"donot");
}

// ----- The code census ---------------------------------------------------------

struct CensusCase {
  const char* codes;
  int function_codes;
  int adposition_codes;
  int auxiliary_position;
  int subject_pronoun_position;
};

class CodeCensusTest : public ::testing::TestWithParam<CensusCase> {};

TEST_P(CodeCensusTest, PositionsAtCodeBoundaries) {
  const CensusCase& c = GetParam();
  State s;
  s.CodeString = U(c.codes);
  Stage1Call call;
  enfi::TakeCodeCensus(s, call, true);
  EXPECT_EQ(s.FunctionCodeSeen, c.function_codes);
  EXPECT_EQ(call.AdpositionCodeSeen, c.adposition_codes);
  EXPECT_EQ(call.AuxiliaryCodePosition, c.auxiliary_position);
  EXPECT_EQ(call.SubjectPronounCodePosition, c.subject_pronoun_position);
}

INSTANTIATE_TEST_SUITE_P(Stage1, CodeCensusTest,
                         ::testing::Values(
                             // "09" and "01": no "90" across the two codes.
                             CensusCase{"0901", 0, 0, 0, 0}, CensusCase{"0103", 0, 0, 0, 0},
                             CensusCase{"016190", 8, 8, 0, 0}, CensusCase{"299501", 3, 0, 3, 1},
                             CensusCase{"01910195", 10, 3, 7, 0}, CensusCase{"0292", 0, 0, 0, 0}));

// The second census keeps the subject-pronoun position of the first.
TEST(Stage1Census, SecondCensusKeepsTheSubjectPronounPosition) {
  State s;
  s.CodeString = u"0129";
  Stage1Call call;
  enfi::TakeCodeCensus(s, call, true);
  s.CodeString = u"8888";
  enfi::TakeCodeCensus(s, call, false);
  EXPECT_EQ(call.SubjectPronounCodePosition, 3);
}

// ----- Helper answers -------------------------------------------------------------

// A rule that hands the word to a helper ends the word exactly when the
// helper answers that it handled the word, or finished it without saying so;
// a helper that handled nothing lets the group go on.
struct HelperAnswerCase {
  const char* name;
  bool (*group)(State& s, Stage1Call& call);
  const char* codes;
  int word_class;
  int plural;
  int function_codes;
  bool ends;
};

void PrintTo(const HelperAnswerCase& c, std::ostream* os) { *os << c.name; }

class HelperAnswerTest : public ::testing::TestWithParam<HelperAnswerCase> {};

TEST_P(HelperAnswerTest, GroupEndsTheWordAsTheHelperAnswers) {
  const HelperAnswerCase& c = GetParam();
  State s;
  const int word_slot = static_cast<int>(std::string(c.codes).size()) + 1;
  // A comma after the word: no rule reads it as a phrase going on.
  SentenceBuilder(s)
      .Source({"a", "b", "c", "d", "e"})
      .Target({"a", "b", "c", "d", "e"})
      .SourceAt(word_slot + 1, ", ")
      .Codes(c.codes)
      .At(word_slot)
      .Class(c.word_class);
  s.PluralFlag = c.plural;
  s.FunctionCodeSeen = c.function_codes;
  Stage1Call call;
  EXPECT_EQ(c.group(s, call), c.ends) << LiveWords(s) << " " << ToUtf8(s.CodeString);
}

INSTANTIATE_TEST_SUITE_P(
    Stage1, HelperAnswerTest,
    ::testing::Values(
        // The comma list folds its slots and codes nothing for the word.
        HelperAnswerCase{"CommaList", enfi::VerbalNounPostpositionAndNounPhraseRules, "61019101",
                         kClassModifier, 0, 0, false},
        HelperAnswerCase{"SubjectConjugation", enfi::QuantityTimeAndSubjectRules, "0129",
                         kClassVerb, 0, 0, true},
        HelperAnswerCase{"NounNumber", enfi::PossessionObligationAndNumberRules, "0188", kClassNoun,
                         1, 3, true},
        HelperAnswerCase{"PrepositionalPhrase", enfi::DoQuestionAndGenitiveRules, "019001",
                         kClassNoun, 0, 3, true},
        HelperAnswerCase{"NounList", enfi::GenitiveOfAndPostpositionListRules, "610191", kClassNoun,
                         1, 3, true}));

// ----- Slot rewrites ------------------------------------------------------------

// One rule group on a sentence fixture: the words at slots 1, 3 ... (the
// last one current), a closing mark after it, and what the group leaves.
struct RewriteCase {
  const char* name;
  bool (*group)(State& s, Stage1Call& call);
  std::vector<std::string_view> source;
  std::vector<std::string_view> target;
  const char* codes;
  int word_class;
  int plural;
  const char* mark_before;  // the mark of the word before the current one
  bool ends;
  const char* live_words;
  const char* codes_after;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

class SlotRewriteTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SlotRewriteTest, GroupRewritesTheSlots) {
  const RewriteCase& c = GetParam();
  State s;
  SentenceBuilder builder(s);
  for (size_t i = 0; i < c.source.size(); ++i)
    builder.SourceAt(static_cast<int>(2 * i + 1), c.source[i]);
  for (size_t i = 0; i < c.target.size(); ++i)
    builder.TargetAt(static_cast<int>(2 * i + 1), c.target[i]);
  const int word_slot = static_cast<int>(2 * c.target.size() - 1);
  builder.SourceAt(word_slot + 1, ". ").Codes(c.codes).At(word_slot).Class(c.word_class);
  builder.Mark(word_slot - 2, c.mark_before);
  s.PluralFlag = c.plural;
  s.MonthWords = u" april may june ";
  Stage1Call call;
  EXPECT_EQ(c.group(s, call), c.ends);
  EXPECT_EQ(LiveWords(s), c.live_words);
  EXPECT_EQ(Utf8(s.CodeString), c.codes_after);
}

// clang-format off
const RewriteCase kRewriteCases[] = {
    // A noun in -a after a number: the partitive doubles the vowel, joined to
    // the number in its slot.
    {"PluralNounAfterNumber", enfi::QuestionAuxiliaryAndVerbFormRules,
     {"x", "3", "times"}, {"x", "3", "kerta"},
     "0105", kClassNoun, 1, "  ", true, "x|3 kertaa", "0188"},
    // So also after a quantity word, and after a number with an adjective
    // between it and the noun.
    {"PluralNounAfterQuantityWord", enfi::QuestionAuxiliaryAndVerbFormRules,
     {"x", "many", "times"}, {"x", "monta", "kerta"},
     "0105", kClassNoun, 1, "  ", true, "x|monta kertaa", "0188"},
    {"PluralNounAfterMillion", enfi::QuestionAuxiliaryAndVerbFormRules,
     {"x", "million", "viewers"}, {"x", "miljoona", "katsoja"},
     "0105", kClassNoun, 1, "  ", true, "x|miljoona katsojaa", "0188"},
    {"PluralNounAfterNumberAndAdjective", enfi::QuestionAuxiliaryAndVerbFormRules,
     {"x", "3", "big", "cats"}, {"x", "3", "iso", "kissa"},
     "010505", kClassNoun, 1, "  ", true, "x|3|iso kissaa", "010588"},
    // "people" after a number is counted too ("kolme ihmistä"), but not as
    // the possessor before "have", which the possession rules build.
    {"PeopleAfterNumber", enfi::QuestionAuxiliaryAndVerbFormRules,
     {"x", "three", "people"}, {"x", "kolme", "ihmiset"},
     "0105", kClassNoun, 0, "  ", true, "x|kolme ihmistä", "0101"},
    {"PeopleBeforeHaveIsLeftAlone", enfi::QuestionAuxiliaryAndVerbFormRules,
     {"x", "three", "people", "have"}, {"x", "kolme", "ihmiset"},
     "0105", kClassNoun, 0, "  ", false, "x|kolme|ihmiset", "0105"},
    // After a plain adjective the plural noun is counted by nothing: it
    // stays as it is for the plural rules, also when a number stands
    // before a word that is no modifier.
    {"PluralNounAfterAdjectiveIsNotCounted", enfi::QuestionAuxiliaryAndVerbFormRules,
     {"x", "big", "cats"}, {"x", "iso", "kissa"},
     "0105", kClassNoun, 1, "  ", false, "x|iso|kissa", "0105"},
    {"NumberBeforeANounCountsNoLaterNoun", enfi::QuestionAuxiliaryAndVerbFormRules,
     {"3", "cats", "big", "cats"}, {"3", "kissa", "iso", "kissa"},
     "050105", kClassNoun, 1, "  ", false, "3|kissa|iso|kissa", "050105"},
    // A preposition, a number and a month: one date phrase, a noun.
    {"DateAfterPreposition", enfi::DateParticipleAndCoordinationRules,
     {"on", "5", "May"}, {"on", "5", "toukokuu"},
     "9005", kClassNoun, 0, "  ", true, "5 toukokuu", "01"},
    // "noun of noun" and a noun before a closing mark: the four slots
    // collapse into the first, the genitive phrase before the first noun.
    {"NounOfNounBeforeClosingMark", enfi::GenitiveOfAndPostpositionListRules,
     {"colour", "of", "city", "square"}, {"väri", "of", "kaupunki", "tori"},
     "019101", kClassNoun, 0, "  ", true, "kaupunki torin väri", "88"},
    // An adjective after a preposition and a genitive joins the genitive's
    // slot, which keeps its code: the word ends there even when the case
    // ending (a stand-in here) did nothing.
    {"AdjectiveJoinedToGenitive", enfi::DoQuestionAndGenitiveRules,
     {"in", "city's", "old"}, {"in", "kaupungin", "vanha"},
     "9001", kClassModifier, 0, "g1", true, "in|kaupungin vanha", "9001"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Stage1, SlotRewriteTest, ::testing::ValuesIn(kRewriteCases),
                         [](const ::testing::TestParamInfo<RewriteCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// ----- Rules on fixtures -----------------------------------------------------------

class Stage1RulesTest : public ::testing::Test {
 protected:
  Stage1RulesTest() { s.DirectionCode = u"Kelvor_ES"; }
  State s;
  Stage1Call call;
};

// An auxiliary after a question word takes its Finnish form and the
// postposition code; a Finnish modal keeps its text.
TEST_F(Stage1RulesTest, AuxiliaryAfterQuestionWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"is", "on"},    {"have", "on"},   {"were", "oli"},
      {"are", "ovat"}, {"voisi", "voi"}, {"täytyä", "täytyä"},
  };
  for (const auto& [word, finnish] : cases) {
    SentenceBuilder(s)
        .Source({"how", word, "?"})
        .Target({"kuinka", word})
        .Codes("87")
        .At(3)
        .Class(kClassAuxiliary);
    EXPECT_TRUE(enfi::QuestionAuxiliaryAndVerbFormRules(s, call)) << word;
    EXPECT_EQ(Utf8(s.slotAt(3)), finnish) << word;
    EXPECT_EQ(Utf8(s.CodeString), "8761") << word;
  }
}

// A question word, a moved auxiliary and a noun: the noun goes before the
// auxiliary, also when the auxiliary's slot was already emptied.
TEST_F(Stage1RulesTest, NounBeforeMovedAuxiliaryAlsoWhenItsSlotIsEmpty) {
  for (const char* auxiliary : {"voi", ""}) {
    SentenceBuilder(s)
        .Source({"where", "can", "boy", "eat", "?"})
        .Target({"missä", auxiliary, "poika", "syödä"})
        .Codes("876101")
        .At(7)
        .Class(kClassModifier);
    enfi::QuestionAuxiliaryAndVerbFormRules(s, call);
    EXPECT_EQ(Utf8(s.slotAt(3)), "poika") << '"' << auxiliary << '"';
    EXPECT_EQ(Utf8(s.slotAt(5)), auxiliary) << '"' << auxiliary << '"';
    EXPECT_EQ(Utf8(s.CodeString.substr(0, 6)), "888888") << '"' << auxiliary << '"';
  }
}

// The auxiliary before the word in a question, whatever its capitals.
TEST_F(Stage1RulesTest, QuestionFormOfTheAuxiliary) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Is", "onko", "0148"},   {"were", "olivatko", "0148"}, {"has", "onko", "0148"},
      {"Have", "onko", "0149"}, {"could", "could", "0195"},
  };
  for (const auto& [auxiliary, question, codes] : cases) {
    SentenceBuilder(s)
        .Source({"x", auxiliary, "house", "?"})
        .Target({"x", auxiliary, "talo"})
        .Codes("0195")
        .At(5)
        .Class(kClassNoun);
    EXPECT_FALSE(enfi::QuestionAuxiliaryAndVerbFormRules(s, call)) << auxiliary;
    EXPECT_EQ(Utf8(s.slotAt(3)), question) << auxiliary;
    EXPECT_EQ(Utf8(s.CodeString), codes) << auxiliary;
  }
}

// A Finnish form of "be" that holds its subject leaves the pronoun before an
// -ing verb (rule column "be") or before a verb after "be going".
TEST_F(Stage1RulesTest, SubjectPronounFromBeForms) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Olen", "running", "minä"},     {"he ovat", "running", "he"},     {"se on", "running", "it"},
      {"olemme menossa", "run", "me"}, {"hän on menossa", "run", "hän"},
  };
  for (const auto& [before, typed, pronoun] : cases) {
    SentenceBuilder(s)
        .Source({"x", "y", typed})
        .Target({"x", before, "juosta"})
        .Codes("0195")
        .At(5)
        .Class(kClassVerb)
        .Typed(typed);
    EXPECT_FALSE(enfi::PronounFormRules(s, call)) << before;
    EXPECT_EQ(Utf8(s.slotAt(3)), pronoun) << before;
    EXPECT_EQ(Utf8(s.CodeString), "0129") << before;
  }
}

// An object pronoun after "let" takes its genitive, the subject of the
// infinitive to come ("anna minun mennä"); after another verb an object form
// stays the object ("näin heitä", "kutsuivat minut").
TEST_F(Stage1RulesTest, ObjectPronounAfterVerb) {
  struct Case {
    const char* verb;
    const char* pronoun;
    const char* after;
  };
  const Case cases[] = {
      {"let", "Minut", "minun"}, {"let", "sinä", "sinun"},    {"let", "heitä", "heidän"},
      {"let", "se", "sen"},      {"let", "talo", "talo"},     {"saw", "Minut", "Minut"},
      {"saw", "heitä", "heitä"}, {"saw", "meidät", "meidät"}, {"saw", "sinä", "sinun"},
  };
  for (const auto& [verb, pronoun, after] : cases) {
    SentenceBuilder(s)
        .Source({verb, "y"})
        .Target({"nähdä", pronoun})
        .Codes("03")
        .At(3)
        .Class(kClassOther);
    EXPECT_FALSE(enfi::PronounFormRules(s, call)) << verb << " " << pronoun;
    EXPECT_EQ(Utf8(s.slotAt(3)), after) << verb << " " << pronoun;
  }
}

// A remembered plural subject lasts only until a word above class 5 that is
// no auxiliary.
TEST_F(Stage1RulesTest, RememberedSubjectLetGoAfterOtherWord) {
  const std::pair<int, bool> cases[] = {
      {kClassAuxiliary, true}, {kClassModifier, true}, {kClassPhrase, false}};
  for (const auto& [word_class, kept] : cases) {
    SentenceBuilder(s).Source({"x", "y"}).Target({"x", "y"}).Codes("01").At(3).Class(word_class);
    EnFi(s).RememberedSubjectNoun = u"vanhemmat";
    enfi::PronounFormRules(s, call);
    EXPECT_EQ(EnFi(s).RememberedSubjectNoun.empty(), !kept) << word_class;
  }
}

// "will" after a question word is skipped, also when looked up as a
// headword with a line feed; "Will" with a capital and "who" are not.
TEST_F(Stage1RulesTest, WillAfterQuestionWordSkipped) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"where\n", "will", true}, {"where", "Will", false}, {"who", "will", false}};
  for (const auto& [headword, will, skipped] : cases) {
    SentenceBuilder(s).Source({"x", will, "you", "?"}).Target({"hiha"}).At(1).Class(kClassOther);
    s.Headword = U(headword);
    bool fired = false;
    s.RuleTrace = [&](const RuleFiring& f) {
      if (std::string(f.procedure) == enfi::kStage1Proc && f.rule == 102) fired = true;
    };
    EnglishFinnishRules1(s);
    s.RuleTrace = nullptr;
    EXPECT_EQ(fired, skipped) << headword << will;
  }
}

}  // namespace
}  // namespace kelvor
