#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/kept_sentences.h"
#include "driver/translate.h"
#include "tests/support/recording_host.h"

namespace kelvor {
namespace {

// The state a run leaves: the layout copy and the two sentence lists, the
// sources as the tokeniser cleaned them (trimmed).
class WriteTranslationTest : public ::testing::Test {
 protected:
  WriteTranslationTest() { s.host = &host; }
  std::string Write(const char* layout, std::vector<std::u16string> sources,
                    std::vector<std::u16string> translations) {
    s.WorkTexts[4] = U(layout);
    s.SourceSentences = std::move(sources);
    s.TranslatedSentences = std::move(translations);
    s.SentenceCount = static_cast<int>(s.SourceSentences.size()) - 1;
    s.SentenceIndex = s.SentenceCount - 1;
    WriteTranslation(s);
    return ToUtf8(host.panes[s.TargetBoxIndex]);
  }
  State s;
  RecordingHost host;
};

TEST_F(WriteTranslationTest, SentencesReplacedInTheSourceLayout) {
  host.panes[0] = u"source";
  EXPECT_EQ(Write("Talo on iso.\r\n\r\nKissa istuu.@@", {u"Talo on iso.", u"Kissa istuu.", u""},
                  {u"The house is big.", u"The cat sits.", u""}),
            "The house is big.\r\n\r\nThe cat sits.");
  EXPECT_EQ(s.TargetBoxIndex, 1);
}

TEST_F(WriteTranslationTest, IdenticalSentencesTakeTheirOwnTranslationsInOrder) {
  host.panes[0] = u"source";
  EXPECT_EQ(Write("Hei sinä. Hei sinä.@@", {u"Hei sinä.", u"Hei sinä.", u""},
                  {u"Hi you.", u"Hello you.", u""}),
            "Hi you. Hello you.");
}

TEST_F(WriteTranslationTest, TranslationIsNotMatchedAgainByLaterSentence) {
  host.panes[0] = u"source";
  // The first translation contains the second source sentence.
  EXPECT_EQ(Write("a b. c d.@@", {u"a b.", u"c d.", u""}, {u"c d.", u"x y.", u""}), "c d. x y.");
}

TEST_F(WriteTranslationTest, OneWordTranslationKeepsItsFullStop) {
  host.panes[0] = u"source";
  EXPECT_EQ(Write("Moi. Hyvä on.@@", {u"Moi.", u"Hyvä on.", u""}, {u"Hi.", u"All right.", u""}),
            "Hi. All right.");
  EXPECT_EQ(Write("Esim.@@", {u"Esim.", u""}, {u"E.g.", u""}), "E.g.");
  // The abbreviation of a title that the splitter cut off the sentence it
  // opens runs on into it.
  EXPECT_EQ(Write("Dr. Korhonen is here.@@", {u"Dr.", u"Korhonen is here.", u""},
                  {u"Tohtori.", u"Korhonen on täällä.", u""}),
            "Tohtori Korhonen on täällä.");
  EXPECT_EQ(Write("Prof. Virtanen.@@", {u"Prof.", u"Virtanen.", u""},
                  {u"Professori.", u"Virtanen.", u""}),
            "Professori Virtanen.");
}

TEST_F(WriteTranslationTest, DoubledStopsAtSeamsBecomeOne) {
  host.panes[0] = u"source";
  EXPECT_EQ(Write("Se on..@@", {u"Se on..", u""}, {u"It is....", u""}), "It is.");
}

TEST_F(WriteTranslationTest, TargetPaneIsTheEmptyOne) {
  host.panes[0] = u"";
  host.panes[1] = u"source on the right";
  Write("Talo.@@", {u"Talo.", u""}, {u"House is.", u""});
  EXPECT_EQ(s.TargetBoxIndex, 0);
  EXPECT_EQ(s.SourceBoxIndex, 1);
  // Both panes hold text: the caller's choice stands.
  host.panes[1] = u"text";
  s.TargetBoxIndex = 1;
  s.SourceBoxIndex = 0;
  Write("Talo.@@", {u"Talo.", u""}, {u"House is.", u""});
  EXPECT_EQ(s.TargetBoxIndex, 1);
}

// The sentence is found in the layout copy where a run of its blanks stands
// for a longer run, and a straight quote for a typographic one; a sentence
// the copy does not hold stays untranslated and is reported as kept.
TEST_F(WriteTranslationTest, SentenceIsFoundDespiteBlanksAndQuoteShapesOrReported) {
  struct Case {
    const char* layout;
    std::u16string source;
    std::u16string translation;
    const char* written;
    std::vector<std::u16string> kept;
  };
  const Case cases[] = {
      {"Talo   on iso.@@", u"Talo on iso.", u"The house is big.", "The house is big.", {}},
      {"\u201CEi.\u201D@@", u"\"Ei.\"", u"\"No.\"", "\u201CNo.\u201D", {}},
      {"Talo on iso.@@", u"Kissa istuu.", u"The cat sits.", "Talo on iso.", {u"Kissa istuu."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    // The source pane holds what the user typed.
    host.panes[0] = ReplaceAll(U(c.layout), u"@@", u"");
    ForgetKeptSentences(s);
    EXPECT_EQ(Write(c.layout, {c.source, u""}, {c.translation, u""}), c.written);
    EXPECT_EQ(SentencesKeptAsTyped(s), c.kept);
  }
}

TEST_F(WriteTranslationTest, UserTextIsNotRewritten) {
  host.panes[0] = u"source";
  EXPECT_EQ(Write("oneFrom the new.@@", {u"oneFrom the new.", u""}, {u"oneFrom the new.", u""}),
            "oneFrom the new.");
}

}  // namespace
}  // namespace kelvor
