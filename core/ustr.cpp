#include "core/ustr.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/encoding.h"
#include "core/entry_set.h"

namespace kelvor {

namespace detail {
constinit thread_local unsigned long out_of_range_count = 0;
}  // namespace detail

std::u16string Mid(std::u16string_view s, long start) {
  if (start < 1) {
    NoteOutOfRange();
    return {};
  }
  if (start > Len(s)) return {};
  return std::u16string(s.substr(static_cast<size_t>(start - 1)));
}

std::u16string Mid(std::u16string_view s, long start, long length) {
  if (start < 1 || length < 0) {
    NoteOutOfRange();
    return {};
  }
  if (start > Len(s)) return {};
  return std::u16string(s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

std::u16string Left(std::u16string_view s, long n) {
  if (n < 0) {
    NoteOutOfRange();
    return {};
  }
  return std::u16string(s.substr(0, static_cast<size_t>(n)));
}

std::u16string Right(std::u16string_view s, long n) {
  if (n < 0) {
    NoteOutOfRange();
    return {};
  }
  if (n >= Len(s)) return std::u16string(s);
  return std::u16string(s.substr(s.size() - static_cast<size_t>(n)));
}

std::u16string CharAt(std::u16string_view s, long pos) {
  if (pos < 1 || pos > Len(s)) {
    NoteOutOfRange();
    return {};
  }
  return std::u16string(1, s[static_cast<size_t>(pos - 1)]);
}

namespace {
// Whether n characters at a and b are the same (a byte comparison answers
// equality, and it is not done one character at a time).
bool SameChars(const char16_t* a, const char16_t* b, size_t n) {
  return n == 0 || std::memcmp(a, b, n * sizeof(char16_t)) == 0;
}

// The first position p in [from, last] where text[p] == a and
// text[p + gap] == b and match(p) holds; npos when there is none. The caller
// guarantees last + gap < the length of text. Eight positions are tested at
// once where the processor allows, so a long list is not read one character
// at a time; match sees the positions in the same order either way.
template <class Match>
size_t ScanPairs(const char16_t* text, size_t from, size_t last, char16_t a, size_t gap,
                 char16_t b, const Match& match) {
  size_t p = from;
#if defined(__SSE2__)
  const __m128i want_a = _mm_set1_epi16(static_cast<short>(a));
  const __m128i want_b = _mm_set1_epi16(static_cast<short>(b));
  for (; last >= 7 && p <= last - 7; p += 8) {
    const __m128i at_a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + p));
    const __m128i at_b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + p + gap));
    const __m128i both = _mm_and_si128(_mm_cmpeq_epi16(at_a, want_a), _mm_cmpeq_epi16(at_b, want_b));
    // Two mask bits per character: keep one.
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(both)) & 0x5555u;
    while (mask != 0) {
      const size_t hit = p + static_cast<size_t>(__builtin_ctz(mask)) / 2;
      if (match(hit)) return hit;
      mask &= mask - 1;
    }
  }
#endif
  for (; p <= last; ++p) {
    if (text[p] == a && text[p + gap] == b && match(p)) return p;
  }
  return std::u16string_view::npos;
}
}  // namespace

namespace {
// FindText over a long stretch: first and last characters are tested
// together, eight places at a time; the rest only where both hold.
[[gnu::noinline]] size_t FindInLongText(std::u16string_view s, std::u16string_view what, size_t from) {
  const size_t n = what.size();
  const char16_t* const text = s.data();
  const char16_t* const want = what.data();
  return ScanPairs(text, from, s.size() - n, want[0], n - 1, want[n - 1],
                   [&](size_t p) { return n <= 2 || SameChars(text + p + 1, want + 1, n - 2); });
}
}  // namespace

size_t FindText(std::u16string_view s, std::u16string_view what, size_t from) {
  const size_t n = what.size();
  if (n == 0) return from <= s.size() ? from : std::u16string_view::npos;
  if (from > s.size() || s.size() - from < n) return std::u16string_view::npos;
  const size_t last = s.size() - n;
  // Most searches are in one word or a short list: a plain loop, without
  // the set-up of the search eight places at a time.
  if (last - from >= 24) return FindInLongText(s, what, from);
  const char16_t* const text = s.data();
  const char16_t* const want = what.data();
  const char16_t first = want[0];
  for (size_t p = from; p <= last; ++p) {
    if (text[p] != first) continue;
    size_t k = 1;
    while (k < n && text[p + k] == want[k]) ++k;
    if (k == n) return p;
  }
  return std::u16string_view::npos;
}

