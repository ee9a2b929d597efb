#include "state/state.h"

#include <atomic>
#include <utility>

namespace kelvor {

State::State() : host(&null_host_) { DimensionTokenArrays(); }

namespace {
template <typename T>
bool InArray(const std::vector<T>& v, int i) {
  return i >= 1 && static_cast<size_t>(i) < v.size();
}

// The stamps of the source tokens, one series for every State.
std::uint64_t NextSourceTokensStamp() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

void State::setSlotAt(int i, std::u16string_view text) {
  if (InArray(TargetTokens, i)) TargetTokens[static_cast<size_t>(i)].assign(text);
}

void State::appendToSlotAt(int i, std::u16string_view text) {
  if (InArray(TargetTokens, i)) TargetTokens[static_cast<size_t>(i)].append(text);
}

void State::setTokenAt(int i, std::u16string_view text) {
  if (!InArray(SourceTokens, i)) return;
  std::u16string& token = SourceTokens[static_cast<size_t>(i)];
  if (token != text) SourceTokensStamp = NextSourceTokensStamp();
  for (SourceTokenKeeper* keeper = TokenKeepers; keeper != nullptr; keeper = keeper->outer) {
    if (keeper->index == i && !keeper->kept) {
      keeper->text = token;
      keeper->kept = true;
    }
  }
  token.assign(text);
}

void State::keepTypedTexts() {
  for (TypedTextsKeeper* keeper = TypedKeepers; keeper != nullptr; keeper = keeper->outer) {
    if (keeper->kept) continue;
    keeper->current_token = CurrentToken;
    keeper->typed_word = TypedWord;
    keeper->typed_word_backup = TypedWordBackup;
    keeper->kept = true;
  }
}

void State::setSeparator(std::u16string_view text) {
  const int i = SourceIndex + 1;
  const bool final_mark = i >= SourceTokenCount && InArray(SourceTokens, i) &&
                          !TrimView(SourceTokens[static_cast<size_t>(i)]).empty();
  if (!final_mark) setTokenAt(i, text);
}

void State::prependToSeparator(std::u16string_view mark) {
  const int i = SourceIndex + 1;
  const std::u16string after = i <= SourceTokenCount && InArray(SourceTokens, i)
                                   ? SourceTokens[static_cast<size_t>(i)]
                                   : u"";
  setTokenAt(i, std::u16string(mark) + (TrimView(after).empty() ? u" " : after));
}

void State::appendSlot(std::u16string_view text) {
  ++TargetIndex;
  setSlotAt(TargetIndex, text);
}

std::u16string State::code(int k) const {
  int i = TargetIndex + k;
  if (i < 1 || i + 1 > Len(CodeString)) {
    NoteOutOfRange();
    return {};
  }
  return CodeString.substr(static_cast<size_t>(i - 1), 2);
}

std::u16string State::mark(int k, int length) const {
  int i = TargetIndex + k;
  if (i < 1 || length < 0 || i + length - 1 > Len(MarkString)) {
    NoteOutOfRange();
    return {};
  }
  return MarkString.substr(static_cast<size_t>(i - 1), static_cast<size_t>(length));
}

int State::genitiveAt(int i) const {
  if (!InArray(GenitiveFlags, i)) {
    NoteOutOfRange();
    return 0;
  }
  return GenitiveFlags[static_cast<size_t>(i)];
}

void State::setGenitiveAt(int i, int value) {
  if (InArray(GenitiveFlags, i)) GenitiveFlags[static_cast<size_t>(i)] = value;
}

void State::DimensionTokenArrays(int upper) {
  SourceTokens.assign(static_cast<size_t>(upper) + 1, std::u16string());
  SourceTokensStamp = NextSourceTokensStamp();
  TargetTokens.assign(static_cast<size_t>(upper) + 1, std::u16string());
  GenitiveFlags.assign(static_cast<size_t>(kSlotCount) + 1, 0);
  SlotVerbForms.assign(static_cast<size_t>(kSlotCount) + 1, 0);
  SlotReadings.assign(static_cast<size_t>(kReadingSlotCount) + 1, std::u16string());
}

void State::ResetRunStart() {
  keepTypedTexts();
  static_cast<RunState&>(*this) = RunState{};
  static_cast<SentenceState&>(*this) = SentenceState{};
  static_cast<WordState&>(*this) = WordState{};
  for (std::unique_ptr<DirectionState>& part : DirectionParts)
    if (part) part->ResetRunStart();
}

void State::ResetSentenceHead() {
  static_cast<SentenceState&>(*this) = SentenceState{};
  if (!SentenceOnlyPossessive.empty() && TrackedPossessive == SentenceOnlyPossessive)
    TrackedPossessive = PossessiveBeyondSentence;
  SentenceOnlyPossessive.clear();
  PossessiveBeyondSentence.clear();
  PossessiveAtSentenceHead = TrackedPossessive;
  // The key of the last entry found belongs to a word: a word of the next
  // sentence whose lookup sets none must not read the last sentence's
  // ("at home" put its "at" before "Nothing").
  EntryHead.clear();
  keepTypedTexts();
  static_cast<WordState&>(*this) = WordState{};
  for (std::unique_ptr<DirectionState>& part : DirectionParts)
    if (part) part->ResetSentenceHead();
}

void State::HoldPossessiveForSentence(std::u16string_view possessive) {
  // A second hold in one sentence keeps what the sentence began with.
  if (SentenceOnlyPossessive.empty()) PossessiveBeyondSentence = TrackedPossessive;
  SentenceOnlyPossessive = possessive;
  TrackedPossessive = possessive;
}

void State::ResetWordStart() {
  keepTypedTexts();
  static_cast<WordState&>(*this) = WordState{};
  setGenitiveAt(TargetIndex + 1, 0);
}

bool State::wordInBracketsOfItsOwn() const {
  const std::u16string before = Trim(token(-1));
  const std::u16string after = Trim(token(1));
  for (const auto& [open, close] : {std::pair{u"(", u")"}, std::pair{u"[", u"]"}, std::pair{u"{", u"}"}}) {
    if (SourceIndex > 1 && EndsWith(before, open) && StartsWith(after, close)) return true;
  }
  return false;
}

}  // namespace kelvor
