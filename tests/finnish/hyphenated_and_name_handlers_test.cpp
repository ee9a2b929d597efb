// The hyphenated-word handler and the two name handlers, called directly on
// a small dictionary: what each leaves in the slot, the class, the pending
// preposition and the flags, and that a refusal leaves no trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "finnish/word_handlers/hyphenated_word_steps.h"
#include "finnish/word_handlers/word_handlers.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/recording_host.h"
#include "tests/support/sentence_tokens.h"

namespace kelvor::testing {
namespace {

// Splits "a| |b|. " at the bars into source tokens.
std::vector<std::u16string> Tokens(const std::string& text) {
  std::vector<std::u16string> parts;
  size_t start = 0;
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
    parts.push_back(U(text.substr(start, bar - start)));
    start = bar + 1;
  }
  parts.push_back(U(text.substr(start)));
  return parts;
}

class WordHandlerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lexicon_ = new LexiconFixture;
    LexiconFixture& fx = *lexicon_;
    fx.AddFinnish(u"talo", {{u"house", 1}});
    fx.AddFinnish(u"kala", {{u"fish", 1}});
    fx.AddFinnish(u"alus", {{u"ship", 1}});
    fx.AddFinnish(u"maa", {{u"country", 1}});
    fx.AddFinnish(u"maat", {{u"countries", 1}});
    fx.AddFinnish(u"kisat", {{u"games", 1}});
    fx.AddFinnish(u"alusta", {{u"from the beginning", 9}});
    fx.AddFinnish(u"suomalainen", {{u"Finnish", 5}});
    fx.AddFinnish(u"ugrilainen", {{u"Ugric", 5}});
    fx.AddFinnish(u"luokka", {{u"class", 1}});
    fx.AddFinnish(u"kertainen", {{u"fold", 5}});
    fx.AddFinnish(u"matti", {{u"checkmate", 1}});
    fx.AddFinnish(u"isompi", {{u"bigger", 5}});
    fx.AddFinnish(u"kela", {{u"coil", 1}});
    fx.AddFinnish(u"hoitaa", {{u"take care of", 3}});
    fx.Write();
  }
  static void TearDownTestSuite() {
    delete lexicon_;
    lexicon_ = nullptr;
  }

  // The sentence "talo <word> <next>" with the word at source position 3 and
  // "house" and its separator written so far, or "<word> <next>" (index 1)
  // with nothing written.
  void Place(const char* word, const char* next = "talo", int index = 3) {
    s_.host = &host_;
    s_.DirectionCode = u"KELVOR_SE";
    lexicon_->Load(s_);
    lexicon_->StartRun(s_);
    s_.ResetSentenceHead();
    const std::string start = index == 1 ? "" : "talo| |";
    SetSourceTokens(s_, Tokens(start + word + "| |" + next + "|. "));
    s_.setSlotAt(1, u"house");
    s_.setSlotAt(2, u" ");
    s_.TargetIndex = index == 1 ? 0 : 2;
    s_.CodeString = index == 1 ? u"" : u"01";
    before_ = s_.TargetIndex;
    s_.SourceIndex = index;
    s_.ResetWordStart();
    s_.TypedWord = s_.tokenAt(index);
    s_.LookupKey = Lower(s_.TypedWord);
    s_.FoundFlag = 0;
  }

  // One new slot as the case says, and SourceIndex where the case says.
  template <typename Case>
  void ExpectAnswer(const Case& c) {
    ASSERT_EQ(s_.FoundFlag > 0, true) << c.word;
    EXPECT_EQ(s_.TargetIndex, before_ + 1) << c.word;
    EXPECT_EQ(ToUtf8(s_.slot(0)), ToUtf8(c.slot)) << c.word;
    EXPECT_EQ(s_.CurrentClass, c.word_class) << c.word;
    EXPECT_EQ(ToUtf8(s_.PendingWord), ToUtf8(c.pending)) << c.word;
    EXPECT_EQ(s_.genitive(0), c.genitive) << c.word;
    EXPECT_EQ(s_.SourceIndex, c.source_index) << c.word;
  }

  static LexiconFixture* lexicon_;
  RecordingHost host_;
  State s_;
  int before_ = 0;
};

LexiconFixture* WordHandlerTest::lexicon_ = nullptr;

struct Expect {
  const char* word;
  const char* next;
  const char16_t* slot;  // nullptr: no slot
  int word_class;
  const char16_t* pending;
  int genitive;
  int source_index;  // where the handler leaves SourceIndex
};

