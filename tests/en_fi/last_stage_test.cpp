// The last English-to-Finnish stage on small sentence fixtures: words it
// finishes itself, the going-to look-ahead, possessive phrases and the
// construction helpers it calls. The paradigm generator gives no endings
// here, so the cases look at what the rules do around the inflection.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "en_fi/cascade/cascade.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/codes.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/shipped_morphology.h"

namespace kelvor {
namespace {

using testing::CodesOf;
using testing::LiveWords;
using testing::SentenceBuilder;

std::string Utf8(const std::u16string& text) { return ToUtf8(text); }

class LastStageTest : public ::testing::Test {
 protected:
  LastStageTest() { s.DirectionCode = u"Kelvor_ES"; }
  State s;
};

// A plural verb in a clause with no preposition, "of", postposition or
// subject pronoun is coded inside the stage; the stage then ends, so the
// word is neither copied on to the next slot nor coded a second time.
TEST_F(LastStageTest, PluralVerbCodedInsideTheStageIsCodedOnce) {
  SentenceBuilder(s)
      .Source({"dogs", "run"})
      .Target({"koirat", "juosta"})
      .Codes("01")
      .At(3)
      .Class(kClassVerb);
  s.PluralFlag = 1;
  EnglishFinnishRules3(s);
  EXPECT_EQ(Utf8(s.CodeString), "0103");
  EXPECT_EQ(s.TargetIndex, 3);
  // The verb's own form is the verb-phrase rules' business (the tables
  // are not loaded here); it stays in its slot.
  EXPECT_EQ(s.slotAt(1), u"koirat");
  EXPECT_EQ(s.slotAt(5), u"");
  EXPECT_EQ(Utf8(GetMarkAt(s, 3)), "pl");
}

// A possessive followed by punctuation is coded as a genitive at once and
// ends the stage there too.
TEST_F(LastStageTest, PossessiveBeforePunctuationIsCodedOnce) {
  SentenceBuilder(s)
      .Source({"the", "house", "Anna"})
      .Target({"", "talo", "Anna"})
      .SourceAt(6, ", ")
      .Codes("8801")
      .At(5)
      .Class(kClassName)
      .Typed("Anna's");
  EnglishFinnishRules3(s);
  EXPECT_EQ(Utf8(s.CodeString), "880101");
  EXPECT_EQ(s.TargetIndex, 5);
  EXPECT_EQ(s.slotAt(7), u"");
  EXPECT_EQ(Utf8(GetMarkAt(s, 5)), "g1");
}

// A possessor that the stage already put into the genitive (mark "g1") is
// joined with the possessed noun as it stands, not inflected again.
TEST_F(LastStageTest, PossessorAlreadyInTheGenitiveIsNotInflectedAgain) {
  SentenceBuilder(s)
      .Source({"in", "teacher's", "book"})
      .Target({"in", "opettajan", "kirja"})
      .Codes("9001")
      .Mark(3, "g1")
      .At(5)
      .Class(kClassNoun);
  EnglishFinnishRules3(s);
  EXPECT_EQ(s.slotAt(3), u"opettajan kirja");
}

// "be going" before "to" and a verb becomes a form of "aikoa" coded "08";
// the verb looked up leaves nothing behind.
TEST_F(LastStageTest, GoingToBeforeAVerbBecomesAikoa) {
  s.UserDatabaseText() = u"\r\nbuy{3}ostaa\r\n";
  SentenceBuilder(s)
      .Source({"I", "am going", "to", "buy"})
      .Target({"minä", "olen menossa"})
      .Codes("29")
      .At(3)
      .Class(kClassPhrase);
  s.Headword = u"am going";
  EnglishFinnishRules3(s);
  EXPECT_EQ(s.slotAt(3), u"aion");
  EXPECT_EQ(Utf8(s.CodeString), "2908");
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(s.slotAt(4), u" ");
  EXPECT_EQ(s.Headword, u"am going");
}

// A word after "to" that is no verb is rejected without a trace: the slot,
// the class, the headword and the next slot are as before the lookup.
TEST_F(LastStageTest, GoingToBeforeANounLeavesNoTrace) {
  s.UserDatabaseText() = u"\r\nschool{1}koulu\r\n";
  SentenceBuilder(s)
      .Source({"I", "am going", "to", "school"})
      .Target({"minä", "olen menossa"})
      .Codes("29")
      .At(3)
      .Class(kClassPhrase);
  s.Headword = u"am going";
  s.EntryRecord = u"entry";
  EnglishFinnishRules3(s);
  EXPECT_EQ(s.slotAt(3), u"olen menossa");
  EXPECT_EQ(Utf8(s.CodeString), "2908");
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(s.slotAt(4), u" ");
  EXPECT_EQ(s.Headword, u"am going");
  EXPECT_EQ(s.EntryRecord, u"entry");
  EXPECT_EQ(s.FoundFlag, 0);
}

// The class the word had when it passed the middle of the stage is kept for
// the next word's tagging, and a new sentence starts without it.
TEST_F(LastStageTest, FinishedClassIsKeptUntilTheNextSentence) {
  SentenceBuilder(s).Source({"big"}).Target({"iso"}).Codes("").At(1).Class(kClassModifier);
  EnglishFinnishRules3(s);
  EXPECT_EQ(s.LastFinishedClass, kClassModifier);
  s.ResetSentenceHead();
  EXPECT_EQ(s.LastFinishedClass, 0);
}

// Word senses the stage corrects from the English word around them; the
// literals are spelt as the dictionary gives them.
struct SenseCase {
  const char* name;
  const char* source;     // the current source word
  const char* next;       // the source word after it
  const char* last_mark;  // the sentence's final token
  const char* slot;       // its translation
  int word_class;
  const char* expected;
};

void PrintTo(const SenseCase& c, std::ostream* os) { *os << c.name; }

class WordSenseTest : public LastStageTest, public ::testing::WithParamInterface<SenseCase> {};

TEST_P(WordSenseTest, CorrectedTranslation) {
  const SenseCase& c = GetParam();
  SentenceBuilder(s)
      .Source({"x", c.source, c.next})
      .Target({"y", c.slot})
      .SourceAt(7, c.last_mark)
      .Codes("09")
      .At(3)
      .Class(c.word_class);
  s.SourceTokenCount = 7;
  EnglishFinnishRules3(s);
  EXPECT_EQ(Utf8(s.slotAt(3)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Senses, WordSenseTest,
    ::testing::Values(
        // A noun typed with a capital keeps the capital.
        SenseCase{"PrimeMinister", "PM", "said", ".", "iltapäivällä", kClassOther, "Pääministeri"},
        SenseCase{"AfternoonInLowerCase", "pm", "said", ".", "iltapäivällä", kClassOther,
                  "iltapäivällä"},
        SenseCase{"WhoAreInAQuestion", "who are", "they", "?", "jotka ovat", kClassPhrase,
                  "ketkä ovat"},
        SenseCase{"WhoAreInAStatement", "who are", "they", ".", "jotka ovat", kClassPhrase,
                  "jotka ovat"},
        SenseCase{"PartyOfLowerCaseWords", "party", "was", ".", "puolue", kClassNoun, "juhla"},
        SenseCase{"HeIsHan", "he", "was", ".", "he", kClassOther, "hän"}),
    [](const ::testing::TestParamInfo<SenseCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST_F(LastStageTest, FurtherAfterTheVerbIsSpeltRight) {
  SentenceBuilder(s)
      .Source({"further", "promote"})
      .Target({"edistää", "edistää"})
      .Codes("03")
      .At(3)
      .Class(kClassVerb);
  EnglishFinnishRules3(s);
  EXPECT_EQ(s.slotAt(1), u"edistää edelleen");
}

// "be going" forms, whole slots and inside longer slots. The verb agrees with
// its subject ("aikoo", "aikovat"): the infinitive "aikoa" for a finite
// "on menossa"/"ovat menossa" and the misspelt "aikoavat" would be plainly
// wrong Finnish, an obvious fault mended here.
TEST(RewriteGoingTo, FormsOfAikoaAgreeWithTheSubjectNotTheInfinitive) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"olen menossa", u"aion"},
      {u"he ovat menossa", u"he aikovat"},
      {u"se oli menossa", u"se aikoi"},
      {u"hän sanoi on menossa", u"hän sanoi aikoo"},
      {u"on menossa", u"aikoo"},
      {u"ne ovat menossa", u"ne aikovat"},
      {u"ne olivat menossa", u"ne aikoivat"},
      {u"he olivat menossa", u"he aikoivat"},
      {u"talo", u"talo"},
  };
  for (const auto& [slot, expected] : cases) {
    State s;
    s.TargetIndex = 1;
    s.setSlotAt(1, slot);
    RewriteGoingTo(s);
    EXPECT_EQ(s.slotAt(1), expected) << ToUtf8(slot);
    EXPECT_EQ(s.CurrentClass, kClassPhrase);
  }
}

TEST(RewriteTimeSpan, UnitJoinsTheNumberAfterAModifier) {
  State s;
  SentenceBuilder(s).Source({"for", "two", "years", "now"}).Target({"for"}).Codes("05").At(3);
  s.setSlotAt(3, u"kaksi");
  RewriteTimeSpan(s);
  EXPECT_EQ(s.slotAt(3), u"kaksi vuotta");
  EXPECT_EQ(s.SourceIndex, 5);
  EXPECT_EQ(s.CurrentClass, kClassPhrase);

  State other;
  SentenceBuilder(other).Source({"for", "two", "years"}).Target({"for", "kaksi"}).Codes("90").At(3);
  RewriteTimeSpan(other);
  EXPECT_EQ(other.slotAt(3), u"kaksi");
  EXPECT_EQ(other.SourceIndex, 3);
}

// "olisi" before a verb: the verb takes the conditional and "olisi" goes,
// and the subject gives the verb its person ending; before "and" the first
// verb joins "ja" and "olisi" stays, without an ending, for the second verb.
TEST(BuildConditional, OlisiBeforeAVerb) {
  State s;
  SentenceBuilder(s)
      .Source({"would", "go"})
      .Target({"olisi", "mennä"})
      .Codes("95")
      .At(3)
      .Class(kClassVerb);
  BuildConditional(s);
  EXPECT_EQ(s.slotAt(1), u"");
  EXPECT_EQ(Utf8(s.CodeString), "88");
  EXPECT_EQ(s.CurrentClass, kClassPhrase);

  State with_and;
  SentenceBuilder(with_and)
      .Source({"I", "would", "go", "and", "see"})
      .Target({"minä", "olisi", "mennä"})
      .Codes("2995")
      .At(5)
      .Class(kClassVerb);
  BuildConditional(with_and);
  EXPECT_TRUE(EndsWith(with_and.slotAt(3), u" ja")) << Utf8(with_and.slotAt(3));
  EXPECT_EQ(with_and.slotAt(5), u"olisi");
  EXPECT_EQ(with_and.slotAt(1), u"minä");
  EXPECT_EQ(with_and.SourceIndex, 7);

  State with_subject;
  SentenceBuilder(with_subject)
      .Source({"I", "would", "go"})
      .Target({"minä", "olisi", "mennä"})
      .Codes("2995")
      .At(5)
      .Class(kClassVerb);
  BuildConditional(with_subject);
  EXPECT_TRUE(EndsWith(with_subject.slotAt(5), u"n")) << Utf8(with_subject.slotAt(5));
  EXPECT_EQ(with_subject.slotAt(1), u"");
  EXPECT_EQ(with_subject.slotAt(3), u"");
}

// The verb in a slot keeps the words after it; an ending after a front-vowel
// verb takes "ä".
TEST(ConjugateVerbSlot, KeepsTheRestOfTheSlot) {
  State s;
  SentenceBuilder(s).Source({"x", "go"}).Target({"y", "mennä pois"}).Codes("01").At(3);
  ConjugateVerbSlot(s, 3, 1, u"na");
  EXPECT_TRUE(EndsWith(s.slotAt(3), u"nä pois")) << Utf8(s.slotAt(3));
}

// ----- The stage's rule groups one at a time --------------------------------
//
// Stages 1 and 2 finish many words before this stage sees them, so these
// cases run one rule group of the stage directly on a prepared sentence,
// with the shipped morphology tables, and check that the rule meant fired
// and what it left: the live words, the codes, and whether the group ended
// the word.

using GroupFn = bool (*)(State&);

struct GroupCase {
  const char* name;
  GroupFn group;
  const char* source;  // source words from slot 1, "|" between them
  const char* target;  // output words so far, the current word last
  const char* codes;   // CodeString before the word
  int word_class;
  // Anything else the case needs (verb form, marks, flags), or nullptr.
  void (*setup)(State&);
  int rule;  // the rule that must fire; a negative number: must not fire
  bool ended;
  const char* words;  // LiveWords afterwards
  const char* codes_after;
  // Further state to look at afterwards, or nullptr.
  void (*check)(const State&) = nullptr;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// Places "|"-separated words at the odd slots from 1 on, a blank after
// each; gives the slot of the last word.
int PlaceWords(std::vector<std::u16string>& slots, const char* text) {
  const std::u16string all = U(text);
  int slot = 1;
  long start = 1;
  for (;;) {
    const long bar = Find(all, u"|", start);
    slots[static_cast<size_t>(slot)] = bar > 0 ? Mid(all, start, bar - start) : Mid(all, start);
    slots[static_cast<size_t>(slot) + 1] = u" ";
    if (bar == 0) return slot;
    start = bar + 1;
    slot += 2;
  }
}

class StageThreeGroupTest : public ::testing::TestWithParam<GroupCase> {
 protected:
  static void SetUpTestSuite() { state = NewStateWithShippedMorphology().release(); }
  static void TearDownTestSuite() {
    delete state;
    state = nullptr;
  }
  static State* state;
};
State* StageThreeGroupTest::state = nullptr;

TEST_P(StageThreeGroupTest, RuleFiresAndLeavesTheSentence) {
  const GroupCase& c = GetParam();
  State& s = *state;
  SentenceBuilder builder(s);
  s.DirectionCode = u"Kelvor_ES";
  const int source_end = PlaceWords(s.SourceTokens, c.source);
  const int at = PlaceWords(s.TargetTokens, c.target);
  builder.Codes(c.codes).At(at).Class(c.word_class);
  s.SourceTokenCount = source_end;
  s.PreviousHeadword.clear();
  s.PreviousVerbForm = 0;
  if (c.setup) c.setup(s);
  // As the stage's entry computes it.
  s.FunctionCodeSeen = FunctionCodePositions(s);
  std::vector<int> fired;
  s.RuleTrace = [&](const RuleFiring& f) { fired.push_back(f.rule); };
  const bool ended = c.group(s);
  s.RuleTrace = nullptr;
  const int rule = c.rule > 0 ? c.rule : -c.rule;
  const bool did_fire = std::find(fired.begin(), fired.end(), rule) != fired.end();
  EXPECT_EQ(did_fire, c.rule > 0) << "rule " << rule;
  EXPECT_EQ(ended, c.ended);
  EXPECT_EQ(LiveWords(s), c.words);
  EXPECT_EQ(CodesOf(s), c.codes_after);
  if (c.check) c.check(s);
}

// Groups that never end the word, as the runner calls them.
template <void (*Group)(State&)>
bool Through(State& s) {
  Group(s);
  return false;
}

void PastVerb(State& s) { s.VerbForm = 1; }
void Plural(State& s) { s.PluralFlag = 1; }
void NumeralOn1(State& s) { SetMarkAt(s, 1, kMarkNumeral); }
void NumeralOn3(State& s) { SetMarkAt(s, 3, kMarkNumeral); }

using enfi::HeadwordAndMergeRules;

const GroupCase kOpeningCases[] = {
    // A subject and auxiliary found as one headword are split back: the
    // pronoun coded "29", the auxiliary "95", the verb two slots on.
    {"HaveHeadwordSplitsIntoPronounAndAuxiliary", HeadwordAndMergeRules, "I have|seen",
     "minulla on|nähdä", "08", kClassVerb, [](State& s) { s.PreviousHeadword = u"i have"; }, 201,
     false, "i|have|nähdä", "2995"},
    {"HeadwordWithABlankNotInTheTableStays", HeadwordAndMergeRules, "in order|go", "jotta|mennä",
     "08", kClassVerb, [](State& s) { s.PreviousHeadword = u"in order"; }, -201, false,
     "jotta|mennä", "08"},
    // A past verb right after a noun: the past stem, the noun absorbed.
    {"PastVerbAfterANounTakesThePastStem", HeadwordAndMergeRules, "dog|ran", "koira|juosta", "01",
     kClassVerb, PastVerb, 202, false, "koira|juoksi", "88",
     [](const State& s) { EXPECT_EQ(s.VerbForm, 0); }},
    {"PastVerbAfterANounWithAnAuxiliaryStays", HeadwordAndMergeRules, "will|dog|ran",
     "x|koira|juosta", "9501", kClassVerb, PastVerb, -202, false, "x|koira|juosta", "9501"},
    // Two verbs in a row before a noun are absorbed.
    {"TwoVerbsBeforeANounAreAbsorbed", HeadwordAndMergeRules, "want|go|home", "haluta|mennä|koti",
     "0303", kClassNoun, nullptr, 203, false, "haluta|mennä|koti", "8888"},
    {"TwoVerbsBeforeAModifierAreAbsorbed", HeadwordAndMergeRules, "want|go|far",
     "haluta|mennä|kauas", "0303", kClassModifier, nullptr, 204, false, "haluta|mennä|kauas",
     "8888"},
    // The verb after a verb and "to" takes the place of "to".
    {"VerbAfterToReplacesIt", HeadwordAndMergeRules, "try|to|go", "yrittää|to|mennä", "0390",
     kClassVerb, nullptr, 205, false, "yrittää|mennä", "03"},
    // A noun after a numeral: the partitive singular, joined to the numeral,
    // whose mark is cleared; a verb before them is absorbed.
    {"NounAfterANumeralJoinsItInThePartitive", HeadwordAndMergeRules, "two|houses", "kaksi|talo",
     "05", kClassNoun, NumeralOn1, 206, false, "kaksi taloa", "",
     [](const State& s) { EXPECT_EQ(ToUtf8(GetMarkAt(s, 1)), "  "); }},
    {"NumeralAfterAVerbAbsorbsTheVerb", HeadwordAndMergeRules, "see|two|villages",
     "nähdä|kaksi|kylä", "0305", kClassNoun, NumeralOn3, 206, false, "nähdä|kaksi kylää", "08"},
    {"BothBeforeNounAndIsSeka", HeadwordAndMergeRules, "both|men|and|women", "molempi|mies", "05",
     kClassNoun, nullptr, 208, false, "sekä|mies", "05"},
    // A noun after a verb that ends the sentence is the object: the
    // genitive (plural: genitive plural), coded, and the stage ends.
    {"LastNounAfterAVerbTakesTheGenitive", HeadwordAndMergeRules, "see|house", "nähdä|talo", "03",
     kClassNoun, nullptr, 209, true, "nähdä|talon", "0301"},
    {"LastPluralNounAfterAVerbTakesTheGenitivePlural", HeadwordAndMergeRules, "see|houses",
     "nähdä|talo", "03", kClassNoun, Plural, 209, true, "nähdä|talojen", "0301"},
    {"NounAfterAVerbWithMoreWordsIsLeftToLaterRules", HeadwordAndMergeRules, "see|house|today",
     "nähdä|talo", "03", kClassNoun, nullptr, -209, false, "nähdä|talo", "03"},
    // A genitive noun: the noun before it takes the genitive and the two
    // share one slot, which carries the genitive.
    {"GenitiveNounPutsThePreviousNounInTheGenitive", HeadwordAndMergeRules, "teacher|book",
     "opettaja|kirja", "01", kClassNoun, [](State& s) { s.setGenitiveAt(3, 1); }, 210, false,
     "opettajan kirja", "", [](const State& s) { EXPECT_EQ(s.genitiveAt(1), 1); }},
    {"GenitiveNounAfterAPluralNoun", HeadwordAndMergeRules, "dogs|bowl", "koira|kuppi", "01",
     kClassNoun,
     [](State& s) {
       s.setGenitiveAt(3, 1);
       SetMarkAt(s, 1, kMarkPlural);
     },
     210, false, "koirien kuppi", ""},
    // A noun after a genitive marked "g1" joins it: singular unchanged,
    // plural in the partitive plural; the mark is cleared.
    {"SingularNounAfterAGenitiveKeepsItsForm", HeadwordAndMergeRules, "teacher's|book",
     "opettajan|kirja", "01", kClassNoun, [](State& s) { SetMarkAt(s, 1, kMarkGenitive); }, 211,
     false, "opettajan kirja", "",
     [](const State& s) { EXPECT_EQ(ToUtf8(GetMarkAt(s, 1)), "  "); }},
    {"PluralNounAfterAGenitiveTakesThePartitivePlural", HeadwordAndMergeRules, "teacher's|books",
     "opettajan|kirja", "01", kClassNoun,
     [](State& s) {
       SetMarkAt(s, 1, kMarkGenitive);
       s.PluralFlag = 1;
     },
     211, false, "opettajan kirjoja", ""},
    {"NounAfterAGenitiveAfterAPrepositionStays", HeadwordAndMergeRules, "in|teacher's|books",
     "in|opettajan|kirja", "9001", kClassNoun, [](State& s) { SetMarkAt(s, 3, kMarkGenitive); },
     -211, false, "in|opettajan|kirja", "9001"},
    // A sentence opening with a plural noun and a participle: the noun in
    // the nominative plural, the verb in the third person plural.
    {"PluralNounAndParticipleOpeningTheSentence", HeadwordAndMergeRules, "dogs|run|fast",
     "koira|juosta|nopeasti", "0103", kClassOther,
     [](State& s) {
       SetMarkAt(s, 1, kMarkPlural);
       SetMarkAt(s, 3, kMarkPastParticiple);
     },
     212, false, "koirat|juoksevat|nopeasti", "8888"},
    {"FrontVowelVerbTakesVat", HeadwordAndMergeRules, "villages|live|long", "kylä|elää|kauan",
     "0103", kClassOther,
     [](State& s) {
       SetMarkAt(s, 1, kMarkPlural);
       SetMarkAt(s, 3, kMarkPastParticiple);
     },
     212, false, "kylät|elävät|kauan", "8888"},
    // Only a verb ending in "a" takes "vat"; any other ending (here an
    // English verb the dictionary did not know, copied as typed) "vät".
    {"VerbNotEndingInATakesTheFrontVowelEnding", HeadwordAndMergeRules, "villages|tweet|long",
     "kylä|tweet|kauan", "0103", kClassOther,
     [](State& s) {
       SetMarkAt(s, 1, kMarkPlural);
       SetMarkAt(s, 3, kMarkPastParticiple);
     },
     212, false, "kylät|tweetvät|kauan", "8888"},
};

INSTANTIATE_TEST_SUITE_P(Opening, StageThreeGroupTest, ::testing::ValuesIn(kOpeningCases),
                         [](const ::testing::TestParamInfo<GroupCase>& p) {
                           return std::string(p.param.name);
                         });

constexpr GroupFn kPerfect = &Through<enfi::PerfectAndGoingToRules>;

void Ing(State& s) { s.IngFormFlag = 1; }
void WantsParticiple(const State& s) { EXPECT_EQ(s.VerbForm, 2); }

const GroupCase kPerfectCases[] = {
    // A present form of "olla" before a verb is the perfect auxiliary: the
    // verb is wanted as a past participle; "meillä on" becomes "olemme".
    {"OletBeforeAVerbWantsTheParticiple", kPerfect, "you|have|gone", "olet|mennä", "95", kClassVerb,
     nullptr, 801, false, "olet|mennä", "95", WantsParticiple},
    {"MeillaOnBeforeAVerbIsOlemme", kPerfect, "we have|gone", "meillä on|mennä", "95", kClassVerb,
     nullptr, 801, false, "olemme|mennä", "95", WantsParticiple},
    {"OnAloneBeforeAVerbIsNoPerfectAuxiliary", kPerfect, "is|gone", "on|mennä", "95", kClassVerb,
     nullptr, -801, false, "on|mennä", "95", [](const State& s) { EXPECT_EQ(s.VerbForm, 0); }},
    // A negated going-to phrase keeps only the negation verb.
    {"NegatedGoingToKeepsTheNegationVerb", kPerfect, "I|am not going|to|buy",
     "en ole|menossa|ostaa", "0808", kClassVerb, nullptr, 802, false, "en||ostaa", "0808"},
    {"NegatedGoingToInThePlural", kPerfect, "we|are not going|to|buy", "emme ole|menossa|ostaa",
     "0808", kClassVerb, nullptr, 802, false, "emme||ostaa", "0808"},
    {"GoingToWithoutANegationStays", kPerfect, "they|are going|to|buy", "he ovat|menossa|ostaa",
     "0808", kClassVerb, nullptr, -802, false, "he ovat|menossa|ostaa", "0808"},
    {"EttaAfterAVerbIsSita", kPerfect, "know|that", "tietää|että", "03", kClassOther, nullptr, 803,
     false, "tietää|sitä", "03"},
    {"EttaAfterANounStays", kPerfect, "fact|that", "tosiasia|että", "01", kClassOther, nullptr,
     -803, false, "tosiasia|että", "01"},
    // Noun, "of", an -ing verb in -ttaa/-ttää: the elative of the verbal
    // noun, "of" emptied and absorbed.
    {"OfAndAnIngVerbIsTheElativeOfTheVerbalNoun", kPerfect, "art|of|writing", "taito|of|kirjoittaa",
     "0191", kClassVerb, Ing, 804, false, "taito||kirjoittamisesta", "0188",
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassFinnishPostposition); }},
    {"FrontVowelVerbalNounElative", kPerfect, "idea|of|presenting", "ajatus|of|esittää", "0191",
     kClassVerb, Ing, 804, false, "ajatus||esittämisestä", "0188"},
    {"OfAndAVerbWithoutIngStays", kPerfect, "art|of|write", "taito|of|kirjoittaa", "0191",
     kClassVerb, nullptr, -804, false, "taito|of|kirjoittaa", "0191"},
    {"SeeingAfterAPrepositionAndANounIsProgressive", kPerfect, "went|to|film|seeing",
     "in|elokuva|näkeminen", "9001", kClassNoun, nullptr, 805, false, "in|elokuva|katsomassa",
     "9001", [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassPhrase); }},
    {"PossessiveBeforeNounAndOfIsAbsorbed", kPerfect, "my|book|of", "minun|kirja", "98", kClassNoun,
     nullptr, 806, false, "minun|kirja", "88"},
    {"NameIsSingular", kPerfect, "Smiths", "Smith", "", kClassName, Plural, 807, false, "Smith", "",
     [](const State& s) { EXPECT_EQ(s.PluralFlag, 0); }},
    // After an English possessive, a noun before "of" is set off by ". ".
    {"NounAfterAPossessiveBeforeOf", kPerfect, "teacher's|book|of", "opettajan|kirja", "01",
     kClassNoun, nullptr, 808, false, "opettajan|kirja", "01",
     [](const State& s) { EXPECT_EQ(s.slotAt(2), u". "); }},
    // A possessive after a noun and "in" takes the place of "in", and the
    // noun before it becomes a postposition phrase's head.
    {"PossessiveAfterInTakesItsPlace", kPerfect, "house|in|Anna's", "talo|in|Anna", "0190",
     kClassNoun, Plural, 809, false, "talo|Anna", "61",
     [](const State& s) { EXPECT_EQ(s.PluralFlag, 0); }},
    // "with" before a capitalised word is the postposition "kanssa".
    {"WithBeforeANameIsKanssa", kPerfect, "with|Anna", "with|Anna", "90", kClassName, nullptr, 811,
     false, "kanssa|Anna", "61"},
    {"WithBeforeALowerCaseWordStays", kPerfect, "with|friend", "with|ystävä", "90", kClassNoun,
     nullptr, -810, false, "with|ystävä", "90"},
};

INSTANTIATE_TEST_SUITE_P(Perfect, StageThreeGroupTest, ::testing::ValuesIn(kPerfectCases),
                         [](const ::testing::TestParamInfo<GroupCase>& p) {
                           return std::string(p.param.name);
                         });

constexpr GroupFn kSenseNameIng = &Through<enfi::SenseNameAndIngRules>;

// An -ing form typed after a plural noun and a comma.
void IngAfterComma(State& s) {
  s.setSlotAt(s.TargetIndex - 1, u", ");
  s.PluralFlag = 1;
}

const GroupCase kSenseNameIngCases[] = {
    {"ParticipleAfterANounIsThePast", kSenseNameIng, "man|seen", "mies|nähdä", "01", kClassVerb,
     [](State& s) { s.VerbForm = 2; }, 1101, false, "mies|nähdä", "01",
     [](const State& s) { EXPECT_EQ(s.VerbForm, 1); }},
    // "lakko" and "lakkoilla" are a blow and to hit before "on" and "in".
    {"StrikeOnIsABlow", kSenseNameIng, "strike|on|him", "lakko", "", kClassNoun, nullptr, 1102,
     false, "isku", ""},
    {"StrikeInIsToHit", kSenseNameIng, "strike|in|face", "lakkoilla", "", kClassVerb, nullptr, 1103,
     false, "iskeä", ""},
    {"StrikeInIsABlow", kSenseNameIng, "strike|in|face", "lakko", "", kClassNoun, nullptr, 1106,
     false, "isku", ""},
    {"StrikeBeforeAnotherWordStays", kSenseNameIng, "strike|was|long", "lakko", "", kClassNoun,
     nullptr, -1102, false, "lakko", ""},
    // Two capitalised names in a row share one slot; the previous name's
    // code "02" is read as "01" first.
    {"CapitalisedNameAfterANameJoinsIt", kSenseNameIng, "Anna|Virtanen", "Anna|virtanen", "02",
     kClassName, nullptr, 1105, false, "Anna Virtanen", ""},
    {"NameCodeIsReadAsANoun", kSenseNameIng, "Anna|runs", "Anna|juosta", "02", kClassVerb, nullptr,
     1104, false, "Anna|juosta", "01"},
    // A past verb right after a waiting preposition is a past passive
    // participle used as a modifier.
    {"PastVerbAfterAPrepositionIsAParticiple", kSenseNameIng, "in|painted", "in|maalata", "90",
     kClassVerb, PastVerb, 1107, false, "in|maalattu", "90",
     [](const State& s) {
       EXPECT_EQ(s.CurrentClass, kClassModifier);
       EXPECT_EQ(s.VerbForm, 0);
     }},
    // A sentence opening with "Sallia": the second word moves first, "is"
    // takes its place, the verb is wanted as a simple past.
    {"OpeningSalliaIsRebuilt", kSenseNameIng, "Allow|him|go", "Sallia|hän|mennä", "0129",
     kClassVerb, nullptr, 1108, false, "hän|is|mennä", "8895",
     [](const State& s) { EXPECT_EQ(s.VerbForm, 1); }},
    {"ListeningToIsProgressive", kSenseNameIng, "listening|to", "kuunteleminen", "", kClassNoun,
     nullptr, 1109, false, "kuuntelemassa", "",
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassPhrase); }},
    // An -ing verb after an auxiliary takes paradigm form 4, the active
    // participle.
    {"IngVerbAfterAnAuxiliary", kSenseNameIng, "is|reading", "is|lukea", "95", kClassVerb, nullptr,
     1110, false, "is|lukenut", "95",
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassPhrase); }},
    // An -ing verb after a plural noun and a comma: the -massa form; the
    // words after the first follow it.
    {"IngVerbAfterACommaIsProgressive", kSenseNameIng, "men|singing", "miehet|laulaa kovaa", "01",
     kClassVerb, IngAfterComma, 1111, false, "miehet|laulamassa kovaa", "01"},
    {"IngVerbAfterABlankStays", kSenseNameIng, "men|working", "miehet|tehdä", "01", kClassVerb,
     Plural, -1111, false, "miehet|tehdä", "01"},
    {"VerbalNounAfterACommaIsProgressive", kSenseNameIng, "men|swimming", "miehet|uiminen", "01",
     kClassNoun, IngAfterComma, 1112, false, "miehet|uimassa", "01"},
    {"FrontVowelVerbalNounAfterAComma", kSenseNameIng, "men|living", "miehet|eläminen", "01",
     kClassNoun, IngAfterComma, 1112, false, "miehet|elämässä", "01"},
};

