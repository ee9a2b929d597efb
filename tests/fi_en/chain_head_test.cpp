#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"
#include "tests/support/finish_check.h"

namespace kelvor {
namespace {

using testing::TailCase;

// A word of the head with the state the dispatcher leaves: the typed word
// saved, the lookup's headword, the found flag still up.
class ChainHeadTest : public testing::FiEnHelperTest {
 protected:
  void Build(const TailCase& c) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
  }
  // The whole list for the word: every case here ends it.
  void RunHead(const TailCase& c) {
    Build(c);
    RuleChainHead(s);
    testing::ExpectCase(s, c.sentence, WordFinished(s) ? 1 : 0);
    if (c.class_out >= 0) {
      EXPECT_EQ(s.CurrentClass, c.class_out) << c.sentence.what;
    }
  }
  // The opening and one group of rules that lets the word go on.
  void RunGroup(const TailCase& c, bool (*group)(State&)) {
    Build(c);
    fien::OpenChainHead(s);
    EXPECT_FALSE(group(s)) << c.sentence.what;
    testing::ExpectCase(s, c.sentence, 0);
    if (c.class_out >= 0) {
      EXPECT_EQ(s.CurrentClass, c.class_out) << c.sentence.what;
    }
  }
};

TEST(LinkActions, JoinsAndDropsKeepOneCodePerFinishedWord) {
  State s;
  testing::SentenceBuilder(s).Target({"big", "house", "garden"}).Codes("0501").At(5);
  MergeWithBlank(s);
  EXPECT_EQ(testing::LiveWords(s), "big|house garden");
  EXPECT_EQ(Len(s.CodeString), s.TargetIndex - 1) << "the merged slot still needs its code";
  AppendCode(s, u"01");
  testing::SentenceBuilder(s).Target({"big", "house", "garden"}).Codes("0501").At(5);
  FoldWithBlank(s);
  EXPECT_TRUE(WordFinished(s)) << "the folded slot keeps its code";
  EXPECT_EQ(testing::CodesOf(s), "0501");
  testing::SentenceBuilder(s).Target({"big", "house", "garden"}).Codes("0501").At(5);
  fien::DropWord(s);
  EXPECT_TRUE(WordFinished(s));
  EXPECT_EQ(testing::CodesOf(s), "050188");
}

TEST(LinkActions, SubListCallTellsItsAnswerAndFirstCodeIsAtBoundaries) {
  State s;
  EXPECT_FALSE(fien::RunTested(s, [](State&) { return Finish::kGoOn; }));
  EXPECT_TRUE(fien::RunTested(s, [](State&) { return Finish::kHandled; }));
  EXPECT_TRUE(fien::RunTested(s, [](State&) { return Finish::kLeave; }))
      << "a sub-list that finished the word itself";
  s.CodeString = u"0950039503";
  EXPECT_EQ(fien::FirstCodeSlot(s, u"95"), 7) << "the '95' straddling slots 1 and 3 is no code";
  EXPECT_EQ(fien::FirstCodeSlot(s, u"78"), 0);
  fien::AbsorbSlot(s, 7);
  EXPECT_EQ(s.CodeString, u"0950038803");
}

// The verb tests that read a translation's first word take a one-word
// translation as its own first word: "can" alone is a modal, "are" alone a
// finite "be"; the second word is read only when there is one.
TEST(LinkActions, VerbTestsOnTheFirstWordReadAOneWordTranslationAsIt) {
  struct Case {
    std::u16string_view text;
    bool finite, finite_be;
  };
  const Case cases[] = {
      {u"can", true, false},
      {u"cannot be", true, false},
      {u"it is raining", true, false},
      {u"do not", true, false},
      {u"not", true, false},
      {u"go", false, false},
      {u"are", false, true},
      {u"were been", false, true},
      {u"area", false, false},
      {u"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(fien::FiniteVerbTranslation(c.text), c.finite);
    EXPECT_EQ(fien::OpensWithFiniteBe(c.text), c.finite_be);
  }
}

TEST_F(ChainHeadTest, IsCasePrepositionRejectsAnEmptyWord) {
  EXPECT_TRUE(fien::IsCasePreposition(s, u"from"));
  EXPECT_FALSE(fien::IsCasePreposition(s, u""));
  EXPECT_FALSE(fien::IsCasePreposition(s, u" "));
}

TEST_F(ChainHeadTest, OpeningSettlesTheWord) {
  const TailCase cases[] = {
      {{.what = "a previous word that left no code gets '88'",
        .source = {"koira", "iso", "talo"},
        .target = {"dog", "big", "house"},
        .codes = "01",
        .at = 5,
        .codes_out = "0188"}},
      {{.what = "his -> her after a tracked 'her'",
        .source = {"hän", "koiransa"},
        .target = {"she", "his dog"},
        .codes = "29",
        .at = 3,
        .words_out = "she|her dog"},
       {.tracked = "her"}},
      {{.what = "its -> his after a tracked 'his'",
        .source = {"hän", "koiransa"},
        .target = {"he", "its dog"},
        .codes = "29",
        .at = 3,
        .words_out = "he|his dog"},
       {.tracked = "his"}},
      {{.what = "a capitalised adessive is 'on', not 'in'",
        .source = {"asui", "Karjalla"},
        .target = {"lived", "Karja"},
        .codes = "03",
        .at = 3,
        .cls = 2,
        .pending_out = "on"},
       {.pending = "in"}},
      {{.what = "a lower-case adessive keeps 'in'",
        .source = {"asui", "kylällä"},
        .target = {"lived", "village"},
        .codes = "03",
        .at = 3,
        .pending_out = "in"},
       {.pending = "in"}},
  };
  for (const auto& c : cases) {
    Build(c);
    fien::OpenChainHead(s);
    if (c.sentence.codes_out != "?")
      EXPECT_EQ(testing::CodesOf(s), c.sentence.codes_out) << c.sentence.what;
    if (c.sentence.words_out != "?")
      EXPECT_EQ(testing::LiveWords(s), c.sentence.words_out) << c.sentence.what;
    if (c.sentence.pending_out != "?")
      EXPECT_EQ(ToUtf8(s.PendingWord), c.sentence.pending_out) << c.sentence.what;
    EXPECT_EQ(s.TypedWord, s.TypedWordBackup);
  }
}

TEST_F(ChainHeadTest, WordClassRulesThatFinishTheWord) {
  const TailCase cases[] = {
      {{.what = "a partitive pronoun as typed: '99'",
        .source = {"hän", "näki", "minua"},
        .target = {"he", "saw", "me"},
        .codes = "2903",
        .at = 5,
        .words_out = "he|saw|me",
        .codes_out = "290399",
        .flag_out = 1}},
      {{.what = "Kolarissa opening a sentence",
        .source = {"Kolarissa", "kuoli"},
        .target = {"Kolari"},
        .codes = "",
        .at = 1,
        .cls = 2,
        .words_out = "in the collision",
        .codes_out = "88",
        .flag_out = 1}},
  };
  for (const auto& c : cases) RunHead(c);
}

TEST_F(ChainHeadTest, DoesWithAHeldPhraseVerbIsAQuestionAuxiliary) {
  for (const bool held : {true, false}) {
    testing::SentenceBuilder(s).Source({"tekeekö", "hän"}).Target({"does"}).At(1).Class(3);
    s.TypedWordBackup = s.TypedWord;
    s.HeldPhraseVerb = held ? u"make" : u"";
    fien::OpenChainHead(s);
    EXPECT_EQ(fien::WordClassRules(s), held);
    EXPECT_EQ(s.CodeString, held ? u"87" : u"") << held;
  }
}

TEST_F(ChainHeadTest, WordClassRulesThatLetTheWordGoOn) {
  const TailCase cases[] = {
      {{.what = "'person' in the plural is 'people', class 2",
        .source = {"monet", "henkilöt"},
        .target = {"many", "person"},
        .codes = "05",
        .at = 3,
        .words_out = "many|people"},
       {.plural = 1},
       2},
      {{.what = "a subject pronoun is class 29",
        .source = {"koira", "hän"},
        .target = {"dog", "He"},
        .codes = "01",
        .at = 3},
       {},
       29},
      {{.what = "a form of 'be' is class 95",
        .source = {"koira", "on"},
        .target = {"dog", "is"},
        .codes = "01",
        .at = 3},
       {},
       95},
      {{.what = "every '08' code becomes '88'",
        .source = {"koira", "nyt", "talo"},
        .target = {"dog", "now", "house"},
        .codes = "0108",
        .at = 5,
        .codes_out = "0188"}},
      {{.what = "'to have' after a noun with a pending 'to' is a genitive modifier",
        .source = {"koira", "saada"},
        .target = {"dog", "to have gone"},
        .codes = "01",
        .at = 3,
        .previous_pending = "to",
        .words_out = "dog|gone"},
       {},
       5},
  };
  for (const auto& c : cases) RunGroup(c, fien::WordClassRules);
}

TEST_F(ChainHeadTest, ATranslationOneSlotOffIsPutBackInLine) {
  // CodeString "01" calls for the current word at slot 3.
  for (const int landed : {2, 4}) {
    testing::SentenceBuilder(s).Source({"koira", "juoksi"}).Target({"dog"}).Codes("01");
    s.setSlotAt(landed, u"ran");
    s.TargetIndex = landed;
    s.SourceIndex = 3;
    s.CurrentClass = 3;
    fien::OpenChainHead(s);
    EXPECT_FALSE(fien::WordClassRules(s));
    EXPECT_EQ(s.TargetIndex, 3) << landed;
    EXPECT_EQ(s.slotAt(3), u"ran") << landed;
  }
  EXPECT_EQ(s.slotAt(4), u"ran") << "the slot it left keeps its text";
}

TEST_F(ChainHeadTest, NameAndGenitiveRules) {
  const TailCase cases[] = {
      {{.what = "a dictionary-form verb after a genitive: 'to' + verb, the noun absorbed",
        .source = {"halu", "lähteä"},
        .target = {"wish", "leave"},
        .codes = "01",
        .at = 3,
        .marks = {{1, "g1"}},
        .cls = 3,
        .words_out = "wish|to leave",
        .codes_out = "8803",
        .flag_out = 1},
       {.headword = "lähteä"}},
      {{.what = "the same after a noun with a preposition",
        .source = {"talossa", "lähteä"},
        .target = {"in house", "leave"},
        .codes = "01",
        .at = 3,
        .marks = {{1, "pr"}},
        .cls = 3,
        .codes_out = "8803",
        .flag_out = 1},
       {.headword = "lähteä"}},
      {{.what = "a noun after 'before' takes 'the'",
        .source = {"ennen", "matkaa"},
        .target = {"before", "trip"},
        .codes = "81",
        .at = 3,
        .words_out = "before|the trip",
        .codes_out = "8101",
        .flag_out = 1}},
      {{.what = "adessive possession: the owner has, the verb consumed",
        .source = {"kylässä", "Matilla", "on", "auto"},
        .target = {"in village", "Matti"},
        .codes = "01",
        .at = 3,
        .cls = 2,
        .words_out = "in village|Matti has",
        .codes_out = "0188",
        .flag_out = 1,
        .source_index_out = 5},
       {.pending = "on"}},
      {{.what = "a plural genitive after a plural genitive is folded",
        .source = {"lasten", "leikkien"},
        .target = {"children", "game"},
        .codes = "01",
        .at = 3,
        .marks = {{1, "g1"}},
        .previous_plural = 1,
        .genitives = {3},
        .words_out = "children games",
        .codes_out = "01",
        .flag_out = 1},
       {.plural = 1}},
      {{.what = "'towards' takes the noun before it with 'the'",
        .source = {"kaupunkia", "kohti"},
        .target = {"city", "towards"},
        .codes = "01",
        .at = 3,
        .cls = 9,
        .words_out = "towards the city",
        .codes_out = "88",
        .flag_out = 1}},
  };
  for (const auto& c : cases) RunHead(c);
}

TEST_F(ChainHeadTest, TwoCapitalisedUnknownWordsAreOneName) {
  const TailCase c = {{.what = "two names copied unchanged become one slot",
                       .source = {"Pekka", "Virtanen"},
                       .target = {"Pekka", "Virtanen"},
                       .codes = "01",
                       .at = 3,
                       .cls = 2,
                       .words_out = "Pekka Virtanen"}};
  RunGroup(c, fien::NameAndGenitiveRules);
  const TailCase verb = {{.what = "a lower-case unknown verb before a name is no part of it",
                          .source = {"asuu", "Bergen"},
                          .target = {"asuu", "Bergen"},
                          .codes = "01",
                          .at = 3,
                          .cls = 2,
                          .words_out = "asuu|Bergen"}};
  RunGroup(verb, fien::NameAndGenitiveRules);
}

TEST_F(ChainHeadTest, VerbalNounRules) {
  const TailCase cases[] = {
      {{.what = "'when taking into account' wraps the noun and finishes the word",
        .source = {"maksoi", "kustannukset", "huomioiden"},
        .target = {"paid", "costs", "when taking into account"},
        .codes = "0301",
        .at = 5,
        .cls = 9,
        .words_out = "paid|when taking costs into account",
        .codes_out = "0388",
        .flag_out = 1}},
      {{.what = "a verbal noun before the genitive it governs",
        .source = {"kirjan", "lukeminen"},
        .target = {"book", "reading"},
        .codes = "01",
        .at = 3,
        .genitives = {1},
        .words_out = "reading the book",
        .codes_out = "88",
        .flag_out = 1},
       {.headword = "lukeminen"}},
      {{.what = "a verbal noun in the genitive: a genitive noun phrase coded '01'",
        .source = {"kirjan", "lukemisen"},
        .target = {"book", "reading"},
        .codes = "01",
        .at = 3,
        .genitives = {1},
        .words_out = "reading of the book",
        .codes_out = "01",
        .flag_out = 1,
        .marks_out = "g1"},
       {.headword = "lukemisen"}},
      {{.what = "an adjective after 'feel' takes no 'from'",
        .source = {"tunsi", "olonsa", "hyväksi"},
        .target = {"felt", "self", "good"},
        .codes = "0301",
        .at = 5,
        .cls = 5,
        .codes_out = "030188",
        .flag_out = 1},
       {.pending = "from"}},
  };
  for (const auto& c : cases) RunHead(c);
}

TEST_F(ChainHeadTest, WhQuestionAuxiliary) {
  testing::SentenceBuilder(s)
      .Source({"mitä", "koira", "voi", "?"})
      .Target({"what", "dog", "can"})
      .Codes("8801")
      .At(5);
  EXPECT_EQ(fien::FixWhQuestionAuxiliary(s), Finish::kHandled);
  EXPECT_EQ(testing::CodesOf(s), "880195");

  testing::SentenceBuilder(s)
      .Source({"mitä", "koira", "on", "syönyt", "?"})
      .Target({"what", "dog", "is", "eat"})
      .Codes("880195")
      .At(7)
      .Class(3);
  EXPECT_EQ(fien::FixWhQuestionAuxiliary(s), Finish::kGoOn);
  EXPECT_EQ(testing::LiveWords(s), "what has the|dog||eat");
  EXPECT_EQ(testing::CodesOf(s), "880103");
  EXPECT_EQ(s.VerbForm, 2);

  // A modal moves unchanged, and the verb after it keeps its base form.
  testing::SentenceBuilder(s)
      .Source({"mitä", "poika", "voi", "syödä", "?"})
      .Target({"what", "boy", "can", "eat"})
      .Codes("880195")
      .At(7)
      .Class(3);
  s.VerbForm = 0;
  EXPECT_EQ(fien::FixWhQuestionAuxiliary(s), Finish::kGoOn);
  EXPECT_EQ(testing::LiveWords(s), "what can the|boy||eat");
  EXPECT_EQ(s.VerbForm, 0) << "FixWhQuestionAuxiliary#6: no past participle after a modal";

  testing::SentenceBuilder(s)
      .Source({"mitä", "koira", "voi", "."})
      .Target({"what", "dog", "can"})
      .Codes("8801")
      .At(5);
  EXPECT_EQ(fien::FixWhQuestionAuxiliary(s), Finish::kGoOn) << "no closing '?'";
  EXPECT_EQ(testing::CodesOf(s), "8801");
}

TEST_F(ChainHeadTest, QuantitiesHeldVerbsAndParticiples) {
  const TailCase cases[] = {
      {{.what = "'dozen' before a plural noun: 'dozens of'",
        .source = {"tusina", "ihmisiä"},
        .target = {"dozen", "person"},
        .codes = "01",
        .at = 3,
        .words_out = "dozens of people",
        .codes_out = "88",
        .flag_out = 1},
       {.plural = 1}},
      {{.what = "'the majority' keeps its article",
        .source = {"enemmistö", "äänistä"},
        .target = {"the majority", "vote"},
        .codes = "01",
        .at = 3,
        .words_out = "the majority of vote",
        .codes_out = "88",
        .flag_out = 1},
       {.pending = "from", .plural = 0}},
      {{.what = "'teekö' is 'do' with 'make' held",
        .source = {"teekö"},
        .target = {"teekö"},
        .codes = "",
        .at = 1,
        .cls = 2,
        .words_out = "do",
        .codes_out = "87",
        .flag_out = 1}},
      {{.what = "pronoun, -va participle, noun: reversed into one slot",
        .source = {"sitä", "koskeva", "päätös"},
        .target = {"it", "concerning", "decision"},
        .codes = "9905",
        .at = 5,
        .marks = {{3, "va"}},
        .words_out = "decision concerning it",
        .codes_out = "88",
        .flag_out = 1}},
      {{.what = "a genitive after '... - and' is folded and marked",
        .source = {"kansalais-", "ja", "ihmisoikeuksien"},
        .target = {"civil- and", "human right"},
        .codes = "01",
        .at = 3,
        .genitives = {3},
        .words_out = "civil- and human right",
        .codes_out = "01",
        .flag_out = 1,
        .marks_out = "g1"}},
  };
  for (const auto& c : cases) RunHead(c);
  EXPECT_EQ(s.HeldPhraseVerb, u"") << "the last case holds nothing";
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::TailCase;

class ChainHeadSenseTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c, bool (*group)(State&), bool stops) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_EQ(group(s), stops) << c.sentence.what;
    testing::ExpectCase(s, c.sentence, stops ? 1 : 0);
    if (c.class_out >= 0) {
      EXPECT_EQ(s.CurrentClass, c.class_out) << c.sentence.what;
    }
  }
};

