// A negative question read in the statement's order, and the "-kö" its
// negation verb then takes: which questions are turned, and how the output
// slots of a yes/no question are rebuilt.
#include "en_fi/helpers/negative_questions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "en_fi/en_fi_state.h"
#include "tests/support/sentence_tokens.h"

namespace kelvor {
namespace {

// The words of `text` as source tokens with a blank between each two.
void PutWords(State& s, const std::string& text) {
  std::vector<std::u16string> tokens;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    tokens.push_back(U(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start)));
    if (blank == std::string::npos) break;
    tokens.push_back(u" ");
    start = blank + 1;
  }
  SetSourceTokens(s, tokens);
}

// The source words, joined by blanks.
std::string Words(const State& s) {
  std::string words;
  for (int k = 1; k <= s.SourceTokenCount; k += 2) words += (k > 1 ? " " : "") + ToUtf8(s.tokenAt(k));
  return words;
}

// The output words, slots 1, 3 ... up to TargetIndex, joined by "|".
std::string OutputWords(const State& s) {
  std::string words;
  for (int k = 1; k <= s.TargetIndex; k += 2) words += (k > 1 ? "|" : "") + ToUtf8(s.slotAt(k));
  return words;
}

TEST(NegativeQuestion, SubjectPronounGoesBeforeTheNegatedAuxiliary) {
  struct Case {
    const char* typed;  // the tokens, "?" the last
    const char* read;   // the tokens afterwards
    bool asks;          // a yes/no question, whose negation verb asks
  };
  const Case cases[] = {
      {"Why did not you call me ?", "Why you did not call me ?", false},
      {"Why did you not call me ?", "Why you did not call me ?", false},
      {"What do not they understand ?", "What they do not understand ?", false},
      {"Why cannot you come ?", "Why you cannot come ?", false},
      {"Did not she see him ?", "She did not see him ?", true},
      {"Are not you tired ?", "You are not tired ?", true},
      // The cleaning leaves "Ca" and "Wo" of a capital "Can't" and "Won't".
      {"Ca not you come ?", "You can not come ?", true},
      {"Wo not you come ?", "You will not come ?", true},
      // Left to the question's rules: an adverb or an -ing verb after the
      // subject, a noun subject, no negation, no question.
      {"Why did not you really call me ?", "Why did not you really call me ?", false},
      {"Why are not we going ?", "Why are not we going ?", false},
      {"Why did not Maria come ?", "Why did not Maria come ?", false},
      {"Why did you call me ?", "Why did you call me ?", false},
      {"Did not you call me .", "Did not you call me .", false},
      {"Who did not come ?", "Who did not come ?", false},
  };
  for (const Case& c : cases) {
    State s;
    s.DirectionCode = u"Kelvor_ES";
    PutWords(s, c.typed);
    PutSubjectBeforeNegatedAuxiliary(s);
    EXPECT_EQ(Words(s), c.read) << c.typed;
    EXPECT_EQ(EnFi(s).NegationAsks, c.asks) << c.typed;
  }
}

TEST(NegativeQuestion, YesNoQuestionAsksWithTheNegationVerb) {
  struct Case {
    std::vector<const char*> slots;  // the output words, slots 1, 3 ...
    const char* asked;               // the words afterwards, joined by "|"
  };
  const Case cases[] = {
      {{"Sinä", "et", "pidä", "sitä"}, "Etkö|sinä|pidä|sitä"},
      {{"Se ei ole", "kylmä"}, "Eikö se ole|kylmä"},
      {{"", "Et ole", "väsynyt"}, "|Etkö ole|väsynyt"},
      // The English "they" the subject slot keeps, in lower case; the
      // sentence takes its capital when it is assembled.
      {{"they", "eivät", "tiedä"}, "eivätkö|he|tiedä"},
      // No negation verb after the subject: nothing to ask with.
      {{"Hän", "nukkuu"}, "Hän|nukkuu"},
  };
  for (const Case& c : cases) {
    State s;
    s.DirectionCode = u"Kelvor_ES";
    PutWords(s, "x ?");
    int k = 1;
    for (const char* word : c.slots) {
      s.setSlotAt(k, U(word));
      s.setSlotAt(k + 1, u" ");
      k += 2;
    }
    s.TargetIndex = k - 2;
    EnFi(s).NegationAsks = true;
    AskWithNegationVerb(s);
    EXPECT_EQ(OutputWords(s), c.asked) << c.asked;
  }
}

TEST(NegativeQuestion, OnlyAQuestionReadInTheStatementsOrderAsks) {
  State s;
  s.DirectionCode = u"Kelvor_ES";
  PutWords(s, "Sinä et pidä sitä ?");
  s.setSlotAt(1, u"Sinä");
  s.setSlotAt(3, u"et");
  s.TargetIndex = 3;
  AskWithNegationVerb(s);
  EXPECT_EQ(OutputWords(s), "Sinä|et");
}

}  // namespace
}  // namespace kelvor
