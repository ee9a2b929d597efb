// The later rule groups of the first English-to-Finnish stage on small
// sentence fixtures, with the shipped paradigm tables: what each rule makes
// of the slots, codes and marks, whether it ends the word, and the faults
// they must not repeat (an answer taken from an earlier call, code
// searches that straddle two codes, a look-ahead that leaves a trace).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/en_fi_state.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "state/codes.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/shipped_morphology.h"

namespace kelvor {
namespace {

using enfi::Stage1Call;
using testing::LiveWords;

using Group = bool (*)(State&, Stage1Call&);

// One fixture: source and target words at the odd slots ("|" between
// words), the codes before the word, and the word's state.
struct GroupCase {
  const char* name;
  Group group;
  const char* source;
  const char* target;
  const char* codes;
  int at;
  int word_class;
  // Word state (0 or empty unless given).
  int plural = 0;
  int verb_form = 0;
  const char* typed = nullptr;  // the source word at `at` when not given
  const char* headword = "";
  int ing = 0;
  int function_codes = 0;  // FunctionCodeSeen
  int adposition_codes = 0;
  int question_slot = 0;
  int genitive = 0;                 // GenitiveFlags of the current slot
  const char* marks = "";           // MarkString from slot 1 on
  const char* separator = nullptr;  // the source separator after the word
  int auxiliary_position = 0;       // the first "95" the code census found
  const char* remembered_subject = "";
  void (*setup)(State&) = nullptr;  // anything else, set last
  // Expected.
  int rule = 0;  // the rule of the stage that must fire, when given
  bool ends = false;
  const char* words = "";  // the live slots, "|" between them
  const char* codes_after = "";
  int source_after = 0;                // SourceIndex afterwards, when given
  const char* mark_at_word = nullptr;  // the mark at the final TargetIndex
  int class_after = -1;                // CurrentClass afterwards, when given
  int genitive_after = -1;             // GenitiveFlags of the final TargetIndex, when given
  const char* separator_after = nullptr;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t bar = text.find('|', start);
    const size_t end = bar == std::string_view::npos ? text.size() : bar;
    words.emplace_back(text.substr(start, end - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return words;
}

class Stage1LateTest : public ::testing::TestWithParam<GroupCase> {
 protected:
  static void SetUpTestSuite() {
    state = NewStateWithShippedMorphology().release();
    state->CasePrepositions =
        u" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with "
        u"by  ";
    state->NumberWords = u" two three four ten hundred yksi kaksi ";
  }
  static void TearDownTestSuite() {
    delete state;
    state = nullptr;
  }
  static State* state;
};
State* Stage1LateTest::state = nullptr;

TEST_P(Stage1LateTest, RuleOutcome) {
  const GroupCase& c = GetParam();
  State& s = *state;
  testing::SentenceBuilder builder(s);
  int slot = 1;
  for (const std::string& w : Split(c.source)) {
    builder.SourceAt(slot, w).SourceAt(slot + 1, " ");
    slot += 2;
  }
  s.SourceTokenCount = slot - 2;
  slot = 1;
  for (const std::string& w : Split(c.target)) {
    builder.TargetAt(slot, w).TargetAt(slot + 1, " ");
    slot += 2;
  }
  if (c.separator) builder.SourceAt(c.at + 1, c.separator);
  s.MarkString = std::u16string(kMarkLength, u' ');
  if (*c.marks) SetMarkAt(s, 1, U(c.marks));
  builder.Codes(c.codes).At(c.at).Class(c.word_class);
  if (c.typed) builder.Typed(c.typed);
  s.PluralFlag = c.plural;
  s.VerbForm = c.verb_form;
  s.Headword = U(c.headword);
  s.IngFormFlag = c.ing;
  s.FunctionCodeSeen = c.function_codes;
  s.QuestionSlot = c.question_slot;
  s.setGenitive(0, c.genitive);
  EnFi(s).RememberedSubjectNoun = U(c.remembered_subject);
  Stage1Call call;
  call.NewSlot = c.at;
  call.AdpositionCodeSeen = c.adposition_codes;
  call.AuxiliaryCodePosition = c.auxiliary_position;
  if (c.setup) c.setup(s);

  std::vector<int> fired;
  s.RuleTrace = [&](const RuleFiring& f) {
    if (std::string_view(f.procedure) == enfi::kStage1Proc) fired.push_back(f.rule);
  };
  EXPECT_EQ(c.group(s, call), c.ends);
  s.RuleTrace = nullptr;
  if (c.rule > 0) {
    EXPECT_NE(std::find(fired.begin(), fired.end(), c.rule), fired.end()) << "rule " << c.rule;
  }
  EXPECT_EQ(LiveWords(s), c.words);
  EXPECT_EQ(ToUtf8(s.CodeString), c.codes_after);
  if (c.source_after > 0) {
    EXPECT_EQ(s.SourceIndex, c.source_after);
  }
  if (c.class_after >= 0) {
    EXPECT_EQ(s.CurrentClass, c.class_after);
  }
  if (c.genitive_after >= 0) {
    EXPECT_EQ(s.genitiveAt(s.TargetIndex), c.genitive_after);
  }
  if (c.separator_after) {
    EXPECT_EQ(ToUtf8(s.token(1)), c.separator_after);
  }
  if (c.mark_at_word) {
    EXPECT_EQ(ToUtf8(GetMarkAt(s, s.TargetIndex)), c.mark_at_word);
  }
}

using namespace enfi;

// ----- Single-word fixes, case prepositions and auxiliary words -------------

INSTANTIATE_TEST_SUITE_P(SingleWordFixes, Stage1LateTest,
                         ::testing::Values(
                             // A Finnish form of "be" gets its English word back; with no
                             // function code yet it is an auxiliary and ends.
                             GroupCase{.name = "OliBecomesWasAndEnds",
                                       .group = SingleWordFixRules,
                                       .source = "it|was",
                                       .target = "se|oli",
                                       .codes = "29",
                                       .at = 3,
                                       .word_class = 3,
                                       .ends = true,
                                       .words = "se|was",
                                       .codes_after = "2995"},
                             GroupCase{.name = "OliAfterAFunctionCodeGoesOn",
                                       .group = SingleWordFixRules,
                                       .source = "in|it|was",
                                       .target = "in|se|oli",
                                       .codes = "9029",
                                       .at = 5,
                                       .word_class = 3,
                                       .function_codes = 1,
                                       .ends = false,
                                       .words = "in|se|was",
                                       .codes_after = "9029"},
                             GroupCase{.name = "OnOllutEndsAsAuxiliary",
                                       .group = SingleWordFixRules,
                                       .source = "it|has been",
                                       .target = "se|on ollut",
                                       .codes = "29",
                                       .at = 3,
                                       .word_class = 8,
                                       .function_codes = 5,
                                       .ends = true,
                                       .words = "se|on ollut",
                                       .codes_after = "2995"},
                             GroupCase{.name = "MilloinOpeningAStatementIsKun",
                                       .group = SingleWordFixRules,
                                       .source = "when|it|rains|.",
                                       .target = "milloin",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 9,
                                       .ends = false,
                                       .words = "kun",
                                       .codes_after = ""},
                             GroupCase{.name = "MilloinOpeningAQuestionStays",
                                       .group = SingleWordFixRules,
                                       .source = "when|is|it|?",
                                       .target = "milloin",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 9,
                                       .ends = false,
                                       .words = "milloin",
                                       .codes_after = ""},
                             GroupCase{.name = "TheyGivenBack",
                                       .group = SingleWordFixRules,
                                       .source = "they|run",
                                       .target = "he",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 9,
                                       .typed = "They",
                                       .ends = true,
                                       .words = "they",
                                       .codes_after = "29"},
                             GroupCase{.name = "InBeforeUkssa",
                                       .group = SingleWordFixRules,
                                       .source = "work|in the UK",
                                       .target = "työ|uk:ssa",
                                       .codes = "01",
                                       .at = 3,
                                       .word_class = 8,
                                       .ends = true,
                                       .words = "työ|in|Uk:ssa",
                                       .codes_after = "019001"},
                             GroupCase{.name = "ToBeforeJokaiselle",
                                       .group = SingleWordFixRules,
                                       .source = "give|to everybody",
                                       .target = "antaa|jokaiselle",
                                       .codes = "03",
                                       .at = 3,
                                       .word_class = 8,
                                       .ends = true,
                                       .words = "antaa|to|jokaiselle",
                                       .codes_after = "039001"},
                             GroupCase{.name = "KovinBeforeAModifierIsHyvin",
                                       .group = SingleWordFixRules,
                                       .source = "very|big",
                                       .target = "kovin|iso",
                                       .codes = "05",
                                       .at = 3,
                                       .word_class = 5,
                                       .ends = false,
                                       .words = "hyvin|iso",
                                       .codes_after = "05"},
                             GroupCase{.name = "NationalityWordTypedWithADigitFirstIsAModifier",
                                       .group = SingleWordFixRules,
                                       .source = "a|1st-suomalainen",
                                       .target = "x|suomalainen",
                                       .codes = "01",
                                       .at = 3,
                                       .word_class = 1,
                                       .ends = false,
                                       .words = "x|suomalainen",
                                       .codes_after = "01",
                                       .class_after = kClassModifier},
                             GroupCase{.name = "OneOutOfConsumesOut",
                                       .group = SingleWordFixRules,
                                       .source = "one|out|of|ten",
                                       .target = "yksi",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 5,
                                       .ends = false,
                                       .words = "yksi",
                                       .codes_after = "",
                                       .source_after = 3}));

// ----- "with", subject pronouns, possession with "have", objects ------------

INSTANTIATE_TEST_SUITE_P(WithPronounsAndObjects, Stage1LateTest,
                         ::testing::Values(GroupCase{.name = "ItAfterAVerbIsSen",
                                                     .group = WithSubjectPronounAndObjectRules,
                                                     .source = "see|it",
                                                     .target = "nähdä|it",
                                                     .codes = "03",
                                                     .at = 3,
                                                     .word_class = 9,
                                                     .ends = false,
                                                     .words = "nähdä|sen",
                                                     .codes_after = "03"},
                                           // "the dog has a ball": the adessive and "on," in the
                                           // noun's slot; "has" is consumed.
                                           GroupCase{.name = "PossessionBecomesAdessive",
                                                     .group = WithSubjectPronounAndObjectRules,
                                                     .source = "dog|has|a|ball",
                                                     .target = "koira",
                                                     .codes = "",
                                                     .at = 1,
                                                     .word_class = 1,
                                                     .ends = true,
                                                     .words = "koiralla on,",
                                                     .codes_after = "88",
                                                     .source_after = 3},
                                           GroupCase{.name = "PluralPossessorHadGivesOli",
                                                     .group = WithSubjectPronounAndObjectRules,
                                                     .source = "dogs|had|a|ball",
                                                     .target = "koira",
                                                     .codes = "",
                                                     .at = 1,
                                                     .word_class = 1,
                                                     .plural = 1,
                                                     .ends = true,
                                                     .words = "koirilla oli,",
                                                     .codes_after = "88"},
                                           GroupCase{.name = "HaveToIsNoPossession",
                                                     .group = WithSubjectPronounAndObjectRules,
                                                     .source = "dog|has|to|go",
                                                     .target = "koira",
                                                     .codes = "",
                                                     .at = 1,
                                                     .word_class = 1,
                                                     .ends = false,
                                                     .words = "koira",
                                                     .codes_after = ""},
                                           GroupCase{.name = "PluralBeforeHasIsNoPossession",
                                                     .group = WithSubjectPronounAndObjectRules,
                                                     .source = "dogs|has|a|ball",
                                                     .target = "koira",
                                                     .codes = "",
                                                     .at = 1,
                                                     .word_class = 1,
                                                     .plural = 1,
                                                     .ends = false,
                                                     .words = "koira",
                                                     .codes_after = ""},
                                           GroupCase{.name = "PluralObjectTakesThePartitivePlural",
                                                     .group = WithSubjectPronounAndObjectRules,
                                                     .source = "see|dogs|.",
                                                     .target = "nähdä|koira",
                                                     .codes = "03",
                                                     .at = 3,
                                                     .word_class = 1,
                                                     .plural = 1,
                                                     .marks = "  pl",
                                                     .ends = true,
                                                     .words = "nähdä|koiria",
                                                     .codes_after = "0301",
                                                     .mark_at_word = "  "},
                                           GroupCase{.name = "PrepositionAndTwoNounsKeepsOne",
                                                     .group = WithSubjectPronounAndObjectRules,
                                                     .source = "in|house|garden|go",
                                                     .target = "in|talo|puutarha|mennä",
                                                     .codes = "900101",
                                                     .at = 7,
                                                     .word_class = 3,
                                                     .ends = false,
                                                     .words = "in|talo|mennä",
                                                     .codes_after = "9001"},
                                           GroupCase{.name = "MultiWordEntryWithCasePreposition",
                                                     .group = WithSubjectPronounAndObjectRules,
                                                     .source = "in fact",
                                                     .target = "itse asiassa",
                                                     .codes = "",
                                                     .at = 1,
                                                     .word_class = 9,
                                                     .headword = "in fact",
                                                     .ends = true,
                                                     .words = "in|itse asiassa",
                                                     .codes_after = "9001"}));

// ----- Prepositional phrases, -ing verbs, "joka" ------------------------------

INSTANTIATE_TEST_SUITE_P(PrepositionalPhrasesAndIng, Stage1LateTest,
                         ::testing::Values(
                             // The phrase inflection, not a flag of 1 left by an earlier call,
                             // finishes the noun after a preposition.
                             GroupCase{.name = "PhraseInflectionFinishesTheNoun",
                                       .group = PrepositionalPhraseAndIngRules,
                                       .source = "in|house",
                                       .target = "in|talo",
                                       .codes = "90",
                                       .at = 3,
                                       .word_class = 1,
                                       .function_codes = 1,
                                       .adposition_codes = 1,
                                       .ends = true,
                                       .words = "in|talo",
                                       .codes_after = "9001"},
                             GroupCase{.name = "IsWalkingIsOneVerb",
                                       .group = PrepositionalPhraseAndIngRules,
                                       .source = "he|is|walking",
                                       .target = "hän|is|kävellä",
                                       .codes = "2995",
                                       .at = 5,
                                       .word_class = 3,
                                       .typed = "walking",
                                       .function_codes = 3,
                                       .ends = true,
                                       .words = "hän|kävelee",
                                       .codes_after = "2903"},
                             GroupCase{.name = "WasWalkingIsThePast",
                                       .group = PrepositionalPhraseAndIngRules,
                                       .source = "he|was|walking",
                                       .target = "hän|was|kävellä",
                                       .codes = "2995",
                                       .at = 5,
                                       .word_class = 3,
                                       .function_codes = 3,
                                       .ends = true,
                                       .words = "hän|käveli",
                                       .codes_after = "2903"},
                             // The relative's verb takes the person of its antecedent.
                             GroupCase{.name = "KukaAfterAPluralNounIsJotka",
                                       .group = PrepositionalPhraseAndIngRules,
                                       .source = "men|who|run|.",
                                       .target = "mies|kuka|juosta",
                                       .codes = "0188",
                                       .at = 5,
                                       .word_class = 3,
                                       .function_codes = 1,
                                       .marks = "pl",
                                       .ends = true,
                                       .words = "mies|jotka|juoksevat",
                                       .codes_after = "018803"},
                             // A verb with its -s or past ending still makes "kuka" and
                             // "että" after a noun the relative "joka".
                             GroupCase{.name = "KukaBeforeAThirdPersonVerbIsJoka",
                                       .group = PrepositionalPhraseAndIngRules,
                                       .source = "woman|who|lives|.",
                                       .target = "nainen|kuka|asua",
                                       .codes = "0188",
                                       .at = 5,
                                       .word_class = 3,
                                       .plural = 1,
                                       .function_codes = 1,
                                       .ends = true,
                                       .words = "nainen|joka|asuu",
                                       .codes_after = "018803"},
                             GroupCase{.name = "ThatBeforeAPastVerbIsJoka",
                                       .group = PrepositionalPhraseAndIngRules,
                                       .source = "dog|that|barked|.",
                                       .target = "koira|että|haukkua",
                                       .codes = "0188",
                                       .at = 5,
                                       .word_class = 3,
                                       .verb_form = 1,
                                       .function_codes = 1,
                                       .ends = true,
                                       .words = "koira|joka|haukkui",
                                       .codes_after = "018803"},
                             GroupCase{.name = "WhichAfterAPluralNounIsJotka",
                                       .group = PrepositionalPhraseAndIngRules,
                                       .source = "dogs|which|sleep|.",
                                       .target = "koirat|joka|nukkua",
                                       .codes = "0188",
                                       .at = 5,
                                       .word_class = 3,
                                       .function_codes = 1,
                                       .marks = "pl",
                                       .ends = true,
                                       .words = "koirat|jotka|nukkuvat",
                                       .codes_after = "018803"},
                             // A verb already in a finite form ("voisi") is left to the
                             // verb phrase; a plural in "-t" with no plural mark
                             // ("ohjelmat") still takes "jotka".
                             GroupCase{.name = "RelativeBeforeAFiniteVerbLeavesIt",
                                       .group = PrepositionalPhraseAndIngRules,
                                       .source = "programmes|that|could|.",
                                       .target = "ohjelmat|joka|voisi",
                                       .codes = "0188",
                                       .at = 5,
                                       .word_class = 3,
                                       .function_codes = 1,
                                       .ends = false,
                                       .words = "ohjelmat|jotka|voisi",
                                       .codes_after = "0188"},
                             GroupCase{.name = "NothingToDo",
                                       .group = PrepositionalPhraseAndIngRules,
                                       .source = "nothing|to|do",
                                       .target = "ei|to|tehdä",
                                       .codes = "8890",
                                       .at = 5,
                                       .word_class = 3,
                                       .function_codes = 3,
                                       .ends = true,
                                       .words = "ei mitään|tehtävä",
                                       .codes_after = "8888"}));

// ----- Code repairs, "noin", "ei ole", -massa ---------------------------------

INSTANTIATE_TEST_SUITE_P(CodeRepairsAndMassa, Stage1LateTest,
                         ::testing::Values(GroupCase{.name = "ApostropheSRemovedAsGenitive",
                                                     .group = CodeRepairAndMassaRules,
                                                     .source = "Bob's",
                                                     .target = "bob's",
                                                     .codes = "",
                                                     .at = 1,
                                                     .word_class = 1,
                                                     .ends = false,
                                                     .words = "bob",
                                                     .codes_after = ""},
                                           GroupCase{.name = "NoinBeforeANounIsFrom",
                                                     .group = CodeRepairAndMassaRules,
                                                     .source = "about|dogs",
                                                     .target = "noin|koira",
                                                     .codes = "05",
                                                     .at = 3,
                                                     .word_class = 1,
                                                     .ends = false,
                                                     .words = "from|koira",
                                                     .codes_after = "90"},
                                           GroupCase{.name = "EiOleModifierAndPastForm",
                                                     .group = CodeRepairAndMassaRules,
                                                     .source = "has|not|yet|come",
                                                     .target = "ei ole|jo|tulla",
                                                     .codes = "8805",
                                                     .at = 5,
                                                     .word_class = 3,
                                                     .verb_form = 1,
                                                     .ends = true,
                                                     .words = "jo|ei ole tullut",
                                                     .codes_after = "8888"},
                                           GroupCase{.name = "IsRunningIsMassa",
                                                     .group = CodeRepairAndMassaRules,
                                                     .source = "he|is|running",
                                                     .target = "hän|is|juosta",
                                                     .codes = "2995",
                                                     .at = 5,
                                                     .word_class = 3,
                                                     .ing = 1,
                                                     .ends = true,
                                                     .words = "hän|is|juoksemassa",
                                                     .codes_after = "299503"}));

// ----- Compass words, participles, "of" after postpositions, "will" ---------

INSTANTIATE_TEST_SUITE_P(CompassAndWillQuestions, Stage1LateTest,
                         ::testing::Values(
                             // "The dog runs": the verb with the English -s after a noun takes the
                             // Finnish third person singular.
                             GroupCase{.name = "ThirdPersonAfterANoun",
                                       .group = CompassParticipleAndWillQuestionRules,
                                       .source = "dog|runs|.",
                                       .target = "koira|juosta",
                                       .codes = "01",
                                       .at = 3,
                                       .word_class = 3,
                                       .plural = 1,
                                       .ends = true,
                                       .words = "koira|juoksee",
                                       .codes_after = "0103"},
                             GroupCase{.name = "ThirdPersonKeepsTheRestOfTheSlot",
                                       .group = CompassParticipleAndWillQuestionRules,
                                       .source = "dog|runs away|.",
                                       .target = "koira|juosta karkuun",
                                       .codes = "01",
                                       .at = 3,
                                       .word_class = 3,
                                       .plural = 1,
                                       .ends = true,
                                       .words = "koira|juoksee karkuun",
                                       .codes_after = "0103"},
                             // The verb of a "will" question moves into the question's slot with
                             // "ko"/"kö"; the slot of "will" held "tulla".
                             GroupCase{.name = "WillQuestionVerbMoves",
                                       .group = CompassParticipleAndWillQuestionRules,
                                       .source = "when|will|you|go|?",
                                       .target = "milloin|tulla|sinä|mennä",
                                       .codes = "878829",
                                       .at = 7,
                                       .word_class = 3,
                                       .question_slot = 3,
                                       .ends = true,
                                       .words = "milloin|menekö tulla|sinä",
                                       .codes_after = "878829"},
                             GroupCase{.name = "NounAfterAVerbalNounAndAPossessive",
                                       .group = CompassParticipleAndWillQuestionRules,
                                       .source = "building|our|house|.",
                                       .target = "rakentaminen|meidän|talo",
                                       .codes = "0198",
                                       .at = 5,
                                       .word_class = 1,
                                       .function_codes = 1,
                                       .ends = true,
                                       .words = "|meidän|talon rakentaminen",
                                       .codes_after = "018888"},
                             GroupCase{.name = "OfAfterAPostpositionAndANoun",
                                       .group = CompassParticipleAndWillQuestionRules,
                                       .source = "with|friends|of|mine",
                                       .target = "kanssa|ystävä",
                                       .codes = "61",
                                       .at = 3,
                                       .word_class = 1,
                                       .plural = 1,
                                       .ends = true,
                                       .words = "kanssa|ystävä|of",
                                       .codes_after = "610191",
                                       .source_after = 5},
                             GroupCase{.name = "PastFormOpeningTheSentence",
                                       .group = CompassParticipleAndWillQuestionRules,
                                       .source = "painted|walls",
                                       .target = "maalata",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 3,
                                       .verb_form = 1,
                                       .ends = true,
                                       .words = "maalattu",
                                       .codes_after = "05"},
                             GroupCase{.name = "CompassWordBeforeAName",
                                       .group = CompassParticipleAndWillQuestionRules,
                                       .source = "in|north|America",
                                       .target = "in|pohjoinen",
                                       .codes = "90",
                                       .at = 3,
                                       .word_class = 5,
                                       .headword = "north",
                                       .ends = true,
                                       .words = "in|pohjoinen",
                                       .codes_after = "9001"}));

// ----- "with", "of", code pads, passives, joins ------------------------------

INSTANTIATE_TEST_SUITE_P(WithOfAndPassives, Stage1LateTest,
                         ::testing::Values(
                             // "09" and "01" hold "90" only across their boundary: no waiting
                             // preposition, so "with" after a noun is the postposition.
                             GroupCase{.name = "WithAfterANounWhereCodesOnlyStraddle90",
                                       .group = WithOfAndPassiveJoinRules,
                                       .source = "x|dog|with",
                                       .target = "x|koira|with",
                                       .codes = "0901",
                                       .at = 5,
                                       .word_class = 9,
                                       .function_codes = 1,
                                       .adposition_codes = 1,
                                       .ends = false,
                                       .words = "x|koira|kanssa",
                                       .codes_after = "0901"},
                             GroupCase{.name = "WithAfterAWaitingPrepositionStays",
                                       .group = WithOfAndPassiveJoinRules,
                                       .source = "in|dog|with",
                                       .target = "in|koira|with",
                                       .codes = "9001",
                                       .at = 5,
                                       .word_class = 9,
                                       .function_codes = 1,
                                       .adposition_codes = 1,
                                       .ends = false,
                                       .words = "|koira|with",
                                       .codes_after = "8888"},
                             GroupCase{.name = "SubjectPronounPadded",
                                       .group = WithOfAndPassiveJoinRules,
                                       .source = "he",
                                       .target = "hän",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 29,
                                       .ends = true,
                                       .words = "hän",
                                       .codes_after = "29"},
                             GroupCase{.name = "QuantityAndPluralNoun",
                                       .group = WithOfAndPassiveJoinRules,
                                       .source = "many|dogs",
                                       .target = "monta|koira",
                                       .codes = "05",
                                       .at = 3,
                                       .word_class = 1,
                                       .plural = 1,
                                       .ends = true,
                                       .words = "monta koiria",
                                       .codes_after = "01"},
                             GroupCase{.name = "JaJoinsTheNounAfterAPostposition",
                                       .group = WithOfAndPassiveJoinRules,
                                       .source = "with|dog|and",
                                       .target = "kanssa|koira|ja",
                                       .codes = "6101",
                                       .at = 5,
                                       .word_class = 9,
                                       .function_codes = 1,
                                       .adposition_codes = 1,
                                       .ends = true,
                                       .words = "kanssa|koira ja",
                                       .codes_after = "6101"},
                             GroupCase{.name = "VerbalNounBeforeTheTakesMassa",
                                       .group = WithOfAndPassiveJoinRules,
                                       .source = "painting|the|wall",
                                       .target = "maalaaminen",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 1,
                                       .ends = false,
                                       .words = "maalaamassa",
                                       .codes_after = ""}));

// ----- Participles, "'s" joins, "by", verb phrases ----------------------------

INSTANTIATE_TEST_SUITE_P(ParticiplesAndGenitiveJoins, Stage1LateTest,
                         ::testing::Values(GroupCase{.name = "VerbAfterAnAuxiliaryBeforeByStays",
                                                     .group = ParticipleWillBeAndGenitiveJoinRules,
                                                     .source = "is|made|by|hand",
                                                     .target = "on|tehdä",
                                                     .codes = "95",
                                                     .at = 3,
                                                     .word_class = 3,
                                                     .verb_form = 1,
                                                     .function_codes = 1,
                                                     .ends = false,
                                                     .words = "on|tehdä",
                                                     .codes_after = "95"},
                                           GroupCase{.name = "VerbBeforeByAfterANoun",
                                                     .group = ParticipleWillBeAndGenitiveJoinRules,
                                                     .source = "dog|saved|by|running",
                                                     .target = "koira|pelastaa",
                                                     .codes = "01",
                                                     .at = 3,
                                                     .word_class = 3,
                                                     .verb_form = 1,
                                                     .ends = false,
                                                     .words = "koira|pelastamalla",
                                                     .codes_after = "01",
                                                     .source_after = 5},
                                           // The verb-phrase rules finish the verb.
                                           GroupCase{.name = "VerbPhraseRulesFinishAPluralVerb",
                                                     .group = ParticipleWillBeAndGenitiveJoinRules,
                                                     .source = "in|dogs|run",
                                                     .target = "in|koira|juosta",
                                                     .codes = "9001",
                                                     .at = 5,
                                                     .word_class = 3,
                                                     .plural = 1,
                                                     .function_codes = 1,
                                                     .ends = true,
                                                     .words = "in|koira|juokse",
                                                     .codes_after = "900103"},
                                           GroupCase{
                                               .name = "NounAfterAPrepositionAndANumberJoinsIt",
                                               .group = ParticipleWillBeAndGenitiveJoinRules,
                                               .source = "in|1990|summer",
                                               .target = "in|1990|kesä",
                                               .codes = "9001",
                                               .at = 5,
                                               .word_class = 1,
                                               .function_codes = 1,
                                               .adposition_codes = 1,
                                               .ends = false,
                                               .words = "in|1990 kesä",
                                               .codes_after = "90"},
                                           GroupCase{.name = "NounAfterApostropheS",
                                                     .group = ParticipleWillBeAndGenitiveJoinRules,
                                                     .source = "Bob's|dog",
                                                     .target = "Bobin|koira",
                                                     .codes = "01",
                                                     .at = 3,
                                                     .word_class = 1,
                                                     .ends = true,
                                                     .words = "Bobin koira",
                                                     .codes_after = "01"},
                                           GroupCase{.name = "PhraseAfterAnAuxiliarySwaps",
                                                     .group = ParticipleWillBeAndGenitiveJoinRules,
                                                     .source = "is|at home",
                                                     .target = "on|kotona",
                                                     .codes = "95",
                                                     .at = 3,
                                                     .word_class = 8,
                                                     .function_codes = 1,
                                                     .ends = true,
                                                     .words = "kotona|on",
                                                     .codes_after = "8895"}));

// ----- Passives, perfects, questions, verbal nouns ---------------------------

INSTANTIATE_TEST_SUITE_P(PassivesPerfectsQuestions, Stage1LateTest,
                         ::testing::Values(
                             // Without "was" or "were" nothing is built: the slot before the
                             // verb is not emptied.
                             GroupCase{.name = "IngWithoutWasDoesNothing",
                                       .group = PassivePerfectAndQuestionRules,
                                       .source = "I|am|painting",
                                       .target = "minä|olen|maalata",
                                       .codes = "2995",
                                       .at = 5,
                                       .word_class = 3,
                                       .verb_form = 1,
                                       .function_codes = 3,
                                       .ends = false,
                                       .words = "minä|olen|maalata",
                                       .codes_after = "2995"},
                             GroupCase{.name = "IsBeforeAnIngVerbGoes",
                                       .group = PassivePerfectAndQuestionRules,
                                       .source = "it|is|painting",
                                       .target = "se|is|maalata",
                                       .codes = "2995",
                                       .at = 5,
                                       .word_class = 3,
                                       .function_codes = 3,
                                       .ends = true,
                                       .words = "se||maalata",
                                       .codes_after = "299503"},
                             GroupCase{.name = "OpeningDoOfAQuestion",
                                       .group = PassivePerfectAndQuestionRules,
                                       .source = "Did|you|go|?",
                                       .target = "tehdä",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 3,
                                       .ends = true,
                                       .words = "tehdä",
                                       .codes_after = "03"},
                             GroupCase{.name = "VerbalNounFromIng",
                                       .group = PassivePerfectAndQuestionRules,
                                       .source = "swimming|is|fun",
                                       .target = "uiminen",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 1,
                                       .typed = "swimming",
                                       .ends = true,
                                       .words = "uiminen",
                                       .codes_after = "01",
                                       .mark_at_word = "ng"},
                             GroupCase{.name = "IncludingBeforeANumber",
                                       .group = PassivePerfectAndQuestionRules,
                                       .source = "all|including|5",
                                       .target = "kaikki|sisältää",
                                       .codes = "05",
                                       .at = 3,
                                       .word_class = 3,
                                       .function_codes = 1,
                                       .ends = false,
                                       .words = "kaikki|mukaan lukien",
                                       .codes_after = "05"},
                             GroupCase{.name = "EnglishPrepositionRecoded",
                                       .group = PassivePerfectAndQuestionRules,
                                       .source = "In|house",
                                       .target = "In|talo",
                                       .codes = "01",
                                       .at = 3,
                                       .word_class = 3,
                                       .function_codes = 1,
                                       .ends = false,
                                       .words = "in|talo",
                                       .codes_after = "90"}));

// ----- Word senses, quantities, have-subjects ---------------------------------

INSTANTIATE_TEST_SUITE_P(
    SensesAndQuantities, Stage1LateTest,
    ::testing::Values(GroupCase{.name = "NounAfterANumberIsPartitiveSingular",
                                .group = SenseQuantityAndHaveSubjectRules,
                                .source = "3|dogs",
                                .target = "3|koira",
                                .codes = "05",
                                .at = 3,
                                .word_class = 1,
                                .plural = 1,
                                .ends = true,
                                .words = "3 koiraa",
                                .codes_after = "01",
                                .mark_at_word = "pl"},
                      GroupCase{.name = "UntranslatedFirstWord",
                                .group = SenseQuantityAndHaveSubjectRules,
                                .source = "Zorbs|fly",
                                .target = "zorbs",
                                .codes = "",
                                .at = 1,
                                .word_class = 1,
                                .plural = 1,
                                .ends = true,
                                .words = "zorbs",
                                .codes_after = "01"},
                      GroupCase{.name = "OfAfterAVerbIsFrom",
                                .group = SenseQuantityAndHaveSubjectRules,
                                .source = "think|of",
                                .target = "ajatella|of",
                                .codes = "03",
                                .at = 3,
                                .word_class = 91,
                                .function_codes = 1,
                                .ends = false,
                                .words = "ajatella|from",
                                .codes_after = "88"},
                      GroupCase{.name = "NounAfterOfIsGenitive",
                                .group = SenseQuantityAndHaveSubjectRules,
                                .source = "roof|of|house|.",
                                .target = "katto|of|talo",
                                .codes = "0191",
                                .at = 5,
                                .word_class = 1,
                                .function_codes = 3,
                                .ends = true,
                                .words = "katto|of|talon",
                                .codes_after = "019101"},
                      GroupCase{.name = "ConjunctionBeforeAQuotationJoinsTheWordBefore",
                                .group = SenseQuantityAndHaveSubjectRules,
                                .source = "x|dogs|and|cats",
                                .target = "x|koirat|ja",
                                .codes = "0101",
                                .at = 5,
                                .word_class = 9,
                                .function_codes = 1,
                                .separator = " \"",
                                .ends = true,
                                .words = "x|koirat ja",
                                .codes_after = "0188"},
                      GroupCase{.name = "DigitAfterOf",
                                .group = SenseQuantityAndHaveSubjectRules,
                                .source = "page|of|12",
                                .target = "sivu|of|12",
                                .codes = "0191",
                                .at = 5,
                                .word_class = 9,
                                .function_codes = 3,
                                .ends = true,
                                .words = "sivu|of|12",
                                .codes_after = "019105",
                                .mark_at_word = "Nu"}));

// ----- Headword prepositions, pronoun forms, postposition order -------------

INSTANTIATE_TEST_SUITE_P(
    HeadwordsAndOrder, Stage1LateTest,
    ::testing::Values(GroupCase{.name = "FinnishModalCodeBecomesAuxiliary",
                                .group = HeadwordPronounOrderAndConditionalRules,
                                .source = "he|can|swim",
                                .target = "hän|voi|uida",
                                .codes = "29av",
                                .at = 5,
                                .word_class = 3,
                                .ends = false,
                                .words = "hän|voi|uida",
                                .codes_after = "2995"},
                      GroupCase{.name = "StraySeAfterOllaGoes",
                                .group = HeadwordPronounOrderAndConditionalRules,
                                .source = "I|am|it",
                                .target = "olen se",
                                .codes = "",
                                .at = 1,
                                .word_class = 8,
                                .ends = false,
                                .words = "olen",
                                .codes_after = ""},
                      GroupCase{.name = "VoisiIsVoi",
                                .group = HeadwordPronounOrderAndConditionalRules,
                                .source = "could",
                                .target = "voisi",
                                .codes = "",
                                .at = 1,
                                .word_class = 3,
                                .ends = false,
                                .words = "voi",
                                .codes_after = ""},
                      GroupCase{.name = "EntryOpeningWithAPrepositionSplits",
                                .group = HeadwordPronounOrderAndConditionalRules,
                                .source = "on time",
                                .target = "ajoissa",
                                .codes = "",
                                .at = 1,
                                .word_class = 9,
                                .headword = "on time",
                                .ends = true,
                                .words = "on|ajoissa",
                                .codes_after = "9001"},
                      GroupCase{.name = "PluralPossessiveApostropheIsAGenitive",
                                .group = HeadwordPronounOrderAndConditionalRules,
                                .source = "dogs|toys",
                                .target = "koira",
                                .codes = "",
                                .at = 1,
                                .word_class = 1,
                                .plural = 1,
                                .separator = "' ",
                                .ends = false,
                                .words = "koira",
                                .codes_after = "",
                                .genitive_after = 1,
                                .separator_after = " "},
                      GroupCase{.name = "NounGoesBeforeItsPostposition",
                                .group = HeadwordPronounOrderAndConditionalRules,
                                .source = "after|dinner|went",
                                .target = "jälkeen|päivällinen|mennä",
                                .codes = "6101",
                                .at = 5,
                                .word_class = 3,
                                .ends = false,
                                .words = "päivällinen|jälkeen|mennä",
                                .codes_after = "8888"}));

// ----- Verb forms, has/have/had questions and possession ---------------------

INSTANTIATE_TEST_SUITE_P(VerbFormsAndWordSenses, Stage1LateTest,
                         ::testing::Values(  // "ei" before a verb: a plain plural verb.
                             GroupCase{.name = "EiBeforeAVerbIsPlainPlural",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "not|go",
                                       .target = "ei|mennä",
                                       .codes = "78",
                                       .at = 3,
                                       .word_class = 3,
                                       .verb_form = 1,
                                       .rule = 802,
                                       .ends = false,
                                       .words = "ei|mennä",
                                       .codes_after = "78"},
                             // A participle after a noun is a past, built by the verb-phrase rules.
                             GroupCase{.name = "ParticipleAfterANounIsThePast",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "dog|gone",
                                       .target = "koira|mennä",
                                       .codes = "01",
                                       .at = 3,
                                       .word_class = 3,
                                       .verb_form = 2,
                                       .rule = 806,
                                       .ends = true,
                                       .words = "koira|meni",
                                       .codes_after = "0103"},
                             // A base form ending in "d" is no past form.
                             GroupCase{.name = "BaseFormEndingInDIsNoPast",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "I|need",
                                       .target = "minä|tarvita",
                                       .codes = "29",
                                       .at = 3,
                                       .word_class = 3,
                                       .verb_form = 1,
                                       .typed = "need",
                                       .headword = "need",
                                       .rule = 807,
                                       .ends = false,
                                       .words = "minä|tarvita",
                                       .codes_after = "29"},
                             // A preposition after punctuation, before a noun and a blank, goes.
                             GroupCase{.name = "PrepositionAfterPunctuationGoes",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "x|in|house|is|big",
                                       .target = "x|in|talo|on",
                                       .codes = "099001",
                                       .at = 7,
                                       .word_class = 95,
                                       .setup = [](State& s) { s.setTokenAt(6, u", "); },
                                       .rule = 813,
                                       .ends = false,
                                       .words = "x||talo|on",
                                       .codes_after = "098888"},
                             // "pitää" after a plural noun is "kuin".
                             GroupCase{.name = "PitaaAfterAPluralNounIsKuin",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "cats|like|dogs",
                                       .target = "kissat|pitää",
                                       .codes = "01",
                                       .at = 3,
                                       .word_class = 3,
                                       .setup = [](State& s) { s.PreviousPluralFlag = 1; },
                                       .rule = 814,
                                       .ends = false,
                                       .words = "kissat|kuin",
                                       .codes_after = "01",
                                       .class_after = 8},
                             // "olisi voinut" before a noun is "voi olla".
                             GroupCase{.name = "OlisiVoinutBeforeANounIsVoiOlla",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "could have|trouble",
                                       .target = "olisi voinut|vaiva",
                                       .codes = "95",
                                       .at = 3,
                                       .word_class = 1,
                                       .rule = 817,
                                       .ends = false,
                                       .words = "voi olla|vaiva",
                                       .codes_after = "95"},
                             // "selkä" with a verb form is to support.
                             GroupCase{.name = "BackedIsToSupport",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "backed",
                                       .target = "selkä",
                                       .codes = "",
                                       .at = 1,
                                       .word_class = 1,
                                       .verb_form = 1,
                                       .rule = 819,
                                       .ends = false,
                                       .words = "tukea",
                                       .codes_after = "",
                                       .class_after = 3},
                             // "kengänpohja" before a noun is "ainoa", a modifier.
                             GroupCase{.name = "SoleBeforeANounIsAinoa",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "sole|reason|x",
                                       .target = "kengänpohja|syy",
                                       .codes = "01",
                                       .at = 3,
                                       .word_class = 1,
                                       .rule = 824,
                                       .ends = false,
                                       .words = "ainoa|syy",
                                       .codes_after = "05"},
                             // "on menossa" and "to" before a verb is "aikoo".
                             GroupCase{.name = "IsGoingToBeforeAVerbIsAikoo",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "is going|to|buy",
                                       .target = "on menossa|to|ostaa",
                                       .codes = "8890",
                                       .at = 5,
                                       .word_class = 3,
                                       .rule = 825,
                                       .ends = false,
                                       .words = "aikoo|to|ostaa",
                                       .codes_after = "8890"},
                             // A past after an auxiliary goes to the verb-phrase rules.
                             GroupCase{.name = "PastAfterAnAuxiliaryIsBuilt",
                                       .group = VerbFormAndHaveQuestionRules,
                                       .source = "dog|has|gone",
                                       .target = "koira|on|mennä",
                                       .codes = "0195",
                                       .at = 5,
                                       .word_class = 3,
                                       .verb_form = 2,
                                       .function_codes = 3,
                                       .rule = 826,
                                       .ends = true,
                                       .words = "koira|on|mennyt",
                                       .codes_after = "018803"}));

INSTANTIATE_TEST_SUITE_P(
    HaveQuestionsAndPossession, Stage1LateTest,
    // A question opened by "has": "onko", absorbed, and the participle; the
    // same words without the question mark are left to later rules.
    ::testing::Values(GroupCase{.name = "QuestionWithHasIsOnko",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "has|he|gone|?",
                                .target = "has|hän|mennä",
                                .codes = "9529",
                                .at = 5,
                                .word_class = 3,
                                .verb_form = 1,
                                .auxiliary_position = 1,
                                .rule = 804,
                                .ends = true,
                                .words = "onko|hän|mennyt",
                                .codes_after = "882903"},
                      GroupCase{.name = "HasWithoutAQuestionMarkIsNoQuestion",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "has|he|gone",
                                .target = "has|hän|mennä",
                                .codes = "9529",
                                .at = 5,
                                .word_class = 3,
                                .verb_form = 1,
                                .auxiliary_position = 1,
                                .ends = false,
                                .words = "has|hän|mennä",
                                .codes_after = "9529"},
                      // A noun after an auxiliary in a question takes its number's form.
                      GroupCase{.name = "NounAfterAnAuxiliaryInAQuestion",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "are|dogs|?",
                                .target = "are|koira",
                                .codes = "95",
                                .at = 3,
                                .word_class = 1,
                                .plural = 1,
                                .rule = 803,
                                .ends = true,
                                .words = "are|koiria",
                                .codes_after = "9501"},
                      // "että" before a verb is "tuo"; as the sentence's last word "sitä".
                      GroupCase{.name = "EttaBeforeAVerbIsTuo",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "that|runs",
                                .target = "että|juosta",
                                .codes = "08",
                                .at = 3,
                                .word_class = 3,
                                .rule = 801,
                                .ends = false,
                                .words = "tuo|juosta",
                                .codes_after = "08"},
                      GroupCase{.name = "EttaAtTheSentenceEndIsSita",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "know|that|.",
                                .target = "tietää|että",
                                .codes = "03",
                                .at = 3,
                                .word_class = 9,
                                .rule = 808,
                                .ends = false,
                                .words = "tietää|sitä",
                                .codes_after = "03"},
                      GroupCase{.name = "EttaBeforeMoreWordsStays",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "know|that|he|runs",
                                .target = "tietää|että",
                                .codes = "03",
                                .at = 3,
                                .word_class = 9,
                                .ends = false,
                                .words = "tietää|että",
                                .codes_after = "03"},
                      // Function words coded at once: "olla", a determiner after "of", "by".
                      GroupCase{.name = "OllaIsTheAuxiliary",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "to|be",
                                .target = "to|olla",
                                .codes = "90",
                                .at = 3,
                                .word_class = 3,
                                .rule = 809,
                                .ends = true,
                                .words = "to|olla",
                                .codes_after = "9095"},
                      GroupCase{.name = "DeterminerAfterOfIsTheGenitivePronoun",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "friend|of|my",
                                .target = "ystävä|of|my",
                                .codes = "0191",
                                .at = 5,
                                .word_class = 9,
                                .rule = 812,
                                .ends = true,
                                .words = "ystävä|of|minun",
                                .codes_after = "019101"},
                      GroupCase{.name = "ByAfterAVerbWaitsForItsCase",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "made|by",
                                .target = "tehdä|by",
                                .codes = "03",
                                .at = 3,
                                .word_class = 9,
                                .rule = 815,
                                .ends = true,
                                .words = "tehdä|by",
                                .codes_after = "0390"},
                      // "back": to support before an article, "takaisin" before "to".
                      GroupCase{.name = "BackBeforeAnArticleIsToSupport",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "back|the|plan",
                                .target = "selkä",
                                .codes = "",
                                .at = 1,
                                .word_class = 1,
                                .rule = 818,
                                .ends = false,
                                .words = "tukea",
                                .codes_after = "",
                                .class_after = 3},
                      GroupCase{.name = "SupportBeforeToAfterANounIsBack",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "came|back|to",
                                .target = "tulla|tukea",
                                .codes = "01",
                                .at = 3,
                                .word_class = 3,
                                .rule = 820,
                                .ends = false,
                                .words = "tulla|takaisin",
                                .codes_after = "01",
                                .class_after = 8},
                      // A noun subject before "have" in a sentence with no function code.
                      GroupCase{.name = "NounBeforeHaveTakesItsNumber",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "dogs|have|bones",
                                .target = "koira",
                                .codes = "",
                                .at = 1,
                                .word_class = 1,
                                .plural = 1,
                                .rule = 821,
                                .ends = true,
                                .words = "koiria",
                                .codes_after = "01"},
                      // An -ing verbal noun after a noun: -amassa ends the word, -eminen
                      // falls through unchanged.
                      GroupCase{.name = "VerbalNounInAmassaAfterANoun",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "dog|singing",
                                .target = "koira|laulaminen",
                                .codes = "01",
                                .at = 3,
                                .word_class = 1,
                                .typed = "singing",
                                .rule = 822,
                                .ends = true,
                                .words = "koira|laulamassa",
                                .codes_after = "0103"},
                      GroupCase{.name = "VerbalNounInEminenFallsThrough",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "dog|doing",
                                .target = "koira|tekeminen",
                                .codes = "01",
                                .at = 3,
                                .word_class = 1,
                                .typed = "doing",
                                .rule = 822,
                                .ends = false,
                                .words = "koira|tekeminen",
                                .codes_after = "01"},
                      // "X has Y": the adessive and "on"; a remembered plural subject comes
                      // back in the plural adessive, and "had" is "oli".
                      GroupCase{.name = "HasBetweenTwoNounsIsTheAdessivePossession",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "dog|has|bone",
                                .target = "koira|has|luu",
                                .codes = "0195",
                                .at = 5,
                                .word_class = 1,
                                .rule = 823,
                                .ends = false,
                                .words = "koiralla|on|luu",
                                .codes_after = "8888"},
                      GroupCase{.name = "RememberedPluralSubjectHadTakesThePluralAdessive",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "dogs|had|bone",
                                .target = "koira|had|luu",
                                .codes = "0195",
                                .at = 5,
                                .word_class = 1,
                                .remembered_subject = "koira",
                                .rule = 823,
                                .ends = false,
                                .words = "koirilla|oli|luu",
                                .codes_after = "8888"},
                      // A possessive after a waiting preposition is a genitive.
                      GroupCase{.name = "PossessiveNounAfterAPreposition",
                                .group = VerbFormAndHaveQuestionRules,
                                .source = "in|teacher's",
                                .target = "in|opettaja",
                                .codes = "90",
                                .at = 3,
                                .word_class = 1,
                                .typed = "teacher's",
                                .rule = 828,
                                .ends = true,
                                .words = "in|opettajan",
                                .codes_after = "9001",
                                .genitive_after = 1}));

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

// The verb after "has" is looked up in the shipped dictionary as a trial.
class Stage1LatePastFormProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDataFolders(s, KELVOR_PROGRAM_DIR, "");
    ASSERT_TRUE(LoadDictionaries(s).ok());
    s.DirectionCode = u"KELVOR_ES";
    InitWordLists(s);
    ASSERT_TRUE(OpenWordFile(s));
    s.DimensionTokenArrays();
  }
  // The noun at slot 1 as its own lookup left it: FoundFlag still set.
  void NounBefore(std::string_view have, std::string_view verb) {
    testing::SentenceBuilder(s)
        .Source({"dog", have, verb, "."})
        .Target({"koira"})
        .Codes("")
        .At(1)
        .Class(kClassNoun);
    s.FoundFlag = 1;
    s.Headword = u"dog";
    s.LookupKey = u"dog";
  }
  State s;
  enfi::Stage1Call call;
};

// "the dog has arrived": the noun ends coded "01" and keeps its class,
// headword and key; the verb's translation leaves no slot behind.
TEST_F(Stage1LatePastFormProbe, NounKeepsItsStateWhenAPastFormFollows) {
  NounBefore("has", "arrived");
  EXPECT_TRUE(enfi::WithSubjectPronounAndObjectRules(s, call));
  EXPECT_EQ(ToUtf8(s.CodeString), "01");
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.CurrentClass, kClassNoun);
  EXPECT_EQ(s.Headword, u"dog");
  EXPECT_EQ(s.LookupKey, u"dog");
  EXPECT_EQ(s.slotAt(2), u" ");
  EXPECT_EQ(s.SourceIndex, 1);
}

// A word after "had" that is no past form: a possession, "had" consumed.
TEST_F(Stage1LatePastFormProbe, NoPastFormAfterHadIsAPossession) {
  NounBefore("had", "bread");
  EXPECT_TRUE(enfi::WithSubjectPronounAndObjectRules(s, call));
  EXPECT_EQ(ToUtf8(s.CodeString), "88");
  EXPECT_EQ(s.slotAt(1), u"koiralla oli,");
  EXPECT_EQ(s.Headword, u"dog");
  EXPECT_EQ(s.SourceIndex, 3);
}

}  // namespace
// ----- A plural noun after an adjective -------------------------------------