TEST_F(ChainHeadSenseTest, FixedWordsThatLetTheWordGoOn) {
  const TailCase cases[] = {
      {{.what = "'vaatisi' waits for 'would'",
        .source = {"hän", "vaatisi"},
        .target = {"he", "demand"},
        .codes = "29",
        .at = 3,
        .words_out = "he|demand",
        .pending_out = "would"},
       {.typed = "vaatisi"},
       3},
      {{.what = "'him' after a tracked 'her'",
        .source = {"näki", "hänet"},
        .target = {"saw", "him"},
        .codes = "03",
        .at = 3,
        .words_out = "saw|her"},
       {.tracked = "her"}},
      {{.what = "'were' after a singular noun",
        .source = {"koira", "oli"},
        .target = {"dog", "were here"},
        .codes = "01",
        .at = 3,
        .words_out = "dog|was here"}},
      {{.what = "'to have been' opening a sentence is a genitive modifier",
        .source = {"tehty"},
        .target = {"to have been done"},
        .codes = "",
        .at = 1,
        .words_out = "done"},
       {},
       5},
      {{.what = "'-minded' is 'pro-'",
        .source = {"liberaalimielinen"},
        .target = {"liberal-minded"},
        .codes = "",
        .at = 1,
        .words_out = "pro-liberal"}},
  };
  for (const auto& c : cases) Run(c, fien::FixedWordRules, false);
}