TEST_F(WordHandlerTest, HyphenatedWords) {
  const Expect cases[] = {
      {"18-vuotias", "talo", u"18-year-old", 2, u"", 0, 3},
      {"18-vuotiaana", "talo", u"18-year-old", 2, u"as", 0, 3},
      {"18-vuotiaalle", "talo", u"18-year-old", 2, u"to", 0, 3},
      {"18-vuotiaan", "talo", u"18-year-old", 5, u"", 1, 3},
      {"10-12-vuotiaat", "talo", u"10-12-year-olds", 2, u"", 0, 3},
      {"1990-luvulla", "talo", u"1990s", 2, u"in", 0, 3},
      {"1990-luvun", "alusta", u"from the beginning of the 1990s", 8, u"", 0, 5},
      {"1990-luvulta", "lähtien", u"since the 1990s", 1, u"", 0, 5},
      {"1990-luvulta", "asti", u"since the 1990s", 8, u"", 0, 5},
      {"4-tien", "talo", u"highway 4", 4, u"", 0, 3},
      {"200-sivuinen", "talo", u"200 page", 5, u"", 0, 3},
      {"f-16", "talo", u"f-16", 1, u"", 0, 3},
      {"3-kertaiseksi", "talo", u"to be 3-fold", 9, u"", 0, 3},
      {"EU-myönteinen", "talo", u"pro-EU", 2, u"", 0, 3},
      {"eu-myönteiselle", "talo", u"pro-eu", 2, u"to", 0, 3},
      {"mm-kisat", "talo", u"world championship games", 1, u"", 0, 3},
      {"kala-alus", "talo", u"fish-ship", 1, u"", 0, 3},
      {"NATO-maat", "talo", u"NATO-countries", 1, u"", 0, 3},
      {"A-luokka", "talo", u"A-class", 1, u"", 0, 3},
      {"f-16-hävittäjien", "talo", u"F-16 fighter plane", 1, u"", 1, 3},
      {"tv-haastattelussa", "talo", u"tv interview", 1, u"in", 0, 3},
      // The last attempts: fixed second parts of the prefix table, ranges,
      // fixed compounds, and parts copied from a word typed with a capital.
      {"itä-suomen", "talo", u"east-Finland", 2, u"", 1, 3},
      {"etelä-korea", "talo", u"south-Korea", 2, u"", 0, 3},
      {"1990-2000", "talo", u"1990-2000", 1, u"", 0, 3},
      {"a-klinikkasäätiön", "talo", u"A-clinic foundation", 1, u"", 1, 3},
      {"E18-zyx", "talo", u"e18 zyx", 2, u"", 0, 3},
      // Part by part, joined with blanks, when no earlier rule takes the
      // word: the first part always gives a slot ("touko" is May, the coil
      // is the institution), the second part's case forms of "tapahtuma"
      // give the preposition, and a third part after a second hyphen.
      {"touko-tapahtumassa", "talo", u"May event", 1, u"in", 0, 3},
      {"kela-tapahtumassa", "talo", u"Kela event", 1, u"in", 0, 3},
      {"zyx-tapahtumaan", "talo", u"zyx event", 1, u"to", 0, 3},
      {"zyx-tapahtumaksi", "talo", u"zyx event", 1, u"for", 0, 3},
      {"zyx-talo-kala", "talo", u"zyx house fish", 1, u"", 0, 3},
  };
  for (const Expect& c : cases) {
    Place(c.word, c.next);
    TranslateHyphenatedFinnish(s_);
    ExpectAnswer(c);
  }
}

TEST_F(WordHandlerTest, HyphenatedWordsThatFailLeaveNoTrace) {
  // Unknown parts in a word typed in lower case: nothing can be copied.
  for (const char* word : {"zyx-wvu", "kala-zyx-wvu"}) {
    Place(word);
    TranslateHyphenatedFinnish(s_);
    EXPECT_EQ(s_.FoundFlag, 0) << word;
    EXPECT_EQ(s_.TargetIndex, before_) << word;
    EXPECT_EQ(s_.SourceIndex, 3) << word;
    EXPECT_EQ(ToUtf8(s_.LookupKey), ToUtf8(Lower(U(word)))) << word;
  }
}

