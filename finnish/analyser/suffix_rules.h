// The shape most rules of the word-form analyser share, and its interpreter.
//
// A suffix rule tests the ending of the key (LookupKey) against a list that
// holds both vowel-harmony variants (" lta ltä "), sometimes together with a
// test of the words before it; it then tries its candidates in order, each a
// lookup of the key with some final letters cut and a base-form ending added
// (the lookup harmonises the ending), until one is found; a guard on the
// class of what was found may reject it, which leaves no trace; a candidate
// kept records what the ending implies for the English output (a preposition
// or other words in PendingWord, plural, verb form, genitive, a text before
// or after the translation) and the analysis is over.
//
// A row marked as a follow-on belongs to the rule of the row before it: it is
// tried only when that rule's test held and its candidates found nothing or
// were rejected, and it has its own candidates, guard and features.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "state/rule.h"
#include "state/slot_actions.h"
#include "state/state.h"

namespace kelvor::analyser {

inline constexpr const char* kProc = "AnalyseWordForm";

// How the ending is tested. n is the length of the list's first entry.
enum class Ending {
  kIn,          // " " + last n letters + " " is in the list (a shorter key whole)
  kInsideList,  // the last n letters (a shorter key whole) occur anywhere in it
  kBlankAfter,  // the last n letters + " " occur in the list
  kTail,        // the key ends with the list text itself
  kWhole,       // the key is the list text
};

// An ending list as the rules hand it to EndsIn. A list written in the
// source (a string literal, or a constant array or pointer) is read when the
// program is compiled: the length of its first entry is counted then, and two
// small masks note which letters, and which pairs of adjacent letters, occur
// in it and which stand just before a blank, and a third notes each entry by
// a hash of its letters. A key whose last letters are in neither of the first
// two can match no entry, nor can a key's ending whose hash the third lacks
// be an entry, so most of the tests made for every word end without reading
// the list. A list known only at run time has no masks
// and is always read.
class EndingList {
 public:
  // A list written in the source. NOLINTNEXTLINE: converts from a literal
  consteval EndingList(const char16_t* text) : text_(text), filtered_(true) {
    first_length_ = 0;
    size_t start = 0;
    while (start < text_.size() && text_[start] == u' ') ++start;
    size_t end = start;
    while (end < text_.size() && text_[end] != u' ') ++end;
    first_length_ = static_cast<long>(end - start);
    for (size_t i = 0; i < text_.size();) {
      if (text_[i] == u' ') {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < text_.size() && text_[j] != u' ') ++j;
      const unsigned slot = EntrySlot(text_.substr(i, j - i));
      entries_[slot / 64] |= std::uint64_t{1} << (slot % 64);
      i = j;
    }
    for (size_t i = 0; i < text_.size(); ++i) {
      const bool before_blank = i + 1 < text_.size() && text_[i + 1] == u' ';
      any_one_ |= Bit(text_[i]);
      if (before_blank) blank_one_ |= Bit(text_[i]);
      if (i > 0) {
        any_two_ |= Bit(text_[i - 1], text_[i]);
        if (before_blank) blank_two_ |= Bit(text_[i - 1], text_[i]);
      }
    }
  }
  // A list known only at run time. NOLINTNEXTLINE: converts from a text
  EndingList(std::u16string_view text) : text_(text) {}
  // NOLINTNEXTLINE: converts from a text
  EndingList(const std::u16string& text) : text_(text) {}

  std::u16string_view text() const { return text_; }
  // Whether the list was written in the source: its text lasts as long as
  // the program, so its entries can be kept as a set (see InWordList).
  bool written_in_source() const { return filtered_; }
  // The length of the first entry (blanks skipped); -1 when unknown.
  long first_length() const { return filtered_ ? first_length_ : -1; }
  // True when the masks show that the key's last n letters (n as EndsIn
  // takes it) cannot be in the list in the way the ending tests them: each
  // of those tests needs the list to hold their last one or two letters,
  // just before a blank unless the ending may sit anywhere inside the list.
  // False when they may be, and always for a list without masks.
  // False when the word, blank-free, is none of the list's entries (the runs
  // of letters between its blanks), so no test of it as a whole entry can
  // hold; true when it may be one, and always for a list without masks.
  bool MayHoldEntry(std::u16string_view word) const {
    if (!filtered_ || word.empty()) return true;
    std::uint32_t h = 0;
    for (char16_t c : word) {
      if (c == u' ') return true;
      h = h * 131u + c;
    }
    const unsigned slot = SlotOfHash(h);
    return (entries_[slot / 64] >> (slot % 64)) & 1u;
  }

