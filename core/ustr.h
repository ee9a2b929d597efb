// Text primitives of the engine.
//
// All engine text is std::u16string with one character per letter. Positions
// are 1-based, as the rules are written: Mid(s, 1, 1) is the first character.
// Reading before the start of a text (a position below 1, a negative length)
// is reported to the rule being evaluated through NoteOutOfRange(); the
// result is then the empty text, so no access is ever undefined.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace kelvor {

namespace detail {
// One counter per thread: a translation runs on one thread. Constant-
// initialised, so a read is a plain thread-local load, without the call that
// checks for a dynamic initialiser first.
extern thread_local constinit unsigned long out_of_range_count;
}  // namespace detail

// Reports a read of something that does not exist. Every accessor and
// primitive calls this; the rule evaluator (driver/rule.h) turns it into
// "the rule does not fire". Inline: every rule test reads the counter twice.
inline void NoteOutOfRange() { ++detail::out_of_range_count; }
// Number of out-of-range reads seen so far (a running counter; the rule
// evaluator compares it before and after a test).
inline unsigned long OutOfRangeCount() { return detail::out_of_range_count; }

// --- Literals ---------------------------------------------------------------
// Rules compare and search texts against literals for nearly every word.
// The standard library counts a char16_t literal's characters at every
// call (the compiler folds that count only for char), so the primitives take
// their literal arguments as a TextArg, whose length is the literal's size
// when compiling, and a text compared with a literal stops at the first
// character that differs.
namespace detail {
// The length of a text held in a constant array: its size less the final
// null, unless the array is padded with nulls (then counted).
template <size_t N>
constexpr size_t ArrayTextLength(const char16_t (&text)[N]) {
  return N >= 2 && text[N - 2] == 0 ? std::char_traits<char16_t>::length(text) : N - 1;
}
// Whether the n characters at a are the null-terminated text b.
inline bool EqualsTerminated(const char16_t* a, size_t n, const char16_t* b) {
  for (size_t i = 0; i < n; ++i) {
    if (a[i] != b[i] || b[i] == 0) return false;
  }
  return b[n] == 0;
}
}  // namespace detail

// A read-only text argument: a literal (or constant array) with its length
// known when compiling; a writable array or anything that converts to a view
// is taken as that view.
class TextArg {
 public:
  template <size_t N>
  constexpr TextArg(const char16_t (&text)[N])  // NOLINT: stands in for a view
      : view_(text, detail::ArrayTextLength(text)) {}
  template <size_t N>
  constexpr TextArg(char16_t (&text)[N]) : view_(text) {}  // NOLINT
  template <class T>
    requires(!std::is_array_v<T> && std::is_convertible_v<const T&, std::u16string_view>)
  constexpr TextArg(const T& text) : view_(text) {}  // NOLINT
  constexpr operator std::u16string_view() const { return view_; }  // NOLINT
  constexpr std::u16string_view view() const { return view_; }

 private:
  std::u16string_view view_;
};

// A text compared with a literal or a null-terminated text: the comparison
// stops at the first character that differs, without counting the literal.
// Found for every comparison written inside the engine's namespace.
inline bool operator==(const std::u16string& a, const char16_t* b) {
  return detail::EqualsTerminated(a.data(), a.size(), b);
}
inline bool operator==(std::u16string_view a, const char16_t* b) {
  return detail::EqualsTerminated(a.data(), a.size(), b);
}
// Two texts: the standard comparison of char16_t texts compares the
// characters before it looks at the lengths; these look at the lengths first.
namespace detail {
inline bool SameChars(const char16_t* a, const char16_t* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}
}  // namespace detail
inline bool operator==(const std::u16string& a, const std::u16string& b) {
  return a.size() == b.size() && detail::SameChars(a.data(), b.data(), a.size());
}
inline bool operator==(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && detail::SameChars(a.data(), b.data(), a.size());
}

// --- Substrings (1-based) -------------------------------------------------
std::u16string Mid(std::u16string_view s, long start);
std::u16string Mid(std::u16string_view s, long start, long length);
std::u16string Left(std::u16string_view s, long n);
std::u16string Right(std::u16string_view s, long n);
// The character at 1-based position pos, or "" when there is none.
std::u16string CharAt(std::u16string_view s, long pos);
// Inline, with the helpers below: rules call them with literals for nearly
// every word, and inlined the literal's length is known when compiling.
inline long Len(std::u16string_view s) { return static_cast<long>(s.size()); }

