#include "lexicon/lookup.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/blocks.h"
#include "lexicon/files.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor {
namespace {

// Puts a sentence into the source tokens (words and separators alternating)
// with the word at index current, and sets LookupKey from it.
void SetSentence(State& s, const std::vector<std::u16string>& tokens, int current) {
  for (size_t i = 0; i < tokens.size(); ++i) s.SourceTokens[i + 1] = tokens[i];
  s.SourceTokenCount = static_cast<int>(tokens.size());
  s.SourceIndex = current;
  s.LookupKey = Lower(tokens[static_cast<size_t>(current - 1)]);
}

class FinnishLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddFinnish(u"talo", {{u"house;building", 1}});
    fx.AddFinnish(u"kala", {{u"fish", 1}});
    fx.AddFinnish(u"kylä", {{u"village", 1}});
    fx.AddFinnish(u"auto", {{u"car", 1}});
    fx.AddFinnish(u"autoi", {{u"wrong stem", 1}});
    fx.AddFinnish(u"kuu", {{u"moon", 1}});
    fx.AddFinnish(u"kylmä", {{u"cold", 5}, {u"a cold", 1}});
    fx.AddFinnish(u"kuusi", {{u"spruce", 1}, {u"spruces", 7}});
    fx.AddFinnish(u"koti", {{u"dictionary home", 1}});
    fx.AddFinnish(u"matti", {{u"checkmate", 1}, {u"Matti", 2}});
    fx.AddFinnishLine(u"kaukana;1:5");
    fx.AddFinnishLine(u"kaukainen;FFFF:5");
    fx.AddFinnishLine(u"kauhea;zz:5");
    fx.AddUserEntry(Language::kFinnish, u"koti", 1, u"home, house");
    fx.AddUserEntry(Language::kFinnish, u"koti", 5, u"homely");
    fx.Write();
    s.DirectionCode = u"KELVOR_SE";
    fx.Load(s);
    fx.StartRun(s);
  }
  void LookUp(const std::u16string& word, int strip = 0, std::u16string ending = u"") {
    SetSentence(s, {word, u" "}, 1);
    LookUpWord(s, strip, ending);
  }
  LexiconFixture fx;
  State s;
};

TEST_F(FinnishLookup, AWordThatIsAlsoANameIsTheNameWithACapitalInsideASentence) {
  struct Case {
    std::vector<std::u16string> tokens;
    int current;
    const char16_t* translation;
  };
  const Case cases[] = {
      {{u"Eilen", u" ", u"Matti", u" ", u"tuli", u"."}, 3, u"Matti"},
      // At the start a capital tells nothing, also after an opening quote.
      {{u"Matti", u" ", u"tuli", u"."}, 1, u"checkmate"},
      {{u"\"", u"Matti", u" ", u"tuli", u"."}, 2, u"checkmate"},
      // Small letters, or capitals throughout (a heading), keep the word.
      {{u"eilen", u" ", u"matti", u"."}, 3, u"checkmate"},
      {{u"EILEN", u" ", u"MATTI", u"."}, 3, u"checkmate"},
  };
  for (const auto& c : cases) {
    s.TargetIndex = 0;
    s.CodeString.clear();
    SetSentence(s, c.tokens, c.current);
    LookUpWord(s, 0, u"");
    EXPECT_EQ(s.TargetTokens[1], c.translation) << ToUtf8(c.tokens[0]);
  }
  // A stem cut from the typed word is the name too when the word is one of
  // the name's cases written with a capital ("Mattia": Matti), not when it
  // is written in small letters.
  s.TargetIndex = 0;
  SetSentence(s, {u"Eilen", u" ", u"Mattia", u"."}, 3);
  LookUpWord(s, 1, u"");
  EXPECT_EQ(s.TargetTokens[1], u"Matti");
  s.TargetIndex = 0;
  SetSentence(s, {u"eilen", u" ", u"mattia", u"."}, 3);
  LookUpWord(s, 1, u"");
  EXPECT_EQ(s.TargetTokens[1], u"checkmate");
}

