// A table row for the rules that rewrite the sentence state: the sentence
// before the call (source words, output words, codes, marks, the word state)
// and what it is expected to be afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/encoding.h"
#include "state/state.h"
#include "tests/support/sentence_builder.h"

namespace kelvor::testing {

struct SlotStateCase {
  std::string_view what;
  // In: the sentence with the current word at slot `at` (source slot `from`,
  // the same when 0).
  std::vector<std::string_view> source;
  std::vector<std::string_view> target;
  std::string_view codes;
  int at;
  std::vector<std::pair<int, std::string_view>> marks = {};
  std::string_view previous_pending = "";
  int cls = 1;
  int from = 0;
  int previous_plural = 0;
  std::vector<int> genitives = {};
  // Out: the live words, the codes, the flag; "?" leaves a field unchecked.
  std::string_view words_out = "?";
  std::string_view codes_out = "?";
  int flag_out = 0;
  std::string_view pending_out = "?";
  std::string_view marks_out = "?";
  int source_index_out = 0;  // 0: unchecked
};

// Builds the state of a case.
inline void BuildCase(State& s, const SlotStateCase& c) {
  SentenceBuilder b(s);
  for (size_t i = 0; i < c.source.size(); ++i)
    b.SourceAt(static_cast<int>(2 * i + 1), c.source[i]).SourceAt(static_cast<int>(2 * i + 2), " ");
  s.SourceTokenCount = static_cast<int>(2 * c.source.size() - 1);
  for (size_t i = 0; i < c.target.size(); ++i)
    b.TargetAt(static_cast<int>(2 * i + 1), c.target[i]).TargetAt(static_cast<int>(2 * i + 2), " ");
  b.Codes(c.codes).At(c.at, c.from).PreviousPending(c.previous_pending).Class(c.cls);
  for (const auto& [slot, mark] : c.marks) b.Mark(slot, mark);
  for (int slot : c.genitives) b.Genitive(slot);
  s.PreviousPluralFlag = c.previous_plural;
}

// The words, codes, pending word, marks and source index the case names
// ("?" or 0: unchecked), without the flag.
inline void ExpectCaseFields(const State& s, const SlotStateCase& c) {
  if (c.words_out != "?") {
    EXPECT_EQ(LiveWords(s), c.words_out) << c.what;
  }
  if (c.codes_out != "?") {
    EXPECT_EQ(CodesOf(s), c.codes_out) << c.what;
  }
  if (c.pending_out != "?") {
    EXPECT_EQ(ToUtf8(s.PendingWord), c.pending_out) << c.what;
  }
  if (c.marks_out != "?") {
    EXPECT_EQ(MarksOf(s), c.marks_out) << c.what;
  }
  if (c.source_index_out > 0) {
    EXPECT_EQ(s.SourceIndex, c.source_index_out) << c.what;
  }
}

// Compares the state after the call with the case's expectations; the code
// string always holds one code per finished word.
inline void ExpectCase(const State& s, const SlotStateCase& c, int flag) {
  ExpectCaseFields(s, c);
  EXPECT_EQ(flag, c.flag_out) << c.what;
  const long expected_length = flag > 0 ? s.TargetIndex + 1 : s.TargetIndex - 1;
  EXPECT_EQ(static_cast<long>(s.CodeString.size()), expected_length)
      << c.what << ": one code per finished word";
}

}  // namespace kelvor::testing