// --- Searching --------------------------------------------------------------
// 1-based position of the first occurrence of what in s at or after start,
// 0 when there is none. An empty what is never found.
inline long Find(std::u16string_view s, TextArg what, long start = 1);
// 1-based position of the last occurrence, 0 when there is none.
long FindLast(std::u16string_view s, std::u16string_view what);
inline bool Contains(std::u16string_view s, TextArg what);
// The answer of s.find(what, from) (0-based, npos when absent), found without
// reading a long text one character at a time: the search under Find,
// Contains and the lists, for callers that work with 0-based positions.
size_t FindText(std::u16string_view s, std::u16string_view what, size_t from = 0);
// Find and Contains are inline: they are asked several times for every word.
inline long Find(std::u16string_view s, TextArg what_arg, long start) {
  const std::u16string_view what = what_arg;
  if (start < 1) {
    NoteOutOfRange();
    return 0;
  }
  if (what.empty() || start > Len(s)) return 0;
  const size_t p = FindText(s, what, static_cast<size_t>(start - 1));
  return p == std::u16string_view::npos ? 0 : static_cast<long>(p) + 1;
}
inline bool Contains(std::u16string_view s, TextArg what_arg) {
  const std::u16string_view what = what_arg;
  return !what.empty() && FindText(s, what) != std::u16string_view::npos;
}
inline bool StartsWith(std::u16string_view s, TextArg prefix_arg) {
  const std::u16string_view prefix = prefix_arg;
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (s[i] != prefix[i]) return false;
  }
  return true;
}
inline bool EndsWith(std::u16string_view s, TextArg suffix_arg) {
  const std::u16string_view suffix = suffix_arg;
  if (s.size() < suffix.size()) return false;
  const size_t tail = s.size() - suffix.size();
  for (size_t i = 0; i < suffix.size(); ++i) {
    if (s[tail + i] != suffix[i]) return false;
  }
  return true;
}

// --- Replacing --------------------------------------------------------------
// Every occurrence of from replaced by to, in one left-to-right pass that
// never searches the replacement text again. An empty from changes nothing.
std::u16string ReplaceAll(std::u16string_view s, std::u16string_view from, std::u16string_view to);
// The same on a text in place: s = ReplaceAll(s, from, to), without a second
// copy of a long text where the replacement is no longer than what it
// replaces, and without any copy where from does not occur.
void ReplaceAllIn(std::u16string& s, std::u16string_view from, std::u16string_view to);
// The same, but only where from stands as whole words: a match whose first
// character is a letter must not follow a letter, and one whose last
// character is a letter must not be followed by one. Replacing "is " never
// touches "this ".
std::u16string ReplaceWholeWords(std::u16string_view s, std::u16string_view from,
                                 std::u16string_view to);
// Whether from occurs in s as whole words (the test ReplaceWholeWords uses).
bool ContainsWholeWords(std::u16string_view s, std::u16string_view from);

// --- Blanks -----------------------------------------------------------------
// Trimming removes leading and trailing blanks (U+0020) only.
// TrimView: the same part of s, without a copy.
inline std::u16string_view TrimView(std::u16string_view s) {
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  return s;
}
std::u16string Trim(std::u16string_view s);
std::u16string TrimLeft(std::u16string_view s);
std::u16string TrimRight(std::u16string_view s);
std::u16string Spaces(long n);
// A text split at its first blank: the word before it (the whole text when it
// has no blank) and the rest from that blank on, the blank included ("" for a
// text of one word). The one way to split off a slot's first word.
struct FirstWordSplit {
  std::u16string word;
  std::u16string rest;
};
inline FirstWordSplit SplitFirstWord(std::u16string_view text) {
  const long blank = Find(text, u" ");
  if (blank == 0) return {std::u16string(text), {}};
  return {Left(text, blank - 1), Mid(text, blank)};
}
// The text has a blank: more than one word.
inline bool HasBlank(std::u16string_view text) { return Find(text, u" ") > 0; }
// The last word of a text: what follows its last blank (the whole text when
// it has no blank). The one way to take a slot's last word.
inline std::u16string LastWord(std::u16string_view text) {
  const size_t blank = text.rfind(u' ');
  return std::u16string(blank == std::u16string_view::npos ? text : text.substr(blank + 1));
}