long FindLast(std::u16string_view s, std::u16string_view what) {
  if (what.empty()) return 0;
  size_t p = s.rfind(what);
  return p == std::u16string_view::npos ? 0 : static_cast<long>(p) + 1;
}

std::u16string ReplaceAll(std::u16string_view s, std::u16string_view from, std::u16string_view to) {
  if (from.empty()) return std::u16string(s);
  std::u16string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (true) {
    size_t hit = FindText(s, from, pos);
    if (hit == std::u16string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

void ReplaceAllIn(std::u16string& s, std::u16string_view from, std::u16string_view to) {
  if (from.empty()) return;
  size_t hit = FindText(s, from);
  if (hit == std::u16string::npos) return;
  const auto inside = [&](std::u16string_view v) {
    const std::less<const char16_t*> before;
    return !v.empty() && !before(v.data(), s.data()) && before(v.data(), s.data() + s.size());
  };
  if (to.size() > from.size() || inside(from) || inside(to)) {
    s = ReplaceAll(s, from, to);
    return;
  }
  // The text is written behind where it is read, so each search looks only at
  // text not yet overwritten.
  using Traits = std::char_traits<char16_t>;
  char16_t* const text = s.data();
  size_t write = hit;
  size_t read = hit;
  while (hit != std::u16string::npos) {
    Traits::move(text + write, text + read, hit - read);
    write += hit - read;
    Traits::copy(text + write, to.data(), to.size());
    write += to.size();
    read = hit + from.size();
    hit = FindText(s, from, read);
  }
  Traits::move(text + write, text + read, s.size() - read);
  s.resize(write + s.size() - read);
}

namespace {
// Whether the match of from at index hit (0-based) of s stands as whole words.
bool IsWholeWordMatch(std::u16string_view s, size_t hit, std::u16string_view from) {
  if (IsLetter(from.front()) && hit > 0 && IsLetter(s[hit - 1])) return false;
  size_t end = hit + from.size();
  if (IsLetter(from.back()) && end < s.size() && IsLetter(s[end])) return false;
  return true;
}
}  // namespace

std::u16string ReplaceWholeWords(std::u16string_view s, std::u16string_view from,
                                 std::u16string_view to) {
  if (from.empty()) return std::u16string(s);
  std::u16string out;
  out.reserve(s.size());
  size_t pos = 0;
  size_t search = 0;
  while (true) {
    size_t hit = FindText(s, from, search);
    if (hit == std::u16string_view::npos) break;
    if (!IsWholeWordMatch(s, hit, from)) {
      search = hit + 1;
      continue;
    }
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
    search = pos;
  }
  out.append(s.substr(pos));
  return out;
}

bool ContainsWholeWords(std::u16string_view s, std::u16string_view from) {
  if (from.empty()) return false;
  for (size_t hit = FindText(s, from); hit != std::u16string_view::npos;
       hit = FindText(s, from, hit + 1)) {
    if (IsWholeWordMatch(s, hit, from)) return true;
  }
  return false;
}

std::u16string TrimLeft(std::u16string_view s) {
  size_t b = 0;
  while (b < s.size() && s[b] == u' ') ++b;
  return std::u16string(s.substr(b));
}

std::u16string TrimRight(std::u16string_view s) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] == u' ') --e;
  return std::u16string(s.substr(0, e));
}

std::u16string Trim(std::u16string_view s) { return std::u16string(TrimView(s)); }

std::u16string Spaces(long n) {
  if (n < 0) {
    NoteOutOfRange();
    return {};
  }
  return std::u16string(static_cast<size_t>(n), u' ');
}

namespace {

// The last parts of compounds that have only the neutral vowels e and i and
// so take front endings after a first part with back vowels
// ("ammattimiehiä", "pudotuspelissä", "kiitotiellä", "painopisteensä"),
// with their stems.
constexpr std::u16string_view kNeutralLastParts[] = {
    u"mies", u"mieh", u"peli", u"tie", u"piste", u"vesi", u"vede", u"vete", u"kieli",
    u"kiele", u"liike", u"liikke", u"tiede", u"tietee", u"henki", u"kirje", u"nimi",
    u"nime", u"lehti", u"lehde", u"lehte", u"pelti"};

// Whether the letters after a word's last back vowel begin a neutral last
// part of a compound. Simple words that end like one keep their back
// endings: "kaapeli", "sapeli", "tomppeli" ("-apeli", "-ppeli"),
// "portieeri", "anime" and "kolehti".
bool EndsInNeutralLastPart(std::u16string_view word, size_t last_back) {
  const std::u16string_view tail = word.substr(last_back + 1);
  for (const std::u16string_view part : kNeutralLastParts) {
    const size_t at = tail.find(part);
    if (at == std::u16string_view::npos) continue;
    const char16_t before = word[last_back + at];
    if (part == u"peli" && (before == u'a' || before == u'p')) continue;
    if (part == u"tie" && tail.substr(at + 3, 1) == u"e") continue;
    if (part == u"nime" && before == u'a') continue;
    if (part.substr(0, 3) == u"leh" && before == u'o') continue;
    return true;
  }
  return false;
}

}  // namespace

