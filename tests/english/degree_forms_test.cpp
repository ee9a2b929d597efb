// Comparatives, superlatives and adverbs of English adjectives, as the
// Finnish degree forms and -sti adverbs are translated.
#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {
namespace {

struct DegreeCase {
  const char* adjective;
  const char* comparative;
  const char* superlative;
  const char* adverb;
};

const DegreeCase kCases[] = {
    {"cheap", "cheaper", "cheapest", "cheaply"},
    {"hot", "hotter", "hottest", "hotly"},
    {"large", "larger", "largest", "largely"},
    {"easy", "easier", "easiest", "easily"},
    {"dry", "drier", "driest", "drily"},
    {"slow", "slower", "slowest", "slowly"},
    {"narrow", "narrower", "narrowest", "narrowly"},
    {"good", "better", "best", "well"},
    {"bad", "worse", "worst", "badly"},
    {"expensive", "more expensive", "most expensive", "expensively"},
    {"important", "more important", "most important", "importantly"},
    {"tired", "more tired", "most tired", "tiredly"},
    {"irrefutable", "more irrefutable", "most irrefutable", "irrefutably"},
    {"simple", "simpler", "simplest", "simply"},
    {"true", "truer", "truest", "truly"},
    {"full", "fuller", "fullest", "fully"},
    {"basic", "more basic", "most basic", "basically"},
    {"in good shape", "more in good shape", "most in good shape", "in good shape"},
};

TEST(EnglishDegreeForm, ComparativeSuperlativeAndAdverb) {
  for (const DegreeCase& c : kCases) {
    const std::u16string adjective = FromUtf8(c.adjective);
    EXPECT_EQ(ToUtf8(EnglishDegreeForm(adjective, Degree::kComparative)), c.comparative) << c.adjective;
    EXPECT_EQ(ToUtf8(EnglishDegreeForm(adjective, Degree::kSuperlative)), c.superlative) << c.adjective;
    EXPECT_EQ(ToUtf8(EnglishDegreeForm(adjective, Degree::kAdverb)), c.adverb) << c.adjective;
  }
}

}  // namespace
}  // namespace kelvor
