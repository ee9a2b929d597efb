// The modifier-table compound splitter, first stage: its set-up (with the
// -ilais- rule of a foreign place name), the first-part loop that reads one
// split of the word, and the rule that puts the longest known first part in
// front of the rest's translation.
#include "core/ustr.h"
#include "finnish/compounds/unknown_word_phases.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/trial.h"

namespace kelvor::unknown {

namespace {

constexpr char16_t kPossessives[] = u" my your our their his her its ";

// Repairs of inflection that a first part often carries, each tried only
// while nothing is found, on the first k letters of the word.
void RepairFirstPart(State& s, const std::u16string& part) {
  const long k = Len(part);
  // The ending, the letters cut and the letters put back.
  static constexpr ReplacementRow kRepairs[] = {
      {1402, u"nnan", 3, u"ta"},
      {1403, u"sten", 4, u"nen"},
      {1404, u"don", 3, u"to"},
      {1405, u"mis", 1, u"nen"},
  };
  // A genitive with a weak grade: the consonant before the last vowel doubled
  // and the "n" dropped ("tytön" is "tyttö").
  if (const RuleScope acts1401(s); acts1401.When(!Found(s) && Rule(s, kUnknownWordProc, 1401, [&] {
        return EndsWith(part, u"n") && k >= 3;
      }))) {
    s.LookupKey = Left(part, k - 2) + Mid(part, k - 2, 2);
    Look(s);
    s.LookupKey = part;
  }
  if (Found(s)) return;
  RunRuleRows(
      s, kUnknownWordProc, kRepairs,
      [&](const ReplacementRow& repair) { return EndsWith(part, repair.looks_for); },
      [&](const ReplacementRow& repair) {
        s.LookupKey = Left(part, k - repair.number) + std::u16string(repair.writes);
        Look(s);
        s.LookupKey = part;
        return Found(s);
      });
}

// A rest whose translation begins with function words: a possessive or a
// case preposition (with an article or possessive after it) goes to
// PendingWord; "to be" makes the compound a predicate. True when the to-be
// join ended the word.
bool PlaceRestFunctionWords(State& s) {
  std::u16string rest = s.slot(0);
  const long b = Find(rest, u" ");
  if (b == 0) return false;
  if (auto act1406 = Rule(s, kUnknownWordProc, 1406,
           [&] { return StartsWith(rest, u"to be ") && s.CurrentClass == kClassOther; })) {
    s.PendingWord = u"to be";
    rest = StripArticles(Mid(rest, 7));
    s.setSlot(-1, u"to be the " + s.slot(-1) + u" " + rest);
    s.TargetIndex -= 1;
    return true;
  }
  if (auto act1407 = Rule(s, kUnknownWordProc, 1407,
           [&] { return InWordList(kPossessives, Left(rest, b - 1)); })) {
    s.PendingWord = Left(rest, b - 1);
    rest = Mid(rest, b + 1);
  }
  if (auto act1408 = Rule(s, kUnknownWordProc, 1408, [&] {
        return s.PendingWord == u"to be" || InWordList(s.CasePrepositions, Left(rest, b - 1));
      })) {
    s.PendingWord = Left(rest, b - 1);
    rest = Mid(rest, b + 1);
    const long c = Find(rest, u" ");
    if (c > 0 &&
        InWordList(u" a an the my your our their his her its as with ", Left(rest, c - 1))) {
      s.PendingWord += u" " + Left(rest, c - 1);
      rest = Mid(rest, c + 1);
    }
  }
  s.setSlot(0, rest);
  return false;
}

// One split of the word after k letters; true when it ended the word.
bool OneSplit(State& s, UnknownWordWork& w, long k) {
  const std::u16string part = Left(w.split_word, k);
  s.LookupKey = part;
  Trial first(s);
  Look(s);
  RepairFirstPart(s, part);
  if (!Found(s)) return false;
  w.first_part_length = k;
  if (auto act1409 = Rule(s, kUnknownWordProc, 1409,
           [&] { return s.slot(0) == u"can" && s.LookupKey == u"voi"; })) {
    s.setSlot(0, u"butter");
  }
  const std::optional<std::u16string> modifier = ModifierEnglish(s.LookupKey);
  if (auto act1410 = Rule(s, kUnknownWordProc, 1410, [&] { return modifier.has_value(); }))
    s.setSlot(0, *modifier);

  s.LookupKey = Mid(w.split_word, k + 1);
  if (InWordList(u" lais läis ", Left(s.LookupKey, 4))) s.LookupKey = Mid(s.LookupKey, 5);
  Trial rest(s);
  Look(s);
  if (Found(s) && (s.CurrentClass == kClassVerb || s.CurrentClass == kClassPhrase)) TakeBack(rest);
  if (Found(s) && PlaceRestFunctionWords(s)) return true;
  // A rest that begins with "n" and a consonant: the "n" is the first
  // part's genitive ending.
  if (auto act1411 = Rule(s, kUnknownWordProc, 1411, [&] {
        const std::u16string second = Mid(s.LookupKey, 2, 1);
        return !Found(s) && StartsWith(s.LookupKey, u"n") && !second.empty() &&
               !Contains(u"aeiouyäö", second);
      })) {
    w.stem_word = s.LookupKey;
    s.LookupKey = Mid(s.LookupKey, 2);
    if (ReadRest(s)) {
      Join(s);
      return true;
    }
    TakeBack(rest);
    s.LookupKey = w.stem_word;
  }
  if (auto act1412 = Rule(s, kUnknownWordProc, 1412, [&] { return Found(s); })) {
    if (s.slot(0) == u"you drive") {
      s.setSlot(0, u"time");
      s.PluralFlag = 1;
      s.CurrentClass = kClassNoun;
    }
    if (!s.PendingWord.empty()) {
      s.setSlot(-1, s.PendingWord + u" " + s.slot(-1));
      s.PendingWord.clear();
    }
    PlainJoin(s);
    return true;
  }
  w.stem_word = s.slot(0);
  TakeBack(first);
  return false;
}

}  // namespace

bool SplitterSetUp(State& s, UnknownWordWork& w) {
  const std::u16string typed = Typed(s);
  s.CompoundRetryFlag = 1;
  s.EntryHead = typed;
  s.PumpEvents();
  w.split_word = Lower(typed);
  w.remaining_word = w.split_word;
  w.compound_english.clear();
  w.saved_word.clear();
  w.last_split_point = 0;
  w.compound_done = false;
  w.compound_slot = s.TargetIndex + 1;
  s.PendingWord.clear();
  s.LookupKey = w.split_word;

  // A foreign place name joined by "ilais"/"iläis": the name as typed and
  // the rest's translation.
  w.work_position = Find(s.LookupKey, u"ilais");
  if (w.work_position == 0) w.work_position = Find(s.LookupKey, u"iläis");
  if (w.work_position > 0) {
    s.LookupKey = Mid(s.LookupKey, w.work_position + 5);
    Trial rest(s);
    const bool found = ReadRest(s);
    if (auto act1001 = Rule(s, kUnknownWordProc, 1001, [&] { return found; })) {
      s.setSlot(0, Left(typed, w.work_position - 1) + u" " + s.slot(0));
      return true;
    }
    TakeBack(rest);
  }
  s.PumpEvents();
  w.saved_target_index = s.TargetIndex;
  s.FullReadingsCopy = w.split_word;
  w.work_position = 0;
  w.first_part_length = 0;
  w.stem_word.clear();
  s.LookupKey = w.split_word;
  return false;
}

bool FirstPartLoop(State& s, UnknownWordWork& w) {
  const long last = Len(s.LookupKey) - 3;
  // The first parts up to the first hyphen or blank that are too long for
  // any headword cannot be found: they are passed over in one step, without
  // copying or looking up each of them.
  LongestPart(s, w, Len(w.split_word));
  const std::u16string_view word = w.split_word;
  const size_t separator = word.find_first_of(u"- ");
  const long plain = separator == std::u16string_view::npos ? Len(word) : static_cast<long>(separator);
  for (long k = 3; k <= last; ++k) {
    if (k <= plain && Unreadable(w, word.substr(0, k))) {
      k = plain;
      continue;
    }
    if (OneSplit(s, w, k)) return true;
  }
  // The longest known first part (or its modifier) in front of the rest.
  const std::u16string typed = Typed(s);
  s.LookupKey = Lower(typed);
  if (w.first_part_length > 0) {
    s.LookupKey = Mid(typed, w.first_part_length + 1);
    const std::optional<std::u16string> modifier =
        ModifierEnglish(Left(typed, w.first_part_length));
    if (modifier) w.stem_word = *modifier;
  }
  if (!w.stem_word.empty()) {
    Trial rest(s);
    Look(s);
    if (Found(s) && s.CurrentClass == kClassVerb) TakeBack(rest);
    if (auto act1101 = Rule(s, kUnknownWordProc, 1101, [&] { return !Found(s) && s.LookupKey == u"ajan"; })) {
      s.FoundFlag = 1;
      s.appendSlot(u"time");
      s.CurrentClass = kClassNoun;
    }
    const bool found = ReadHyphenatedOrInflected(s);
    if (auto act1102 = Rule(s, kUnknownWordProc, 1102, [&] { return found; })) {
      const std::u16string slot = s.slot(0);
      const long blank = Find(slot, u" ");
      if (blank > 0 && InWordList(u" my your our their his her its also to of from for in on at ",
                                  Left(slot, blank - 1))) {
        const std::u16string leading = Left(slot, blank - 1);
        s.setSlot(0, Mid(slot, blank + 1));
        s.PendingWord = s.PendingWord.empty() ? leading : s.PendingWord + u" " + leading;
      }
      s.setSlot(0, StripArticles(s.slot(0)));
      if (InWordList(s.CasePrepositions, s.PendingWord)) s.PendingWord += u" the";
      if (auto act1103 = Rule(s, kUnknownWordProc, 1103, [&] { return !s.PendingWord.empty(); })) {
        s.setSlot(0, Words({s.PendingWord, w.stem_word, s.slot(0)}));
        s.CurrentClass = kClassOther;
      } else {
        s.setSlot(0, Words({w.stem_word, s.slot(0)}));
      }
      return true;
    }
    TakeBack(rest);
  }
  s.FoundFlag = 0;
  s.LookupKey = w.split_word;
  return false;
}

}  // namespace kelvor::unknown