TEST_F(FinnishLookup, AWordOfTheDictionaryIsAppendedWithItsRecord) {
  LookUp(u"talo");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_GT(s.FoundPosition, 0);
  EXPECT_EQ(s.TargetIndex, 1);
  // One reading: the word-file line is cut at ";".
  EXPECT_EQ(s.TargetTokens[1], u"house");
  EXPECT_EQ(s.CurrentClass, 1);
  EXPECT_EQ(s.LastLookupClass, 1);
  EXPECT_EQ(s.EntryRecord, u"talo{1}house");
  EXPECT_EQ(s.Headword, u"talo");
  EXPECT_EQ(s.EntryHead, u"talo;");
}

TEST_F(FinnishLookup, UserDatabaseComesFirstAndItsOldestRecordWins) {
  s.WordPickMode = 9;
  LookUp(u"koti");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetTokens[1], u"home");
  EXPECT_EQ(s.CurrentClass, 1);
  EXPECT_EQ(s.EntryRecord, u"koti{1}home");
  EXPECT_EQ(s.Headword, u"koti");
  EXPECT_EQ(s.EntryHead, u"koti");
  EXPECT_EQ(s.WordPickMode, 2);
}

// A record cut short before its "}" (a file truncated while written) is not
// read: its text never becomes a translation, and the next record of the key
// answers.
TEST(UserDatabase, ARecordCutShortBeforeItsBraceIsPassedOver) {
  LexiconFixture fx;
  fx.SetUserDatabaseBytes(Language::kFinnish, "\r\nkoti{1home\r\nkoti{5}homely\r\nlinna{1");
  fx.Write();
  State s;
  fx.Load(s);
  fx.StartRun(s);
  SetSentence(s, {u"koti", u" "}, 1);
  s.CurrentClass = 7;
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetTokens[1], u"homely");
  EXPECT_EQ(s.CurrentClass, 5);
  s.TargetIndex = 0;
  SetSentence(s, {u"linna", u" "}, 1);
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 0);
}

// A record edited down to its key and class gives no translation: the next
// record of the key answers, or the dictionary when there is none.
TEST(UserDatabase, ARecordWithoutATranslationIsNoEntry) {
  LexiconFixture fx;
  fx.AddFinnish(u"talo", {{u"house", 1}});
  fx.AddFinnish(u"koti", {{u"dictionary home", 1}});
  fx.SetUserDatabaseBytes(Language::kFinnish,
                          "\r\ntalo{1}\r\nkoti{1} ,home\r\nkoti{1}\r\nkoti{5}homely\r\n");
  fx.Write();
  State s;
  s.DirectionCode = u"KELVOR_SE";
  fx.Load(s);
  fx.StartRun(s);
  for (const auto& [word, translation, record] :
       {std::tuple{u"talo", u"house", u"talo{1}house"},
        std::tuple{u"koti", u"homely", u"koti{5}homely"}}) {
    s.TargetIndex = 0;
    SetSentence(s, {word, u" "}, 1);
    LookUpWord(s, 0, u"");
    EXPECT_GT(s.FoundFlag, 0) << ToUtf8(word);
    EXPECT_EQ(s.TargetTokens[1], translation);
    EXPECT_EQ(s.EntryRecord, record);
  }
}

TEST_F(FinnishLookup, StemsAndHarmonisedEndings) {
  struct Case {
    const char16_t* word;
    int strip;
    const char16_t* ending;
    const char16_t* stem;
    const char16_t* translation;
  };
  const Case cases[] = {
      {u"talossa", 3, u"", u"talo", u"house"},
      {u"kaloja", 3, u"ä", u"kala", u"fish"},    // back vowels: "ä" becomes "a"
      {u"kyliä", 2, u"a", u"kylä", u"village"},  // front vowels: "a" becomes "ä"
      {u"talo", 0, u"0", u"talo", u"house"},     // "0" is no ending
  };
  for (const auto& c : cases) {
    s.TargetIndex = 0;
    LookUp(c.word, c.strip, c.ending);
    EXPECT_EQ(s.FoundFlag, 1) << ToUtf8(c.word);
    EXPECT_EQ(s.StemKey, c.stem) << ToUtf8(c.word);
    EXPECT_EQ(s.TargetTokens[1], c.translation) << ToUtf8(c.word);
  }
}