  // False when the key's last n letters (n as EndsIn takes it) can be none
  // of the list's entries, so that the whole-entry ending test is false;
  // true when they may be one, for every other test, and for a list
  // without masks. Made where the rule is tested, it spares the call of
  // the full test for most rows that the letter masks leave open.
  bool MayEndInEntry(std::u16string_view key, Ending ending, long n) const {
    if (!filtered_ || ending != Ending::kIn) return true;
    if (n == 0) n = first_length_;
    if (n <= 0) return true;
    const size_t letters = key.size() > static_cast<size_t>(n) ? static_cast<size_t>(n) : key.size();
    return MayHoldEntry(key.substr(key.size() - letters));
  }

  // The last one or two letters of a key as the masks read them. The rules
  // of one table test the same key row after row, so it is read once.
  struct KeyTail {
    size_t size = 0;
    std::uint64_t one = 0;  // the last letter
    std::uint64_t two = 0;  // the last two letters (a key of two or more)
  };
  static KeyTail TailOf(std::u16string_view key) {
    KeyTail tail;
    tail.size = key.size();
    if (tail.size >= 1) tail.one = Bit(key[tail.size - 1]);
    if (tail.size >= 2) tail.two = Bit(key[tail.size - 2], key[tail.size - 1]);
    return tail;
  }
  // The same test on the key itself, reading only the letters it needs.
  bool Refuses(std::u16string_view key, Ending ending, long n) const {
    if (!filtered_ || key.empty()) return false;
    if (ending != Ending::kIn && ending != Ending::kInsideList && ending != Ending::kBlankAfter) {
      return false;
    }
    if (n == 0) n = first_length_;
    if (n <= 0) return false;
    const bool inside = ending == Ending::kInsideList;
    const size_t size = key.size();
    if (n == 1 || size == 1) return (Bit(key[size - 1]) & (inside ? any_one_ : blank_one_)) == 0;
    return (Bit(key[size - 2], key[size - 1]) & (inside ? any_two_ : blank_two_)) == 0;
  }
  bool Refuses(const KeyTail& tail, Ending ending, long n) const {
    if (!filtered_ || tail.size == 0) return false;
    if (ending != Ending::kIn && ending != Ending::kInsideList && ending != Ending::kBlankAfter) {
      return false;
    }
    if (n == 0) n = first_length_;
    if (n <= 0) return false;
    const bool inside = ending == Ending::kInsideList;
    if (n == 1 || tail.size == 1) return (tail.one & (inside ? any_one_ : blank_one_)) == 0;
    return (tail.two & (inside ? any_two_ : blank_two_)) == 0;
  }

  // What Refuses reads, for a filter made once per table: the number of
  // letters the test reads (0 when the masks refuse nothing, whatever the
  // key), and the one- and two-letter masks it compares the key's with.
  struct Masks {
    long letters = 0;
    std::uint64_t one = 0;
    std::uint64_t two = 0;
  };
  Masks MasksFor(Ending ending, long n) const {
    if (!filtered_) return {};
    if (ending != Ending::kIn && ending != Ending::kInsideList && ending != Ending::kBlankAfter) {
      return {};
    }
    if (n == 0) n = first_length_;
    if (n <= 0) return {};
    const bool inside = ending == Ending::kInsideList;
    return {n, inside ? any_one_ : blank_one_, inside ? any_two_ : blank_two_};
  }

 private:
  static constexpr std::uint64_t Bit(char16_t c) { return std::uint64_t{1} << ((c ^ (c >> 6)) & 63); }
  static constexpr std::uint64_t Bit(char16_t a, char16_t b) {
    return std::uint64_t{1} << ((a * 31u + b) & 63);
  }

  static constexpr unsigned SlotOfHash(std::uint32_t h) { return (h ^ (h >> 11)) & 255u; }
  static constexpr unsigned EntrySlot(std::u16string_view entry) {
    std::uint32_t h = 0;
    for (char16_t c : entry) h = h * 131u + c;
    return SlotOfHash(h);
  }

