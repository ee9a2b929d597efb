// The case ending of an English preposition put on the Finnish noun after
// it. No paradigm data is loaded here, so a noun takes no stem ending: the
// cases look at the chosen ending, its vowel harmony and the codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/codes.h"
#include "tests/support/finish_check.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;

void EnglishCaseTable(State& s) {
  s.DirectionCode = u"Kelvor_ES";
  s.CaseEndings =
      u" ssa ss\u00e4 na sta  st\u00e4  lla ll\u00e4 lle ksi lta  lt\u00e4  hin h\u00f6n hun lla  "
      u"lle  lla "
      u"lla  lta lla  lla ";
  s.CasePrepositions =
      u" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by "
      u" ";
}

// The case ending FindCaseForPreposition chooses for the noun after the
// preposition (the preposition in slot 1, the noun in slot 3).
std::string CaseEnding(const char16_t* preposition, const char16_t* noun) {
  State s;
  EnglishCaseTable(s);
  SentenceBuilder(s).Source({"x", "y"}).Codes("90").At(3);
  s.setSlotAt(1, preposition);
  s.setSlotAt(3, noun);
  std::u16string word = noun;
  std::u16string ending;
  std::u16string result;
  int slot = 1;
  FindCaseForPreposition(s, word, ending, slot, result);
  return ToUtf8(ending);
}

// The column of each preposition; a word not in the table, and the empty
// word, take the first column.
TEST(FindCaseForPreposition, ColumnOfThePreposition) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"in", u"ssa"},   {u"as", u"na"},    {u"from", u"sta"},  {u"on", u"lla"}, {u"to", u"lle"},
      {u"for", u"ksi"},  {u"upon", u"lla"}, {u"into", u"lle"},  {u"at", u"lla"}, {u"of", u"lta"},
      {u"with", u"lla"}, {u"by", u"lla"},   {u"about", u"ssa"}, {u"", u"ssa"},   {u"In", u"ssa"},
  };
  for (const auto& [preposition, expected] : cases)
    EXPECT_EQ(CaseEnding(preposition, u"talo"), ToUtf8(expected)) << ToUtf8(preposition);
}

// The ablative of "tie" and of words in -ko follows the word's harmony. A
// fixed front "ltä" after every such word would give "kirkkoltä", plainly
// wrong Finnish: an obvious fault, mended here.
TEST(FindCaseForPreposition, AblativeOfTieAndKoWordsTakesTheWordsHarmonyNotAFixedLta) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"tie", u"lt\u00e4"}, {u"kirkko", u"lta"}, {u"talo", u"sta"}};
  for (const auto& [noun, expected] : cases)
    EXPECT_EQ(CaseEnding(u"from", noun), ToUtf8(expected)) << ToUtf8(noun);
}

// The last of a, o, u, ä, ö and y in the word decides; a word with none of
// them takes "ä". Taking "ä" for any front vowel anywhere in the word would
// give "kesälomassä", and "a" for a word of "e" and "i" alone "kivilla":
// both plainly wrong Finnish, an obvious fault mended here.
TEST(VowelHarmonyOfCaseEndings, LastHarmonyVowelDecidesSinceAUnlessAFrontVowelOccursGivesKivillaAndKesalomassa) {
  struct Case {
    const char* preposition;
    const char16_t* noun;
    const char16_t* inflected;
    const char16_t* vowel;
  };
  const Case cases[] = {
      {"in", u"talo", u"talossa", u"a"},
      {"on", u"j\u00e4rvi", u"j\u00e4rvill\u00e4", u"\u00e4"},
      {"on", u"kivi", u"kivill\u00e4", u"\u00e4"},
      {"in", u"kes\u00e4loma", u"kes\u00e4lomassa", u"a"},
      {"in", u"ty\u00f6", u"ty\u00f6ss\u00e4", u"\u00e4"},
      {"from", u"tekeminen", u"tekemisest\u00e4", u"\u00e4"},
      {"from", u"sy\u00f6minen", u"sy\u00f6misest\u00e4", u"\u00e4"},
      {"from", u"laulaminen", u"laulamisesta", u"a"},
  };
  for (const Case& c : cases) {
    State s;
    EnglishCaseTable(s);
    SentenceBuilder(s)
        .Source({c.preposition, "x"})
        .Target({c.preposition})
        .Codes("90")
        .At(3)
        .Class(kClassNoun);
    s.setSlotAt(3, c.noun);
    std::u16string vowel;
    ChooseHarmonyVowel(s, vowel);
    EXPECT_EQ(ToUtf8(vowel), ToUtf8(c.vowel)) << ToUtf8(c.noun);
    InflectPrepositionalPhrase(s);
    EXPECT_EQ(ToUtf8(s.slot(0)), ToUtf8(c.inflected)) << ToUtf8(c.noun);
  }
}

