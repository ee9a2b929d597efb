// The later rule groups of the second English-to-Finnish stage on small
// sentence fixtures, with the shipped Finnish morphology tables: each case
// builds the sentence so far, runs one group for the current word and looks
// at the slots, codes and marks it leaves and whether it ended the word.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "lexicon/data_files.h"
#include "state/codes.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

using enfi::Stage2Call;
using testing::CodesOf;
using testing::LiveWords;

using Group = bool (*)(State&, Stage2Call&);

struct GroupCase {
  const char* name;
  Group group;
  const char* source;  // source words, "|" between them, one blank after each
  const char* target;  // output words so far and the current word, "|" between
  const char* codes;   // CodeString before the word
  int at;              // the current slot (source and target)
  int word_class;
  int plural;
  int verb_form;
  // Anything else the case needs (marks, separators, flags), or nullptr.
  void (*setup)(State&);
  bool ended;         // the group ended the word
  const char* words;  // LiveWords afterwards
  const char* codes_after;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// Places "|"-separated words at the odd slots from 1 on, a blank after each;
// gives the slot of the last word.
int PlaceWords(std::vector<std::u16string>& slots, const char* text) {
  int slot = 1;
  for (const std::u16string& word : [&] {
         std::vector<std::u16string> words;
         std::u16string all = U(text);
         long start = 1;
         for (long bar = Find(all, u"|"); bar > 0; bar = Find(all, u"|", start)) {
           words.push_back(Mid(all, start, bar - start));
           start = bar + 1;
         }
         words.push_back(Mid(all, start));
         return words;
       }()) {
    slots[static_cast<size_t>(slot)] = word;
    slots[static_cast<size_t>(slot) + 1] = u" ";
    slot += 2;
  }
  return slot - 2;
}

// One state for the whole suite: the shipped morphology tables read once.
State& SharedState() {
  static State* s = [] {
    auto* state = new State;
    SetDataFolders(*state, KELVOR_PROGRAM_DIR, "");
    state->DirectionCode = u"KELVOR_ES";
    InitWordLists(*state);
    return state;
  }();
  return *s;
}

// The sentence state of a case, the group's per-call values set as the
// stage sets them at its start.
Stage2Call Build(State& s, const GroupCase& c) {
  testing::SentenceBuilder builder(s);
  s.SourceTokenCount = PlaceWords(s.SourceTokens, c.source);
  PlaceWords(s.TargetTokens, c.target);
  builder.Codes(c.codes).At(c.at).Class(c.word_class);
  s.PluralFlag = c.plural;
  s.VerbForm = c.verb_form;
  s.Headword.clear();
  s.PreviousHeadword.clear();
  s.StrippedHeadword.clear();
  s.PreviousClass = 0;
  if (c.setup) c.setup(s);
  s.FunctionCodeSeen = FunctionCodePositions(s);
  Stage2Call call;
  call.FirstPrepositionSlot = static_cast<int>(FindCode(s, u"90"));
  call.FirstAuxiliarySlot = static_cast<int>(FindCode(s, u"95"));
  return call;
}

class LateStageTwoTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(LateStageTwoTest, SlotsCodesAndEnd) {
  const GroupCase& c = GetParam();
  State& s = SharedState();
  Stage2Call call = Build(s, c);
  EXPECT_EQ(c.group(s, call), c.ended);
  EXPECT_EQ(LiveWords(s), c.words);
  EXPECT_EQ(CodesOf(s), c.codes_after);
  // A word the group ended carries its code (appended, or the code of the
  // slot it joined); one it let pass is still one code short.
  EXPECT_EQ(Len(s.CodeString), s.TargetIndex + (c.ended ? 1 : -1));
}

// The separator after source slot 5 (the word at 5 before punctuation).
void FullStopAfter5(State& s) {
  s.SourceTokens[6] = u".";
  s.SourceTokenCount = 6;
}
void FullStopAfter7(State& s) {
  s.SourceTokens[8] = u".";
  s.SourceTokenCount = 8;
}
void QuestionMarkAfter5(State& s) {
  s.SourceTokens[6] = u"?";
  s.SourceTokenCount = 6;
}
void NumeralMarkOn1(State& s) { SetMarkAt(s, 1, kMarkNumeral); }
void PreviousWordFall(State& s) { s.PreviousHeadword = u"fall"; }

using namespace enfi;

const GroupCase kCases[] = {
    // ----- Genitive phrases, word classes and names ---------------------------
    {"WhereInAStatementIsRelative", GenitiveClassAndNameMergeRules, "This|is|house|where|I|live|.",
     "tämä|on|talo|missä", "019501", 7, kClassPhrase, 0, 0, nullptr, false, "tämä|on|talo|jossa",
     "019501"},
    {"WhereInAQuestionStays", GenitiveClassAndNameMergeRules, "You|live|where", "sinä|asut|missä",
     "2903", 5, kClassPhrase, 0, 0, QuestionMarkAfter5, false, "sinä|asut|missä", "2903"},
    {"NounAfterNounAndOfBeforePunctuationMovesInFront", GenitiveClassAndNameMergeRules,
     "roof|of|house", "katto|of|talo", "0191", 5, kClassNoun, 0, 0, FullStopAfter5, true,
     "talon katto||", "888888"},
    {"NounAfterNounAndOfInsideTheSentenceKeepsItsSlot", GenitiveClassAndNameMergeRules,
     "roof|of|house|is", "katto|of|talo", "0191", 5, kClassNoun, 0, 0, nullptr, true,
     "katto|of|talon", "019101"},
    {"CapitalisedNounAfterANounIsOneName", GenitiveClassAndNameMergeRules, "Anna|Virtanen",
     "Anna|virtanen", "01", 3, kClassName, 0, 0, nullptr, true, "Anna Virtanen", "01"},

    // ----- Numerals, possessives and passives ---------------------------------
    {"PluralAfterNumeralLongVowel", NumeralPossessiveAndPassiveRules, "two|trees", "kaksi|puu",
     "05", 3, kClassNoun, 1, 0, NumeralMarkOn1, true, "kaksi|puuta", "0501"},
    {"PluralAfterNumeralUusNoun", NumeralPossessiveAndPassiveRules, "two|truths", "kaksi|totuus",
     "05", 3, kClassNoun, 1, 0, NumeralMarkOn1, true, "kaksi|totuutta", "0501"},
    {"PluralAfterNumeralYysNoun", NumeralPossessiveAndPassiveRules, "two|goodnesses",
     "kaksi|hyvyys", "05", 3, kClassNoun, 1, 0, NumeralMarkOn1, true, "kaksi|hyvyyttä", "0501"},
    {"PluralAfterNumeralBackVowel", NumeralPossessiveAndPassiveRules, "two|houses", "kaksi|talo",
     "05", 3, kClassNoun, 1, 0, NumeralMarkOn1, true, "kaksi|taloa", "0501"},
    {"PluralAfterNumeralFrontVowel", NumeralPossessiveAndPassiveRules, "two|villages", "kaksi|kylä",
     "05", 3, kClassNoun, 1, 0, NumeralMarkOn1, true, "kaksi|kylää", "0501"},
    {"SubjectFormOfOllaBecomesTheObjectOfAPassive", NumeralPossessiveAndPassiveRules, "I|am|washed",
     "olen|pestä", "95", 3, kClassVerb, 0, 3, nullptr, true, "minua|pestään", "8803"},
    {"HasBeforeAParticipleIsThePerfect", NumeralPossessiveAndPassiveRules, "he|has|written",
     "has|kirjoittaa", "95", 3, kClassVerb, 0, 2, nullptr, true, "on|kirjoittanut", "8803"},

    // ----- Relative pronouns, postposition phrases and object case ------------
    {"IsAfterFallIsAPlace", RelativePostpositionAndObjectCaseRules, "it|is", "se|is", "29", 3,
     kClassOther, 0, 0, PreviousWordFall, false, "se|päällä", "29"},
    {"SalliBeforeAVerbIsTheAuxiliary", RelativePostpositionAndObjectCaseRules, "allow|go",
     "salli|mennä", "03", 3, kClassVerb, 0, 0, nullptr, false, "is|mennä", "95"},
    {"PostpositionNounOfNounBecomeOneCodedSlot", RelativePostpositionAndObjectCaseRules,
     "after|meeting|of|board|chairman", "jälkeen|kokous|of|hallitus|johtaja", "61019101", 9,
     kClassNoun, 0, 0, nullptr, true, "hallitus johtajan kokous jälkeen", "88"},
    // A modifier with no function word before it stays in the nominative
    // ("Suomalainen mies", not "Suomalaista mies"); after "it is" an -inen
    // adjective takes the partitive, "-lista" in the word's own harmony.
    {"InenAdjectiveStaysNominative", RelativePostpositionAndObjectCaseRules, "Finnish",
     "suomalainen", "", 1, kClassModifier, 0, 0, nullptr, true, "suomalainen", "05"},
    {"LinenAdjectiveAfterItIsTakesItsOwnHarmony", RelativePostpositionAndObjectCaseRules,
     "it|is|useful", "se|on|hyödyllinen", "2929", 5, kClassModifier, 0, 0, nullptr, true,
     "se|on|hyödyllistä", "292905"},

    // ----- Predicate adjectives and possessive determiners --------------------
    {"MyBeforeANounIsTheSuffix", PredicateAdjectiveAndDeterminerRules, "my|house", "my|talo", "98",
     3, kClassNoun, 0, 0, nullptr, true, "minun|taloni", "8988"},
    {"ItsBeforeAFrontVowelNoun", PredicateAdjectiveAndDeterminerRules, "its|village", "its|kylä",
     "98", 3, kClassNoun, 0, 0, nullptr, true, "sen|kylänsä", "8988"},

    {"NounOfDeterminerNounCollapseIntoTheHeadSlot", PredicateAdjectiveAndDeterminerRules,
     "book|of|my|friend|house", "kirja|of|my|ystävä|talo", "01919801", 9, kClassNoun, 0, 0, nullptr,
     true, "ystävä taloni kirja", "88"},

    // ----- Genitive merges and finite verbs -----------------------------------
    {"WasAsTheFirstAuxiliaryGivesThePastPassive", GenitiveMergeAndFiniteVerbRules, "car|was|sold",
     "auto|was|myydä", "0195", 5, kClassVerb, 0, 3, nullptr, true, "auto||myytiin", "019503"},
    {"PluralNounOpeningTheSentence", GenitiveMergeAndFiniteVerbRules, "dogs|bark", "koira", "", 1,
     kClassNoun, 1, 0, nullptr, true, "koirat", "01"},
    {"NumberAfterAPrepositionAndANounJoinsIt", GenitiveMergeAndFiniteVerbRules, "in|room|12",
     "in|huone|12", "9001", 5, kClassModifier, 0, 0, nullptr, true, "in|huone 12", "9001"},

    // ----- Names, subject pronouns and postpositions ---------------------------
    {"PostpositionPhraseBeforePunctuationClosesWithThePostposition",
     NameSubjectAndPostpositionRules, "with|his|friend|dog", "kanssa|hänen|ystävä|koira", "612901",
     7, kClassNoun, 0, 0, FullStopAfter7, true, "hänen ystävä koiran kanssa", "88"},

    // ----- After the word-sense choices ---------------------------------------
    {"ModifierAfterANumeralJoinsItInThePartitive", LateGenitivePluralAndVerbRules, "3|small",
     "3|pieni", "05", 3, kClassModifier, 0, 0, nullptr, true, "3 pientä", "05"},
    {"AmountBeforeOfGetsAnOfSlot", LateGenitivePluralAndVerbRules, "large|amount|of|water",
     "suuri|määrä", "05", 3, kClassNoun, 0, 0, nullptr, true, "suuri|määrä|of", "050191"},
    {"FirstOfFoundOnlyAtACodeBoundary", LateGenitivePluralAndVerbRules, "a|b|c|d", "a|b|c|d",
     "091988", 7, kClassNoun, 0, 0, nullptr, false, "a|b|c|d", "091988"},
    {"FirstOfEmptiedAfterAnAbsorbedWord", LateGenitivePluralAndVerbRules, "a|of|c|d", "a|of|c|d",
     "019188", 7, kClassNoun, 0, 0, nullptr, false, "a||c|d", "018888"},
    {"PossessionPhraseBeforeAParticipleIsThePerfect", ParticiplePluralAndPurposeRules,
     "I|have|eaten", "minulla on|syödä", "95", 3, kClassVerb, 0, 1, nullptr, true, "olen|syönyt",
     "8803"},
    {"PastWithoutAuxiliaryLooksAtCodeBoundariesOnly", ParticiplePluralAndPurposeRules, "x|y|wrote",
     "x|y|kirjoittaa", "0290", 5, kClassVerb, 0, 1, nullptr, true, "x|y|kirjoitti", "029003"},
    {"LlinenAdjectiveAfterBeBackVowel", ParticiplePluralAndPurposeRules, "is|usual",
     "is|tavallinen", "95", 3, kClassModifier, 0, 0, nullptr, true, "is|tavallista", "9505"},
    {"LlinenAdjectiveAfterBeFrontVowel", ParticiplePluralAndPurposeRules, "is|useful",
     "is|hyödyllinen", "95", 3, kClassModifier, 0, 0, nullptr, true, "is|hyödyllistä", "9505"},
    {"ForAndAMinenNounIsPurpose", ParticiplePluralAndPurposeRules, "for|eating", "for|syöminen",
     "90", 3, kClassNoun, 0, 0, nullptr, false, "|syömiseksi", "88"},

    // ----- Case phrases, swaps and the closing verb rule ----------------------
    {"ToEverGivesKoskaanAndTo", CaseWordOrderAndClosingVerbRules, "nobody|to|ever|see", "kukaan|to",
     "01", 3, kClassOther, 0, 0, nullptr, false, "kukaan|koskaan|to", "0188"},
    {"NounOfNounBeforeANonNounMovesTheGenitiveFirst", CaseWordOrderAndClosingVerbRules,
     "book|of|teacher|is", "kirja|of|opettaja|on", "019101", 7, kClassAuxiliary, 0, 0, nullptr,
     false, "opettajan kirja|on", "01"},
    {"PluralBeforeACasePrepositionLooksAtCodeBoundaries", CaseWordOrderAndClosingVerbRules,
     "a|b|houses|in|town", "a|b|talo", "0901", 5, kClassNoun, 1, 0, nullptr, true, "a|b|taloja",
     "090101"},
    {"ClosingRuleGivesAPlainVerbItsPresentStem", CaseWordOrderAndClosingVerbRules, "speak", "puhua",
     "", 1, kClassVerb, 0, 0, nullptr, true, "puhu", "03"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LateStageTwoTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GroupCase>& p) {
                           return std::string(p.param.name);
                         });

// Predicate adjectives, plain code choices, number and tense read again
// from the source word, verbs after the first auxiliary, "kun" or "voisi",
// and possessive determiners: each case also names the rule that must fire.
struct FiringCase {
  GroupCase c;
  int rule;  // a negative number: the rule must not fire
  void (*check)(const State&);
};

void PrintTo(const FiringCase& f, std::ostream* os) { *os << f.c.name; }

class LateStageTwoFiringTest : public ::testing::TestWithParam<FiringCase> {};

TEST_P(LateStageTwoFiringTest, RuleFiresAndLeavesTheSentence) {
  const FiringCase& f = GetParam();
  const GroupCase& c = f.c;
  State& s = SharedState();
  Stage2Call call = Build(s, c);
  std::vector<int> fired;
  s.RuleTrace = [&](const RuleFiring& r) { fired.push_back(r.rule); };
  const bool ended = c.group(s, call);
  s.RuleTrace = nullptr;
  const int rule = f.rule > 0 ? f.rule : -f.rule;
  EXPECT_EQ(std::find(fired.begin(), fired.end(), rule) != fired.end(), f.rule > 0)
      << "rule " << rule;
  EXPECT_EQ(ended, c.ended);
  EXPECT_EQ(LiveWords(s), c.words);
  EXPECT_EQ(CodesOf(s), c.codes_after);
  if (f.check) f.check(s);
}

void Stripped(State& s, const char16_t* headword) { s.StrippedHeadword = headword; }
void QuestionMarkAfter3(State& s) {
  s.SourceTokens[4] = u"?";
  s.SourceTokenCount = 4;
}

const FiringCase kPredicateCases[] = {
    // An -inen adjective after an auxiliary: the partitive; the auxiliary
    // absorbed; "about" after it read as "from".
    {{"InenAdjectiveAfterBeStaysNominative", PredicateAdjectiveAndDeterminerRules,
      "is|happy|about|it", "on|onnellinen", "95", 3, kClassModifier, 0, 0, nullptr, true,
      "on|onnellinen", "8805"},
     1201,
     [](const State& s) { EXPECT_EQ(s.tokenAt(5), u"from"); }},
    // After "are" or "were" the predicate of a plural subject: the
    // partitive plural, whatever the ending; "you are" keeps the singular.
    {{"AdjectiveAfterAreIsPartitivePlural", PredicateAdjectiveAndDeterminerRules,
      "houses|are|big", "talot|on|iso", "0195", 5, kClassModifier, 0, 0, FullStopAfter5, true,
      "talot|on|isoja", "018805"},
     1201,
     nullptr},
    {{"InenAdjectiveAfterWereIsPartitivePlural", PredicateAdjectiveAndDeterminerRules,
      "they|were|happy", "he|olivat|onnellinen", "2995", 5, kClassModifier, 0, 0, FullStopAfter5,
      true,
      "he|olivat|onnellisia", "298805"},
     1201,
     nullptr},
    {{"AdjectiveAfterYouAreStaysSingular", PredicateAdjectiveAndDeterminerRules,
      "you|are|happy", "sinä|olet|onnellinen", "2995", 5, kClassModifier, 0, 0, FullStopAfter5,
      true,
      "sinä|olet|onnellinen", "298805"},
     1201,
     nullptr},
    {{"OtherAdjectiveAfterBeIsFinishedAsItIs", PredicateAdjectiveAndDeterminerRules, "is|big",
      "on|iso", "95", 3, kClassModifier, 0, 0, nullptr, true, "on|iso", "8805"},
     1201,
     nullptr},
    {{"WorkInAQuestionIsToimia", PredicateAdjectiveAndDeterminerRules, "you|work",
      "sinä|työskennellä", "29", 3, kClassOther, 0, 0, QuestionMarkAfter3, false, "sinä|toimia",
      "29"},
     1202,
     nullptr},
    {{"ModifierAfterAVerb", PredicateAdjectiveAndDeterminerRules, "run|fast", "juosta|nopea", "03",
      3, kClassModifier, 0, 0, nullptr, true, "juosta|nopea", "0305"},
     1203,
     nullptr},
    {{"DeterminerAfterAPreposition", PredicateAdjectiveAndDeterminerRules, "in|my", "in|my", "90",
      3, kClassPossessive, 0, 0, nullptr, true, "in|my", "9098"},
     1204,
     nullptr},
    {{"OfAfterANoun", PredicateAdjectiveAndDeterminerRules, "roof|of", "katto|of", "01", 3,
      kClassOf, 0, 0, nullptr, true, "katto|of", "0191"},
     1205,
     nullptr},
    {{"SourceWordEqualToItsHeadwordIsSingular", PredicateAdjectiveAndDeterminerRules, "sheep",
      "lammas", "", 1, kClassOther, 1, 0, [](State& s) { Stripped(s, u"sheep"); }, false, "lammas",
      ""},
     1206,
     [](const State& s) { EXPECT_EQ(s.PluralFlag, 0); }},
    {{"HeadwordAndSIsPlural", PredicateAdjectiveAndDeterminerRules, "Houses", "talo", "", 1,
      kClassOther, 0, 0, [](State& s) { Stripped(s, u"house"); }, false, "talo", ""},
     1207,
     [](const State& s) { EXPECT_EQ(s.PluralFlag, 1); }},
    {{"HeadwordAndDIsPast", PredicateAdjectiveAndDeterminerRules, "smiled", "hymyillä", "", 1,
      kClassOther, 0, 0, [](State& s) { Stripped(s, u"smile"); }, false, "hymyillä", ""},
     1208,
     [](const State& s) { EXPECT_EQ(s.VerbForm, 1); }},
    // A past two words after the sentence's first auxiliary: the perfect
    // participle, the word before absorbed.
    {{"PastTwoWordsAfterTheFirstAuxiliary", PredicateAdjectiveAndDeterminerRules,
      "I|have|already|eaten", "minulla on|jo|syödä", "9508", 5, kClassVerb, 0, 1, nullptr, true,
      "minulla on|jo|syönyt", "958803"},
     1209,
     nullptr},
    {{"PastAfterKunIsAParticiple", PredicateAdjectiveAndDeterminerRules, "when|gone", "Kun|mennä",
      "08", 3, kClassVerb, 0, 1, nullptr, false, "Kun|mennä", "08"},
     1210,
     [](const State& s) { EXPECT_EQ(s.VerbForm, 3); }},
    {{"VoisiBeforeAPlainVerbIsVoi", PredicateAdjectiveAndDeterminerRules, "could|go", "voisi|mennä",
      "95", 3, kClassVerb, 0, 0, nullptr, true, "voi|mennä", "9503"},
     1211,
     nullptr},
    {{"DeterminerIsCodedAsOne", PredicateAdjectiveAndDeterminerRules, "my", "minun", "", 1,
      kClassPossessive, 0, 0, nullptr, true, "minun", "98"},
     1212,
     nullptr},
    {{"NounAfterAPostpositionAndADeterminer", PredicateAdjectiveAndDeterminerRules,
      "with|my|friend", "kanssa|minun|ystävä", "6198", 5, kClassNoun, 0, 0, nullptr, true,
      "minun ystäväni kanssa", "88"},
     1213,
     nullptr},
    {{"NounAfterAPrepositionAndADeterminer", PredicateAdjectiveAndDeterminerRules, "in|my|house",
      "in|minun|talo", "9098", 5, kClassNoun, 0, 0, nullptr, true, "minun|talossani", "8888"},
     1214,
     nullptr},
    {{"CapitalisedDeterminerIsHanen", PredicateAdjectiveAndDeterminerRules, "My|house", "My|talo",
      "98", 3, kClassNoun, 0, 0, nullptr, true, "hänen|talonsa", "8988"},
     1215,
     nullptr},
    {{"DeterminerAndAWordBeforeTheNoun", PredicateAdjectiveAndDeterminerRules, "our|school|house",
      "our|koulu|talo", "9801", 5, kClassNoun, 0, 0, nullptr, true, "meidän|koulu|talomme",
      "988988"},
     1215,
     nullptr},
    {{"LainenAfterANounIsANoun", PredicateAdjectiveAndDeterminerRules, "man|Finnish",
      "mies|suomalainen", "01", 3, kClassModifier, 0, 0, nullptr, false, "mies|suomalainen", "01"},
     1216,
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassNoun); }},
};

