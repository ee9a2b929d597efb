#include "text_test_support.h"

#include "text/split_sentences.h"
#include "text/tokenise.h"

namespace kelvor::testing {

std::vector<std::u16string> Tokenise(State& s, std::u16string_view sentence,
                                     std::u16string_view direction) {
  s.DirectionCode = std::u16string(direction);
  // The punctuation marks the word lists give each source language.
  s.PunctuationMarks = s.EnglishSource()
                           ? u"?.!:;,/()]\u00BB\u00AB{}\u201D'-<>\"\u201D\u00A0\u201C"
                           : u"?.!:;,/()]\u00BB\u00AB{}\u201D\"\u201D\u00A0\u201C";
  s.SourceSentences = {std::u16string(sentence), u""};
  s.SentenceIndex = 0;
  s.WorkingText = std::u16string(sentence) + u"@@";
  TokeniseSentence(s);
  std::vector<std::u16string> tokens;
  for (int i = 1; i <= s.SourceTokenCount; ++i) tokens.push_back(s.tokenAt(i));
  return tokens;
}

std::vector<std::u16string> Tokenise(std::u16string_view sentence, std::u16string_view direction) {
  State s;
  return Tokenise(s, sentence, direction);
}

std::vector<std::u16string> Split(State& s, std::u16string_view text, std::u16string_view direction) {
  s.DirectionCode = std::u16string(direction);
  s.WorkTexts[1] = std::u16string(text) + u"@@";
  SplitSentences(s);
  return s.SourceSentences;
}

std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view direction) {
  State s;
  return Split(s, text, direction);
}

std::u16string Joined(const std::vector<std::u16string>& tokens) {
  std::u16string out;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0) out += u"|";
    out += tokens[i];
  }
  return out;
}

}  // namespace kelvor::testing
