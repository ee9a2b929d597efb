// A compact builder of sentence state for rule tests.
//
//   SentenceBuilder(s).Source({"Koira", "juoksi"}).Target({"dog", "run"})
//       .Codes("01").Mark(1, "Nu").At(3);
//
// Source and Target place the words at the odd slots 1, 3, 5 ... with a
// single blank in the separator slot after each; SourceTokenCount becomes the
// slot of the last source word. At(k) makes slot k the current word
// (TargetIndex and SourceIndex k, or the source slot given) and copies the
// source token there into CurrentToken and TypedWord; SlotBeforeLookup is
// k - 1, as the lookup that added the word leaves it. The builder starts from
// a fresh sentence head.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvor::testing {

class SentenceBuilder {
 public:
  explicit SentenceBuilder(State& s);

  SentenceBuilder& Source(std::initializer_list<std::string_view> words);
  SentenceBuilder& Target(std::initializer_list<std::string_view> words);
  // One slot's text, a separator slot included.
  SentenceBuilder& TargetAt(int slot, std::string_view text);
  SentenceBuilder& SourceAt(int slot, std::string_view text);
  // CodeString as given, e.g. "0103" for a noun and a verb.
  SentenceBuilder& Codes(std::string_view codes);
  SentenceBuilder& Mark(int slot, std::string_view mark);
  SentenceBuilder& Genitive(int slot, int flag = 1);
  SentenceBuilder& At(int target_index, int source_index = 0);
  // The word state a rule reads (call after At, which resets nothing of it).
  SentenceBuilder& Pending(std::string_view words);
  SentenceBuilder& PreviousPending(std::string_view words);
  SentenceBuilder& Class(int current_class);
  SentenceBuilder& Typed(std::string_view word);

 private:
  State& s_;
};

// The live output words, slots 1, 3 ... up to TargetIndex, joined by "|"
// ("in the house|garden"), for comparing a sentence state in one line.
std::string LiveWords(const State& s);
// CodeString and the marks of the live slots ("01  pr"), as UTF-8.
std::string CodesOf(const State& s);
std::string MarksOf(const State& s);

}  // namespace kelvor::testing