INSTANTIATE_TEST_SUITE_P(Predicates, LateStageTwoFiringTest, ::testing::ValuesIn(kPredicateCases),
                         [](const ::testing::TestParamInfo<FiringCase>& p) {
                           return std::string(p.param.c.name);
                         });

// Pending prepositions, relative clauses and auxiliaries.
void CommaAfter3(State& s) { s.SourceTokens[4] = u", "; }
void CommaAfter5(State& s) { s.SourceTokens[6] = u", "; }

const FiringCase kPendingPrepositionCases[] = {
    {{"ClockTimeTakesAFullStop", PendingPrepositionAndRelativeRules, "at|10:30", "at|10:30", "90",
      3, kClassOther, 0, 0, nullptr, false, "at|10.30", "90"},
     801,
     nullptr},
    {{"ClockTimeFromZeroKeepsItsColon", PendingPrepositionAndRelativeRules, "at|0:30", "at|0:30",
      "90", 3, kClassOther, 0, 0, nullptr, false, "at|0:30", "90"},
     -801,
     nullptr},
    {{"JaAfterNounOfNounJoinsTheNoun", PendingPrepositionAndRelativeRules, "roof|of|house|and",
      "katto|of|talo|ja", "019101", 7, kClassOther, 0, 0, nullptr, true, "katto|of|talo ja",
      "019101"},
     802,
     nullptr},
    {{"PrepositionLeftBehindAVerbIsDropped", PendingPrepositionAndRelativeRules, "in|house|go",
      "in|talo|mennä", "9001", 5, kClassVerb, 0, 0, nullptr, false, "|talo|mennä", "8801"},
     803,
     nullptr},
    {{"NounAfterAPrepositionTakesItsCase", PendingPrepositionAndRelativeRules, "in|house|is",
      "in|talo", "90", 3, kClassNoun, 0, 0, nullptr, true, "in|talossa", "9001"},
     804,
     [](const State& s) { EXPECT_EQ(ToUtf8(GetMarkAt(s, 3)), "pr"); }},
    {{"OverTheAfterAPrepositionPhraseIsFrom", PendingPrepositionAndRelativeRules,
      "in|house|over|the|hill", "in|talo", "90", 3, kClassNoun, 0, 0, CommaAfter3, false, "in|talo",
      "90"},
     805,
     [](const State& s) { EXPECT_EQ(s.tokenAt(5), u"from"); }},
    {{"NounOfNounBeforeAVerbMovesTheGenitiveFirst", PendingPrepositionAndRelativeRules,
      "roof|of|house|is", "katto|of|talo|on", "019101", 7, kClassAuxiliary, 0, 0, nullptr, false,
      "talo katto|on", "88"},
     806,
     nullptr},
    {{"UntranslatedWordBeforeACapitalIsAName", PendingPrepositionAndRelativeRules, "van|Gogh",
      "van", "", 1, kClassOther, 0, 0, nullptr, true, "Van", "01"},
     807,
     nullptr},
    {{"EttaBeforeCanIsJoka", PendingPrepositionAndRelativeRules, "man|that|can", "mies|että", "01",
      3, kClassOther, 0, 0, nullptr, false, "mies|joka", "01"},
     808,
     nullptr},
    {{"JaAfterAPostpositionPhraseJoinsIt", PendingPrepositionAndRelativeRules, "with|friend|and",
      "kanssa|ystävä|ja", "6101", 5, kClassOther, 0, 0, nullptr, true, "kanssa|ystävä ja", "6101"},
     809,
     nullptr},
    {{"PastVerbAfterJokaTakesThePastStem", PendingPrepositionAndRelativeRules, "who|ran|away",
      "joka|juosta pois", "88", 3, kClassVerb, 0, 1, nullptr, true, "joka|juoksi pois", "8803"},
     810,
     nullptr},
    {{"OfBeforeAMinenNounIsFrom", PendingPrepositionAndRelativeRules, "idea|of|singing",
      "idea|of|laulaminen", "0191", 5, kClassNoun, 0, 0, CommaAfter5, false, "idea|from|laulaminen",
      "0190"},
     811,
     nullptr},
    {{"AuxiliaryTwoWordsBackComesNextToTheVerb", PendingPrepositionAndRelativeRules,
      "was|house|built", "was|talo|rakentaa", "0901", 5, kClassVerb, 0, 2, nullptr, false,
      "talo|was|rakentaa", "8895"},
     812,
     nullptr},
    {{"JokaOllaBeforeAParticipleIsIs", PendingPrepositionAndRelativeRules, "which|is|built",
      "joka olla|rakentaa", "88", 3, kClassVerb, 0, 2, nullptr, false, "is|rakentaa", "95"},
     813,
     nullptr},
    {{"OvatIsAnAuxiliary", PendingPrepositionAndRelativeRules, "they|are", "he|ovat", "29", 3,
      kClassOther, 0, 0, nullptr, false, "he|ovat", "29"},
     814,
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassAuxiliary); }},
    {{"SubjectPronounTwoWordsBackComesNextToTheVerb", PendingPrepositionAndRelativeRules,
      "he|then|went", "hän|sitten|mennä", "2988", 5, kClassVerb, 0, 0, nullptr, false,
      "sitten|hän|mennä", "8829"},
     815,
     nullptr},
    {{"EntryOpeningWithACasePrepositionSplits", PendingPrepositionAndRelativeRules, "in time",
      "ajoissa", "", 1, kClassOther, 0, 0, [](State& s) { s.EntryHead = u"in time"; }, true,
      "in|ajoissa", "9001"},
     816,
     nullptr},
    // An -ing form after a bare "is": the auxiliary goes and a relative
    // pronoun takes its place before the verb.
    {{"IngAfterABareIsTakesARelativePronoun", PendingPrepositionAndRelativeRules, "man|is|singing",
      "mies|is|laulaa", "0195", 5, kClassVerb, 0, 0, nullptr, false, "mies||joka|laulaa", "019588"},
     817,
     nullptr},
    {{"IngAfterSubjectAndIsDropsTheIs", PendingPrepositionAndRelativeRules, "he is|singing",
      "hän is|laulaa", "95", 3, kClassVerb, 0, 0, nullptr, false, "hän|laulaa", "29"},
     818,
     [](const State& s) { EXPECT_EQ(s.PluralFlag, 1); }},
    {{"SecondPassiveParticipleJoinsTheFirst", PendingPrepositionAndRelativeRules,
      "built|and|painted", "rakennettu|and|maalata", "0588", 5, kClassVerb, 0, 3, nullptr, true,
      "rakennettu ja maalattu", "05"},
     819,
     nullptr},
    // Before punctuation a noun after a postposition phrase closes it: the
    // noun in the genitive, the postposition after it.
    {{"NounAfterAPostpositionPhraseBeforePunctuation", PendingPrepositionAndRelativeRules,
      "with|his|dog|barks", "kanssa|hänen|koira", "6101", 5, kClassNoun, 0, 0, CommaAfter5, true,
      "hänen koiran|kanssa", "8888"},
     820,
     nullptr},
    {{"CapitalisedBeFormBeforeAParticipleIsThePassive", PendingPrepositionAndRelativeRules,
      "he|is|washed", "Hän on|pestä", "95", 3, kClassVerb, 0, 2, nullptr, true, "häntä|pestään",
      "9503"},
     821,
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(PendingPrepositions, LateStageTwoFiringTest,
                         ::testing::ValuesIn(kPendingPrepositionCases),
                         [](const ::testing::TestParamInfo<FiringCase>& p) {
                           return std::string(p.param.c.name);
                         });

// Source words a rule consumes or rewrites for the driver: "will" after any
// word and "that" after a verb are skipped, "of" after a modifier is read as
// "from", and a modifier's source position is kept for the verb phrase.
TEST(LateStageTwoSourceWords, ConsumedAndRewrittenWords) {
  State& s = SharedState();
  const GroupCase will{"",
                       GenitiveClassAndNameMergeRules,
                       "they|will|come",
                       "he",
                       "",
                       1,
                       kClassNoun,
                       0,
                       0,
                       nullptr,
                       false,
                       "",
                       ""};
  Stage2Call call = Build(s, will);
  GenitiveClassAndNameMergeRules(s, call);
  EXPECT_EQ(s.SourceIndex, 3);

  const GroupCase that{"",
                       GenitiveClassAndNameMergeRules,
                       "say|that|it",
                       "sanoa",
                       "",
                       1,
                       kClassVerb,
                       0,
                       0,
                       nullptr,
                       false,
                       "",
                       ""};
  call = Build(s, that);
  GenitiveClassAndNameMergeRules(s, call);
  EXPECT_EQ(s.SourceIndex, 3);

  const GroupCase of{"",
                     NameSubjectAndPostpositionRules,
                     "full|of|water",
                     "täysi",
                     "",
                     1,
                     kClassModifier,
                     0,
                     0,
                     nullptr,
                     false,
                     "",
                     ""};
  call = Build(s, of);
  NameSubjectAndPostpositionRules(s, call);
  EXPECT_EQ(s.tokenAt(3), u"from");
  EXPECT_EQ(s.CurrentClass, kClassPhrase);

  const GroupCase modifier{"",
                           NumeralPossessiveAndPassiveRules,
                           "very|old|house",
                           "hyvin|vanha",
                           "08",
                           3,
                           kClassModifier,
                           0,
                           0,
                           nullptr,
                           false,
                           "",
                           ""};
  call = Build(s, modifier);
  NumeralPossessiveAndPassiveRules(s, call);
  EXPECT_EQ(EnFi(s).ModifierPosition, 3);
}

}  // namespace
}  // namespace kelvor
