// The noun-case analysis on a small dictionary of base forms, so that every
// hit is the work of one of its rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

class NounCaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"hotelli", {{u"hotel", 1}});
    fx_.AddFinnish(u"kysymys", {{u"question", 1}});
    fx_.AddFinnish(u"nainen", {{u"woman", 1}});
    fx_.AddFinnish(u"iso", {{u"big", 5}});
    fx_.AddFinnish(u"isompi", {{u"bigger", 5}});
    fx_.AddFinnish(u"hullu", {{u"crazy", 5}});
    fx_.AddFinnish(u"tyhjä", {{u"empty", 5}});
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    fx_.AddFinnish(u"kangas", {{u"cloth", 1}});
    fx_.AddFinnish(u"kauppa", {{u"shop", 1}});
    fx_.AddFinnish(u"kilo", {{u"kilo", 1}});
    fx_.AddFinnish(u"metri", {{u"metre", 1}});
    fx_.AddFinnish(u"sormus", {{u"ring", 1}});
    fx_.AddFinnish(u"vastaus", {{u"answer", 1}});
    fx_.AddFinnish(u"tapaus", {{u"case", 1}});
    fx_.AddFinnish(u"kalle", {{u"Kalle", 2}});
    fx_.AddFinnish(u"pystyttää", {{u"erect", 3}});
    fx_.AddFinnish(u"sähköposti", {{u"email", 1}});
    fx_.AddFinnish(u"lähtö", {{u"departure", 1}});
    fx_.AddFinnish(u"lukea", {{u"read", 3}});
    fx_.AddFinnish(u"helsinki", {{u"Helsinki", 2}});
    fx_.AddFinnish(u"uusin", {{u"newest", 5}});
    // Back- and front-vowel twins for the endings that come in both spellings.
    fx_.AddFinnish(u"vapaus", {{u"freedom", 1}});
    fx_.AddFinnish(u"ystävyys", {{u"friendship", 1}});
    fx_.AddFinnish(u"lukeminen", {{u"reading", 1}});
    fx_.AddFinnish(u"näkeminen", {{u"seeing", 1}});
    fx_.AddFinnish(u"lahti", {{u"bay", 1}});
    fx_.AddFinnish(u"lehti", {{u"leaf", 1}});
    fx_.AddFinnish(u"ihminen", {{u"person", 1}});
    fx_.AddFinnish(u"kone", {{u"machine", 1}});
    fx_.AddFinnish(u"vene", {{u"boat", 1}});
    fx_.AddFinnish(u"soitin", {{u"player", 1}});
    fx_.AddFinnish(u"sytytin", {{u"lighter", 1}});
    fx_.AddFinnish(u"kova", {{u"hard", 5}});
    fx_.AddFinnish(u"hyvä", {{u"good", 5}});
    fx_.AddFinnish(u"apu", {{u"help", 1}});
    fx_.AddFinnish(u"käpy", {{u"cone", 1}});
    // A stem that is also a function word: the filter rows refuse it.
    fx_.AddFinnish(u"taloi", {{u"in them", 9}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }

  // The current word follows "he" (code "29") and is followed by the given
  // words; nothing of it is translated yet.
  void Word(std::string_view typed, std::initializer_list<std::string_view> after = {},
            std::string_view before = "Hän", std::string_view codes = "29") {
    std::vector<std::string_view> source = {before, typed};
    source.insert(source.end(), after.begin(), after.end());
    testing::SentenceBuilder builder(s_);
    builder.Target({"he"}).Codes(codes);
    for (size_t k = 0; k < source.size(); ++k) {
      builder.SourceAt(static_cast<int>(2 * k + 1), source[k]);
      if (k + 1 < source.size()) builder.SourceAt(static_cast<int>(2 * k + 2), " ");
    }
    s_.SourceTokenCount = static_cast<int>(2 * source.size() - 1);
    s_.SourceIndex = 3;
    s_.TargetIndex = 2;
    s_.TypedWord = U(typed);
    s_.LookupKey = Lower(U(typed));
    s_.FoundFlag = 0;
    s_.PendingWord.clear();
    s_.PluralFlag = 0;
    s_.VerbForm = 0;
    s_.CurrentClass = 0;
  }

  LexiconFixture fx_;
  State s_;
};

struct Case {
  const char* typed;
  std::initializer_list<std::string_view> after;  // the source words after it
  bool found;
  const char* slot;  // the new slot (slot 3)
  int word_class;
  const char* pending;
  int plural;
  int source_index;  // where SourceIndex stands afterwards
};