TEST_F(ChainHeadSenseTest, FixedPhrasesThatFinishTheWord) {
  const TailCase cases[] = {
      {{.what = "'year' + number: one slot coded as the noun",
        .source = {"vuosi", "2005"},
        .target = {"year", "2005"},
        .codes = "01",
        .at = 3,
        .cls = 5,
        .words_out = "year 2005",
        .codes_out = "01",
        .flag_out = 1}},
      {{.what = "'in addition to' opening a sentence",
        .source = {"lisäksi", "hän"},
        .target = {"in addition to"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "in addition",
        .codes_out = "88",
        .flag_out = 1}},
  };
  for (const auto& c : cases) Run(c, fien::FixedWordRules, true);
  EXPECT_EQ(s.tokenAt(2), u", ");
}

TEST_F(ChainHeadSenseTest, ClassSettings) {
  const TailCase cases[] = {
      {{.what = "a number is a modifier", .source = {"3"}, .target = {"3"}, .codes = "", .at = 1},
       {},
       5},
      {{.what = "a genitive form in -lisen is a genitive modifier",
        .source = {"kansallisen"},
        .target = {"national"},
        .codes = "",
        .at = 1,
        .cls = 4},
       {},
       5},
      {{.what = "another genitive form is a genitive noun",
        .source = {"talon"},
        .target = {"house"},
        .codes = "",
        .at = 1,
        .cls = 4},
       {},
       1},
      {{.what = "a word typed in capitals",
        .source = {"EU"},
        .target = {"eu"},
        .codes = "",
        .at = 1,
        .words_out = "EU"}},
  };
  for (const auto& c : cases) Run(c, fien::ClassSettingRules, false);
  const TailCase suspected = {{.what = "'is suspected' is a passive participle",
                               .source = {"epäillään"},
                               .target = {"is suspected"},
                               .codes = "",
                               .at = 1,
                               .codes_out = "03",
                               .flag_out = 1,
                               .marks_out = "pp"}};
  Run(suspected, fien::ClassSettingRules, true);
}

TEST_F(ChainHeadSenseTest, TrailingWithIsDroppedBeforeAMark) {
  for (const auto& [separator, words] : {std::pair{u" ", "together with"}, {u", ", "together"}}) {
    testing::SentenceBuilder(s).Source({"kanssa", "he"}).Target({"together with"}).At(1).Class(9);
    s.setTokenAt(2, separator);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_FALSE(fien::ClassSettingRules(s));
    EXPECT_EQ(testing::LiveWords(s), words);
  }
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::TailCase;

class ChainHeadPairTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c, bool stops) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_EQ(fien::PairAndAdverbRules(s), stops) << c.sentence.what;
    testing::ExpectCase(s, c.sentence, stops ? 1 : 0);
  }
};