  std::u16string_view text_;
  bool filtered_ = false;
  std::uint64_t entries_[4] = {};  // a bit for each entry, by a hash of its letters
  long first_length_ = 0;
  std::uint64_t any_one_ = 0;    // every letter of the list
  std::uint64_t blank_one_ = 0;  // every letter just before a blank
  std::uint64_t any_two_ = 0;    // every pair of adjacent letters
  std::uint64_t blank_two_ = 0;  // every pair just before a blank
};

// A test of the words before the current one, made with the ending test.
enum class Context {
  kNone,
  kPreviousVerb,  // the previous word's class is 3
  kAfterNoun,     // the codes end "01"
  kNotAfterNoun,  // the codes do not end "01"
  kAfterNumeral,
  kAfterNounNoAuxiliary,  // the codes end "01" and hold no "95"
  kAfterNounWithPending,  // the codes end "01" and the previous word left a pending word       //
                          // the codes end "05" and the previous word is marked "Nu"
  kNegation,              // a negation word stands earlier in the sentence
  kNotFirstSlot,          // TargetIndex > 1 before the lookup
  kAfterGenitive,         // TargetIndex > 1 and the previous slot is a genitive
  kAfterModifier,         // TargetIndex > 1 and the previous word's class is 5
  kFirstSourceWord,       // SourceIndex = 1
  kNextEndsInT,           // the next source word ends in "t"
  kCapitalised,           // the source word begins with a capital
};

// A guard on the class of the candidate found.
enum class Guard {
  kNone,
  kVerb,            // class 3 only
  kNoVerb,          // any class but 3
  kBelow3,          // class 1 or 2 only
  kClass5,          // class 5 only
  kBelow3Or5,       // class 1, 2 or 5
  kIngTranslation,  // the translation ends in "ing" or holds "ing "
  kEndsInIng,       // the translation ends in "ing"
  kNot9,            // any class but 9
};

// How a candidate is looked for.
enum class Finder : char {
  kLookUp,          // the key less cut letters plus add, looked up as it is
  kVerbBase,        // FindVerbBaseForm with the form type
  kNounBase,        // FindNounBaseForm with the form type
  kNounCase,        // AnalyseNounCase (cut and add as its case-ending length and stem text)
  kParticipleVerb,  // FindVerbOfParticiple
  kDerived,         // AnalyseDerivedForm (cut and add unused)
};

struct Look {
  int cut = 0;
  const char16_t* add = nullptr;  // nullptr ends the list of candidates
  Finder finder = Finder::kLookUp;
  int type = 0;  // the base-form finder's form type
};

constexpr Look VerbBase(int type, int cut, const char16_t* add = u"") {
  return {cut, add, Finder::kVerbBase, type};
}
constexpr Look NounBase(int type, int cut, const char16_t* add = u"") {
  return {cut, add, Finder::kNounBase, type};
}
constexpr Look NounCase(int cut = 0, const char16_t* add = u"") {
  return {cut, add, Finder::kNounCase, 0};
}
constexpr Look ParticipleVerb(int cut, const char16_t* add = u"") {
  return {cut, add, Finder::kParticipleVerb, 0};
}
inline constexpr Look kDerivedForm{0, u"", Finder::kDerived, 0};

// PendingWord takes the tracked possessive.
inline constexpr const char16_t kTracked[] = u"\x01tracked";
// PendingWord takes "in " + the tracked possessive.
inline constexpr const char16_t kInTracked[] = u"\x01in tracked";

inline constexpr int kKeep = -1;

enum : unsigned {
  kPlural = 1,         // PluralFlag := 1
  kGenitive = 2,       // G(i) := 1
  kIngFlag = 4,        // IngFormFlag := 1 (left at 1)
  kIngForm = 8,        // the -ing form of the verb (IngFormFlag 1 around it)
  kEach = 16,          // the guard after every candidate, a rejected one lets the next be tried
  kFollowOn = 32,      // a further alternative of the rule of the row before
  kTheir = 64,         // TrackedPossessive := "their"
  kEndOnReject = 128,  // a refused candidate ends the rule: its follow-ons are not tried
};

struct SuffixRule {
  int rule = 0;
  EndingList list = u"";
  Ending ending = Ending::kIn;
  Context context = Context::kNone;
  Look looks[9] = {};
  int n = 0;  // letters tested; 0: the length of the list's first entry
  Guard guard = Guard::kNone;
  unsigned flags = 0;
  const char16_t* pending = nullptr;  // nullptr: PendingWord untouched
  int verb_form = kKeep;              // VerbForm after everything else
  int conjugate = 0;                  // the verb put into this form (VerbForm 0 after)
  int word_class = kKeep;
  const char16_t* before = nullptr;  // text put before the translation
  const char16_t* after = nullptr;   // text put after it
};

// The state the first batch keeps while it runs.
struct Batch {
  std::u16string saved_word;  // the batch's own copy of the entry key
  long negation_slot = 0;     // the slot of the first negation word, once taken
};

// Whether the key ends in an entry of the list in the way ending says.
// n is the number of letters tested; 0 takes the length of the list's first
// entry.
namespace detail {
// EndsIn read from the list's text.
bool EndsInText(const std::u16string& key, const EndingList& list, Ending ending, long n);
}  // namespace detail
// Kept inline at every call: a list written in the source is then known
// when the call is compiled, and the tests of its masks and entries shrink
// to a few instructions that spare most calls of the full test.
[[gnu::always_inline]] inline bool EndsIn(const std::u16string& key, const EndingList& list,
                                          Ending ending = Ending::kIn, long n = 0) {
  return !list.Refuses(key, ending, n) && list.MayEndInEntry(key, ending, n) &&
         detail::EndsInText(key, list, ending, n);
}
// The first negation word's slot (its code's position in CodeString), 0 when
// there is none.
bool ContextHolds(const State& s, Context context);
// Whether a found candidate passes the guard.
bool GuardPasses(const State& s, Guard guard);
// Tries the candidates of a row; true when one was found and kept (the
// features recorded). A rejected candidate leaves no trace.
// rejected, when given, tells whether a candidate was found and refused.
bool TryCandidates(State& s, const SuffixRule& row, bool* rejected = nullptr);
// Records a kept candidate's features.
void RecordFeatures(State& s, const SuffixRule& row);

// The -ing form of the verb just found (IngFormFlag 1 around it).
void MakeIngFormHere(State& s);
// Looks for one candidate as its finder says; true when it was found.
bool LookFor(State& s, const Look& look);
// The case analysis on the current key; a miss puts back the preposition it
// may have left in PendingWord (the key stays as the analysis left it).
// True when it found the word.
bool CaseForm(State& s);
// Looks the key up with each cut and ending in turn until one is found.
bool LookUpFirst(State& s, std::initializer_list<Look> looks);
// A new slot written without a lookup.
void WriteSlot(State& s, std::u16string_view text, int word_class);
// A question's auxiliary written as a phrase ("does", "do") with the verb
// held for after the subject ("jääkö": does ... stay); the word is found.
inline bool FinishHoldingVerb(State& s, std::u16string_view auxiliary, std::u16string_view verb) {
  WriteSlot(s, auxiliary, kClassPhrase);
  s.HeldVerb = verb;
  return true;
}
// The English verb `english` written as the past participle of a perfect
// ("alettu": started); the word is found.
inline bool FinishAsPerfectParticiple(State& s, std::u16string_view english) {
  WriteSlot(s, english, kClassVerb);
  s.VerbForm = 2;
  return true;
}
// The English verb `english` written with `pending` pending before it
// ("pelkäämään": to fear); the word is found.
inline bool FinishAsVerbAfter(State& s, std::u16string_view english, std::u16string_view pending) {
  WriteSlot(s, english, kClassVerb);
  s.PendingWord = pending;
  return true;
}

namespace detail {
// The rule rows of a table (not the follow-ons) whose ending test the masks
// of their lists leave open for a key's last letters: every other row's test
// is false whatever else it reads. Made once per table, on its first run;
// rows after the 64th are always open.
struct RowFilter {
  std::uint64_t rules = 0;     // every rule row
  std::uint64_t always = 0;    // rows the masks never refuse
  std::uint64_t one_rows = 0;  // rows that test one letter
  std::uint64_t two_rows = 0;  // rows that test two or more
  std::uint64_t by_one[64] = {};  // rows whose one-letter mask holds bit i
  std::uint64_t by_two[64] = {};  // rows whose two-letter mask holds bit i

