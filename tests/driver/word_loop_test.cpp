#include "driver/word_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/support/recording_host.h"
#include "tests/support/sentence_tokens.h"

namespace kelvor {
namespace {

// The case endings of a Finnish source and the prepositions of their columns.
const std::u16string kFinnishCaseEndings =
    U(" sta  stä  lla llä lle ksi lta  ltä  ssa ssä hin hön hun                     ssa          "
      "lla ");
const std::u16string kFinnishCasePrepositions =
    U(" from from on  on  to  for from from in  in  to  to  to  with as at by about into of with "
      "by  ");

class WordLoopTest : public ::testing::Test {
 protected:
  void Run(const char* direction, const std::vector<std::u16string>& tokens) {
    s.host = &host;
    s.DirectionCode = u"KELVOR_" + U(direction);
    s.CaseEndings = kFinnishCaseEndings;
    s.CasePrepositions = kFinnishCasePrepositions;
    s.ResetSentenceHead();
    SetSourceTokens(s, tokens);
    end = RunWordLoop(s);
  }
  State s;
  RecordingHost host;
  WordLoopEnd end = WordLoopEnd::kSentenceDone;
};

struct NameCase {
  const char* token;
  const char* slot;         // output slot 3: the name with its preposition in front
  int genitive;             // GenitiveFlags(3)
  const char* preposition;  // the pending word the name leaves
};

class FinnishNameTest : public WordLoopTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FinnishNameTest, NameInsideSentenceTakesItsBaseFormWhenThatIsKnown) {
  const NameCase& c = GetParam();
  // "Bergen" is known through the user database, "Daniel" through the
  // given-name list.
  // "asun" is a verb of the user database, so that no rule reads it as a
  // first name before the name.
  s.UserDatabaseText() = u"\r\nbergen{2}Bergen\r\nasun{3}live\r\n";
  s.MaleFirstNames = u" daniel ";
  Run("SE", {u"asun", u" ", U(c.token), u". "});
  EXPECT_EQ(end, WordLoopEnd::kSentenceDone);
  // A name takes no article; the blank the empty article leaves in front is
  // trimmed when the word goes on.
  EXPECT_EQ(ToUtf8(Trim(s.slotAt(3))), c.slot);
  EXPECT_EQ(s.GenitiveFlags[3], c.genitive);
  EXPECT_EQ(ToUtf8(s.PreviousPendingWord), c.preposition);
  // Only a word copied whole is listed as unknown.
  EXPECT_EQ(host.unknown_words.empty(), std::string(c.slot) != c.token);
}

INSTANTIATE_TEST_SUITE_P(Names, FinnishNameTest,
                         ::testing::Values(NameCase{"Bergenin", "Bergen", 1, ""},
                                           NameCase{"Bergenissä", "in Bergen", 0, "in"},
                                           NameCase{"Bergenille", "to Bergen", 0, "to"},
                                           NameCase{"Bergenista", "from Bergen", 0, "from"},
                                           NameCase{"Danielissa", "in Daniel", 0, "in"},
                                           // no case ending of the table: copied whole
                                           NameCase{"Bergenixyz", "Bergenixyz", 0, ""},
                                           // the cut would leave a non-word: the compound
                                           // analysis keeps the stem with the ending's
                                           // preposition, or the name in the genitive
                                           NameCase{"Helsingissä", "in Helsing", 0, "in"},
                                           NameCase{"Helsingin", "Helsing", 1, ""}));

TEST_F(WordLoopTest, NameAtSentenceStartKeepsItsStemAndPreposition) {
  Run("SE", {u"Bergenissä", u" ", u"asun", u". "});
  // The name keeps its capital and takes no article.
  EXPECT_EQ(ToUtf8(s.slotAt(1)), "in Bergen");
  EXPECT_EQ(s.GenitiveFlags[1], 0);
}

// An unknown word is listed once a run, however often it comes.
TEST_F(WordLoopTest, UnknownFinnishWordsListedOnceLowerCased) {
  Run("SE", {u"kissakala", u" ", u"NATO", u" ", u"3d", u" ", u"kissakala", u" ", u"Koira", u". "});
  EXPECT_EQ(host.unknown_words, (std::vector<std::u16string>{u"kissakala"}));
  // A capitalised word after a word copied as typed joins it as one name,
  // and so does a second word copied as typed.
  EXPECT_EQ(ToUtf8(JoinedSlots(s)), "kissakala NATO| |3d kissakala Koira|. ");
}

TEST_F(WordLoopTest, AllCapitalPassageLoweredFromSecondWord) {
  Run("SE", {u"ON", u" ", u"OLIOLIOLI", u" ", u"ISOISOISO", u" ", u"TAITAITAI", u" ", u"2", u" ",
             u"EU", u". "});
  // A word of the passage after a word still in capitals is lowered before
  // it is listed; the word after a number keeps its capitals. "TAITAITAI"
  // is a word of its own, not a part of a name begun by the word in
  // capitals before it.
  EXPECT_EQ(host.unknown_words,
            (std::vector<std::u16string>{u"oliolioli", u"ISOISOISO", u"taitaitai"}));
  EXPECT_EQ(s.tokenAt(1), u"ON");
  EXPECT_EQ(s.tokenAt(11), u"EU");
}

TEST_F(WordLoopTest, EnglishNameInsideSentenceIsKeptAsAName) {
  Run("ES", {u"UN", u" ", u"met", u" ", u"Smith", u". "});
  // The context lookup keeps a capitalised word the dictionary lacks as
  // typed, before the late rule that would mark it with a colon.
  EXPECT_EQ(s.tokenAt(5), u"Smith");
  // The first stage lower-cases each word's translation, but for the
  // Finnish abbreviation the dictionary gives for one typed in capitals,
  // and, in a clause with no function code, joins a noun to the noun before
  // it: the acronym, the untranslated word and the name end in one slot
  // with one code.
  EXPECT_EQ(s.slotAt(1), u"YK met Smith");
  EXPECT_EQ(ToUtf8(s.CodeString), "01");
}

TEST_F(WordLoopTest, EnglishArticleWithoutPhraseIsDropped) {
  Run("ES", {u"the", u" ", u"cat", u". "});
  EXPECT_EQ(ToUtf8(JoinedSlots(s)), "cat|. ");
}

TEST_F(WordLoopTest, EnglishAToZ) {
  Run("ES", {u"a", u" ", u"to", u" ", u"Z", u". "});
  // One word; the first stage lower-cases it (the post-editor gives the
  // sentence its capital back).
  EXPECT_EQ(ToUtf8(JoinedSlots(s)), "a-z|. ");
}

TEST_F(WordLoopTest, EnglishArticleAfterAcronymAndCommaIsDropped) {
  // The first stage codes a singular noun that opens the sentence as a noun
  // at once; the article after it leaves an empty slot, and no article
  // reaches the output.
  s.ResetSentenceHead();
  Run("ES", {u"NATO", u", ", u"the", u" ", u"cat", u". "});
  EXPECT_EQ(ToUtf8(JoinedSlots(s)), "nato|, | | |cat|. ");
  EXPECT_EQ(ToUtf8(s.CodeString), "010901");
}

TEST_F(WordLoopTest, PassThroughTokenCopiedWithHeldFullStop) {
  Run("SE", {u"talo", u" ", u"a\\b\u00ffc", u" ", u"on", u". "});
  EXPECT_EQ(ToUtf8(s.slotAt(3)), "a\\b.c");
}

// Tokens copied past word processing, and a separator that becomes the
// current token, leave every code on its word's slot: after the loop
// CodeString holds one code per word slot up to the last separator.
TEST_F(WordLoopTest, CodesStayOnTheirSlots) {
  const std::vector<std::vector<std::u16string>> sentences = {
      {u"Talo", u" ", u"a\\b", u" ", u"c\\d", u" ", u"on", u". "},
      {u"Terve", u" ", u"Matti", u"! ", u"tule", u". "},
      {u"\r", u" ", u"talo", u". "},
  };
  for (const auto& tokens : sentences) {
    Run("SE", tokens);
    EXPECT_EQ(Len(s.CodeString), s.TargetIndex) << ToUtf8(JoinedSlots(s));
  }
  std::u16string text;
  for (int i = 1; i <= s.TargetIndex; ++i) text += s.slotAt(i);
  EXPECT_EQ(text, u"\r talo. ");
}

TEST_F(WordLoopTest, TrailingMarksMoveIntoSeparator) {
  Run("ES", {u"end-", u" ", u"quote\"", u" ", u"they'", u" ", u"list,", u" ", u"dots\u2026", u" "});
  EXPECT_EQ(s.tokenAt(2), u"- ");
  // A double quote after a word stays a double quote.
  EXPECT_EQ(s.tokenAt(4), u"\" ");
  EXPECT_EQ(s.tokenAt(6), u"' ");
  EXPECT_EQ(s.tokenAt(8), u", ");
  EXPECT_EQ(s.tokenAt(10), u"\u2026 ");
}

TEST_F(WordLoopTest, SkippedAndEmptiedTokens) {
  // "æå" goes with its separator; an emptied word slot hands the pass to the
  // next word when its separator is blank, to the mark when it is not. The
  // mark takes an output slot of its own, its blank follows, and the word
  // after it is still handled as a word, on a word slot.
  Run("SE", {U("ÆÅ"), u" ", u"talo", u" ", u"", u" ", u"oli", u" ", u"", u", ", u"iso", u". ",
             u"talo", u" "});
  EXPECT_EQ(ToUtf8(JoinedSlots(s)), "talo| |oli| |,| |iso. talo| ");
  // Short unknown words become names without being listed.
  EXPECT_TRUE(host.unknown_words.empty());
}

TEST_F(WordLoopTest, SentenceWithoutTokensRunsNoPass) {
  Run("SE", {});
  EXPECT_EQ(s.TargetIndex, 0);
  EXPECT_EQ(host.pumps, 0);
}

TEST_F(WordLoopTest, SingleWordModeReturnsBeforeCascade) {
  s.SingleWordMode = 1;
  Run("SE", {u"NATO"});
  EXPECT_EQ(end, WordLoopEnd::kReturnFromRun);
  // An unknown short word is read as a name from its lower-cased key.
  EXPECT_EQ(s.slotAt(1), u"nato");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.CurrentClass, 2);
  EXPECT_EQ(s.CodeString, u"");  // no cascade ran
}

}  // namespace
}  // namespace kelvor