// After an auxiliary, a preposition that becomes a postposition leaves its
// noun in the genitive ("is behind the house": "on talon takana"); a case
// preposition gives the noun its case ("is in the kitchen": "on
// keittiössä").
TEST(InflectPrepositionalPhrase, NounAfterAnAuxiliaryAndAPreposition) {
  struct Case {
    const char* preposition;
    const char16_t* noun;
    const char16_t* inflected;
    bool genitive;
  } cases[] = {
      {"behind", u"talo", u"talon", true},
      {"in", u"keittiö", u"keittiössä", false},
      {"at", u"asema", u"asemalla", false},
  };
  for (const Case& c : cases) {
    State s;
    EnglishCaseTable(s);
    SentenceBuilder(s)
        .Source({"is", c.preposition, "x"})
        .Target({"on", c.preposition})
        .Codes("9590")
        .At(5)
        .Class(kClassNoun);
    s.setSlotAt(5, c.noun);
    InflectPrepositionalPhrase(s);
    EXPECT_EQ(ToUtf8(s.slot(0)), ToUtf8(c.inflected)) << c.preposition;
    EXPECT_EQ(s.mark(0) == kMarkGenitive, c.genitive) << c.preposition;
  }
}

// "to" and a capitalised word in -i at the end of the sentence: the
// illative by doubling, and no further "i" for a consonant-final name; the
// preposition goes.
TEST(InflectPrepositionalPhrase, IllativeOfAPlaceName) {
  State s;
  EnglishCaseTable(s);
  SentenceBuilder(s)
      .Source({"to", "Helsinki"})
      .SourceAt(4, ".")
      .Target({"to", "Helsinki"})
      .Codes("90")
      .At(3)
      .Class(kClassName)
      .Typed("Helsinki");
  EXPECT_EQ(InflectPrepositionalPhrase(s), Finish::kLeave);
  EXPECT_EQ(s.slot(0), u"Helsinkiin");
  EXPECT_EQ(ToUtf8(s.CodeString), "8888");
  EXPECT_EQ(s.slotAt(1), u"");
}

// A foreign name ending in a consonant closing the sentence: the
// preposition goes, the name takes "i" before the ending.
TEST(InflectPrepositionalPhrase, ConsonantFinalName) {
  State s;
  EnglishCaseTable(s);
  SentenceBuilder(s)
      .Source({"in", "Boston"})
      .Target({"in", "Boston"})
      .Codes("90")
      .At(3)
      .Class(kClassName)
      .Typed("Boston");
  EXPECT_EQ(InflectPrepositionalPhrase(s), Finish::kHandled);
  EXPECT_EQ(s.slot(0), u"Bostonissa");
  EXPECT_EQ(s.slotAt(1), u"");
  EXPECT_EQ(ToUtf8(s.CodeString), "9001");
}

// The preposition is looked for at code boundaries only: "0901" holds no
// preposition, so no slot before the noun is taken for one.
TEST(InflectPrepositionalPhrase, PrepositionCodeNeverStraddlesTwoCodes) {
  State s;
  EnglishCaseTable(s);
  SentenceBuilder(s)
      .Source({"it", "house", "door"})
      .Target({"se", "talosta", "ovi"})
      .Codes("0901")
      .At(5)
      .Class(kClassNoun);
  s.setSlotAt(2, u"");
  InflectPrepositionalPhrase(s);
  EXPECT_EQ(s.slotAt(1), u"se");
  EXPECT_EQ(s.slotAt(2), u"");
  EXPECT_EQ(s.slotAt(3), u"talosta");
}

// A -minen noun takes the preposition's slot and code "61".
TEST(InflectPrepositionalPhrase, MinenNounAfterAPreposition) {
  State s;
  EnglishCaseTable(s);
  SentenceBuilder(s).Source({"with", "x"}).Target({"with", "tekeminen"}).Codes("90").At(3);
  EXPECT_EQ(InflectPrepositionalPhrase(s), Finish::kHandled);
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.slot(0), u"tekeminen");
  EXPECT_EQ(ToUtf8(s.CodeString), "61");
}