char16_t HarmonyVowel(std::u16string_view word) {
  const size_t last = word.find_last_of(u"aouAOU\u00e4\u00f6y\u00c4\u00d6Y");
  if (last == std::u16string_view::npos) return u'\u00e4';
  const char16_t c = word[last];
  const bool back =
      c == u'a' || c == u'o' || c == u'u' || c == u'A' || c == u'O' || c == u'U';
  return back && !EndsInNeutralLastPart(word, last) ? u'a' : u'\u00e4';
}

bool HasBackVowel(std::u16string_view word) { return HarmonyVowel(word) == u'a'; }

namespace {
// Maps every character of text in place through one of the case tables. Eight
// characters at a time where the processor allows: below 0xC0 only the ASCII
// letters from first to first + 25 change, by delta; a block that holds a
// character from 0xC0 on goes through the table one character at a time.
template <bool kToUpper>
void MapCase(char16_t* p, size_t n) {
  const char16_t(&table)[256] = kToUpper ? detail::kCaseTable.upper : detail::kCaseTable.lower;
  constexpr char16_t first = kToUpper ? u'a' : u'A';
  constexpr short delta = kToUpper ? -32 : 32;
  constexpr auto rare = kToUpper ? detail::UpperOf : detail::LowerOf;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i below = _mm_set1_epi16(static_cast<short>(first - 1));
  const __m128i above = _mm_set1_epi16(static_cast<short>(first + 26));
  const __m128i shift = _mm_set1_epi16(delta);
  const __m128i latin = _mm_set1_epi16(static_cast<short>(0xBF));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 8 <= n; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // Zero in every lane below 0xC0.
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(v, latin), zero)) != 0xFFFF) {
      for (size_t k = i; k < i + 8; ++k) p[k] = p[k] < 256 ? table[p[k]] : rare(p[k]);
      continue;
    }
    const __m128i letter = _mm_and_si128(_mm_cmpgt_epi16(v, below), _mm_cmpgt_epi16(above, v));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_add_epi16(v, _mm_and_si128(letter, shift)));
  }
#endif
  for (; i < n; ++i) {
    const char16_t c = p[i];
    p[i] = c < 256 ? table[c] : rare(c);
  }
}
template <bool kToUpper>
void MapCase(std::u16string& text) {
  MapCase<kToUpper>(text.data(), text.size());
}
}  // namespace

std::u16string Upper(std::u16string_view s) {
  std::u16string out(s);
  MapCase<true>(out);
  return out;
}

std::u16string Lower(std::u16string_view s) {
  std::u16string out(s);
  MapCase<false>(out);
  return out;
}

void LowerInPlace(std::u16string& text) { MapCase<false>(text); }

LowerCased::LowerCased(std::u16string_view text) {
  if (text.size() <= kInPlace) {
    std::char_traits<char16_t>::copy(in_place_, text.data(), text.size());
    MapCase<false>(in_place_, text.size());
    view_ = std::u16string_view(in_place_, text.size());
  } else {
    long_.assign(text);
    MapCase<false>(long_);
    view_ = long_;
  }
}

void AssignLower(std::u16string& target, std::u16string_view text) {
  target.assign(text);
  MapCase<false>(target);
}

void AppendLower(std::u16string& target, std::u16string_view text) {
  const size_t at = target.size();
  target.append(text);
  MapCase<false>(target.data() + at, text.size());
}

bool HasNoLowerCase(std::u16string_view s) {
  for (const char16_t c : s) {
    if (UpperChar(c) != c) return false;
  }
  return true;
}

bool IsWordInCapitals(std::u16string_view s) {
  return s.size() >= 2 && std::all_of(s.begin(), s.end(), [](char16_t c) { return IsLetter(c) && !IsLowerLetter(c); });
}

