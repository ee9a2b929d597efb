// Capitalised words taken as names (after another capitalised word, short,
// or in the genitive), compounds whose last part carries a case ending, and
// words typed with three equal letters in a row.
#include "core/ustr.h"
#include "finnish/compounds/unknown_word_phases.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::unknown {

namespace {

// Splits the word into two parts the dictionary holds, shortest first part
// first; true when one slot holds both translations.
bool SplitIntoKnownParts(State& s, UnknownWordWork& w) {
  const long length = Len(w.saved_word);
  // No first part longer than any headword is looked up, but the whole word.
  const long longest = LongestPart(s, w, length);
  for (long k = 3; k <= length; ++k) {
    if (longest > 0 && k > longest && k < length) continue;
    s.LookupKey = Left(w.saved_word, k);
    Trial first(s);
    if (!Look(s)) continue;
    s.LookupKey = Mid(w.saved_word, k + 1);
    if (Look(s)) {
      PlainJoin(s);
      return true;
    }
    TakeBack(first);
  }
  return false;
}

// The stem before a case ending as a first part (longest first) and a rest
// of at least three letters; a first part in the genitive is tried by its
// base form too.
bool CaseEndingCompound(State& s, UnknownWordWork& w, const std::u16string& preposition) {
  w.stem_word = s.LookupKey;
  const long bound = Len(w.stem_word) - 3;
  // A first part longer than any headword cannot be found.
  const long longest = LongestPart(s, w, Len(w.stem_word));
  for (long k = bound; k >= 3; --k) {
    if (longest > 0 && k > longest) continue;
    s.LookupKey = Left(w.stem_word, k);
    Trial first(s);
    Look(s);
    if (!Found(s) && EndsWith(s.LookupKey, u"en")) Look(s, 2, u"i");
    if (!Found(s) && EndsWith(s.LookupKey, u"n")) Look(s, 1);
    if (!Found(s) && EndsWith(s.LookupKey, u"nnan")) Look(s, 3, u"ta");
    if (!Found(s) && EndsWith(s.LookupKey, u"don")) Look(s, 3, u"to");
    if (!Found(s)) continue;
    s.LookupKey = Mid(w.stem_word, k + 1);
    if (ReadRest(s)) {
      PlainJoin(s);
      s.PendingWord = preposition;
      return true;
    }
    TakeBack(first);
  }
  return false;
}

}  // namespace

bool CapitalisedAndCaseEndings(State& s, UnknownWordWork& w) {
  const std::u16string typed = Typed(s);
  // A capitalised word after a capitalised word: two known parts, or a
  // name, a case ending given as its preposition.
  if (auto act901 = Rule(s, kUnknownWordProc, 901, [&] {
        return s.SourceIndex > 2 && BeginsWithCapital(s.token(-2)) && BeginsWithCapital(typed);
      })) {
    if (SplitIntoKnownParts(s, w)) return true;
    s.LookupKey = w.saved_word;
    const std::optional<std::u16string> preposition = CaseEndingPreposition(s, s.LookupKey);
    if (auto act90103 = Rule(s, kUnknownWordProc, 90103, [&] { return preposition.has_value(); })) {
      s.PendingWord = *preposition;
      s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
      s.LookupKey = Upper(Left(s.LookupKey, 1)) + Mid(s.LookupKey, 2);
    }
    s.FoundFlag = 1;
    s.appendSlot(s.LookupKey);
    s.Headword = s.LookupKey;
    s.CurrentClass = kClassName;
    return true;
  }
  if (auto act902 = Rule(s, kUnknownWordProc, 902,
           [&] { return s.SourceIndex > 2 && Len(s.LookupKey) < 7 && BeginsWithCapital(typed); })) {
    s.FoundFlag = 1;
    s.appendSlot(typed);
    s.CurrentClass = kClassName;
    return true;
  }
  // A compound with a case ending: the ending's preposition waits for it.
  const std::optional<std::u16string> preposition = CaseEndingPreposition(s, s.LookupKey);
  if (auto act903 = Rule(s, kUnknownWordProc, 903, [&] { return preposition.has_value(); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
    s.PendingWord = *preposition;
    const bool joined = CaseEndingCompound(s, w, *preposition);
    if (auto act90304 = Rule(s, kUnknownWordProc, 90304, [&] { return joined; })) return true;
  }
  s.PendingWord.clear();
  // Three equal letters in a row: one of them goes, and the word is read
  // again.
  s.LookupKey = Lower(typed);
  const long length = Len(s.LookupKey);
  // The letters are dropped from the left, each one after the first k of the
  // key, so the first k letters stay as they are. While the key is too long
  // to read, a drop only widens a gap in it (the key is its letters before
  // `kept` and those from `next` on) and the key is closed up only to be
  // read: a long word costs time in proportion to its length. A drop never
  // adds or takes away a hyphen or blank.
  std::u16string& key = s.LookupKey;
  const bool in_pieces = key.find_first_of(u"- ") != std::u16string::npos;
  size_t kept = 0;
  size_t next = 0;
  auto close_up = [&] {
    key.erase(kept, next - kept);
    next = kept;
  };
  for (long k = 1; k <= length; ++k) {
    while (kept < static_cast<size_t>(k) && next < key.size()) key[kept++] = key[next++];
    const size_t now = kept + (key.size() - next);  // the key's length
    const RuleScope acts904(s);
    if (!Rule(s, kUnknownWordProc, 904, [&] {
          // Letters k to k + 2 of the key: the last kept one and the next two.
          if (kept != static_cast<size_t>(k) || static_cast<size_t>(k) + 2 > now) return false;
          const char16_t first = key[kept - 1];
          return key[next] == first && key[next + 1] == first;
        })) {
      continue;
    }
    ++next;  // the letter after the first k
    LongestPart(s, w, static_cast<long>(now - 1));
    if (Unreadable(w, static_cast<long>(now - 1), in_pieces)) continue;
    close_up();
    Trial candidate(s);
    if (ReadRest(s)) return true;
    TakeBack(candidate);
  }
  close_up();
  // A capitalised name in the genitive, not first in the sentence.
  if (auto act905 = Rule(s, kUnknownWordProc, 905, [&] {
        return s.SourceIndex > 1 && BeginsWithCapital(typed) && EndsWith(typed, u"n");
      })) {
    w.split_bound = EndsWith(typed, u"in") ? 2 : 1;
    s.FoundFlag = 1;
    s.CurrentClass = kClassName;
    s.appendSlot(Left(typed, Len(s.LookupKey) - w.split_bound));
    s.setGenitive(0, 1);
    return true;
  }
  return false;
}

}  // namespace kelvor::unknown