TEST_F(ChainHeadPairTest, RulesThatFinishTheWord) {
  const TailCase cases[] = {
      {{.what = "'over' + a number: one slot coded '05', marked 'Nu'",
        .source = {"on", "yli", "50"},
        .target = {"is", "over", "50"},
        .codes = "9581",
        .at = 5,
        .cls = 5,
        .words_out = "is|over 50",
        .codes_out = "9505",
        .flag_out = 1,
        .marks_out = "  Nu"}},
      {{.what = "'often' goes behind the 'is' of the verb before it",
        .source = {"se", "tehdään", "usein"},
        .target = {"it", "is done", "often"},
        .codes = "2903",
        .at = 5,
        .cls = 9,
        .words_out = "it|is often done",
        .codes_out = "2903",
        .flag_out = 1}},
      {{.what = "two capitalised genitives, the first not in the dictionary: one name",
        .source = {"Pekan", "Virtasen"},
        .target = {"Pekka", "Virtanen"},
        .codes = "01",
        .at = 3,
        .marks = {{1, "g1"}},
        .cls = 2,
        .genitives = {3},
        .words_out = "Pekka Virtanen",
        .codes_out = "01",
        .flag_out = 1}},
      {{.what = "a verb in dictionary form after an owner with 's",
        .source = {"miehen", "koira", "haukkua"},
        .target = {"the man's dog", "bark"},
        .codes = "01",
        .at = 3,
        .cls = 3,
        .from = 5,
        .words_out = "?",
        .codes_out = "0103",
        .flag_out = 1},
       {.headword = "haukkua"}},
  };
  for (const auto& c : cases) Run(c, true);
}