// An adjective in -inen takes the genitive stem and the modifier code; one
// of another shape goes on to the case ending.
TEST(InflectPrepositionalPhrase, ModifierAfterAPreposition) {
  const std::pair<const char16_t*, const char*> cases[] = {{u"suomalainen", "9005"},
                                                           {u"nopea", "9001"}};
  for (const auto& [modifier, codes] : cases) {
    State s;
    EnglishCaseTable(s);
    SentenceBuilder(s)
        .Source({"in", "x", "y"})
        .Target({"in"})
        .Codes("90")
        .At(3)
        .Class(kClassModifier);
    s.setSlotAt(3, modifier);
    InflectPrepositionalPhrase(s);
    EXPECT_EQ(ToUtf8(s.CodeString), codes) << ToUtf8(modifier);
  }
}

// Whether the -inen rule ends the phrase is told by that call's own change
// alone: after a call that ended the phrase at "suomalainen", a modifier of
// another shape in the next phrase of the same sentence still goes on to the
// case ending, coded as the noun of the phrase. The answer of one call is
// never kept for the next, so no result raised before the call ends it.
TEST(InflectPrepositionalPhrase, AnEarlierEndedPhraseDoesNotEndTheNextModifier) {
  State s;
  EnglishCaseTable(s);
  SentenceBuilder sentence(s);
  sentence.Source({"in", "x", "in", "y", "z"}).Target({"in"}).Codes("90").At(3).Class(kClassModifier);
  s.setSlotAt(3, u"suomalainen");
  EXPECT_NE(InflectPrepositionalPhrase(s), Finish::kGoOn);
  EXPECT_EQ(ToUtf8(s.CodeString), "9005");
  sentence.TargetAt(4, " ").TargetAt(5, "in").TargetAt(6, " ").Codes("900590").At(7).Class(kClassModifier);
  s.setSlotAt(7, u"nopea");
  InflectPrepositionalPhrase(s);
  EXPECT_EQ(ToUtf8(s.CodeString), "90059001");
}

// The entry rules of the prepositional phrase: -minen nouns, names of
// several words, "ihmisiä", quantity words and adverbs, a modifier after a
// modifier, a slot already seen and superlatives. Each case names the rule
// that must fire and looks at the word, the codes and the answer.
TEST(InflectPrepositionalPhrase, EntryRules) {
  struct Case {
    const char* name;
    std::initializer_list<std::string_view> source;
    std::initializer_list<std::string_view> target;  // the current word last
    const char* codes;
    int word_class;
    void (*setup)(State&);
    int rule;  // must fire; a negative number: must not fire
    int target_index;
    const char* word;  // slot TargetIndex afterwards
    const char* codes_after;
    int flag;  // the answer: 0 go on, 1 handled, 2 leave
    int plural;
  };
  const auto comma_after_3 = [](State& s) { s.setTokenAt(4, u", "); };
  const Case cases[] = {
      {"-minen after \"in\" takes the inessive and the preposition's slot",
       {"in", "x"},
       {"in", "laulaminen"},
       "90",
       kClassNoun,
       nullptr,
       101,
       1,
       "laulamisessa",
       "61",
       1,
       0},
      {"-minen after \"to\" takes the illative",
       {"to", "x"},
       {"to", "tekeminen"},
       "90",
       kClassNoun,
       nullptr,
       101,
       1,
       "tekemiseen",
       "61",
       1,
       0},
      {"inside a name of several words the word joins the previous one",
       {"in", "New", "York", "City"},
       {"in", "New", "york"},
       "9001",
       kClassName,
       nullptr,
       102,
       3,
       "New York",
       "9001",
       2,
       0},
      {"a name's last word after a lower-case word is inflected instead",
       {"in", "New", "York", "city"},
       {"in", "New", "york"},
       "9001",
       kClassName,
       nullptr,
       -102,
       5,
       nullptr,
       nullptr,
       0,
       0},
      {"the first word of a name after a preposition is coded as a noun",
       {"in", "New", "York"},
       {"in", "new"},
       "90",
       kClassName,
       nullptr,
       103,
       3,
       "New",
       "9001",
       2,
       0},
      {"a comma after a capitalised word ends the name",
       {"in", "Paris", "London"},
       {"in", "Paris"},
       "90",
       kClassName,
       comma_after_3,
       -103,
       3,
       nullptr,
       nullptr,
       0,
       0},
      {"\"ihmisiä\" is the plural of \"ihminen\"",
       {"with", "people"},
       {"with", "ihmisiä"},
       "90",
       kClassNoun,
       nullptr,
       104,
       3,
       nullptr,
       nullptr,
       0,
       1},
      {"\"ihmisiä\" as the last word of a slot",
       {"with", "young", "people"},
       {"with", "nuoria ihmisiä"},
       "90",
       kClassNoun,
       nullptr,
       105,
       3,
       nullptr,
       nullptr,
       0,
       1},
      {"\"ihmistä\" as the last word of a slot",
       {"with", "many", "people"},
       {"with", "monta ihmistä"},
       "90",
       kClassNoun,
       nullptr,
       106,
       3,
       nullptr,
       nullptr,
       0,
       1},
      {"\"for\" hundreds is \"satoihin\"",
       {"for", "hundreds"},
       {"for", "sadat"},
       "90",
       kClassNoun,
       nullptr,
       107,
       3,
       "satoihin",
       "9001",
       1,
       0},
      {"an adverb after a preposition takes no case",
       {"in", "always"},
       {"in", "aina"},
       "90",
       kClassOther,
       nullptr,
       108,
       3,
       "aina",
       "9005",
       1,
       0},
      {"a modifier after a modifier is the noun: the first is recoded and the phrase joined",
       {"in", "big", "old"},
       {"in", "iso", "vanha"},
       "9005",
       kClassModifier,
       nullptr,
       109,
       3,
       nullptr,
       "9001",
       0,
       0},
      {"a slot an earlier call has seen is left alone",
       {"in", "big", "house"},
       {"in", "iso", "talossa"},
       "9005",
       kClassNoun,
       [](State& s) { s.EntryHead = u"talossa"; },
       110,
       5,
       "talossa",
       "9005",
       0,
       0},
      {"a superlative is left alone",
       {"in", "house", "biggest"},
       {"in", "talo", "suurin"},
       "9001",
       kClassModifier,
       nullptr,
       111,
       5,
       "suurin",
       "9001",
       0,
       0},
  };
  for (const Case& c : cases) {
    State s;
    EnglishCaseTable(s);
    SentenceBuilder builder(s);
    builder.Source(c.source).Target(c.target).Codes(c.codes);
    builder.At(static_cast<int>(c.target.size()) * 2 - 1).Class(c.word_class);
    if (c.setup) c.setup(s);
    std::vector<int> fired;
    s.RuleTrace = [&](const RuleFiring& f) {
      if (std::string_view(f.procedure) == "InflectPrepositionalPhrase") fired.push_back(f.rule);
    };
    const Finish said = InflectPrepositionalPhrase(s);
    s.RuleTrace = nullptr;
    const int rule = c.rule > 0 ? c.rule : -c.rule;
    EXPECT_EQ(std::find(fired.begin(), fired.end(), rule) != fired.end(), c.rule > 0) << c.name;
    if (c.rule < 0) continue;
    EXPECT_EQ(s.TargetIndex, c.target_index) << c.name;
    if (c.word) EXPECT_EQ(ToUtf8(s.slot(0)), c.word) << c.name;
    if (c.codes_after) EXPECT_EQ(ToUtf8(s.CodeString), c.codes_after) << c.name;
    if (c.word) EXPECT_EQ(testing::AnswerNumber(said), c.flag) << c.name;
    EXPECT_EQ(s.PluralFlag, c.plural) << c.name;
  }
}