  std::uint64_t Open(const EndingList::KeyTail& tail) const {
    if (tail.size == 0) return rules;
    // Each mask of a key's tail has exactly one bit set.
    const std::uint64_t one = by_one[std::countr_zero(tail.one) & 63];
    if (tail.size == 1) return always | (one & (one_rows | two_rows));
    return always | (one & one_rows) | (by_two[std::countr_zero(tail.two) & 63] & two_rows);
  }
};
const RowFilter& MakeRowFilter(const SuffixRule* rows, std::size_t count);
// The filter of a table, found by the table's address: the tables are run
// over and over, so the last filter of each address slot is kept at hand.
// The slot is a hash of the whole address: the tables lie a row size or
// more apart, and the plain low bits of their addresses would crowd them
// into a few slots.
inline const RowFilter& RowFilterOf(const SuffixRule* rows, std::size_t count) {
  struct Recent {
    const SuffixRule* rows = nullptr;
    const RowFilter* filter = nullptr;
  };
  // Two places per hash, so that two tables run in turn that share one
  // keep their filters; a new one takes the place of the older.
  constexpr unsigned kSlotBits = 12;
  thread_local Recent recent[(std::size_t{1} << kSlotBits) + 1];
  const std::uint64_t address = reinterpret_cast<std::uintptr_t>(rows);
  Recent* slot = &recent[(address * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
  if (slot[0].rows == rows) return *slot[0].filter;
  if (slot[1].rows != rows) {
    slot[1].filter = &MakeRowFilter(rows, count);
    slot[1].rows = rows;
  }
  std::swap(slot[0], slot[1]);
  return *slot[0].filter;
}
}  // namespace detail

// Runs the rows in order; true when one of them ended the analysis. The
// rules are counted under procedure (the batch the rows belong to).
template <std::size_t N>
bool RunSuffixRules(State& s, const SuffixRule (&rows)[N], const char* procedure = kProc) {
  bool held = false;
  std::optional<RuleScope> acts;
  // The tests read the key without changing it; only a rule that held (its
  // candidates, or the report of its firing) may change it, so the tail is
  // read again after one. A row the table's filter leaves closed for the
  // tail is not tested: its test is false, and a rule that does not fire
  // leaves nothing.
  // While no rule holds, a row of the first 64 is passed on its bit alone:
  // a closed rule row, or a follow-on of a rule that did not hold. When no
  // row is left to visit, the run is over (the tables run for every analysed
  // word, and for most words every row is closed).
  const detail::RowFilter& filter = detail::RowFilterOf(rows, N);
  EndingList::KeyTail tail = EndingList::TailOf(s.LookupKey);
  std::uint64_t open = filter.Open(tail);
  std::uint64_t visit = open & filter.rules;
  std::size_t next = 0;
  for (const SuffixRule& row : rows) {
    const std::size_t index = next++;
    if (!held && index < 64) {
      const std::uint64_t rest = visit >> index;
      if (rest == 0 && N <= 64) break;
      if ((rest & 1u) == 0) continue;
    }
    const bool closed = index < 64 && ((open >> index) & 1u) == 0;
    if ((row.flags & kFollowOn) == 0) {
      // The act of the row's rule is its candidates and those of the
      // follow-on rows after it, up to the next rule's row (a scope only
      // when the trace listens: the rows run for every analysed word).
      if (s.RuleScopeChange) [[unlikely]] {
        acts.reset();
        acts.emplace(s);
      }
      held = !closed && Rule(s, procedure, row.rule, [&] {
        // A row of the first 64 that is open has passed the masks already.
        return (index < 64 || !row.list.Refuses(tail, row.ending, row.n)) &&
               row.list.MayEndInEntry(s.LookupKey, row.ending, row.n) &&
               detail::EndsInText(s.LookupKey, row.list, row.ending, row.n) &&
               ContextHolds(s, row.context);
      });
    }
    if (!held) continue;
    bool rejected = false;
    if (TryCandidates(s, row, &rejected)) return true;
    tail = EndingList::TailOf(s.LookupKey);
    open = filter.Open(tail);
    visit = open & filter.rules;
    if (rejected && (row.flags & kEndOnReject) != 0) held = false;
  }
  return false;
}

// Tries the rows' candidates in order (alternatives of one rule whose test
// has held); true when one was kept.
template <std::size_t N>
bool TryAlternatives(State& s, const SuffixRule (&rows)[N]) {
  for (const SuffixRule& row : rows) {
    if (TryCandidates(s, row)) return true;
  }
  return false;
}

}  // namespace kelvor::analyser