TEST_F(ChainHeadPairTest, AHyphenatedFirstMemberTakesTheConjunction) {
  testing::SentenceBuilder(s).Source({"talo", "ja", "asunnot"}).Target({"house"}).At(1).Class(1);
  s.setTokenAt(2, u"- ");
  s.TypedWordBackup = s.TypedWord;
  fien::OpenChainHead(s);
  EXPECT_TRUE(fien::PairAndAdverbRules(s));
  EXPECT_EQ(testing::LiveWords(s), "house- and");
  EXPECT_EQ(s.SourceIndex, 3) << "'ja' is consumed";
  EXPECT_EQ(testing::CodesOf(s), "01");
}

TEST_F(ChainHeadPairTest, ComparativeAfterEntista) {
  const TailCase c = {{.what = "'former' before a comparative is 'even'",
                       .source = {"entistä", "parempi"},
                       .target = {"former", "better"},
                       .codes = "05",
                       .at = 3,
                       .cls = 5,
                       .words_out = "even|better"},
                      {.headword = "parempi"}};
  s.PreviousHeadword = u"entistä";
  testing::BuildTailCase(s, c);
  s.PreviousHeadword = u"entistä";
  s.TypedWordBackup = s.TypedWord;
  fien::OpenChainHead(s);
  EXPECT_FALSE(fien::PairAndAdverbRules(s));
  testing::ExpectCase(s, c.sentence, 0);
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::TailCase;

class ChainHeadJoinTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c, bool (*group)(State&), bool stops) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_EQ(group(s), stops) << c.sentence.what;
    // One code per finished word, also after a join.
    testing::ExpectCase(s, c.sentence, stops ? 1 : 0);
  }
};

TEST_F(ChainHeadJoinTest, NounPairs) {
  const TailCase cases[] = {
      {{.what = "two nouns sharing 'in': one slot with the separator between them",
        .source = {"Helsingissä", "Espoossa"},
        .target = {"in Helsinki", "Espoo"},
        .codes = "01",
        .at = 3,
        .previous_pending = "in",
        .words_out = "in Helsinki Espoo",
        .codes_out = "01",
        .flag_out = 1},
       {.pending = "in"}},
      {{.what = "the general genitive join",
        .source = {"talon", "ovi"},
        .target = {"house", "door"},
        .codes = "01",
        .at = 3,
        .marks = {{1, "g1"}},
        .words_out = "house's door",
        .codes_out = "01",
        .flag_out = 1,
        .marks_out = "  "}},
      {{.what = "an abbreviation in parentheses after its name",
        .source = {"Euroopan unioni", "EU", "toimii"},
        .target = {"European Union", "eu"},
        .codes = "01",
        .at = 3,
        .words_out = "European Union (EU)",
        .codes_out = "01",
        .flag_out = 1}},
      {{.what = "a sentence-initial possessive",
        .source = {"taloni"},
        .target = {"house"},
        .codes = "",
        .at = 1,
        .words_out = "my house",
        .codes_out = "01",
        .flag_out = 1,
        .marks_out = "pr"},
       {.pending = "my"}},
      {{.what = "'to be' after 'to be': joined once, one code per word",
        .source = {"valmis", "kykenevä"},
        .target = {"to be ready", "to be able"},
        .codes = "05",
        .at = 3,
        .cls = 5,
        .flag_out = 1}},
  };
  for (const auto& c : cases) {
    if (std::string_view(c.sentence.what).starts_with("an abbreviation")) {
      testing::BuildTailCase(s, c);
      // The abbreviation stands between parentheses.
      s.setTokenAt(4, u") ");
      s.setSlotAt(2, u" (");
      s.TypedWordBackup = s.TypedWord;
      fien::OpenChainHead(s);
      EXPECT_TRUE(fien::NounPairRules(s));
      testing::ExpectCase(s, c.sentence, 1);
      continue;
    }
    Run(c, fien::NounPairRules, true);
  }
}

TEST_F(ChainHeadJoinTest, ComparisonWithThanKeepsACodeForEverySlot) {
  const TailCase c = {{.what = "a comparative after a -ttua participle",
                       .source = {"tulos", "odotettua", "parempi"},
                       .target = {"result", "expected", "better"},
                       .codes = "0103",
                       .at = 5,
                       .cls = 5,
                       .words_out = "result|to be better than expected",
                       .codes_out = "0188",
                       .flag_out = 1},
                      {.pending = "to be", .headword = "parempi"}};
  Run(c, fien::DegreeAndPartitiveRules, true);
}