const Case kCases[] = {
    // The strip gives the preposition, the stem rules the plural.
    {"hotelleissa", {"on"}, true, "hotel", 1, "in", 1, 3},
    {"kysymyksiltä", {"on"}, true, "question", 1, "from", 0, 3},
    {"kankaissa", {"on"}, true, "cloth", 1, "in", 1, 3},
    // An adessive owner before "on" takes the verb with it.
    {"naisella", {"on", "koira"}, true, "woman has", 1, "", 0, 5},
    {"naisella", {"ei ole", "koiraa"}, true, "woman has not", 1, "", 0, 5},
    {"naisella", {"syö"}, true, "woman", 1, "with", 0, 3},
    // -hko adjectives, and -ish for an English adjective in -y.
    {"isohko", {"talo"}, true, "somewhat big", 5, "", 0, 3},
    {"tyhjähkö", {"talo"}, true, "emptish", 5, "", 0, 3},
    // A comparative found as such, and one found by its positive.
    {"isompana", {"talo"}, true, "bigger", 5, "", 0, 3},
    {"hullumpana", {"talo"}, true, "more crazy", 5, "", 0, 3},
    // A translative is kept only for an adjective; a noun goes on to the
    // strip, which reads -ksi as "for".
    {"isoksi", {"talo"}, true, "big", 5, "to be", 0, 3},
    {"taloksi", {"on"}, true, "house", 1, "for", 0, 3},
    // -ksella: "with" a ring, "by" anything else, when no "on" follows.
    {"sormuksella", {"ovat"}, true, "ring", 1, "with", 0, 3},
    {"vastauksella", {"ovat"}, true, "answer", 1, "by", 0, 3},
    // Consonant gradation anywhere in the stem: its first "d" read as "t".
    {"lähdössä", {"on"}, true, "departure", 1, "in", 0, 3},
    // A verbal noun in -minen becomes an English -ing noun.
    {"lukemisesta", {"on"}, true, "reading", 1, "from", 0, 3},
    // Inhabitants: the place name and " resident".
    {"helsinkiläisissä", {"on"}, true, "Helsinki resident", 1, "in", 1, 3},
    // Superlatives.
    {"uusimmasta", {"on"}, true, "newest", 5, "from", 0, 3},
    // Some irregular plural stems are plural even when their base form is
    // missing.
    {"hampaissa", {"on"}, false, "", 0, "in", 1, 3},
    // A stem found as a function word is refused, and the plural rule finds
    // the noun behind it.
    {"taloissa", {"on"}, true, "house", 1, "in", 1, 3},
    // "by the metre".
    {"metrillä", {"myydään"}, true, "metre", 1, "by", 0, 3},
    // -kohtainen: the part before it "-orientated".
    {"tapauskohtaisessa", {"on"}, true, "case-orientated", 1, "in", 0, 3},
    // A plural adessive before "on ollut".
    {"hotelleilla", {"on ollut", "hyvä"}, true, "hotel", 1, "on", 1, 3},
    // A passive participle in the elative plural becomes an English past
    // participle.
    {"pystytetyistä", {"taloista"}, true, "erected", 5, "from", 0, 3},
    // Street names.
    {"Mannerheimintiellä", {"on"}, true, "mannerheimin road", 2, "on", 0, 3},
    // Fixed word forms.
    {"neulalla", {"on"}, true, "needle", 1, "with", 0, 3},
    {"olleissa", {"on"}, true, "be", 3, "", 0, 3},
    // Nothing found: the case ending's preposition still waits.
    {"zyxwissä", {"on"}, false, "", 0, "in", 0, 3},
    // Adjectival -tavissa forms are left alone at once.
    {"saatavissa", {"on"}, false, "", 0, "", 0, 3},
};

TEST_F(NounCaseTest, EndingsFindTheBaseFormAndRecordWhatTheCaseMeans) {
  for (const Case& c : kCases) {
    Word(c.typed, c.after);
    AnalyseNounCase(s_);
    SCOPED_TRACE(c.typed);
    if (!c.found) {
      EXPECT_EQ(s_.FoundFlag, 0);
      EXPECT_EQ(s_.TargetIndex, 2);
    } else {
      ASSERT_GT(s_.FoundFlag, 0);
      EXPECT_EQ(s_.TargetIndex, 3);
      EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
      EXPECT_EQ(s_.CurrentClass, c.word_class);
    }
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.PluralFlag, c.plural);
    EXPECT_EQ(s_.SourceIndex, c.source_index);
  }
}

// Every ending list that comes in a back-vowel and a front-vowel spelling,
// with one word of each: the rule named fires on both, and both reach the
// base form with the same preposition and number.
struct TwinCase {
  const char* typed;
  std::initializer_list<std::string_view> after;
  int rule;
  const char* slot;
  const char* pending;
  int plural;
};

