#include "state/codes.h"

#include <algorithm>

namespace kelvor {

std::u16string ClassCodeOf(int class_number) {
  std::u16string digits = NumberText(class_number);
  if (digits.size() == 1) digits.insert(digits.begin(), u'0');
  return digits;
}

void AppendCode(State& s, std::u16string_view codes) { s.CodeString.append(codes); }

std::u16string GetFirstCodes(const State& s, int n) {
  if (n < 0) {
    NoteOutOfRange();
    return {};
  }
  return Left(s.CodeString, 2L * n);
}

std::u16string GetCodeAt(const State& s, int slot) {
  if (slot < 1 || slot > Len(s.CodeString)) {
    NoteOutOfRange();
    return {};
  }
  return Mid(s.CodeString, slot, 2);
}

void SetCodeAt(State& s, int slot, std::u16string_view codes) {
  const long length = Len(s.CodeString);
  if (slot < 1 || slot > length) return;
  for (size_t k = 0; k < codes.size() && slot + static_cast<long>(k) <= length; ++k) {
    s.CodeString[static_cast<size_t>(slot - 1) + k] = codes[k];
  }
}

void DropLastCode(State& s) {
  if (s.CodeString.size() >= 2) {
    s.CodeString.resize(s.CodeString.size() - 2);
  } else {
    s.CodeString.clear();
  }
}

long FindCode(const State& s, std::u16string_view codes) {
  if (codes.empty()) return 0;
  const std::u16string& str = s.CodeString;
  for (size_t p = str.find(codes); p != std::u16string::npos; p = str.find(codes, p + 1)) {
    if (p % 2 == 0) return static_cast<long>(p) + 1;
  }
  return 0;
}

void ReplaceWordMarks(State& s, std::u16string_view old, std::u16string_view replacement) {
  if (old.size() != 2 || replacement.size() != 2) return;
  std::u16string& marks = s.MarkString;
  // Slot i's mark starts at character i (1-based), index i - 1.
  const size_t end = std::min(marks.size(), s.MarkWrittenEnd + 1);
  for (size_t at = 0; at + 1 < end; at += 2) {
    if (marks[at] == old[0] && marks[at + 1] == old[1]) {
      marks[at] = replacement[0];
      marks[at + 1] = replacement[1];
    }
  }
}

void ReplaceCodes(State& s, std::u16string_view old, std::u16string_view replacement) {
  if (old.empty()) return;
  const std::u16string& str = s.CodeString;
  std::u16string out;
  size_t pos = 0;
  size_t search = 0;
  while (true) {
    size_t p = str.find(old, search);
    if (p == std::u16string::npos) break;
    if (p % 2 != 0) {
      search = p + 1;
      continue;
    }
    out.append(str, pos, p - pos);
    out.append(replacement);
    pos = p + old.size();
    // The next code boundary at or after pos.
    search = pos;
  }
  out.append(str, pos, std::u16string::npos);
  s.CodeString = out;
}

std::u16string GetMarkAt(const State& s, int slot, int length) {
  if (slot < 1 || length < 0 || slot > Len(s.MarkString)) {
    NoteOutOfRange();
    return {};
  }
  return Mid(s.MarkString, slot, length);
}

void SetMarkAt(State& s, int slot, std::u16string_view marks) {
  const long length = Len(s.MarkString);
  if (slot < 1) return;
  size_t k = 0;
  for (; k < marks.size() && slot + static_cast<long>(k) <= length; ++k) {
    s.MarkString[static_cast<size_t>(slot - 1) + k] = marks[k];
  }
  s.MarkWrittenEnd = std::max(s.MarkWrittenEnd, static_cast<size_t>(slot - 1) + k);
}

void ClearMarks(State& s, int slot, int count) {
  if (count < 1) return;
  SetMarkAt(s, slot, std::u16string(static_cast<size_t>(count) * 2, u' '));
}

bool CodeInvariantHolds(const State& s) { return Len(s.CodeString) == s.TargetIndex - 1; }

}  // namespace kelvor