// --- Case over all of Windows-1252 -----------------------------------------
// Windows-1252 letters outside ASCII: Latin-1 letters (except the signs x and
// / of multiplication and division, and sharp s and y with diaeresis, which
// have no single upper-case partner in the page but Y with diaeresis), plus
// S, O-E and Z with caron or ligature. Characters below 256 are answered
// from a table: rules ask for every letter of every word.
// The stand-ins that the splitter writes for a typed "x" and "X" beside
// another x (text/escape_marks.h) are a case pair, so that a word typed in
// capitals reads as one in capitals ("TAXXI" came back "TaXXi").
inline constexpr char16_t kEscapedX = u'\uE003';
inline constexpr char16_t kEscapedCapitalX = u'\uE004';

namespace detail {
constexpr char16_t UpperOf(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
  switch (c) {
    case 0xFF:
      return 0x178;
    case 0x161:
      return 0x160;
    case 0x153:
      return 0x152;
    case 0x17E:
      return 0x17D;
    case kEscapedX:
      return kEscapedCapitalX;
    default:
      return c;
  }
}
constexpr char16_t LowerOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  switch (c) {
    case 0x178:
      return 0xFF;
    case 0x160:
      return 0x161;
    case 0x152:
      return 0x153;
    case 0x17D:
      return 0x17E;
    case kEscapedCapitalX:
      return kEscapedX;
    default:
      return c;
  }
}
struct CaseTable {
  char16_t upper[256];
  char16_t lower[256];
};
constexpr CaseTable MakeCaseTable() {
  CaseTable table{};
  for (unsigned c = 0; c < 256; ++c) {
    table.upper[c] = UpperOf(static_cast<char16_t>(c));
    table.lower[c] = LowerOf(static_cast<char16_t>(c));
  }
  return table;
}
inline constexpr CaseTable kCaseTable = MakeCaseTable();
}  // namespace detail

inline char16_t UpperChar(char16_t c) { return c < 256 ? detail::kCaseTable.upper[c] : detail::UpperOf(c); }
inline char16_t LowerChar(char16_t c) { return c < 256 ? detail::kCaseTable.lower[c] : detail::LowerOf(c); }
inline bool IsLetter(char16_t c) {
  return UpperChar(c) != c || LowerChar(c) != c || c == 0xDF || c == 0xAA || c == 0xBA;
}
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// A word of two characters neither of which is a letter or a digit, as an
// emoji typed alone is: no case ending is written after it.
inline bool IsTwoCharacterSymbol(std::u16string_view word) {
  return word.size() == 2 && !IsLetter(word[0]) && !IsDigit(word[0]) && !IsLetter(word[1]) &&
         !IsDigit(word[1]);
}
// Whether a Finnish word takes back-vowel endings, by the rule of
// HarmonyVowel below: the last of a, o, u, ä, ö, y decides (either case).
bool HasBackVowel(std::u16string_view word);
// The vowel an ending added to a Finnish word takes by vowel harmony: the
// last of a, o, u, ä, ö, y in the word decides (so a compound follows its
// last part); a word with none of them (only e and i) takes "ä".
char16_t HarmonyVowel(std::u16string_view word);
inline bool IsLowerLetter(char16_t c) { return UpperChar(c) != c || c == 0xDF; }
std::u16string Upper(std::u16string_view s);
std::u16string Lower(std::u16string_view s);
// Lower without a new text: the text itself lower-cased; target made text
// lower-cased in its own storage; text appended to target lower-cased.
void LowerInPlace(std::u16string& text);
void AssignLower(std::u16string& target, std::u16string_view text);
void AppendLower(std::u16string& target, std::u16string_view text);
// Whether text lower-cased is lower (already in small letters), and whether
// text is key upper-cased, without building the changed copy.
inline bool LowerIs(std::u16string_view text, TextArg lower_arg) {
  const std::u16string_view lower = lower_arg;
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (LowerChar(text[i]) != lower[i]) return false;
  }
  return true;
}
inline bool UpperIs(std::u16string_view text, TextArg key_arg) {
  const std::u16string_view key = key_arg;
  if (text.size() != key.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != UpperChar(key[i])) return false;
  }
  return true;
}
// Whether a and b are the same text once both are lower-cased, without
// either copy: Lower(a) == Lower(b).
inline bool SameLower(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerChar(a[i]) != LowerChar(b[i])) return false;
  }
  return true;
}
// A text lower-cased for one expression, where a view of Lower(text) is all
// that is needed: InWordList(list, LowerCased(word)). A word or a short phrase
// is lower-cased in the object itself, so that no text is made on the heap;
// only a longer text takes a heap copy. The object cannot be copied or moved,
// so the view never outlives it.
class LowerCased {
 public:
  explicit LowerCased(std::u16string_view text);
  LowerCased(const LowerCased&) = delete;
  LowerCased& operator=(const LowerCased&) = delete;
  operator std::u16string_view() const { return view_; }  // NOLINT: used in place of the text
  std::u16string_view view() const { return view_; }