TEST_F(WordHandlerTest, CompoundPrefixTableColumnsLineUp) {
  const std::pair<const char16_t*, const char16_t*> rows[] = {{u"pohjois", u"north"},
                                                              {u"etelä", u"south"},
                                                              {u"länsi", u"west"},
                                                              {u"itä", u"east"},
                                                              {u"tv", u"TV"},
                                                              {u"koe", u"test"},
                                                              {u"tammi", u"January"},
                                                              {u"helmi", u"February"},
                                                              {u"maalis", u"March"},
                                                              {u"huhti", u"April"},
                                                              {u"touko", u"May"},
                                                              {u"kesä", u"June"},
                                                              {u"heinä", u"July"},
                                                              {u"elo", u"August"},
                                                              {u"syys", u"September"},
                                                              {u"loka", u"October"},
                                                              {u"marras", u"November"},
                                                              {u"joulu", u"December"},
                                                              {u"ay", u"Trade Union"},
                                                              {u"sm", u"Finnish Championship"},
                                                              {u"mm", u"World Championship"},
                                                              {u"me", u"world record"},
                                                              {u"uv", u"uv"},
                                                              {u"ex", u"ex"}};
  for (const auto& [finnish, english] : rows) {
    EXPECT_EQ(ToUtf8(hyphenated::CompoundPrefixEnglish(finnish)), ToUtf8(english))
        << ToUtf8(finnish);
  }
  EXPECT_EQ(hyphenated::CompoundPrefixEnglish(u"hei"), u"");
}

TEST_F(WordHandlerTest, LeadingPrepositionOfASlot) {
  struct Case {
    const char16_t* slot;
    const char16_t* slot_after;
    const char16_t* pending;
    int word_class;
  };
  const Case cases[] = {
      {u"from the beginning", u"beginning", u"from", 1},
      {u"into a corner", u"corner", u"into", 1},
      {u"at once", u"once", u"at", 1},
      {u"very good", u"very good", u"", 9},
      {u"from", u"from", u"", 9},
      // A slot starting with a blank has an empty first word: no preposition.
      {u" from the beginning", u" from the beginning", u"", 9},
  };
  for (const Case& c : cases) {
    Place("zyx-wvu");
    s_.appendSlot(c.slot);
    s_.CurrentClass = 9;
    if (hyphenated::PassesPrepositionTest(s_)) SplitLeadingPreposition(s_);
    EXPECT_EQ(ToUtf8(s_.slot(0)), ToUtf8(c.slot_after)) << ToUtf8(c.slot);
    EXPECT_EQ(ToUtf8(s_.PendingWord), ToUtf8(c.pending)) << ToUtf8(c.slot);
    EXPECT_EQ(s_.CurrentClass, c.word_class) << ToUtf8(c.slot);
  }
}

TEST_F(WordHandlerTest, HyphenatedWordGuardRefusesTheSameKeyAtTheSamePlace) {
  Place("zyx-wvu");
  TranslateHyphenatedFinnish(s_);
  s_.FoundFlag = 5;
  TranslateHyphenatedFinnish(s_);
  EXPECT_EQ(s_.FoundFlag, 5);
  // The same key at another position passes the guard.
  s_.FoundFlag = 0;
  s_.SourceIndex = 5;
  s_.LookupKey = u"zyx-wvu";
  TranslateHyphenatedFinnish(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.CompoundGuardPosition, 5);
  // The fixed fighter word never becomes the guarded key: it is translated
  // each time it is met.
  Place("f-16-hävittäjien");
  TranslateHyphenatedFinnish(s_);
  TranslateHyphenatedFinnish(s_);
  EXPECT_EQ(s_.FoundFlag, 1);
  EXPECT_EQ(s_.TargetIndex, before_ + 2);
}

TEST_F(WordHandlerTest, DecadeAtTheSentenceEndReadsNothingBeyondIt) {
  // "1990-luvun" as the last word: no next word, so only the plain genitive.
  Place("1990-luvun", "alusta");
  s_.SourceTokenCount = 3;
  TranslateHyphenatedFinnish(s_);
  EXPECT_EQ(ToUtf8(s_.slot(0)), "1990s");
  EXPECT_EQ(s_.SourceIndex, 3);
}

TEST_F(WordHandlerTest, PersonNamesStayNames) {
  const Expect cases[] = {
      {"Matti", "talo", u"Matti", 2, u"", 0, 3},
      {"Tuuli", "talo", u"Tuuli", 2, u"", 0, 3},
      {"Niinistön", "talo", u"Niinistö", 2, u"", 1, 3},
      {"AP:n", "talo", u"AP", 2, u"", 1, 3},
      {"Ankaran", "talo", u"Ankara", 2, u"", 1, 3},
      {"US's", "talo", u"united states", 1, u"", 1, 3},
      {"isommille", "talo", u"bigger", 5, u"to", 0, 3},
  };
  for (const Expect& c : cases) {
    Place(c.word, c.next);
    KeepPersonName(s_);
    ExpectAnswer(c);
  }
}