namespace {
// Length of the number at the start of s (after blanks), 0 when none.
// Sets value.
size_t ScanNumber(std::u16string_view s, double& value) {
  size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  size_t start = i;
  bool negative = false;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
    negative = s[i] == u'-';
    ++i;
  }
  double v = 0;
  bool digits = false;
  while (i < s.size() && IsDigit(s[i])) {
    v = v * 10 + (s[i] - u'0');
    ++i;
    digits = true;
  }
  if (i < s.size() && s[i] == u'.' && i + 1 < s.size() && IsDigit(s[i + 1])) {
    ++i;
    double scale = 0.1;
    while (i < s.size() && IsDigit(s[i])) {
      v += (s[i] - u'0') * scale;
      scale /= 10;
      ++i;
      digits = true;
    }
  }
  if (!digits) {
    value = 0;
    return 0;
  }
  value = negative ? -v : v;
  (void)start;
  return i;
}
}  // namespace

double NumericValue(std::u16string_view s) {
  double v = 0;
  ScanNumber(s, v);
  return v;
}

bool EndsInDigit(std::u16string_view s) { return !s.empty() && IsDigit(s.back()); }

bool IsNumber(std::u16string_view s) {
  double v = 0;
  size_t n = ScanNumber(s, v);
  if (n == 0) return false;
  while (n < s.size() && s[n] == u' ') ++n;
  return n == s.size();
}

std::u16string NumberText(long n) { return FromUtf8(std::to_string(n)); }

namespace {
// An empty word, or one of blanks alone, is an entry of no list: in a padded
// list its search text would match the blanks between two entries.
bool CanBeListEntry(std::u16string_view word) {
  return word.find_first_not_of(u' ') != std::u16string_view::npos;
}

// Whether list holds open + entry + close, without building that text.
bool HoldsFramed(std::u16string_view list, std::u16string_view entry, char16_t open,
                 char16_t close) {
  const size_t n = entry.size();
  if (list.size() < n + 2) return false;
  const char16_t* const text = list.data();
  const char16_t* const want = entry.data();
  constexpr size_t kNone = std::u16string_view::npos;
  if (n >= 2) {
    // q is where the entry starts: its first and last characters pick the
    // places worth comparing in full.
    return ScanPairs(text, 1, list.size() - n - 1, want[0], n - 1, want[n - 1], [&](size_t q) {
             return text[q - 1] == open && text[q + n] == close &&
                    SameChars(text + q + 1, want + 1, n - 2);
           }) != kNone;
  }
  // A one-letter entry: the opening mark and the letter pick the places. An
  // empty one is the two marks side by side.
  const char16_t second = n == 1 ? want[0] : close;
  return ScanPairs(text, 0, list.size() - n - 2, open, 1, second, [&](size_t p) {
           return n == 0 || text[p + 2] == close;
         }) != kNone;
}

}  // namespace

bool InWordList(std::u16string_view list, std::u16string_view word) {
  if (!CanBeListEntry(word)) return false;
  return HoldsFramed(list, word, u' ', u' ');
}

namespace detail {
namespace {
// The entry sets of the literal lists asked so far, found by the address of
// the list's text. One table per thread, so no lock is needed; building a
// set reads only the list's text, so nothing can enter the table meanwhile.
class LiteralLists {
 public:
  explicit LiteralLists(char16_t delimiter) : delimiter_(delimiter) {}

  struct List {
    std::u16string_view text;
    EntrySet entries;
#ifndef NDEBUG
    std::u16string copy;  // what the text held when the set was built
#endif
  };

  const List& Of(const char16_t* text) {
    if (!slots_.empty()) {
      for (size_t i = Home(text);; i = (i + 1) & (slots_.size() - 1)) {
        const ListSlot& slot = slots_[i];
        if (slot.key == text) return *slot.list;
        if (slot.key == nullptr) break;
      }
    }
    return Add(text);
  }

 private:
  struct ListSlot {
    const char16_t* key = nullptr;
    const List* list = nullptr;  // an element of lists_, which never moves
  };

  size_t Home(const char16_t* text) const {
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text));
    return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
  }

  const List& Add(const char16_t* text) {
    const std::u16string_view view(text);
    List list{view, EntrySet(view, delimiter_)};
#ifndef NDEBUG
    list.copy = std::u16string(view);
#endif
    lists_.push_back(std::move(list));
    if (2 * lists_.size() > slots_.size()) {
      // Grown so that at most half the slots are used.
      ++bits_;
      while ((size_t{1} << bits_) < 2 * lists_.size()) ++bits_;
      slots_.assign(size_t{1} << bits_, ListSlot{});
      for (const List& known : lists_) Place(known.text.data(), &known);
    } else {
      Place(text, &lists_.back());
    }
    return lists_.back();
  }