TEST_F(ChainHeadJoinTest, DegreeWordsAndPartitives) {
  const TailCase joined = {{.what = "a noun after 'koko' with a pending preposition",
                            .source = {"koko", "maassa"},
                            .target = {"whole", "country"},
                            .codes = "05",
                            .at = 3,
                            .words_out = "in whole country",
                            .codes_out = "05",
                            .flag_out = 1,
                            .marks_out = "pr"},
                           {.pending = "in", .previous_class = 5}};
  testing::BuildTailCase(s, joined);
  s.PreviousHeadword = u"koko";
  s.TypedWordBackup = s.TypedWord;
  fien::OpenChainHead(s);
  EXPECT_TRUE(fien::DegreeAndPartitiveRules(s));
  testing::ExpectCase(s, joined.sentence, 1);

  const TailCase partitives[] = {
      {{.what = "a partitive in -ta after a verb takes 'the'",
        .source = {"rakasti", "maata"},
        .target = {"loved", "country"},
        .codes = "03",
        .at = 3,
        .words_out = "loved|the country",
        .codes_out = "0301",
        .flag_out = 1},
       {.headword = "maa"}},
      {{.what = "the partitive of a mass noun after a verb takes no article",
        .source = {"joi", "olutta"},
        .target = {"drank", "beer"},
        .codes = "03",
        .at = 3,
        .words_out = "drank|beer",
        .codes_out = "0301",
        .flag_out = 1},
       {.headword = "olut"}},
  };
  for (const TailCase& c : partitives) Run(c, fien::DegreeAndPartitiveRules, true);
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::TailCase;

class ChainHeadMergeTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c, bool (*group)(State&), bool stops) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_EQ(group(s), stops) << c.sentence.what;
    testing::ExpectCase(s, c.sentence, stops ? 1 : 0);
  }
};

TEST_F(ChainHeadMergeTest, AgreementAdverbsAndMerges) {
  const TailCase cases[] = {
      {{.what = "'already' after 'is done': behind the 'is'",
        .source = {"se", "tehdään", "jo"},
        .target = {"it", "is done", "already"},
        .codes = "2903",
        .at = 5,
        .cls = 9,
        .words_out = "it|is already done",
        .codes_out = "2903",
        .flag_out = 1}},
      {{.what = "'already' after a one-word verb: before it, absorbed",
        .source = {"hän", "meni", "jo"},
        .target = {"he", "went", "already"},
        .codes = "2903",
        .at = 5,
        .cls = 9,
        .words_out = "he|already went",
        .codes_out = "2988",
        .flag_out = 1}},
      {{.what = "a numeral with its genitive noun",
        .source = {"kahden", "talon"},
        .target = {"two", "house"},
        .codes = "05",
        .at = 3,
        .marks = {{1, "Nu"}},
        .genitives = {3},
        .words_out = "two houses",
        .codes_out = "01",
        .flag_out = 1,
        .marks_out = "g1"}},
      {{.what = "a genitive coordinated with 'ja': the conjunction consumed",
        .source = {"isän", "auto", "ja", "talo"},
        .target = {"father", "car"},
        .codes = "01",
        .at = 3,
        .marks = {{1, "g1"}},
        .words_out = "father|car and",
        .codes_out = "0101",
        .flag_out = 1,
        .source_index_out = 5}},
      {{.what = "'referring' joins the 'to' phrase before it",
        .source = {"viitaten", "sopimukseen"},
        .target = {"to the agreement", "referring"},
        .codes = "01",
        .at = 3,
        .cls = 9,
        .words_out = "referring to the agreement",
        .codes_out = "88",
        .flag_out = 1}},
  };
  for (const auto& c : cases) Run(c, fien::AgreementAndMergeRules, true);
}

TEST_F(ChainHeadMergeTest, ComparativesKeepACodeForEverySlot) {
  const TailCase cases[] = {
      {{.what = "a translative comparative after a -ttua participle",
        .source = {"tulos", "odotettua", "suuremmaksi"},
        .target = {"result", "expected", "to be bigger"},
        .codes = "0103",
        .at = 5,
        .cls = 9,
        .words_out = "result|to be bigger than expected",
        .codes_out = "0188",
        .flag_out = 1},
       {.headword = "suuremmiksi"}},
      {{.what = "a comparative adjective heads the 'than' phrase",
        .source = {"minua", "vanhempi"},
        .target = {"me", "older"},
        .codes = "01",
        .at = 3,
        .cls = 5,
        .words_out = "older than me",
        .codes_out = "01",
        .flag_out = 1},
       {.headword = "vanhempi"}},
      {{.what = "an illative verbal noun: 'for' + -ing + the object",
        .source = {"talon", "rakentamiseen"},
        .target = {"house", "building"},
        .codes = "01",
        .at = 3,
        .words_out = "for building house",
        .codes_out = "88",
        .flag_out = 1}},
  };
  for (const auto& c : cases) Run(c, fien::RewriteAndComparativeRules, true);
}

TEST_F(ChainHeadMergeTest, MeidatBeforeAVerbIsWe) {
  const TailCase c = {{.what = "'meidät' before a verb with a pending 'was'",
                       .source = {"Meidät", "valittiin"},
                       .target = {"us", "chosen"},
                       .codes = "09",
                       .at = 3,
                       .cls = 3,
                       .words_out = "we|chosen",
                       .codes_out = "29",
                       .pending_out = "were"},
                      {.pending = "was"}};
  Run(c, fien::RewriteAndComparativeRules, false);
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::TailCase;

class ChainHeadNegationTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c, bool (*group)(State&), bool stops) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_EQ(group(s), stops) << c.sentence.what;
    testing::ExpectCase(s, c.sentence, stops ? 1 : 0);
  }
};