 private:
  static constexpr size_t kInPlace = 40;
  char16_t in_place_[kInPlace];
  std::u16string long_;
  std::u16string_view view_;
};
// The one capital test: the first character equals its upper-case form, so
// a capital letter, a digit, a sign or a blank passes, and so does the empty
// text (it has no lower-case first letter). A rule that must not fire on an
// empty word says so beside its own test.
inline bool BeginsWithCapital(std::u16string_view s) { return s.empty() || UpperChar(s[0]) == s[0]; }
// The text equals its own upper-case form.
bool HasNoLowerCase(std::u16string_view s);
// A word typed in capitals, as an abbreviation is: two letters or more, and
// every character a capital letter ("UN", "WHO", "YK"; not "I", "Eu", "TV2").
bool IsWordInCapitals(std::u16string_view s);

// --- Numbers ----------------------------------------------------------------
// Value of the number spelt by the leading characters (blanks before it are
// skipped; sign, digits, one decimal point); 0 when they spell none.
double NumericValue(std::u16string_view s);
bool EndsInDigit(std::u16string_view s);
// The text is a number as a whole (optional sign, digits, one decimal point,
// surrounding blanks). The empty text is not a number.
bool IsNumber(std::u16string_view s);
// Decimal digits of n.
std::u16string NumberText(long n);

// --- Lists ------------------------------------------------------------------
// A word list is one text of blank-delimited entries with a blank at both
// ends; membership is a search for " " + word + " ". An empty word, or one
// of blanks alone, is in no list.
bool InWordList(std::u16string_view list, std::u16string_view word);
namespace detail {
bool InLiteralWordList(const char16_t* list, std::u16string_view word);
}  // namespace detail
// The same for a list written in the source as a literal (or a constant
// array): such a text lasts as long as the program and never changes, so
// its entries are gathered the first time it is asked (once per thread) and
// every later test of a word without a blank is one hash probe instead of a
// search of the text. Never pass a local array here: its place can be
// reused for another text.
template <size_t N>
inline bool InWordList(const char16_t (&list)[N], std::u16string_view word) {
  return detail::InLiteralWordList(list, word);
}
// A star list is "*"-delimited; membership is a search for "*" + entry + "*".
bool InStarList(std::u16string_view list, std::u16string_view entry);
namespace detail {
bool InLiteralStarList(const char16_t* list, std::u16string_view entry);
}  // namespace detail
// The same for a literal (or constant array) star list, answered from a set
// gathered the first time, as InWordList does for a literal word list.
template <size_t N>
inline bool InStarList(const char16_t (&list)[N], std::u16string_view entry) {
  return detail::InLiteralStarList(list, entry);
}
// Whether the last n characters of word are an entry of the word list.
bool EndingInList(std::u16string_view list, std::u16string_view word, long n);
template <size_t N>
inline bool EndingInList(const char16_t (&list)[N], std::u16string_view word, long n) {
  if (n < 1 || n > Len(word)) return false;
  return detail::InLiteralWordList(list, word.substr(word.size() - static_cast<size_t>(n)));
}

// Two texts whose entries start at the same positions: the position of a key
// in the first gives its partner in the second.
struct ColumnTable {
  std::u16string keys;
  std::u16string values;
  // Partner of key: " " + key + " " is searched in keys; the value is the text
  // of values from just after that blank to the next blank, trimmed. Empty
  // when the key is absent.
  std::u16string Lookup(std::u16string_view key) const;
  // 1-based position of " " + key + " " in keys, 0 when absent.
  long PositionOf(std::u16string_view key) const;
};

// Literal helper: u16 from an ASCII or UTF-8 string (for tests and tables
// written in source files).
std::u16string U(std::string_view utf8);

}  // namespace kelvor