  void Place(const char16_t* text, const List* list) {
    size_t i = Home(text);
    while (slots_[i].key != nullptr) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = ListSlot{text, list};
  }

  char16_t delimiter_;
  std::deque<List> lists_;  // a deque: the lists stay where they are as it grows
  std::vector<ListSlot> slots_;
  unsigned bits_ = 4;
};
}  // namespace

namespace {
// The lists asked last, by a few bits of their address: a plain array of
// pointers, which a thread gets zeroed without any set-up, so that the
// common question (a list asked before) costs a load and a comparison.
struct RecentList {
  const char16_t* key;
  const LiteralLists::List* list;
};
// Some hundreds of lists are asked by the rules of one word: a table of
// this size, indexed by a hash of the address, keeps nearly all of them.
constexpr unsigned kRecentBits = 12;
thread_local RecentList recent_lists[size_t{1} << kRecentBits];

RecentList& RecentSlot(const char16_t* list) {
  const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(list));
  return recent_lists[(address * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
}
}  // namespace

// The set of a list, found by the list's address.
[[gnu::noinline]] const LiteralLists::List& ListOf(const char16_t* list) {
  RecentList& recent = RecentSlot(list);
  if (recent.key == list) return *recent.list;
  thread_local LiteralLists known(u' ');
  recent = RecentList{list, &known.Of(list)};
  return *recent.list;
}

// A word with a blank in it (a phrase, which may span entries) or no word at
// all: the search of the list's text. Where the text holds " " + phrase + " ",
// the phrase's first word stands between two blanks there, so it is an
// entry; without it the search is spared.
[[gnu::noinline]] bool InLiteralListText(const char16_t* list, std::u16string_view word) {
  const size_t blank = word.find(u' ');
  if (word.empty() || blank == 0) return InWordList(std::u16string_view(list), word);
  const LiteralLists::List& found = ListOf(list);
  uint32_t hash = 0;
  EntrySet::HashWithout(word.substr(0, blank), u' ', hash);
  if (!found.entries.Has(found.text, word.substr(0, blank), hash)) return false;
  return InWordList(found.text, word);
}

bool InLiteralWordList(const char16_t* list, std::u16string_view word) {
  if (word.empty()) [[unlikely]] return InLiteralListText(list, word);
  const RecentList& recent = RecentSlot(list);
  const LiteralLists::List& found = recent.key == list ? *recent.list : ListOf(list);
  // A local array passed as a list would change under the same address.
  assert(found.copy == std::u16string_view(list));
  // Most words asked are in no list: no entry has their length and first
  // letter, and unless they hold a blank that answers them.
  if (!found.entries.MayHold(word)) {
    if (!EntrySet::HoldsDelimiter(word, u' ')) return false;
    return InLiteralListText(list, word);
  }
  uint32_t hash = 0;
  if (!EntrySet::HashWithout(word, u' ', hash)) [[unlikely]] {
    return InLiteralListText(list, word);
  }
  return found.entries.Has(found.text, word, hash);
}

bool InLiteralStarList(const char16_t* list, std::u16string_view entry) {
  uint32_t hash = 0;
  if (entry.empty() || !EntrySet::HashWithout(entry, u'*', hash)) {
    // No entry, or one with a star (which may span entries): the search.
    return InStarList(std::u16string_view(list), entry);
  }
  // A table of its own: the same literal may also be asked as a word list.
  thread_local LiteralLists known(u'*');
  const LiteralLists::List& found = known.Of(list);
  assert(found.copy == std::u16string_view(list));
  return found.entries.MayHold(entry) && found.entries.Has(found.text, entry, hash);
}
}  // namespace detail

bool InStarList(std::u16string_view list, std::u16string_view entry) {
  return HoldsFramed(list, entry, u'*', u'*');
}

bool EndingInList(std::u16string_view list, std::u16string_view word, long n) {
  if (n < 1 || n > Len(word)) return false;
  return InWordList(list, word.substr(word.size() - static_cast<size_t>(n)));
}

long ColumnTable::PositionOf(std::u16string_view key) const {
  if (!CanBeListEntry(key)) return 0;
  std::u16string probe = u" " + std::u16string(key) + u" ";
  return Find(keys, probe);
}

std::u16string ColumnTable::Lookup(std::u16string_view key) const {
  long p = PositionOf(key);
  if (p == 0) return {};
  long q = Find(values, u" ", p + 1);
  if (q == 0) return Trim(Mid(values, p + 1));
  return Trim(Mid(values, p + 1, q - p - 1));
}

std::u16string U(std::string_view utf8) { return FromUtf8(utf8); }

}  // namespace kelvor
