#include "tests/support/sentence_builder.h"

#include <algorithm>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/codes.h"

namespace kelvor::testing {

SentenceBuilder::SentenceBuilder(State& s) : s_(s) {
  s_.ResetSentenceHead();
  s_.ResetWordStart();
  std::fill(s_.SourceTokens.begin(), s_.SourceTokens.end(), std::u16string());
  std::fill(s_.TargetTokens.begin(), s_.TargetTokens.end(), std::u16string());
  std::fill(s_.GenitiveFlags.begin(), s_.GenitiveFlags.end(), 0);
}

namespace {

// Words at the odd slots from 1 on, a blank after each; the last word's slot.
int PlaceWords(std::vector<std::u16string>& slots, std::initializer_list<std::string_view> words) {
  size_t i = 1;
  for (std::string_view w : words) {
    if (i + 1 >= slots.size()) break;
    slots[i] = U(w);
    slots[i + 1] = u" ";
    i += 2;
  }
  return static_cast<int>(i) - 2;
}

}  // namespace

SentenceBuilder& SentenceBuilder::Source(std::initializer_list<std::string_view> words) {
  s_.SourceTokenCount = PlaceWords(s_.SourceTokens, words);
  return *this;
}

SentenceBuilder& SentenceBuilder::Target(std::initializer_list<std::string_view> words) {
  PlaceWords(s_.TargetTokens, words);
  return *this;
}

SentenceBuilder& SentenceBuilder::TargetAt(int slot, std::string_view text) {
  s_.setSlotAt(slot, U(text));
  return *this;
}

SentenceBuilder& SentenceBuilder::SourceAt(int slot, std::string_view text) {
  s_.setTokenAt(slot, U(text));
  if (slot > s_.SourceTokenCount) s_.SourceTokenCount = slot;
  return *this;
}

SentenceBuilder& SentenceBuilder::Codes(std::string_view codes) {
  s_.CodeString = U(codes);
  return *this;
}

SentenceBuilder& SentenceBuilder::Mark(int slot, std::string_view mark) {
  SetMarkAt(s_, slot, U(mark));
  return *this;
}

SentenceBuilder& SentenceBuilder::Genitive(int slot, int flag) {
  s_.setGenitiveAt(slot, flag);
  return *this;
}

SentenceBuilder& SentenceBuilder::At(int target_index, int source_index) {
  s_.TargetIndex = target_index;
  s_.SourceIndex = source_index > 0 ? source_index : target_index;
  // The driver stores the slot before the lookup that added the word.
  s_.SlotBeforeLookup = target_index - 1;
  if (s_.SourceIndex >= 1 && s_.SourceIndex < static_cast<int>(s_.SourceTokens.size())) {
    s_.CurrentToken = s_.SourceTokens[static_cast<size_t>(s_.SourceIndex)];
    s_.TypedWord = s_.CurrentToken;
  }
  return *this;
}

SentenceBuilder& SentenceBuilder::Pending(std::string_view words) {
  s_.PendingWord = U(words);
  return *this;
}

SentenceBuilder& SentenceBuilder::PreviousPending(std::string_view words) {
  s_.PreviousPendingWord = U(words);
  return *this;
}

SentenceBuilder& SentenceBuilder::Class(int current_class) {
  s_.CurrentClass = current_class;
  return *this;
}

SentenceBuilder& SentenceBuilder::Typed(std::string_view word) {
  s_.TypedWord = U(word);
  return *this;
}

std::string LiveWords(const State& s) {
  std::string out;
  for (int i = 1; i <= s.TargetIndex && i < static_cast<int>(s.TargetTokens.size()); i += 2) {
    if (i > 1) out += "|";
    out += ToUtf8(s.TargetTokens[static_cast<size_t>(i)]);
  }
  return out;
}

std::string CodesOf(const State& s) { return ToUtf8(s.CodeString); }

std::string MarksOf(const State& s) {
  const size_t n = static_cast<size_t>(std::max(0, s.TargetIndex + 1));
  return ToUtf8(s.MarkString.substr(0, std::min(n, s.MarkString.size())));
}

}  // namespace kelvor::testing
