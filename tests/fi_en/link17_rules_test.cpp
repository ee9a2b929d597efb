#include "fi_en/link17/link17_rules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

using testing::TailCase;

using Link17Case = testing::LinkRuleCase;

// The rule group a fixture runs: one group alone, so that a case shows its
// own group's rules and no later one.
using Group = bool (*)(State&);

class Link17Test : public testing::FiEnHelperTest {
 protected:
  // Runs the group (or, without one, the whole link with its default
  // treatment) on the case and checks what the case says.
  void Run(const Link17Case& m, Group first, Group second = nullptr) {
    const auto rules = [first, second](State& st) {
      if (first == nullptr) {
        RuleLink17(st);
        return WordFinished(st);
      }
      return first(st) || (second != nullptr && second(st));
    };
    testing::RunLinkRuleCase(s, m, {.procedure = fien::kLink17Proc, .rules = rules});
  }
};

TEST_F(Link17Test, ComparativesPossessionAndCoordination) {
  const Link17Case cases[] = {
      {{{.what = "a noun after a function word is coded as a noun",
         .source = {"ja", "talo"},
         .target = {"and", "house"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .codes_out = "0901",
         .flag_out = 1}},
       209},
      {{{.what = "'in terms of' goes before the noun it follows",
         .source = {"talo", "kannalta"},
         .target = {"house", "in terms of"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "in terms of house",
         .codes_out = "88",
         .flag_out = 1}},
       220},
      {{{.what = "two genitive names joined by 'and' become one slot",
         .source = {"Pekan", "ja", "Liisan"},
         .target = {"Pekka", "and", "Liisa"},
         .codes = "0188",
         .at = 5,
         .marks = {{1, "g1"}},
         .cls = 2,
         .genitives = {5},
         .words_out = "Pekka and Liisa",
         .codes_out = "01",
         .flag_out = 1}},
       224},
      {{{.what = "the owner before 'on' takes 'has' and the verb is consumed",
         .source = {"talolla", "on", "katto"},
         .target = {"house"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "house has",
         .pending_out = "",
         .source_index_out = 3},
        {.pending = "on"}},
       214},
  };
  for (const auto& c : cases)
    Run(c, fien::Link17ComparativeAndPossessionRules, fien::Link17CoordinationAndTitleRules);
}

TEST_F(Link17Test, AuxiliariesGenitivePhrasesAndPossessives) {
  const Link17Case cases[] = {
      {{{.what = "a figure and a number word become one numeral slot",
         .source = {"3", "miljoonaa"},
         .target = {"3", "million"},
         .codes = "05",
         .at = 3,
         .cls = 5,
         .words_out = "3 million",
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "Nu"}},
       319},
      {{{.what = "a genitive before a modifier and its noun moves behind them",
         .source = {"talon", "vanha", "katto"},
         .target = {"house", "old", "roof"},
         .codes = "0105",
         .at = 5,
         .marks = {{1, "g1"}},
         .cls = 1,
         .words_out = "old roof of the house",
         .codes_out = "88",
         .flag_out = 1}},
       324},
      {{{.what = "a genitive before a verbal noun in -misen takes 's",
         .source = {"pojan", "lukemisen"},
         .target = {"boy", "reading"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 1,
         .words_out = "boy's reading",
         .codes_out = "01",
         .flag_out = 1}},
       314},
      {{{.what = "the possessive in the slot agrees with the tracked antecedent",
         .source = {"menen", "autoonsa"},
         .target = {"go", "to her car"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "go|to their car"},
        {.tracked = "their"}},
       318},
  };
  for (const auto& c : cases)
    Run(c, fien::Link17AuxiliaryAndCompoundRules, fien::Link17GenitivePhraseRules);
}

TEST_F(Link17Test, TrackedPossessiveGroups) {
  struct Swap {
    std::u16string_view slot;
    std::u16string_view tracked;
    std::u16string_view out;
  };
  constexpr Swap swaps[] = {
      {u"to her car", u"their", u"to their car"},
      {u"to her car", u"her", u"to her car"},
      {u"to her car", u"", u"to her car"},
      {u"in his and her car", u"its", u"in its and her car"},
      {u"with their and his dog", u"her", u"with her and his dog"},
      // Only the first possessive found is looked at: the tracked one
      // already stands there, so "his" is left alone.
      {u"with their and his dog", u"their", u"with their and his dog"},
      // A tracked word that is no third-person possessive replaces nothing.
      {u"to his car", u"my", u"to his car"},
  };
  for (const auto& swap : swaps) {
    testing::SentenceBuilder(s).Source({"auto"}).Target({"x"}).At(1);
    s.setSlot(0, swap.slot);
    s.TrackedPossessive = swap.tracked;
    ApplyTrackedPossessive(s);
    EXPECT_EQ(s.slot(0), swap.out);
  }
}

TEST_F(Link17Test, ParticiplesPronounsAndWordSenses) {
  const Link17Case cases[] = {
      {{{.what = "'lisää' after a modifier is 'more'",
         .source = {"paljon", "lisää"},
         .target = {"much", "add"},
         .codes = "05",
         .at = 3,
         .cls = 3,
         .words_out = "much|more"},
        {},
        5},
       401},
      {{{.what = "'pois' after 'from' goes in front of the previous slot",
         .source = {"talosta", "pois"},
         .target = {"from the house", "away"},
         .codes = "01",
         .at = 3,
         .previous_pending = "from",
         .cls = 9,
         .words_out = "away from the house",
         .codes_out = "01",
         .flag_out = 1}},
       409},
      {{{.what = "'jätti' read as 'giant' after a noun is 'left'",
         .source = {"hän", "jätti"},
         .target = {"he", "giant"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "he|left",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pt"}},
       429},
      {{{.what = "a past participle takes its form, code and mark",
         .source = {"talo", "maalattu"},
         .target = {"house", "paint"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "house|painted",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pp"},
        {.verb_form = 2}},
       420},
  };
  for (const auto& c : cases)
    Run(c, fien::Link17ParticipleAndPronounRules, fien::Link17TitleAndSenseRules);
}

// A word that neither the participle rules nor the link to the previous
// word finishes goes on.
TEST_F(Link17Test, UnfinishedHelperEndsNoWord) {
  Run({{{.what = "a noun after a noun and a verb that no participle rule takes",
         .source = {"talo", "on", "kivi"},
         .target = {"house", "is", "stone"},
         .codes = "0103",
         .at = 5,
         .cls = 1,
         .codes_out = "0103"}},
       415},
      fien::Link17ParticipleAndPronounRules);
  Run({{{.what = "a function-word phrase whose first word is no preposition",
         .source = {"talo", "kovin"},
         .target = {"house", "very much so"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .codes_out = "01"}},
       509},
      fien::Link17NameAndFunctionWordRules);
}

TEST_F(Link17Test, NamesFunctionWordsAndFixedWords) {
  const Link17Case cases[] = {
      {{{.what = "'Onni' read as 'luck' is the name",
         .source = {"Onni"},
         .target = {"luck"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "Onni"}},
       503},
      {{{.what = "'Villa' read as 'wool' is the name",
         .source = {"Villa"},
         .target = {"wool"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "Villa"}},
       504},
      {{{.what = "the Finnish word for orphan left as typed is translated",
         .source = {"orpo"},
         .target = {"orpo"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "orphan"}},
       514},
      {{{.what = "the surname read as 'orphan' is the name",
         .source = {"Orpo"},
         .target = {"orphan"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "Orpo"}},
       518},
      {{{.what = "the great horned owl is the name of a place",
         .source = {"Huuhkaja"},
         .target = {"great horned owl"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "Huuhkaja"},
        {},
        2},
       537},
  };
  for (const auto& c : cases)
    Run(c, fien::Link17NameAndFunctionWordRules, fien::Link17ClauseAndFixedWordRules);
}

TEST_F(Link17Test, QuantitiesCompoundsAndOpeningNouns) {
  const Link17Case cases[] = {
      {{{.what = "a figure and 'per cent' become one slot",
         .source = {"5", "prosenttia"},
         .target = {"5", "per cent"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "5 per cent",
         .codes_out = "88",
         .flag_out = 1,
         .marks_out = "pc"}},
       606},
      {{{.what = "the noun that opens the sentence is capitalised",
         .source = {"talo", "on"},
         .target = {"house", "is"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "House",
         .codes_out = "01",
         .flag_out = 1}},
       608},
      {{{.what = "a noun after a noun is a compound",
         .source = {"kivi", "talo"},
         .target = {"stone", "house"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "stone house",
         .codes_out = "01",
         .flag_out = 1}},
       622},
      {{{.what = "'full' is looked for in the previous word's slot",
         .source = {"se", "täynnä", "omenoita"},
         .target = {"full", "apples"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .from = 5,
         .words_out = "full of|apples"},
        {.plural = 1}},
       602},
  };
  for (const auto& c : cases)
    Run(c, fien::Link17QuantityAndOpeningRules, fien::Link17CompoundAndSenseRules);
}

TEST_F(Link17Test, CoordinationGenitivesAndParticipleClauses) {
  const Link17Case cases[] = {
      {{{.what = "two number words with 'from' are joined by 'out of'",
         .source = {"kolme", "viidestä"},
         .target = {"three", "five"},
         .codes = "05",
         .at = 3,
         .cls = 5,
         .words_out = "three out of five",
         .codes_out = "05",
         .flag_out = 1},
        {.pending = "from"}},
       722},
      {{{.what = "a genitive noun takes 's before the noun it owns",
         .source = {"pojan", "auto"},
         .target = {"boy", "car"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 1,
         .words_out = "boy's car",
         .codes_out = "01",
         .flag_out = 1}},
       711},
      {{{.what = "two modifiers after 'was' become a passive participle",
         .source = {"talo", "maalattiin"},
         .target = {"house", "paint"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "house|was painted",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pp"},
        {.pending = "was", .verb_form = 2}},
       716},
  };
  for (const auto& c : cases)
    Run(c, fien::Link17CoordinationAndGenitiveRules, fien::Link17PassiveAndParticipleRules);
}

TEST_F(Link17Test, GenitivesAgreementAndFixedWords) {
  const Link17Case cases[] = {
      {{{.what = "'still' goes inside 'is being'",
         .source = {"taloa", "rakennetaan", "edelleen"},
         .target = {"house", "is being built", "still"},
         .codes = "0103",
         .at = 5,
         .cls = 5,
         .words_out = "house|is still being built",
         .codes_out = "0103",
         .flag_out = 1}},
       822},
      {{{.what = "a road number with ':llä' after 'highway' is consumed",
         .source = {"sattui", "valtatie", "4:llä"},
         .target = {"happen", "highway"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "happen|highway 4",
         .pending_out = "on",
         .source_index_out = 5}},
       842},
      {{{.what = "a possessive phrase is a genitive noun",
         .source = {"näen", "hänen"},
         .target = {"see", "his dog"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .codes_out = "0301",
         .flag_out = 1,
         .marks_out = "  g1"}},
       809},
      {{{.what = "'is' before a plural noun becomes 'are'",
         .source = {"on", "taloja"},
         .target = {"is", "houses"},
         .codes = "95",
         .at = 3,
         .cls = 1,
         .words_out = "are|houses"},
        {.plural = 1}},
       821},
  };
  for (const auto& c : cases)
    Run(c, fien::Link17GenitiveAndAgreementRules, fien::Link17NounAndRoadRules);
}

TEST_F(Link17Test, ClosingRules) {
  const Link17Case cases[] = {
      {{{.what = "a number after a degree word joins it as a numeral",
         .source = {"noin", "5"},
         .target = {"about", "5"},
         .codes = "09",
         .at = 3,
         .cls = 5,
         .words_out = "about 5",
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "Nu"}},
       106},
      {{{.what = "a modifier with a pending word takes it and 'the'",
         .source = {"talo", "isosta"},
         .target = {"house", "big"},
         .codes = "03",
         .at = 3,
         .cls = 5,
         .words_out = "house|from the big",
         .codes_out = "0305",
         .flag_out = 1,
         .marks_out = "  pr"},
        {.pending = "from"}},
       122},
      {{{.what = "'sitten' as 'then' is coded as a particle",
         .source = {"talo", "sitten"},
         .target = {"house", "then"},
         .codes = "03",
         .at = 3,
         .cls = 9,
         .codes_out = "0309",
         .flag_out = 1}},
       126},
  };
  for (const auto& c : cases) Run(c, fien::Link17ClosingRules, fien::Link17LateClosingRules);
}

// Words whose reads would fall outside the sentence: the read is false, the
// rule does not act, and the word still gets exactly one code from the link.
TEST_F(Link17Test, OutOfRangeReadsReachTheDefault) {
  const Link17Case cases[] = {
      {{{.what = "a participle with a pending word and a two-letter source word",
         .source = {"talo", "uu", "pois"},
         .target = {"house", "paint"},
         .codes = "01",
         .at = 3,
         .previous_pending = "in",
         .cls = 3,
         .codes_out = "0103",
         .flag_out = 1},
        {.pending = "has", .verb_form = 2}},
       110},
      {{{.what = "'kohti' as the first word of a sentence",
         .source = {"kohti"},
         .target = {"towards"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .codes_out = "09",
         .flag_out = 1}},
       823},
      {{{.what = "a genitive modifier after a genitive noun on the second word",
         .source = {"talon", "uuden"},
         .target = {"house", "new"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .genitives = {1, 3},
         .codes_out = "8805",
         .flag_out = 1}},
       703},
  };
  for (const auto& c : cases) Run(c, nullptr);
}

// The "which has" clause and the possessive before a modifier finish the
// word; at the third word the mark window before the sentence is left alone.
TEST_F(Link17Test, WhichHasClauseAndPossessiveBeforeModifier) {
  testing::SentenceBuilder(s)
      .Source({"näen", "talon", "jolla", "puutarhan"})
      .Target({"see", "house", "to have roof", "garden"})
      .Codes("030101")
      .Genitive(7)
      .Class(1)
      .At(7);
  EXPECT_EQ(BuildWhichHasClause(s), Finish::kHandled);
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(s.CodeString, u"0388");
  EXPECT_TRUE(EndsWith(s.slotAt(3), u"garden which has roof house")) << ToUtf8(s.slotAt(3));

  testing::SentenceBuilder(s)
      .Source({"näen", "talon", "isosta"})
      .Target({"see", "house", "big"})
      .Codes("0101")
      .Genitive(3)
      .Class(5)
      .At(5);
  s.PendingWord = u"from";
  EXPECT_EQ(BuildWhichHasClause(s), Finish::kHandled);
  EXPECT_EQ(s.slotAt(3), u"from the house's big");
  EXPECT_EQ(s.CodeString, u"0101");
  EXPECT_EQ(GetMarkAt(s, 3), u"pr");
  EXPECT_EQ(s.genitiveAt(3), 0);
}

// Look-aheads that find a word of the wrong class leave no trace; those that
// find a modifier join it.
class Link17LookAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"iso", {{u"big", 5}});
    fx_.AddFinnish(u"isompi", {{u"bigger", 5}});
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    fx_.AddFinnish(u"kaunis", {{u"pretty", 5}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }

  // The modifier "pretty" as the first word, before "ja" and `second`.
  void PrettyAnd(std::string_view second) {
    testing::SentenceBuilder(s_)
        .Source({"kaunis", "ja", second, "on", "täällä"})
        .Target({"pretty"})
        .Codes("")
        .At(1);
    s_.CurrentClass = kClassModifier;
    s_.Headword = u"kaunis";
  }

  LexiconFixture fx_;
  State s_;
};

TEST_F(Link17LookAheadTest, ModifierPairJoinsOnlyAModifier) {
  PrettyAnd("iso");
  EXPECT_TRUE(fien::Link17PassiveAndParticipleRules(s_));
  EXPECT_EQ(s_.slotAt(1), u"pretty and big");
  EXPECT_EQ(s_.CodeString, u"05");
  EXPECT_EQ(s_.TargetIndex, 1);
  EXPECT_EQ(s_.SourceIndex, 5);

  PrettyAnd("talo");
  EXPECT_FALSE(fien::Link17PassiveAndParticipleRules(s_));
  EXPECT_EQ(s_.slotAt(1), u"pretty");
  EXPECT_EQ(s_.TargetIndex, 1);
  EXPECT_EQ(s_.SourceIndex, 1);
  EXPECT_EQ(s_.CurrentClass, kClassModifier);
  EXPECT_EQ(s_.Headword, u"kaunis");
  EXPECT_EQ(s_.FoundFlag, 0);
}

TEST_F(Link17LookAheadTest, MuchWithAComparativeTwoWordsAhead) {
  testing::SentenceBuilder(s_)
      .Source({"paljon", "kalliimpi", "isompi", "on"})
      .Target({"much"})
      .Codes("")
      .At(1);
  s_.CurrentClass = kClassModifier;
  fien::Link17ComparativeAndPossessionRules(s_);
  EXPECT_EQ(s_.slotAt(1), u"much bigger than");
  EXPECT_EQ(s_.TargetIndex, 1);
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(s_.tokenAt(5), u"kalliimpi");
}

}  // namespace
}  // namespace kelvor