TEST_F(ChainHeadNegationTest, ParticiplesNegationAndTitles) {
  const TailCase cases[] = {
      {{.what = "a modal after a negative verb takes the negation",
        .source = {"hän", "ei", "saa"},
        .target = {"he", "no", "must"},
        .codes = "2978",
        .at = 5,
        .cls = 9,
        .words_out = "he||must not",
        .codes_out = "298895",
        .flag_out = 1}},
      {{.what = "a past participle after a negative verb: 'has not'",
        .source = {"hän", "ei", "tullut"},
        .target = {"he", "no", "come"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "?",
        .codes_out = "298803",
        .flag_out = 1,
        .marks_out = "    pp"},
       {.verb_form = 2}},
      {{.what = "numbers joined by 'and' in the numeral's slot",
        .source = {"kaksikymmentä", "ja", "viisi"},
        .target = {"twenty", "and", "five"},
        .codes = "0588",
        .at = 5,
        .marks = {{1, "Nu"}},
        .cls = 5,
        .words_out = "twenty and five",
        .codes_out = "05",
        .flag_out = 1}},
      {{.what = "a bare possessive determiner",
        .source = {"hänen"},
        .target = {"his"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .codes_out = "98",
        .flag_out = 1,
        .marks_out = "g1"}},
  };
  for (const auto& c : cases) Run(c, fien::ParticipleAndNegationRules, true);
}

TEST_F(ChainHeadNegationTest, CoordinationAndVerbalNouns) {
  const TailCase cases[] = {
      {{.what = "a verb before its genitive object",
        .source = {"talon", "rakentaa"},
        .target = {"house", "build"},
        .codes = "01",
        .at = 3,
        .marks = {{1, "g1"}},
        .cls = 3,
        .words_out = "build the house",
        .codes_out = "88",
        .flag_out = 1}},
      {{.what = "'opposing' after a genitive: an 'anti-' modifier",
        .source = {"hallituksen", "vastainen"},
        .target = {"the government", "opposing"},
        .codes = "01",
        .at = 3,
        .cls = 5,
        .words_out = "anti-government",
        .codes_out = "05",
        .flag_out = 1}},
      {{.what = "a gerund phrase with its pending preposition",
        .source = {"talon", "rakentamisessa"},
        .target = {"house", "building"},
        .codes = "01",
        .at = 3,
        .marks = {{1, "g1"}},
        .words_out = "in building the house",
        .codes_out = "88",
        .flag_out = 1,
        .marks_out = "  "},
       {.pending = "in", .headword = "rakentaminen"}},
  };
  for (const auto& c : cases) Run(c, fien::CoordinationAndVerbalNounRules, true);
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::TailCase;

class ChainHeadSplitTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c, bool stops) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_EQ(fien::NegationSplitAndSenseRules(s), stops) << c.sentence.what;
    testing::ExpectCase(s, c.sentence, stops ? 1 : 0);
  }
};

TEST_F(ChainHeadSplitTest, SplitNegationsNumbersAndReordering) {
  const TailCase stopping[] = {
      {{.what = "'and not': the conjunction and a negation slot",
        .source = {"koira", "eikä", "kissa"},
        .target = {"dog", "and not"},
        .codes = "01",
        .at = 3,
        .cls = 8,
        .words_out = "dog|and|not",
        .codes_out = "018878",
        .flag_out = 1}},
      {{.what = "a typed number after a noun is a numeral",
        .source = {"sivu", "12"},
        .target = {"page", "12"},
        .codes = "01",
        .at = 3,
        .cls = 5,
        .codes_out = "0105",
        .flag_out = 1,
        .marks_out = "  Nu"}},
      {{.what = "object first: the coordinated subject goes before it",
        .source = {"leivän", "isä", "ja", "äiti"},
        .target = {"the bread", "the father and", "mother"},
        .codes = "0101",
        .at = 5,
        .marks = {{1, "pr"}},
        .words_out = "the father and mother the bread",
        .codes_out = "88",
        .flag_out = 1,
        .marks_out = "  "}},
  };
  for (const auto& c : stopping) Run(c, true);
}

TEST_F(ChainHeadSplitTest, NotMovesOntoAConditional) {
  const TailCase c = {{.what = "'would' after a negative verb takes its 'not'",
                       .source = {"hän", "ei", "tulisi"},
                       .target = {"he", "no", "would come"},
                       .codes = "2978",
                       .at = 5,
                       .cls = 9,
                       .words_out = "he||would not come",
                       .codes_out = "2988"}};
  Run(c, false);
}

TEST_F(ChainHeadSplitTest, AMonthTakesTheDayAfterIt) {
  const TailCase c = {{.what = "a genitive month and a number",
                       .source = {"toukokuun", "5"},
                       .target = {"may"},
                       .codes = "",
                       .at = 1,
                       .genitives = {1},
                       .words_out = "may 5",
                       .source_index_out = 3}};
  Run(c, false);
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::TailCase;

class ChainHeadClauseTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c, bool stops) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_EQ(fien::ClauseOrderAndNameRules(s), stops) << c.sentence.what;
    testing::ExpectCase(s, c.sentence, stops ? 1 : 0);
  }
};