INSTANTIATE_TEST_SUITE_P(
    PluralNounAfterAdjective, Stage1LateTest,
    // A phrase opening the sentence is its subject: both words in the
    // nominative plural, marked plural (never "iso autojat"); after a verb
    // the noun takes the partitive plural; after "monta" the partitive
    // singular; a word already plural is kept.
    ::testing::Values(
        GroupCase{.name = "SubjectAgreesInTheNominativePlural",
                  .group = PossessionObligationAndNumberRules,
                  .source = "big|cars|are",
                  .target = "iso|auto",
                  .codes = "05",
                  .at = 3,
                  .word_class = kClassNoun,
                  .plural = 1,
                  .rule = 90007,
                  .ends = true,
                  .words = "isot autot",
                  .codes_after = "01",
                  .mark_at_word = "pl"},
        GroupCase{.name = "SubjectAfterAbsorbedArticle",
                  .group = PossessionObligationAndNumberRules,
                  .source = "the|new|houses|are",
                  .target = "|uusi|talo",
                  .codes = "8805",
                  .at = 5,
                  .word_class = kClassNoun,
                  .plural = 1,
                  .rule = 90007,
                  .ends = true,
                  .words = "|uudet talot",
                  .codes_after = "8801",
                  .mark_at_word = "pl"},
        GroupCase{.name = "AlreadyPluralAdjectiveKept",
                  .group = PossessionObligationAndNumberRules,
                  .source = "both|cars|are",
                  .target = "molemmat|auto",
                  .codes = "05",
                  .at = 3,
                  .word_class = kClassNoun,
                  .plural = 1,
                  .rule = 90007,
                  .ends = true,
                  .words = "molemmat autot",
                  .codes_after = "01"},
        GroupCase{.name = "AfterAVerbThePartitivePlural",
                  .group = PossessionObligationAndNumberRules,
                  .source = "see|big|cars",
                  .target = "näen|iso|auto",
                  .codes = "0305",
                  .at = 5,
                  .word_class = kClassNoun,
                  .plural = 1,
                  .rule = 615,
                  .ends = true,
                  .words = "näen|iso autoja",
                  .codes_after = "0301"},
        GroupCase{.name = "AfterMontaThePartitiveSingular",
                  .group = PossessionObligationAndNumberRules,
                  .source = "many|years|ago",
                  .target = "monta|vuosi",
                  .codes = "05",
                  .at = 3,
                  .word_class = kClassNoun,
                  .plural = 1,
                  .rule = 90006,
                  .ends = true,
                  .words = "monta vuotta",
                  .codes_after = "01"}));

}  // namespace kelvor
