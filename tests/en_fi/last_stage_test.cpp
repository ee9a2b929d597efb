// The last English-to-Finnish stage on small sentence fixtures: words it
// finishes itself, the going-to look-ahead, possessive phrases and the
// construction helpers it calls. The paradigm generator gives no endings
// here, so the cases look at what the rules do around the inflection.
#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/state/codes.h"
#include "en_fi/cascade/cascade.h"
#include "en_fi/helpers/construction_helpers.h"
#include "tests/support/sentence_builder.h"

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

// "be going" forms, whole slots and inside longer slots.
TEST(RewriteGoingTo, FormsOfAikoa) {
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

}  // namespace
}  // namespace kelvor