// A number after "at" is written as a time of the clock ("kello 10.59")
// only within the clock's bounds: minutes to :59, an hour to 24 with
// minutes or before "o'clock", an hour of the twelve alone.
TEST(InflectPrepositionalPhrase, ClockTimeBoundsAfterAt) {
  struct Case {
    std::initializer_list<std::string_view> source;  // "at", the number, what follows it
    bool time;
  };
  const Case cases[] = {
      {{"at", "10:59"}, true},          {{"at", "10:60"}, false},
      {{"at", "10.50"}, true},          {{"at", "24:00"}, true},
      {{"at", "25:00"}, false},         {{"at", "12"}, true},
      {{"at", "13"}, false},            {{"at", "15", "o'clock"}, true},
      {{"at", "24", "o'clock"}, true},  {{"at", "25", "o'clock"}, false},
      {{"at", "0", "o'clock"}, false},  {{"at", "15", "pm"}, false},
  };
  for (const Case& c : cases) {
    State s;
    EnglishCaseTable(s);
    const std::string number(*(c.source.begin() + 1));
    SentenceBuilder(s).Source(c.source).Target({"at", number}).Codes("90").At(3).Class(kClassNoun);
    bool fired = false;
    s.RuleTrace = [&](const RuleFiring& f) {
      fired = fired || (std::string_view(f.procedure) == "InflectPrepositionalPhrase" && f.rule == 90014);
    };
    InflectPrepositionalPhrase(s);
    s.RuleTrace = nullptr;
    EXPECT_EQ(fired, c.time) << number << (c.source.size() > 2 ? " " + std::string(*(c.source.begin() + 2)) : "");
    if (c.time) EXPECT_EQ(ToUtf8(s.slot(0)).rfind("kello ", 0), 0u) << number;
  }
}

}  // namespace
}  // namespace kelvor