TEST_F(FinnishLookup, CutsThatReachTheFirstBlankOrPassTheKeyReturnAtOnce) {
  s.EntryRecord = u"kept";
  LookUp(u"at home", 5);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.EntryRecord, u"kept");
  LookUp(u"talo", 6);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 0);
}

TEST_F(FinnishLookup, GenitiveAndPartitiveEndings) {
  struct Case {
    const char16_t* word;
    const char16_t* stem;  // "" when not found
    int genitive;
  };
  const Case cases[] = {
      {u"talon", u"talo", 1},
      {u"autoin", u"auto", 1},  // "in" is cut even though "autoi" exists
      {u"autoa", u"auto", 0},
      {u"kuun", u"", 0},  // four letters: never shortened
  };
  for (const auto& c : cases) {
    s.TargetIndex = 0;
    s.GenitiveFlags.assign(s.GenitiveFlags.size(), 0);
    LookUp(c.word);
    const bool found = std::u16string(c.stem) != u"";
    EXPECT_EQ(s.FoundFlag, found ? 1 : 0) << ToUtf8(c.word);
    EXPECT_EQ(s.TargetIndex, found ? 1 : 0) << ToUtf8(c.word);
    if (found) {
      EXPECT_EQ(s.StemKey, c.stem) << ToUtf8(c.word);
    }
    EXPECT_EQ(s.GenitiveFlags[1], c.genitive) << ToUtf8(c.word);
  }
}

TEST_F(FinnishLookup, AFormReadingSetsNumberAndGenitiveWhicheverReadingIsTaken) {
  LookUp(u"kuusi");
  EXPECT_EQ(s.TargetTokens[1], u"spruce");
  EXPECT_EQ(s.CurrentClass, 1);
  EXPECT_EQ(s.PluralFlag, 1);
  EXPECT_EQ(s.GenitiveFlags[1], 1);
  EXPECT_EQ(s.SavedEntryLine.find(u":7") != std::u16string::npos, true);
}

TEST_F(FinnishLookup, FixedWords) {
  struct Case {
    const char16_t* typed;
    const char16_t* appended;  // "" when not a fixed word
    int word_class;
  };
  const Case cases[] = {
      {u"Niinistö", u"niinistö", 2}, {u"Purra", u"Purra", 2}, {u"purra", u"", 0}, {u"Jr", u"Jr", 2},
      {u"mui", u"other", 5},         {u"jao", u"share", 1},
  };
  for (const auto& c : cases) {
    s.TargetIndex = 0;
    LookUp(c.typed);
    const bool fixed = std::u16string(c.appended) != u"";
    EXPECT_EQ(s.FoundFlag, fixed ? 1 : 0) << ToUtf8(c.typed);
    if (fixed) {
      EXPECT_EQ(s.TargetTokens[1], c.appended) << ToUtf8(c.typed);
      EXPECT_EQ(s.CurrentClass, c.word_class) << ToUtf8(c.typed);
    }
  }
}

