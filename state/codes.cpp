#include "state/codes.h"

#include <algorithm>
#include <cstring>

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

namespace {

uint32_t CodeKey(char16_t a, char16_t b) { return (static_cast<uint32_t>(a) << 16) | b; }

// The first character at which a and b differ (the shorter length when one
// begins the other). Compared in blocks with memcmp, which is many times
// cheaper per character than a search.
size_t FirstDifference(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  constexpr size_t kBlock = 64;
  size_t at = 0;
  if (std::memcmp(a.data(), b.data(), n * sizeof(char16_t)) == 0) return n;
  while (at + kBlock <= n &&
         std::memcmp(a.data() + at, b.data() + at, kBlock * sizeof(char16_t)) == 0)
    at += kBlock;
  while (at < n && a[at] == b[at]) ++at;
  return at;
}

// Brings the code index up to date with CodeString: the entries before the
// first changed code stay, the rest are read again from there.
const std::vector<std::pair<uint32_t, uint32_t>>& CodePositionsNow(const State& s) {
  State::CodePositions& index = s.CodeIndex;
  const std::u16string& codes = s.CodeString;
  const size_t same = FirstDifference(index.seen, codes);
  if (same == index.seen.size() && same == codes.size()) return index.first;
  // The code boundary at or before the first difference.
  const size_t from = same & ~static_cast<size_t>(1);
  std::erase_if(index.first, [&](const auto& entry) { return entry.second >= from; });
  for (size_t at = from; at + 1 < codes.size(); at += 2) {
    const uint32_t key = CodeKey(codes[at], codes[at + 1]);
    if (std::none_of(index.first.begin(), index.first.end(),
                     [&](const auto& entry) { return entry.first == key; }))
      index.first.emplace_back(key, static_cast<uint32_t>(at));
  }
  index.seen.resize(from);
  index.seen.append(codes, from, std::u16string::npos);
  return index.first;
}

}  // namespace

long FindCode(const State& s, std::u16string_view codes) {
  if (codes.empty()) return 0;
  const std::u16string& str = s.CodeString;
  if (codes.size() % 2 != 0) {
    for (size_t p = str.find(codes); p != std::u16string::npos; p = str.find(codes, p + 1)) {
      if (p % 2 == 0) return static_cast<long>(p) + 1;
    }
    return 0;
  }
  // A sequence of whole codes: no match before its first code's first place.
  const uint32_t key = CodeKey(codes[0], codes[1]);
  for (const auto& [code, at] : CodePositionsNow(s)) {
    if (code != key) continue;
    for (size_t p = at; p + codes.size() <= str.size(); p += 2) {
      if (std::u16string_view(str).substr(p, codes.size()) == codes)
        return static_cast<long>(p) + 1;
    }
    return 0;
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
  if (FindCode(s, old) == 0) return;  // nothing to replace: leave the text alone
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
