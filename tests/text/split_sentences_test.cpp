// The sentence splitter, and typed text that looks like the splitter's marks.
#include "text/split_sentences.h"

#include <gtest/gtest.h>

#include "core/encoding.h"
#include "text/escape_marks.h"
#include "text/tokenise.h"
#include "text_test_support.h"

namespace kelvor {
namespace {

using testing::kEnglishSource;
using testing::kFinnishSource;
using testing::Split;

struct SplitCase {
  const char* text;
  std::vector<const char*> sentences;
  const char16_t* direction = kFinnishSource;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.text; }

class SplitCaseTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCaseTest, GivesTheSentences) {
  const SplitCase& c = GetParam();
  std::vector<std::string> got;
  for (const auto& sentence : Split(FromUtf8(c.text), c.direction)) got.push_back(ToUtf8(sentence));
  const std::vector<std::string> want(c.sentences.begin(), c.sentences.end());
  EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, SplitCaseTest,
    ::testing::Values(
        SplitCase{"Hinta on 3.5 euroa.", {"Hinta on 3.5 euroa.", ""}},
        SplitCase{"Hän tuli. sitten hän lähti.", {"Hän tuli  sitten hän lähti.", ""}},
        SplitCase{"Hän tuli. Äiti lähti.", {"Hän tuli.", " Äiti lähti.", ""}},
        SplitCase{"Huom: tämä on tärkeää.", {"Huom.", "  tämä on tärkeää.", ""}},
        SplitCase{"A.\r\nB.", {"A.", "B.", ""}}, SplitCase{"A.\r\n\r\nB.", {"A.", "B.", ""}},
        SplitCase{"A.\r\n\r\n\r\nB.", {"A.", "", "B.", ""}},
        SplitCase{"Mitä? Ei mitään!", {"Mitä?", " Ei mitään!", "", ""}},
        SplitCase{"vuodet 1990-2000 ja -5 ja 5-v", {"vuodet 1990û2000 ja -5 ja 5-v", ""}},
        SplitCase{"-5 astetta", {"-5 astetta", ""}},
        SplitCase{"the students' books", {"the studentxx books", ""}, kEnglishSource},
        // A quote that opens a line after a line break closes at the line's
        // end; a plural possessive on the next line is one again.
        SplitCase{"Hi.\r\n'Big logos on shirts'\r\nthe students' books",
                  {"Hi.", "'Big logos on shirts'", "the studentxx books", ""},
                  kEnglishSource},
        // A quoted sentence ends at its closing quote before a dialogue tag.
        SplitCase{"\"Talo on iso.\" h\u00E4n sanoi.", {"\"Talo on iso.\"", " h\u00E4n sanoi.", ""}},
        // A typed asterisk is held by its stand-in: it is no protected full
        // stop, and splits nothing.
        SplitCase{"5 * 3", {"5 \uE00F 3", ""}}, SplitCase{"a^b", {"a-b", ""}},
        SplitCase{"We are all set now.", {"We are ready now.", ""}, kEnglishSource},
        SplitCase{"We are all set now.", {"We are all set now.", ""}},
        SplitCase{"Hei", {"Hei", ""}}, SplitCase{"Hän sanoi \"ei\".", {"Hän sanoi \"ei \".", ""}},
        SplitCase{"– Tule tänne.", {", Tule tänne.", ""}},
        // The leading "- " stays for the layout; the tokeniser takes it off.
        SplitCase{"- Tule tänne.", {"- Tule tänne.", ""}},
        SplitCase{"Talo on iso - koira on pieni.", {"Talo on iso - koira on pieni.", ""}},
        SplitCase{"Sivut 10\u201312.", {"Sivut 10\uE00B12.", ""}},
        SplitCase{"a|b", {"a.", " b", ""}}, SplitCase{"Koira |haukkuu.", {"Koira .", " haukkuu.", ""}},
        // A sentence ends after the closing marks round its final mark,
        // whatever their shape, before a blank and a capital.
        SplitCase{"'Tule.' Se on.", {"'Tule.'", " Se on.", ""}},
        SplitCase{"«Tule!» Se on.", {"«Tule!»", " Se on.", ""}},
        SplitCase{"„Tule.“ Se on.", {"\"Tule.\"", " Se on.", ""}},
        SplitCase{"‚Tule?‘ Se on.", {"‚Tule?‘", " Se on.", ""}},
        SplitCase{"{Tule.} Se on.", {"{Tule.}", " Se on.", ""}},
        SplitCase{"*Tule.* Se on.", {"\uE00FTule.\uE00F", " Se on.", ""}},
        SplitCase{"(Tule...) Se on.", {"(Tule\uE006)", " Se on.", ""}},
        SplitCase{"\"Tule…\" Se on.", {"\"Tule…\"", " Se on.", ""}},
        SplitCase{"’(Tule.)’ Se on.", {"’(Tule.)’", " Se on.", ""}},
        SplitCase{"(Tule)... Se on.", {"(Tule)\uE006", " Se on.", ""}},
        SplitCase{"Tule... Se on.", {"Tule\uE006 Se on.", ""}},
        SplitCase{"Hän sanoi 'ei.' sitten lähti.", {"Hän sanoi 'ei.' sitten lähti.", ""}},
        // The stop of "mm." ends no sentence, except at the end of a line.
        SplitCase{"Ostin mm. Omenoita.", {"Ostin mm Omenoita.", ""}},
        SplitCase{"Ostin omenoita mm.\r\nSitten lähdin mm.",
                  {"Ostin omenoita mm.", "Sitten lähdin mm.", ""}}));

TEST(SplitSentences, LayoutCopyKeepsRealFullStops) {
  State s;
  Split(s, u"Yksi. Kaksi 3.5 kolme.");
  EXPECT_EQ(s.WorkTexts[4], u"Yksi. Kaksi 3.5 kolme.@@");
  EXPECT_EQ(s.SentenceCount, 2);
  EXPECT_EQ(s.TranslatedSentences, s.SourceSentences);
}

// Typed "@@", "xx", "û" and "ÿ" are not read as marks, and come back as typed.
TEST(SplitSentences, TypedMarkCharactersComeBackUnchanged) {
  const std::u16string typed = FromUtf8("Kirjoita a@@b tai Exxon ja ûÿ tänään");
  State s;
  const auto sentences = Split(s, typed);
  ASSERT_EQ(sentences.size(), 2u);
  std::u16string sentence = sentences[0];
  EXPECT_FALSE(Contains(sentence, u"@")) << ToUtf8(sentence);
  EXPECT_FALSE(Contains(sentence, u"xx"));
  EXPECT_FALSE(Contains(sentence, u"\u00FB"));
  EXPECT_FALSE(Contains(sentence, u"\u00FF"));
  RestoreEscapedText(sentence);
  EXPECT_EQ(sentence, typed);
  std::u16string layout = s.WorkTexts[4];
  RestoreEscapedText(layout);
  EXPECT_EQ(layout, typed + u"@@");
}

// A question mark inside a web address ends no sentence; one after it does.
TEST(SplitSentences, QuestionMarkInsideAWebAddressEndsNoSentence) {
  const auto sentences =
      Split(FromUtf8("Katso https://x.fi/haku?q=talo nyt. Missä www.yle.fi? Tässä."));
  ASSERT_EQ(sentences.size(), 4u);
  std::u16string first = sentences[0];
  RestoreEscapedText(first);
  EXPECT_EQ(ToUtf8(first), "Katso https://x.fi/haku?q=talo nyt.");
}

TEST(SplitSentences, MarksStillWorkBesideTypedLookalikes) {
  const auto sentences = Split(FromUtf8("boxx 1990-2000 students' û"), kEnglishSource);
  ASSERT_EQ(sentences.size(), 2u);
  std::u16string sentence = sentences[0];
  EXPECT_TRUE(Contains(sentence, u"1990\u00FB2000"));
  EXPECT_TRUE(Contains(sentence, u"studentxx"));
  RestoreEscapedText(sentence);
  EXPECT_EQ(ToUtf8(sentence), "boxx 1990û2000 studentxx û");
}

// The writer and the unknown-words box undo the splitter's own marks too; an
// x typed beside a possessive stays apart from the mark.
TEST(SplitSentences, WordMarksAreUndoneToTheTypedText) {
  const std::u16string typed = FromUtf8("boxx 1990-2000 students' boxs' s'x û xxs'");
  const auto sentences = Split(typed, kEnglishSource);
  ASSERT_EQ(sentences.size(), 2u);
  std::u16string sentence = UndoWordMarks(sentences[0]);
  RestoreEscapedText(sentence);
  EXPECT_EQ(sentence, typed);
}

TEST(EscapeMarkCharacters, IsUndoneExactlyAndIdempotent) {
  const std::u16string typed =
      FromUtf8("x xx xxx @ @@ û ÿ axb Xx BOXX xX boxs' s'x https://x.fi/haku?q=1 www.a.fi? no?");
  std::u16string text = typed;
  EscapeMarkCharacters(text);
  const std::u16string once = text;
  EscapeMarkCharacters(text);
  EXPECT_EQ(text, once);
  EXPECT_EQ(ToUtf8(Lower(text)).find("xx"), std::string::npos);
  RestoreEscapedText(text);
  EXPECT_EQ(text, typed);
}

std::u16string Words(int count) {
  std::u16string text;
  for (int i = 0; i < count; ++i) text += u"sana ";
  return text + u"loppu";
}

// A sentence too long for the token arrays is cut into pieces that follow
// one another in the text, each of which the arrays hold.
TEST(SplitSentences, OverlongSentenceIsCutIntoPiecesThatFit) {
  const std::u16string text = Words(1500);
  State s;
  const auto sentences = Split(s, text);
  ASSERT_GT(sentences.size(), 3u);
  std::u16string joined;
  for (const auto& piece : sentences) joined += piece;
  EXPECT_EQ(joined, text);
  for (size_t i = 0; i + 1 < sentences.size(); ++i) {
    s.SentenceIndex = static_cast<int>(i);
    TokeniseSentence(s);
    EXPECT_FALSE(s.SentenceTooLong) << i;
  }
}

}  // namespace
}  // namespace kelvor
