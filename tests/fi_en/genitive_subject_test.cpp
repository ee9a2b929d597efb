#include <string>

#include "core/ustr.h"
#include "fi_en/helpers/genitive_subject.h"
#include "state/slot_words.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

class GenitiveSubjectTest : public testing::FiEnHelperTest {};

// The genitive pronoun before a modal: its possessive slot becomes the
// subject pronoun, coded "29", its genitive mark and flag gone.
TEST_F(GenitiveSubjectTest, PossessiveBecomesTheSubjectPronoun) {
  struct Case {
    const char* genitive;
    const char* possessive;
    const char* words_out;
  };
  const Case cases[] = {
      {"Sinun", "Your", "You|should"}, {"minun", "my", "I|should"},
      {"Meidän", "our", "we|should"},  {"heidän", "Their", "They|should"},
      {"Hänen", "his", "he|should"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.genitive);
    testing::SentenceBuilder(s)
        .Source({c.genitive, "pitäisi"})
        .Target({c.possessive, "should"})
        .Codes("98")
        .Mark(1, "g1")
        .Genitive(1)
        .At(3);
    fien::MakeGenitiveSubject(s, -2, s.token(-2));
    EXPECT_EQ(testing::LiveWords(s), c.words_out);
    EXPECT_EQ(testing::CodesOf(s), "29");
    EXPECT_EQ(ToUtf8(s.mark(-2)), "  ");
    EXPECT_EQ(s.genitive(-2), 0);
  }
}

TEST_F(GenitiveSubjectTest, AnotherWordIsLeftAsItIs) {
  testing::SentenceBuilder(s).Source({"Talon", "pitäisi"}).Target({"house's", "should"}).Codes("01").At(3);
  fien::MakeGenitiveSubject(s, -2, s.token(-2));
  EXPECT_EQ(testing::LiveWords(s), "house's|should");
  EXPECT_EQ(testing::CodesOf(s), "01");
}

TEST_F(GenitiveSubjectTest, ModalsAndHaveToTakeTheGenitiveSubject) {
  for (const char* reading : {"should", "must", "could go", "have to", "had to"})
    EXPECT_TRUE(fien::IsObligationReading(U(reading))) << reading;
  for (const char* reading : {"hold", "held", "want", "is", "shoulder"})
    EXPECT_FALSE(fien::IsObligationReading(U(reading))) << reading;
}

}  // namespace
}  // namespace kelvor