const TwinCase kTwinCases[] = {
    // -ksella/-ksellä (and the plural -ksilla/-ksillä) before no verb of being: "with".
    {"vastauksella", {"syö"}, 203, "answer", "with", 0},
    {"kysymyksellä", {"syö"}, 203, "question", "with", 0},
    {"vastauksilla", {"syö"}, 203, "answer", "with", 1},
    {"kysymyksillä", {"syö"}, 203, "question", "with", 1},
    // -vuista/-vyistä: plural elatives of -pu/-py nouns.
    {"avuista", {"on"}, 205, "help", "from", 1},
    {"kävyistä", {"on"}, 205, "cone", "from", 1},
    // -uksille/-yksille: "to", plural.
    {"vastauksille", {"on"}, 206, "answer", "to", 1},
    {"kysymyksille", {"on"}, 206, "question", "to", 1},
    // -ksissa/-ksissä: "in", plural.
    {"vastauksissa", {"on"}, 209, "answer", "in", 1},
    {"kysymyksissä", {"on"}, 209, "question", "in", 1},
    // -dessa/-dessä of -us/-ys nouns: "in".
    {"vapaudessa", {"on"}, 210, "freedom", "in", 0},
    {"ystävyydessä", {"on"}, 210, "friendship", "in", 0},
    // -misista/-misistä of -minen nouns: "from", plural.
    {"lukemisista", {"on"}, 212, "reading", "from", 1},
    {"näkemisistä", {"on"}, 212, "seeing", "from", 1},
    // -dilla/-dillä of -ti nouns: "with", plural.
    {"lahdilla", {"syö"}, 301, "bay", "with", 1},
    {"lehdillä", {"syö"}, 301, "leaf", "with", 1},
    // -silla/-sillä of -nen nouns: "with", plural.
    {"naisilla", {"syö"}, 304, "woman", "with", 1},
    {"ihmisillä", {"syö"}, 304, "person", "with", 1},
    // -neissa/-neissä of -ne nouns: "in", plural.
    {"koneissa", {"on"}, 306, "machine", "in", 1},
    {"veneissä", {"on"}, 306, "boat", "in", 1},
    // -ttimella/-ttimellä of -tin nouns: "with".
    {"soittimella", {"on"}, 307, "player", "with", 0},
    {"sytyttimellä", {"on"}, 307, "lighter", "with", 0},
    // The essive -na/-nä: two letters off, then the base form.
    {"talona", {"on"}, 310, "house", "", 0},
    {"tyhjänä", {"on"}, 310, "empty", "", 0},
    // -vista/-vistä of -va/-vä words: "from", plural.
    {"kovista", {"on"}, 324, "hard", "from", 1},
    {"hyvistä", {"on"}, 324, "good", "from", 1},
};

TEST_F(NounCaseTest, BothVowelHarmonySpellingsOfAnEndingFireTheSameRule) {
  for (const TwinCase& c : kTwinCases) {
    Word(c.typed, c.after);
    std::vector<int> fired;
    s_.RuleTrace = [&](const RuleFiring& f) {
      if (std::string_view(f.procedure) == "AnalyseNounCase") fired.push_back(f.rule);
    };
    AnalyseNounCase(s_);
    s_.RuleTrace = nullptr;
    SCOPED_TRACE(c.typed);
    EXPECT_NE(std::find(fired.begin(), fired.end(), c.rule), fired.end()) << "rule " << c.rule;
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.PluralFlag, c.plural);
  }
}

// "onko talolla": the question word becomes "does the" and the owner "have".
TEST_F(NounCaseTest, AdessiveAfterOnkoAsksAboutPossession) {
  Word("talolla", {"autoa"}, "Onko", "87");
  s_.setSlotAt(1, u"is");
  AnalyseNounCase(s_);
  EXPECT_EQ(s_.slotAt(1), u"does the");
  EXPECT_EQ(s_.slotAt(3), u"house have");
  EXPECT_EQ(s_.CurrentClass, kClassPhrase);
}

// Before a single blank and another elative, after a word that left a
// preposition, the participle stays a passive verb; a genitive agent before
// it takes the "from" away.
TEST_F(NounCaseTest, ElativeParticipleAgreesWithTheNextElative) {
  Word("pystytetyistä", {"taloista"}, "poliisin", "01");
  s_.PreviousPendingWord = u"by";
  AnalyseNounCase(s_);
  EXPECT_EQ(s_.slotAt(3), u"erect");
  EXPECT_EQ(s_.VerbForm, 3);
  EXPECT_EQ(s_.PendingWord, u"");

  Word("pystytetyistä", {"taloista"}, "niistä", "01");
  s_.PreviousPendingWord = u"from";
  AnalyseNounCase(s_);
  EXPECT_EQ(s_.slotAt(3), u"erect");
  EXPECT_EQ(s_.PendingWord, u"from");
}

