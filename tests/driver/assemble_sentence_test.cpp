#include "driver/assemble_sentence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"

namespace kelvor {
namespace {

struct AssemblyCase {
  const char* name;
  const char* direction;
  std::vector<const char*> slots;
  const char* sentence;
};

std::vector<AssemblyCase> Cases() {
  return {
      {"AllSlotsBlankGiveOneBlank", "SE", {"", " ", "  "}, " "},
      {"LeadingBlankSlotsSkipped", "SE", {" ", "", "Hello", " ", "world", "."}, "Hello world."},
      {"LeftOverEnglishWordsInFinnish",
       "ES",
       {"talo", " ", "is", " ", "the", " ", "iso", " ", "has been", "."},
       "talo on iso has been."},
      {"PronounWithOlla", "ES", {"minä", " ", "olla", " ", "täällä", "."}, "minä olen täällä."},
      {"CapitalPronounWithOllaUnchanged", "ES", {"Minä", " ", "olla", "."}, "Minä olla."},
      {"PronounRowsByExactText",
       "ES",
       {"he", " ", "olla", " ", "me", " ", "olla", "."},
       "he ovat me olemme."},
      {"MalformedFinnishWords",
       "ES",
       {"nämät", " ", "Näee", " ", " tei ", " ", "lukki", "."},
       "näitä näkee teki luki."},
      {"CliticPronounsTakeTheCaseBeforeTheClitic",
       "ES",
       {"Jotkutilla", " ", "vaiheella", " ", "mikäästä", " ", "useatin talojen", " ", "jotkut", " ",
        "mikään", " ", "useat", "."},
       "Joillakin vaiheella mistään useiden talojen jotkut mikään useat."},
      {"CliticPronounsOnlyInFinnishOutput", "SE", {"jotkutissa", "."}, "jotkutissa."},
      {"TeivatInBothDirections", "SE", {"he", " ", "teivät", "."}, "he teki."},
      {"QuestionOpening", "ES", {"Are", " ", "you", " ", "?"}, "Onko you ?"},
      {"NoQuestionOpeningForEnglishTarget", "SE", {"Are", " ", "you", "?"}, "Are you?"},
      {"DoubledArticleOncePerPass",
       "SE",
       {"x", " ", "the", " ", "the", " ", "the", " ", "y"},
       "x the the y"},
      {"ModalRepairs",
       "SE",
       {"it", " ", "would", " ", "will", " ", "go", " ", "has", " ", "be", " ", "done"},
       "it would be go has to be done"},
      {"RepairNeedsBlankBefore", "SE", {"would", " ", "will", " ", "go"}, "would will go"},
      {"SentenceOpeningWithStopDropped", "SE", {"", ". ", "x"}, ""},
      // An opening mark whose word was left out goes with the next word; a
      // blank typed after the mark, or no word left out, keeps the blanks.
      {"OpeningMarkGluesToTheNextWord", "ES", {"x", " (", "", " ", "y", ")"}, "x (y)"},
      {"OpeningQuotesGlueToTheNextWord", "ES", {"x", " \u00BB'", "", "  ", "y"}, "x \u00BB'y"},
      {"BlankTypedAfterTheMarkStays", "ES", {"x", " ( ", "", " ", "y"}, "x ( y"},
      {"ClosingMarkBeforeALeftOutWordKeepsTheBlank", "ES", {"x)", "", " ", "y"}, "x) y"},
      {"NoWordLeftOutKeepsTheBlank", "ES", {"x", " (", " y"}, "x ( y"},
  };
}

class AssembleSentenceTest : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(AssembleSentenceTest, JoinsAndRepairs) {
  const AssemblyCase& c = GetParam();
  State s;
  s.DirectionCode = u"KELVOR_" + U(c.direction);
  for (const char* slot : c.slots) s.appendSlot(U(slot));
  AssembleSentence(s);
  EXPECT_EQ(ToUtf8(s.OutputSentence), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Slots, AssembleSentenceTest, ::testing::ValuesIn(Cases()),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// A name copied from the source sentence gets its capital back in Finnish
// output, with a case ending too; a word the sentence also has in small
// letters, a sentence's first word alone and a longer word are left alone.
TEST(AssembleSentenceNames, CopiedNamesKeepTheirCapital) {
  struct NameCase {
    std::vector<const char*> source;
    std::vector<const char*> slots;
    const char* sentence;
  } cases[] = {
      {{"Martin", " ", "McKee", " ", "lives", " ", "in", " ", "New", " ", "York", "."},
       {"Hän", " ", "martin mckee", " ", "New yorkissa", "."},
       "Hän Martin Mckee New Yorkissa."},
      {{"He", " ", "quit", " ", "racing", " ", "at", " ", "Racing", " ", "Victoria", "."},
       {"racingin", " ", "victorian", "."},
       "racingin Victorian."},
      {{"Kevin", " ", "said", " ", "it", " ", "to", " ", "Yorke", "."},
       {"sen", " ", "kevin", " ", "yorkessa", " ", "yorkeri", " ", "yor", "."},
       "sen kevin Yorkessa yorkeri yor."},
      {{"It", " ", "carried", " ", "TRP-4", " ", "from", " ", "B&Q", "."},
       {"se", " ", "trp-4:n", " ", "qissa", "."},
       "se Trp-4:n qissa."},
      {{"It", " ", "is", " ", "in", " ", "Los", " ", "Angeles", "."},
       {"se", " ", "Los angelesissa,", " ", "angelesta-", "."},
       "se Los Angelesissa, Angelesta-."},
  };
  for (const NameCase& c : cases) {
    State s;
    s.DirectionCode = u"KELVOR_ES";
    s.SourceTokens.assign(1, u"");
    for (const char* token : c.source) s.SourceTokens.push_back(U(token));
    s.SourceTokenCount = static_cast<int>(c.source.size());
    for (const char* slot : c.slots) s.appendSlot(U(slot));
    AssembleSentence(s);
    EXPECT_EQ(ToUtf8(s.OutputSentence), c.sentence) << c.slots[0];
  }
}

}  // namespace
}  // namespace kelvor