TEST_F(WordHandlerTest, PersonNamesThatGoOn) {
  struct Case {
    const char* word;
    int index;
  };
  // Case-sensitive lists; a name that is a common noun only inside a
  // sentence; "AP" without its genitive.
  const Case cases[] = {{"matti", 3}, {"MATTI", 3}, {"Satu", 1}, {"AP", 3}, {"Ne", 1}};
  for (const Case& c : cases) {
    Place(c.word, "talo", c.index);
    KeepPersonName(s_);
    EXPECT_EQ(s_.FoundFlag, 0) << c.word;
    EXPECT_EQ(s_.TargetIndex, before_) << c.word;
  }
}

TEST_F(WordHandlerTest, ProperNames) {
  const Expect cases[] = {
      {"KARHU", "talo", u"Karhu", 2, u"", 0, 3},
      {"karhu", "talo", u"Karhu", 2, u"", 0, 3},
      {"f-16-hävittäjän", "talo", u"F16 fighter plane", 1, u"", 1, 3},
      {"f-16-hävittäjään", "talo", u"F16 fighter plane", 1, u"to", 0, 3},
      {"seyn", "talo", u"SEY", 2, u"", 1, 3},
      {"Lehto", "talo", u"Lehto", 2, u"", 0, 3},
      {"cnn", "talo", u"CNN", 2, u"", 0, 3},
      {"tuo", "talo", u"bring", 3, u"", 0, 3},
      {"liput", "talo", u"flag", 1, u"", 0, 3},
      {"Kolarissa", "talo", u"Kolari", 2, u"", 0, 3},
      // The abbreviation expansion writes a known acronym in capitals.
      {"Nato:lle", "talo", u"NATO", 2, u"to", 0, 3},
      {"Nato:n", "talo", u"NATO", 2, u"", 1, 3},
      {"5:ssä", "talo", u"5", 2, u"in", 0, 3},
      {"5:tä", "talo", u"5", 9, u"", 0, 3},
      {"noin", "50:een", u"to about 50", 9, u"", 0, 5},
      {"kello", "5", u"at 05:00", 8, u"", 0, 5},
      {"kello", "12", u"at 12:00", 8, u"", 0, 5},
      {"II", "talo", u"II", 2, u"", 0, 3},
      {"Maahan", "talo", u"Earth", 2, u"to", 0, 3},
      // The abbreviation expansion takes a known acronym with a colon ending.
      {"eu:ssa", "talo", u"EU", 2, u"in", 0, 3},
      {"vihr.", "talo", u"Green", 8, u"", 0, 3},
  };
  for (const Expect& c : cases) {
    Place(c.word, c.next);
    // "liput" after a capitalised word: the first word is "Talo".
    if (std::string(c.word) == "liput") s_.setTokenAt(1, u"Talo");
    TranslateProperName(s_);
    ExpectAnswer(c);
  }
}

TEST_F(WordHandlerTest, ProperNamesThatGoOn) {
  // "Karhu" capitalised goes on; "Lehto" as the first word goes on; "US"
  // becomes "United States" for the dispatcher, with no slot.
  for (const auto& [word, index] : {std::pair{"Karhu", 3}, std::pair{"Lehto", 1}}) {
    Place(word, "talo", index);
    TranslateProperName(s_);
    EXPECT_EQ(s_.FoundFlag, 0) << word;
    EXPECT_EQ(s_.TargetIndex, before_) << word;
  }
  Place("US");
  TranslateProperName(s_);
  EXPECT_EQ(s_.TargetIndex, before_);
  EXPECT_EQ(ToUtf8(s_.token(0)), "United States");
  // "a fix": the current word becomes the repair, the next word is kept.
  Place("fix", "talo");
  s_.setTokenAt(1, u"a");
  TranslateProperName(s_);
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(ToUtf8(s_.token(0)), "korjaus");
  EXPECT_EQ(ToUtf8(s_.token(2)), "talo");
  // "3:n" after a word joins it as a counted genitive and steps on.
  Place("3:n", "zyxwv");
  TranslateProperName(s_);
  EXPECT_EQ(ToUtf8(s_.slot(-1)), "house 3");
  EXPECT_EQ(s_.genitive(-1), 1);
  EXPECT_EQ(s_.SourceIndex, 5);
  EXPECT_EQ(s_.TargetIndex, before_);
  // "kello" with a number of three characters is no full hour.
  Place("kello", "123");
  TranslateProperName(s_);
  EXPECT_EQ(s_.TargetIndex, before_);
  // "olevien" is stepped over: the next word is the current one.
  Place("olevien", "talo");
  TranslateProperName(s_);
  EXPECT_EQ(s_.SourceIndex, 5);
}