// A miss counts as plain only when its answer came from the key and the
// dictionary alone: a key the fixed words compare with the typed word
// ("purra" typed in small letters, "jr") is other work even when it misses.
TEST(LookupTally, AMissThatReadTheTypedWordIsNoPlainMiss) {
  LexiconFixture fx;
  fx.AddFinnish(u"talo", {{u"house", 1}});
  fx.Write();
  State s;
  s.DirectionCode = u"KELVOR_SE";
  fx.Load(s);
  fx.StartRun(s);
  struct Case {
    const char16_t* typed;
    bool plain;
  };
  const Case cases[] = {{u"zyxwv", true}, {u"purra", false}, {u"jr", false}, {u"jrx", true}};
  for (const Case& c : cases) {
    s.TargetIndex = 0;
    SetSentence(s, {c.typed, u" "}, 1);
    const LookupTally before = LookupActivity();
    LookUpWord(s, 0, u"");
    const LookupTally& after = LookupActivity();
    EXPECT_EQ(s.FoundFlag, 0) << ToUtf8(c.typed);
    EXPECT_EQ(after.plain_misses - before.plain_misses, c.plain ? 1UL : 0UL) << ToUtf8(c.typed);
    EXPECT_EQ(after.other_work == before.other_work, c.plain) << ToUtf8(c.typed);
  }
}

TEST_F(FinnishLookup, AdjectiveOrNounFromTheContext) {
  struct Case {
    std::vector<std::u16string> tokens;
    const char16_t* codes;
    const char16_t* translation;
    int word_class;
    const char16_t* record;
  };
  const Case cases[] = {
      // First word of the sentence: a noun.
      {{u"kylmä", u" ", u"on", u" ", u"täällä", u"."}, u"", u"a cold", 1, u"kylmä{1}a cold"},
      // After a verb, followed by punctuation, not last: no class, first reading.
      {{u"on", u" ", u"kylmä", u", ", u"mutta", u" ", u"hyvä", u"."},
       u"03",
       u"cold",
       0,
       u"kylmä{}cold"},
      // After a verb, followed by a blank: the adjective.
      {{u"on", u" ", u"kylmä", u" ", u"ja", u" ", u"hyvä", u"."},
       u"03",
       u"cold",
       5,
       u"kylmä{5}cold"},
      // After a noun.
      {{u"talo", u" ", u"kylmä", u" ", u"ja", u"."}, u"01", u"a cold", 1, u"kylmä{1}a cold"},
      // Last word of the sentence.
      {{u"on", u" ", u"kylmä", u"."}, u"03", u"a cold", 1, u"kylmä{1}a cold"},
  };
  for (const auto& c : cases) {
    s.TargetIndex = 0;
    s.CodeString = c.codes;
    const int current = c.tokens[0] == u"kylmä" ? 1 : 3;
    SetSentence(s, c.tokens, current);
    LookUpWord(s, 0, u"");
    EXPECT_EQ(s.TargetTokens[1], c.translation) << ToUtf8(c.record);
    EXPECT_EQ(s.CurrentClass, c.word_class) << ToUtf8(c.record);
    EXPECT_EQ(s.EntryRecord, c.record);
    EXPECT_EQ(s.SlotReadings[1].empty(), false);
  }
}

TEST_F(FinnishLookup, AOneDigitOffsetTakesTheSeveralReadingsPath) {
  LookUp(u"kaukana");
  EXPECT_EQ(s.FoundFlag, 1);
  // Not cut at ";", but its leading blank removed; SlotReadings is set.
  EXPECT_EQ(s.TargetTokens[1], u"padding line;of the word file");
  EXPECT_EQ(s.SlotReadings[1], u"1:5");
  EXPECT_EQ(s.Headword, u"kaukana");
}

TEST_F(FinnishLookup, AFailedReadFindsNothingAndAppendsNoOldTranslation) {
  LookUp(u"talo");
  ASSERT_EQ(s.TargetTokens[1], u"house");
  for (const char16_t* word : {u"kaukainen", u"kauhea"}) {
    s.TargetIndex = 1;
    LookUp(word);
    EXPECT_EQ(s.FoundFlag, 0) << ToUtf8(word);
    EXPECT_EQ(s.TargetIndex, 1) << ToUtf8(word);
    EXPECT_EQ(s.TargetTokens[2], u"") << ToUtf8(word);
  }
}

TEST_F(FinnishLookup, NothingIsReadWhenTheWordFileIsClosed) {
  CloseDataFiles(s);
  LookUp(u"talo");
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 0);
}

