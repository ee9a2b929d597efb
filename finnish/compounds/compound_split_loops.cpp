// The first compound readings of an unknown word: the whole-word rules of
// derived first parts (-lais-, -mis-), the two-part loop that accepts any
// first part and rest, and the noun-pair loop with its street names.
#include "core/ustr.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/compounds/unknown_word_phases.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/trial.h"

namespace kelvor::unknown {

namespace {

using analyser::EndsIn;

// A first part read as a derived word in -nen (the word up to the infix's
// last letter but one, followed by "nen") and the rest after the infix: both
// found, the two translations stand in one slot. The infix's position is
// searched in LookupKey and the rest is cut from the saved word. On a miss of
// the first part, LookupKey keeps the rewritten key; on a miss of the rest it
// is the saved word again and nothing is left behind.
enum class InfixSplit { kNoInfix, kNoFirstPart, kNoRest, kJoined };

InfixSplit SplitAtInfix(State& s, UnknownWordWork& w,
                        std::initializer_list<std::u16string_view> infixes, long last_letter,
                        bool move_preposition) {
  w.split_bound = 0;
  for (const std::u16string_view infix : infixes) {
    w.work_position = Find(s.LookupKey, infix);
    if (w.work_position > 0) {
      w.split_bound = w.work_position + last_letter;
      break;
    }
  }
  if (w.split_bound == 0) return InfixSplit::kNoInfix;
  s.LookupKey = Left(s.LookupKey, w.split_bound - 1) + u"nen";
  Trial first(s);
  if (!Look(s)) return InfixSplit::kNoFirstPart;
  s.FoundFlag = 0;
  s.LookupKey = Right(w.saved_word, Len(w.saved_word) - w.split_bound);
  if (!Look(s)) Analyse(s);
  if (!Found(s)) {
    TakeBack(first);
    s.LookupKey = w.saved_word;
    return InfixSplit::kNoRest;
  }
  if (move_preposition && s.CurrentClass == kClassOther) SplitLeadingPreposition(s);
  PlainJoin(s);
  return InfixSplit::kJoined;
}

}  // namespace

bool WholeWordRules(State& s, UnknownWordWork& w) {
  // A plane named after a place or people: the -lainen adjective + " plane".
  if (auto act201 = Rule(s, kUnknownWordProc, 201,
           [&] { return EndsIn(s.LookupKey, u" laiskone läiskone ", analyser::Ending::kIn, 8); })) {
    if (Look(s, 5, u"nen")) {
      Head(s, u" plane");
      s.CurrentClass = kClassNoun;
      s.FoundFlag = 1;
      return true;
    }
  }
  // A first part in -lais-/-läis-, read as the adjective in -lainen.
  const InfixSplit lais = SplitAtInfix(s, w, {u"lais", u"läis"}, 3, true);
  if (auto act202 = Rule(s, kUnknownWordProc, 202, [&] { return lais == InfixSplit::kJoined; })) {
    s.LookupKey = w.saved_word;
    return true;
  }
  // A first part in -mis-, read as the verbal noun in -minen; LookupKey keeps
  // the rest.
  const InfixSplit mis = SplitAtInfix(s, w, {u"mis"}, 2, false);
  if (auto act203 = Rule(s, kUnknownWordProc, 203, [&] { return mis == InfixSplit::kJoined; })) return true;
  // The genitive of a -lainen word: the place name, lower case.
  if (auto act204 = Rule(s, kUnknownWordProc, 204,
           [&] { return EndsIn(s.LookupKey, u" laisen läisen ", analyser::Ending::kIn, 6); })) {
    s.FoundFlag = 1;
    s.appendSlot(Left(s.LookupKey, Len(s.LookupKey) - 6));
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 1);
    return true;
  }
  return false;
}