TEST_F(WordHandlerTest, ProperNamesAtTheEndOfTheList) {
  const Expect cases[] = {
      {"Muista", "talo", u"remember", 3, u"", 0, 3},
      {"T-paita", "talo", u"T-shirt", 1, u"", 0, 3},
      {"Stratford-on-Avon", "talo", u"Stratford-on-Avon", 2, u"", 0, 3},
      // "oleva" is stepped over and the next word answered in the same call.
      {"oleva", "EU:ssa", u"EU", 2, u"in", 0, 5},
  };
  for (const Expect& c : cases) {
    Place(c.word, c.next);
    TranslateProperName(s_);
    ExpectAnswer(c);
  }
}

TEST_F(WordHandlerTest, FirstNamesSetThePossessive) {
  const struct {
    const char* word;
    const char* possessive;
  } cases[] = {{"Pekka", "his"}, {"Liisa", "her"}, {"Kaisa", "his"}};
  for (const auto& c : cases) {
    Place(c.word);
    // A name in both lists is taken as a man's.
    s_.MaleFirstNames = u" pekka kaisa ";
    s_.FemaleFirstNames = u" liisa kaisa ";
    TranslateProperName(s_);
    ASSERT_GT(s_.FoundFlag, 0) << c.word;
    EXPECT_EQ(ToUtf8(s_.slot(0)), c.word) << c.word;
    EXPECT_EQ(s_.CurrentClass, 2) << c.word;
    EXPECT_EQ(ToUtf8(s_.TrackedPossessive), c.possessive) << c.word;
  }
}

TEST_F(WordHandlerTest, ProperNameListEndsWithoutASlot) {
  // A closing bracket moves into the separator.
  Place("talo)");
  TranslateProperName(s_);
  EXPECT_EQ(s_.TargetIndex, before_);
  EXPECT_EQ(ToUtf8(s_.token(0)), "talo");
  EXPECT_EQ(ToUtf8(s_.token(1)), ") ");
  // TranslateProperName 807: a comma after the bracket stays behind it.
  Place("talo)");
  s_.setToken(1, u", ");
  TranslateProperName(s_);
  EXPECT_EQ(ToUtf8(s_.token(0)), "talo");
  EXPECT_EQ(ToUtf8(s_.token(1)), "), ");
  // "M S": the current word becomes "M/S" and nothing is appended.
  Place("M", "S");
  TranslateProperName(s_);
  EXPECT_EQ(s_.TargetIndex, before_);
  EXPECT_EQ(s_.SourceIndex, 5);
  EXPECT_EQ(ToUtf8(s_.token(0)), "M/S");
  // "on" before a participle only after a separator other than a blank.
  Place("on", "tehtävä");
  TranslateProperName(s_);
  EXPECT_EQ(s_.TargetIndex, before_);
}

TEST_F(WordHandlerTest, OnBeforeAParticipleAfterAComma) {
  Place("on", "tehtävä");
  s_.setTokenAt(4, u", ");
  TranslateProperName(s_);
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(ToUtf8(s_.slot(0)), "is");
  EXPECT_EQ(s_.CurrentClass, 95);
}

TEST_F(WordHandlerTest, ParticipleAfterIsBecomesMust) {
  Place("hoidettava");
  s_.setSlotAt(1, u"is");
  s_.CodeString = u"95";
  TranslateProperName(s_);
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(ToUtf8(s_.slot(0)), "must take care of");
  EXPECT_EQ(s_.CurrentClass, 8);
  EXPECT_EQ(ToUtf8(s_.slotAt(1)), "");
  EXPECT_EQ(ToUtf8(s_.CodeString), "88");
  // As the first word of the sentence it is not handed on.
  Place("hoidettava", "talo", 1);
  TranslateProperName(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
}

}  // namespace
}  // namespace kelvor::testing