// A hyphenated word found without its hyphens needs no case analysis.
TEST_F(NounCaseTest, HyphenatedWordIsLookedUpWithoutItsHyphens) {
  Word("sähkö-posti", {"tuli"});
  AnalyseNounCase(s_);
  EXPECT_EQ(s_.slotAt(3), u"email");
  EXPECT_EQ(s_.LookupKey, u"sähköposti");
}

// "talolla itsellään": the reflexive is dropped and the adessive moves into
// its place.
TEST_F(NounCaseTest, ReflexiveAfterAnAdessiveIsDropped) {
  Word("talolla", {"itsellään", "on"});
  AnalyseNounCase(s_);
  EXPECT_EQ(s_.SourceIndex, 5);
  EXPECT_EQ(s_.tokenAt(5), u"talolla");
  EXPECT_EQ(s_.slotAt(3), u"house");
  EXPECT_EQ(s_.PendingWord, u"on");

  // A word not found gives the reflexive back.
  Word("zyxwlla", {"itsellään", "on"});
  AnalyseNounCase(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(s_.tokenAt(5), u"itsellään");
}

// An empty key takes the source word.
TEST_F(NounCaseTest, EmptyKeyTakesTheSourceWord) {
  Word("hotelleissa", {"on"});
  s_.LookupKey.clear();
  AnalyseNounCase(s_);
  EXPECT_EQ(s_.slotAt(3), u"hotel");
  EXPECT_EQ(s_.PluralFlag, 1);
}

// The strip and the stem rules end with the adessive step: an adessive owner
// before a negated "olla" gets the English "have" phrase.
TEST_F(NounCaseTest, StemHitsEndWithTheAdessiveStep) {
  Word("talolla", {"ei ole", "ikkunaa"});
  AnalyseNounCase(s_);
  EXPECT_EQ(s_.slotAt(3), u"house hasn't");
  EXPECT_EQ(s_.SourceIndex, 5);
  EXPECT_EQ(s_.CurrentClass, kClassPhrase);

  // A word found by a rule that returns does not reach it.
  Word("naisella", {"ei", "syö"});
  AnalyseNounCase(s_);
  EXPECT_EQ(s_.slotAt(3), u"woman");
  EXPECT_EQ(s_.PendingWord, u"with");
  EXPECT_EQ(s_.SourceIndex, 3);
}

struct Shipped {
  const char* typed;
  const char* next;
  const char* slot;
  const char* pending;
  int plural;
  int source_index;
};

// Real words on the shipped dictionary and tables, each after "Hän" and
// before the given word and one more.
const Shipped kShipped[] = {
    {"hotelleissa", "on", "hotel", "in", 1, 3}, {"kysymyksiltä", "on", "question", "from", 0, 3},
    {"naisella", "on", "woman has", "", 0, 5},  {"pojilla", "ei ole", "boys haven't", "", 0, 5},
    {"autolla", "kotiin", "car", "by", 0, 3},   {"järvellä", "on", "lake", "in", 0, 3},
    {"pöydällä", "on", "table", "on", 0, 3},    {"metreillä", "myydään", "metre", "by", 1, 3},
};

TEST(NounCaseOnShippedData, CommonCaseFormsReachTheirEnglish) {
  State s;
  SetDataFolders(s, KELVOR_PROGRAM_DIR, "");
  ASSERT_TRUE(LoadDictionaries(s).ok());
  s.DirectionCode = u"KELVOR_SE";
  InitWordLists(s);
  ASSERT_TRUE(OpenWordFile(s));
  for (const Shipped& c : kShipped) {
    testing::SentenceBuilder(s)
        .Source({"Hän", c.typed, c.next, "rahaa"})
        .Target({"he"})
        .Codes("29");
    s.SourceIndex = 3;
    s.TargetIndex = 2;
    s.SlotBeforeLookup = 2;
    s.TypedWord = U(c.typed);
    s.LookupKey = U(c.typed);
    s.FoundFlag = 0;
    s.PendingWord.clear();
    s.PluralFlag = 0;
    AnalyseNounCase(s);
    SCOPED_TRACE(c.typed);
    ASSERT_GT(s.FoundFlag, 0);
    EXPECT_EQ(ToUtf8(s.slotAt(3)), c.slot);
    EXPECT_EQ(ToUtf8(s.PendingWord), c.pending);
    EXPECT_EQ(s.PluralFlag, c.plural);
    EXPECT_EQ(s.SourceIndex, c.source_index);
  }
}

}  // namespace
}  // namespace kelvor