bool TwoPartLoop(State& s, UnknownWordWork& w) {
  const long length = Len(w.saved_word);
  // No first part longer than any headword is looked up, but the whole
  // word; a rest nothing can read is not tried.
  const long longest = LongestPart(s, w, length);
  for (long k = 3; k <= length; ++k) {
    if (longest > 0 && k > longest && k < length) continue;
    s.LookupKey = Left(w.saved_word, k);
    Trial first(s);
    if (!Look(s)) continue;
    s.LookupKey = Right(w.saved_word, length - k);
    s.FoundFlag = 0;
    if (Unreadable(w, s.LookupKey)) {
      TakeBack(first);
      s.LookupKey = w.saved_word;
      continue;
    }
    Look(s);
    // A multi-word rest: a leading case preposition waits for the noun, and
    // a leading article goes.
    if (auto act301 = Rule(s, kUnknownWordProc, 301, [&] {
          return Found(s) && s.CurrentClass == kClassOther && Contains(s.slot(0), u" ");
        })) {
      w.split_bound = MovePreposition(s) ? 1 : 0;
      if (w.split_bound == 1) s.CurrentClass = kClassNoun;
      s.setSlot(0, StripArticles(s.slot(0)));
    }
    if (!Found(s)) Analyse(s);
    // A capitalised word is not a common word followed by a name
    // ("Vuorensolan" is no "vuo" + "Rensola").
    const bool word_and_name = Found(s) && s.CurrentClass == kClassName && BeginsWithCapital(Typed(s));
    if (auto act302 = Rule(s, kUnknownWordProc, 302, [&] { return Found(s) && !word_and_name; })) {
      Join(s);
      return true;
    }
    TakeBack(first);
    s.LookupKey = w.saved_word;
  }
  return false;
}

bool NounPairLoop(State& s, UnknownWordWork& w) {
  struct Street {
    int rule;
    std::u16string_view rest;
    bool genitive;
    const char16_t* pending;
    int word_class;
  };
  static constexpr Street kStreets[] = {
      {501, u"nkatu", false, nullptr, kClassNoun},   {502, u"nkadun", true, nullptr, kClassNoun},
      {503, u"nkadulla", false, u"on", kClassOther}, {504, u"katu", false, nullptr, kClassNoun},
      {505, u"kadun", true, nullptr, kClassNoun},    {506, u"kadulla", false, u"on", kClassOther},
  };
  auto noun = [&] { return s.CurrentClass <= kClassName; };
  const long length = Len(w.saved_word);
  const long longest = LongestPart(s, w, length);
  for (long k = 3; k <= length; ++k) {
    if (longest > 0 && k > longest && k < length) continue;
    s.LookupKey = Left(w.saved_word, k);
    Trial first(s);
    Look(s);
    if (!Found(s) && EndsWith(s.LookupKey, u"mis")) Look(s, 1, u"nen");
    if (Found(s) && !noun()) TakeBack(first);
    if (!Found(s)) continue;
    s.LookupKey = Right(w.saved_word, length - k);
    if (RunRuleRows(
            s, kUnknownWordProc, kStreets,
            [&](const Street& street) { return s.LookupKey == street.rest; },
            [&](const Street& street) {
              if (street.genitive) s.setGenitive(0, 1);
              if (street.pending != nullptr) s.PendingWord = street.pending;
              Head(s, u" road");
              s.CurrentClass = street.word_class;
              return Finish::kHandled;
            }) != Finish::kGoOn)
      return true;
    if (Unreadable(w, s.LookupKey)) {
      TakeBack(first);
      continue;
    }
    Trial rest(s);
    Look(s);
    if (!Found(s) && StartsWith(s.LookupKey, u"n")) {
      w.stem_word = s.LookupKey;
      s.LookupKey = Mid(s.LookupKey, 2);
      if (!Look(s)) s.LookupKey = w.stem_word;
    }
    if (!Found(s)) Analyse(s);
    if (!Found(s) && StartsWith(s.LookupKey, u"a")) {
      w.stem_word = s.LookupKey;
      s.LookupKey = Mid(s.LookupKey, 2);
      if (!Analyse(s)) s.LookupKey = w.stem_word;
    }
    if (Found(s) && !noun()) TakeBack(rest);
    if (auto act507 = Rule(s, kUnknownWordProc, 507, [&] { return Found(s); })) {
      Join(s);
      return true;
    }
    TakeBack(first);
  }
  return false;
}

}  // namespace kelvor::unknown