TEST_F(FinnishLookup, ReadFirstTranslationTakesTheFirstOffset) {
  s.EntryReadings = fx.EnglishOffset(u"fish") + u"," + fx.EnglishOffset(u"car") + u":1";
  std::u16string target = u"before";
  ReadFirstTranslation(s, target);
  EXPECT_EQ(target, u"fish");
  s.EntryReadings = u"FFFF:1";
  ReadFirstTranslation(s, target);
  EXPECT_EQ(target, u"fish");
}

class EnglishLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddEnglish(u"realize", {{u"tajuta", 3}});
    fx.AddEnglish(u"cold", {{u"kylmä", 5}, {u"vilustuminen", 1}});
    fx.AddEnglish(u"run", {{u"juosta", 3}, {u"juokseva", 5}});
    fx.AddEnglish(u"swim", {{u"uida", 3}, {u"uinti", 9}});
    fx.AddEnglish(u"dive", {{u"sukeltaa", 3}});
    fx.AddEnglish(u"taken", {{u"otettu", 6}});
    fx.Write();
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
    fx.StartRun(s);
  }
  LexiconFixture fx;
  State s;
};

TEST_F(EnglishLookup, IseFindsZeAndKeepsItsOwnStem) {
  SetSentence(s, {u"realise", u"."}, 1);
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetTokens[1], u"tajuta");
  EXPECT_EQ(s.StemKey, u"realise");
}

TEST_F(EnglishLookup, ACasePrepositionIsAppendedWithClassNinety) {
  SetSentence(s, {u"in", u" "}, 1);
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetTokens[1], u"in");
  EXPECT_EQ(s.CurrentClass, 90);
}

TEST_F(EnglishLookup, AfterForANounOrElseTheFirstTranslationAsAModifier) {
  s.CodeString = u"0390";
  SetSentence(s, {u"wait", u" ", u"for", u" ", u"cold", u" ", u"days", u"."}, 5);
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.TargetTokens[1], u"vilustuminen");
  EXPECT_EQ(s.CurrentClass, 1);

  s.TargetIndex = 0;
  SetSentence(s, {u"wait", u" ", u"for", u" ", u"swim", u" ", u"days", u"."}, 5);
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.TargetTokens[1], u"uida");
  EXPECT_EQ(s.CurrentClass, 5);
}

TEST_F(EnglishLookup, AfterAPossessiveAVerbEntryStartsWithItsAdjective) {
  s.CodeString = u"02";
  SetSentence(s, {u"john's", u" ", u"run", u" ", u"shoes", u"."}, 3);
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.PossessiveBeforeFlag, 1);
  EXPECT_EQ(s.TargetTokens[1], u"juokseva");
  EXPECT_EQ(s.CurrentClass, 5);
}

TEST_F(EnglishLookup, APastParticipleReadingIsAVerbWithItsForm) {
  SetSentence(s, {u"taken", u"."}, 1);
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.TargetTokens[1], u"otettu");
  EXPECT_EQ(s.CurrentClass, 3);
  EXPECT_EQ(s.VerbForm, 2);
}

class WindowOpen : public NullHost {
 public:
  bool DictionaryWindowVisible() const override { return true; }
};

TEST_F(EnglishLookup,
       WithTheDictionaryWindowOpenACapitalisedVerbAfterAnUntranslatedWordIsWithdrawn) {
  WindowOpen window;
  s.host = &window;
  SetSentence(s, {u"Xyzzy", u" ", u"Dive", u"."}, 3);
  s.TargetTokens[1] = u"Xyzzy";
  s.TargetTokens[2] = u" ";
  s.TargetIndex = 2;
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 2);
  EXPECT_EQ(s.TargetTokens[3], u"sukeltaa");  // left above TargetIndex

  NullHost closed;
  s.host = &closed;
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetIndex, 3);
}

}  // namespace
}  // namespace kelvor