INSTANTIATE_TEST_SUITE_P(SenseNameIng, StageThreeGroupTest, ::testing::ValuesIn(kSenseNameIngCases),
                         [](const ::testing::TestParamInfo<GroupCase>& p) {
                           return std::string(p.param.name);
                         });

using enfi::VerbRepairAndNameJoinRules;

void PassiveParticiple(State& s) { s.VerbForm = 3; }

const GroupCase kVerbRepairCases[] = {
    // "tulee olemaan" before a past verb: the auxiliary "is" and a participle.
    {"WillBeBeforeAPastVerbIsTheAuxiliary", VerbRepairAndNameJoinRules, "will be|seen",
     "tulee olemaan|nähdä", "08", kClassVerb, PastVerb, 1501, false, "is|nähdä", "95",
     WantsParticiple},
    // A passive participle after a waiting preposition is a modifier.
    {"PassiveParticipleAfterAPrepositionIsAModifier", VerbRepairAndNameJoinRules, "in|painted",
     "in|maalata", "90", kClassVerb, PassiveParticiple, 1502, false, "in|maalattu", "90",
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassModifier); }},
    {"PassiveParticipleAfterANounStays", VerbRepairAndNameJoinRules, "house|painted",
     "talo|maalata", "01", kClassVerb, PassiveParticiple, -1502, false, "talo|maalata", "01"},
    {"ModifierAfterAGenitiveIsANoun", VerbRepairAndNameJoinRules, "teacher's|old",
     "opettajan|vanha", "01", kClassModifier, [](State& s) { SetMarkAt(s, 1, kMarkGenitive); },
     1503, false, "opettajan|vanha", "01",
     [](const State& s) {
       EXPECT_EQ(s.CurrentClass, kClassNoun);
       EXPECT_EQ(ToUtf8(GetMarkAt(s, 1)), "  ");
     }},
    // Words that choose the preposition or class around them.
    {"NegotiationOnIsFrom", VerbRepairAndNameJoinRules, "negotiation|on|pay", "neuvottelu", "",
     kClassNoun, nullptr, 1504, false, "neuvottelu", "",
     [](const State& s) { EXPECT_EQ(s.tokenAt(3), u"from"); }},
    {"ManyOfIsFrom", VerbRepairAndNameJoinRules, "many|of|them", "monet", "", kClassModifier,
     [](State& s) { s.Headword = u"many"; }, 1513, false, "monet", "",
     [](const State& s) { EXPECT_EQ(s.tokenAt(3), u"from"); }},
    {"AmountFromIsAPostposition", VerbRepairAndNameJoinRules, "amount", "määrästä", "", kClassNoun,
     nullptr, 1507, false, "määrästä", "",
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassFinnishPostposition); }},
    {"AtTheSceneIsAPostposition", VerbRepairAndNameJoinRules, "scene", "tapahtumapaikalla", "",
     kClassNoun, nullptr, 1520, false, "tapahtumapaikalla", "",
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassFinnishPostposition); }},
    {"InenAdjectiveAfterIsAndAIsMarked", VerbRepairAndNameJoinRules, "is|a|Finnish",
     "is|suomalainen", "95", kClassModifier, [](State& s) { s.SourceIndex = 5; }, 1516, false,
     "is|suomalainen", "95", [](const State& s) { EXPECT_EQ(ToUtf8(GetMarkAt(s, 3)), "aa"); }},
    {"PastAfterVoinutIsAPresent", VerbRepairAndNameJoinRules, "could|went", "olisi voinut|mennä",
     "08", kClassVerb, PastVerb, 1506, false, "olisi voinut|mennä", "08",
     [](const State& s) { EXPECT_EQ(s.VerbForm, 0); }},
    {"LastIsViimeinen", VerbRepairAndNameJoinRules, "last", "viime", "", kClassOther, nullptr, 1505,
     false, "viimeinen", ""},
    // A verb in its dictionary form after a singular noun agrees in the plural.
    {"DictionaryFormAfterASingularNoun", VerbRepairAndNameJoinRules, "dog|run", "koira|juosta",
     "01", kClassVerb, [](State& s) { s.Headword = u"run"; }, 1508, false, "koira|juosta", "01",
     [](const State& s) { EXPECT_EQ(s.PluralFlag, 1); }},
    {"VerbWithAnEndingAfterANounStaysSingular", VerbRepairAndNameJoinRules, "dog|runs",
     "koira|juosta", "01", kClassVerb, [](State& s) { s.Headword = u"run"; }, -1508, false,
     "koira|juosta", "01", [](const State& s) { EXPECT_EQ(s.PluralFlag, 0); }},
    // Two untranslated capitalised names share one slot; the genitive flag
    // of the second moves with it.
    {"UntranslatedNamesShareASlot", VerbRepairAndNameJoinRules, "Anna|Smith's", "Anna|smith", "01",
     kClassName, [](State& s) { s.setGenitiveAt(3, 1); }, 1509, false, "Anna Smith", "",
     [](const State& s) { EXPECT_EQ(s.genitiveAt(1), 1); }},
    // A singular word after "kun" and a single blank joins that slot and is
    // finished with its code.
    {"WordAfterKunJoinsIt", VerbRepairAndNameJoinRules, "when|home", "kun|koti", "08", kClassNoun,
     nullptr, 1510, true, "kun koti", "08"},
    {"WordAfterKunAndACommaStays", VerbRepairAndNameJoinRules, "when|home", "kun|koti", "08",
     kClassNoun, [](State& s) { s.setSlotAt(2, u", "); }, -1510, false, "kun|koti", "08"},
    {"VoiOllaBeforeAPastVerbIsVoidaan", VerbRepairAndNameJoinRules, "may be|done", "voi olla|tehdä",
     "08", kClassVerb, PastVerb, 1512, false, "voidaan|tehdä", "08",
     [](const State& s) { EXPECT_EQ(s.VerbForm, 0); }},
    // A -minen noun after a modifier: -massa/-mässä by its partitive plural;
    // "ihminen" never.
    {"MinenNounAfterAModifierIsMassa", VerbRepairAndNameJoinRules, "good|swimming", "hyvä|uiminen",
     "05", kClassNoun, nullptr, 1514, false, "hyvä|uimassa", "05"},
    {"FrontVowelMinenNounAfterAModifier", VerbRepairAndNameJoinRules, "good|living",
     "hyvä|eläminen", "05", kClassNoun, nullptr, 1514, false, "hyvä|elämässä", "05"},
    {"IhminenAfterAModifierStays", VerbRepairAndNameJoinRules, "good|person", "hyvä|ihminen", "05",
     kClassNoun, nullptr, -1514, false, "hyvä|ihminen", "05"},
    {"NounAfterANumeralIsPlural", VerbRepairAndNameJoinRules, "two|house", "kaksi|talo", "05",
     kClassNoun, NumeralOn1, 1515, false, "kaksi|talo", "05",
     [](const State& s) { EXPECT_EQ(s.PluralFlag, 1); }},
    // A capitalised noun after a compass word joins it with a hyphen.
    {"CapitalisedNounAfterSouthJoinsWithAHyphen", VerbRepairAndNameJoinRules, "South|Africa",
     "etelä|afrikka", "05", kClassNoun, nullptr, 1517, false, "etelä-Afrikka", "",
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassNoun); }},
    {"HyphenatedNounAfterSouthStays", VerbRepairAndNameJoinRules, "South|Sudan-Chad",
     "etelä|Sudan-Chad", "05", kClassNoun, nullptr, -1517, false, "etelä|Sudan-Chad", "05"},
    {"PastAfterVoidaIsAPresent", VerbRepairAndNameJoinRules, "can|went", "voida|mennä", "03",
     kClassVerb, PastVerb, 1518, false, "voida|mennä", "03",
     [](const State& s) { EXPECT_EQ(s.VerbForm, 0); }},
    {"PastAfterPunctuationIsAParticiple", VerbRepairAndNameJoinRules, "said|went", "sanoi|mennä",
     "03", kClassVerb,
     [](State& s) {
       s.VerbForm = 1;
       s.setSlotAt(2, u", ");
     },
     1519, false, "sanoi|mennä", "03", WantsParticiple},
};