TEST_F(ChainHeadClauseTest, ClauseOrderAndAlso) {
  const TailCase cases[] = {
      {{.what = "'but not': the conjunction and a negation slot",
        .source = {"iso", "muttei", "kallis"},
        .target = {"big", "but not"},
        .codes = "05",
        .at = 3,
        .cls = 8,
        .words_out = "big|but|not",
        .codes_out = "058878",
        .flag_out = 1}},
      {{.what = "object, verb, modifier, subject before a full stop",
        .source = {"kirjan", "kirjoitti", "kuuluisa", "kirjailija", "."},
        .target = {"the book", "wrote", "famous", "writer"},
        .codes = "010305",
        .at = 7,
        .marks = {{1, "pr"}, {3, "pt"}},
        .words_out = "famous writer wrote the book",
        .codes_out = "88",
        .flag_out = 1,
        .marks_out = "  "}},
      {{.what = "'also' goes before the verb and gives up its slot",
        .source = {"hän", "tuli", "myös"},
        .target = {"he", "came", "also"},
        .codes = "2903",
        .at = 5,
        .cls = 9,
        .words_out = "he|also came",
        .codes_out = "2903",
        .flag_out = 1}},
  };
  for (const auto& c : cases) {
    const bool before_mark = c.sentence.source.size() == 5;
    if (!before_mark) {
      Run(c, true);
      continue;
    }
    testing::BuildTailCase(s, c);
    s.setTokenAt(8, u".");
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_TRUE(fien::ClauseOrderAndNameRules(s)) << c.sentence.what;
    testing::ExpectCase(s, c.sentence, 1);
  }
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::TailCase;

class PlaceNegationTest : public testing::FiEnHelperTest {
 protected:
  int Run(const TailCase& c) {
    testing::BuildTailCase(s, c);
    const int said = testing::AnswerNumber(fien::PlaceNegation(s));
    testing::ExpectCase(s, c.sentence, said);
    return said;
  }
};

TEST_F(PlaceNegationTest, BuildsTheNegationAroundTheVerb) {
  const TailCase cases[] = {
      {{.what = "a singular subject: 'does not' + verb",
        .source = {"hän", "ei", "tule"},
        .target = {"he", "no", "come"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "he||does not come",
        .codes_out = "298803",
        .flag_out = 1}},
      {{.what = "a plural subject: 'do not' + verb",
        .source = {"he", "eivät", "tule"},
        .target = {"they", "no", "come"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .previous_plural = 1,
        .words_out = "they||do not come",
        .codes_out = "298803",
        .flag_out = 1}},
      {{.what = "a past participle: 'has not'",
        .source = {"hän", "ei", "tullut"},
        .target = {"he", "no", "come"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "?",
        .codes_out = "298803",
        .flag_out = 1},
       {.verb_form = 2}},
      {{.what = "a conditional: the negative slot says 'would not', the word goes on",
        .source = {"hän", "ei", "tulisi"},
        .target = {"he", "not", "come"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "he|would not|come",
        .codes_out = "2988",
        .flag_out = 0,
        .pending_out = ""},
       {.pending = "would"}},
  };
  for (const auto& c : cases) Run(c);
}

// The rule of each step that must fire on a word, by its identity: the two
// verbs whose sense a negation changes, a pending word that leaves the
// negation its own slot, and a participle after an "is not".
TEST_F(PlaceNegationTest, EachStepByItsRule) {
  const testing::LinkRuleRun run = {.procedure = "PlaceNegation",
                                    .rules = [](State& st) {
                                      return fien::PlaceNegation(st) != Finish::kGoOn;
                                    }};
  const testing::LinkRuleCase cases[] = {
      {{{.what = "'ei vaikuta': the negated verb is 'affect'",
         .source = {"se", "ei", "vaikuta"},
         .target = {"it", "no", "work"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "it||does not affect",
         .codes_out = "298803",
         .flag_out = 1},
        {.typed = "vaikuta"}},
       1},
      {{{.what = "'ei muuta': the negated verb is 'change'",
         .source = {"hän", "ei", "muuta"},
         .target = {"he", "no", "move"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he||does not change",
         .codes_out = "298803",
         .flag_out = 1},
        {.typed = "muuta"}},
       2},
      {{{.what = "'muuta' with no negation before it keeps its sense",
         .source = {"hän", "muuta"},
         .target = {"he", "move"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "he|move",
         .codes_out = "29",
         .flag_out = 0},
        {.typed = "muuta"}},
       -2},
      {{{.what = "a pending word waits for the verb: the negation keeps its own slot",
         .source = {"hän", "ei", "mene"},
         .target = {"he", "no", "go"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he|does not|go",
         .codes_out = "298803",
         .flag_out = 1,
         .pending_out = "to"},
        {.pending = "to"}},
       5},
      {{{.what = "a participle after 'is not' makes it 'has not'",
         .source = {"se", "ei", "tehty"},
         .target = {"it", "is not", "done"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .codes_out = "2988",
         .flag_out = 0},
        {.verb_form = 3}},
       7,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.slotAt(3), u"has not "); }},
  };
  for (const auto& c : cases) testing::RunLinkRuleCase(s, c, run);
}

class ChainHeadClosingTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c, bool (*group)(State&), bool stops) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    EXPECT_EQ(group(s), stops) << c.sentence.what;
    testing::ExpectCase(s, c.sentence, stops ? 1 : 0);
  }
};

TEST_F(ChainHeadClosingTest, SplitNegationsAndNumbers) {
  const TailCase cases[] = {
      {{.what = "'we do not': the pronoun and a negation slot",
        .source = {"emme"},
        .target = {"we do not"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "we|do not",
        .codes_out = "8878",
        .flag_out = 1}},
      {{.what = "a number word after a noun",
        .source = {"talo", "kolme"},
        .target = {"house", "three"},
        .codes = "01",
        .at = 3,
        .cls = 5,
        .codes_out = "0105",
        .flag_out = 1,
        .marks_out = "  Nu"}},
  };
  for (const auto& c : cases) Run(c, fien::ClosingRules, true);
}

TEST_F(ChainHeadClosingTest, PresentPerfectOnTheEarliestAuxiliary) {
  const TailCase c = {{.what = "'is' + past participle: 'has'",
                       .source = {"hän", "on", "tullut"},
                       .target = {"he", "is", "come"},
                       .codes = "2995",
                       .at = 5,
                       .cls = 3,
                       .words_out = "?",
                       .codes_out = "298803",
                       .flag_out = 1,
                       .marks_out = "  pp  "},
                      {.verb_form = 2}};
  Run(c, fien::SenseAndPerfectRules, true);
  EXPECT_EQ(s.slotAt(3), u"has");
}

}  // namespace
}  // namespace kelvor
