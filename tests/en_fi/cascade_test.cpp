// The English-to-Finnish cascade as a whole: every word that reaches the end
// of the last stage is coded there, with the mark of its form.
#include "en_fi/cascade/cascade.h"

#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "state/codes.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

using testing::CodesOf;
using testing::SentenceBuilder;

struct CodingCase {
  const char* name;
  const char* word;  // the translation at slot 3
  int word_class;
  int plural;
  int verb_form;
  int ing;
  int genitive;
  const char* typed;
  // The code of the word at slot 1: "09" where the first stage would
  // otherwise finish the noun itself (a plural after a modifier, a noun
  // after a subject pronoun).
  const char* codes_before;
  const char* codes_after;
  const char* mark;  // the mark at slot 3
};

void PrintTo(const CodingCase& c, std::ostream* os) { *os << c.name; }

class DefaultCodingTest : public ::testing::TestWithParam<CodingCase> {};

TEST_P(DefaultCodingTest, CodeAndMarkOfTheWord) {
  const CodingCase& c = GetParam();
  State s;
  s.NumberWords = u" one two twelve ";
  SentenceBuilder(s)
      .Source({"x", c.typed})
      .Target({"y", c.word})
      .Codes(c.codes_before)
      .At(3)
      .Class(c.word_class)
      .Typed(c.typed);
  s.PluralFlag = c.plural;
  s.VerbForm = c.verb_form;
  s.IngFormFlag = c.ing;
  s.setGenitiveAt(3, c.genitive);
  // The last stage itself: the second stage finishes every verb before it.
  EnglishFinnishRules3(s);
  EXPECT_EQ(ToUtf8(s.CodeString), c.codes_after);
  EXPECT_EQ(ToUtf8(GetMarkAt(s, 3)), c.mark);
  EXPECT_EQ(s.TargetIndex, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, DefaultCodingTest,
    ::testing::Values(
        CodingCase{"Modifier", "iso", 5, 0, 0, 0, 0, "big", "01", "0105", "  "},
        CodingCase{"Auxiliary", "ovat", 95, 0, 0, 0, 0, "are", "01", "0195", "  "},
        CodingCase{"PastTense", "käveli", 3, 0, 1, 0, 0, "walked", "29", "2903", "pt"},
        CodingCase{"PastParticiple", "kävellyt", 3, 0, 2, 0, 0, "walked", "95", "9503", "pp"},
        CodingCase{"PastTenseAfterSubjectPronoun", "käveli", 3, 0, 2, 0, 0, "walked", "29", "2903",
                   "pt"},
        CodingCase{"PluralOverIng", "juoksut", 1, 1, 0, 1, 0, "runnings", "09", "0901", "pl"},
        CodingCase{"Ing", "juoksemassa", 3, 0, 0, 1, 0, "running", "01", "0103", "ct"},
        CodingCase{"Genitive", "talon", 1, 0, 0, 0, 1, "house's", "09", "0901", "g1"},
        CodingCase{"GenitivePlural", "talojen", 1, 1, 0, 0, 1, "houses", "09", "0901", "g2"},
        CodingCase{"Digits", "12", 5, 0, 0, 0, 0, "12", "01", "0105", "Nu"},
        CodingCase{"NumberWord", "kaksitoista", 5, 0, 0, 0, 0, "twelve", "01", "0105", "Nu"},
        CodingCase{"NumberWordOfAnotherClass", "kaksitoista", 9, 0, 0, 0, 0, "twelve", "01", "0109",
                   "  "}),
    [](const ::testing::TestParamInfo<CodingCase>& param_info) {
      return std::string(param_info.param.name);
    });

// The first stage moves a word to the slot after the last coded one; with
// every word coded at the end, a sentence keeps one slot per word.
TEST(DefaultCoding, EachWordKeepsItsOwnSlot) {
  State s;
  SentenceBuilder(s).Source({"the", "dog", "is", "small"}).Target({"", "koira"}).At(3).Class(1);
  EnglishFinnishRules1(s);
  EXPECT_EQ(ToUtf8(s.CodeString), "01");
  EXPECT_EQ(s.TargetIndex, 1);
  s.setSlotAt(2, u" ");
  s.setSlotAt(3, u"ovat");
  s.TargetIndex = 3;
  s.CurrentClass = kClassAuxiliary;
  EnglishFinnishRules1(s);
  EXPECT_EQ(ToUtf8(s.CodeString), "0195");
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(s.slotAt(1), u"koira");
}

}  // namespace
}  // namespace kelvor