INSTANTIATE_TEST_SUITE_P(VerbRepair, StageThreeGroupTest, ::testing::ValuesIn(kVerbRepairCases),
                         [](const ::testing::TestParamInfo<GroupCase>& p) {
                           return std::string(p.param.name);
                         });

using enfi::ProgressiveAndObjectRules;

const GroupCase kProgressiveCases[] = {
    // "is" + -ing: the -massa form on the present stem, coded as a phrase;
    // the words after the first follow it.
    {"IsAndAnIngVerbIsProgressive", ProgressiveAndObjectRules, "he|is|singing", "hän|on|laulaa",
     "2995", kClassVerb, nullptr, 1601, false, "hän|on|laulamassa", "2995",
     [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassPhrase); }},
    {"FrontVowelProgressiveKeepsTheRest", ProgressiveAndObjectRules, "they|are|living",
     "he|ovat|elää hyvin", "2995", kClassVerb, nullptr, 1601, false, "he|ovat|elämässä hyvin",
     "2995"},
    {"WasAndAnIngVerbIsNoProgressive", ProgressiveAndObjectRules, "he|was|singing",
     "hän|oli|laulaa", "2995", kClassVerb, nullptr, -1601, false, "hän|oli|laulaa", "2995"},
    {"PluralIngVerbIsNoProgressive", ProgressiveAndObjectRules, "he|is|singing", "hän|on|laulaa",
     "2995", kClassVerb, Plural, -1601, false, "hän|on|laulaa", "2995"},
    // A -van participle asked for by an earlier stage.
    {"VanParticipleBackVowel", ProgressiveAndObjectRules, "say|sing", "sanoa|laulaa", "03",
     kClassVerb, [](State& s) { s.PendingWord = u"van"; }, 1602, false, "sanoa|laulavan", "03",
     [](const State& s) { EXPECT_EQ(s.PendingWord, u""); }},
    {"VanParticipleFrontVowel", ProgressiveAndObjectRules, "say|live", "sanoa|elää", "03",
     kClassVerb, [](State& s) { s.PendingWord = u"van"; }, 1602, false, "sanoa|elävän", "03"},
    // "while" + verb + noun: the verb's -essa form, the conjunction emptied,
    // and the noun not put into the object case.
    {"WhileAndAVerbBeforeANounIsTheEssaForm", ProgressiveAndObjectRules, "while|singing|songs",
     "kun|laulaa|laulu", "ww03", kClassNoun, nullptr, 1603, false, "|laulaessa|laulu", "8861"},
    // A noun right after a verb is the object: the genitive, coded, ended;
    // a capital stays; a plural takes the genitive plural.
    {"NounAfterAVerbIsTheObject", ProgressiveAndObjectRules, "see|house|today", "nähdä|talo", "03",
     kClassNoun, nullptr, 1604, true, "nähdä|talon", "0301"},
    {"PluralNounAfterAVerbTakesTheGenitivePlural", ProgressiveAndObjectRules, "see|houses|today",
     "nähdä|talo", "03", kClassNoun, Plural, 1604, true, "nähdä|talojen", "0301"},
    {"CapitalisedObjectKeepsItsCapital", ProgressiveAndObjectRules, "visit|Oulu|today",
     "käydä|Oulu", "03", kClassName, nullptr, 1604, true, "käydä|Oulun", "0301"},
    // A modifier after a postposition takes the number after it along.
    {"ModifierAfterAPostpositionTakesTheNumber", ProgressiveAndObjectRules, "after|new|2",
     "jälkeen|uusi", "61", kClassModifier, nullptr, 1605, false, "jälkeen|uuden 2", "61",
     [](const State& s) { EXPECT_EQ(s.SourceIndex, 5); }},
    {"ModifierAtTheSentenceEndTakesNothing", ProgressiveAndObjectRules, "after|new", "jälkeen|uusi",
     "61", kClassModifier, nullptr, -1605, false, "jälkeen|uusi", "61"},
    // A genitive noun after an unmarked noun: one compound, no blank.
    {"GenitiveNounAfterAnUnmarkedNounIsACompound", ProgressiveAndObjectRules, "school|house's",
     "koulu|talo", "01", kClassNoun, [](State& s) { s.setGenitiveAt(3, 1); }, 1606, false,
     "koulutalo", "", [](const State& s) { EXPECT_EQ(s.genitiveAt(1), 1); }},
    {"GenitiveNounAfterAPluralNounStays", ProgressiveAndObjectRules, "schools|house's",
     "koulu|talo", "01", kClassNoun,
     [](State& s) {
       s.setGenitiveAt(3, 1);
       SetMarkAt(s, 1, kMarkPlural);
     },
     -1606, false, "koulu|talo", "01"},
};

INSTANTIATE_TEST_SUITE_P(Progressive, StageThreeGroupTest, ::testing::ValuesIn(kProgressiveCases),
                         [](const ::testing::TestParamInfo<GroupCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace kelvor
