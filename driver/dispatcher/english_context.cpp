// English words in context: two-word entries, lookups with the reading that
// the words and codes before them make likely, case prepositions and
// capitalised names.
#include "driver/dispatcher/late_steps.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordEnglishContext";

// The key with the next word after it; a verb entry of two words is taken.
Finish TwoWordVerbAndContext(Word& w) {
  State& s = w.s;
  s.LookupKey = s.LookupKey + u" " + Lower(NextWord(s));
  if (auto act2 = Rule(s, kProc, 2, [&] { return s.LookupKey == u"lots of"; })) {
    const int word_class = s.CurrentClass;
    Put(s, u"rutkasti", word_class);
    ConsumeNextWord(s);
    return Finish::kHandled;
  }
  if (TakeVerb(s, 0, u"")) {
    ConsumeNextWord(s);
    return Finish::kHandled;
  }
  s.LookupKey = w.SavedKey;
  if (auto act5 = Rule(s, kProc, 5, [&] { return CodesEnd(s, u"0190") && s.slot(-1) == u"to"; })) {
    s.PossessiveBeforeFlag = 0;
    if (TakeVerb(s, 0, u"")) return Finish::kHandled;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return CodesEnd(s, u"6101") && EndsWith(s.LookupKey, u"s") && s.PreviousPluralFlag == 0;
      })) {
    s.PossessiveBeforeFlag = 1;
    if (TakeNoun(s, 1, u"")) {
      s.PluralFlag = 1;
      return Finish::kLeave;
    }
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return CodesEnd(s, u"05"); })) {
    s.PossessiveBeforeFlag = 1;
    if (TakeNoun(s, 0, u"")) return Finish::kHandled;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] {
        return Separator(s) == u" " && InWordList(u" me you us them him her it ", NextWord(s));
      })) {
    s.PossessiveBeforeFlag = 0;
    if (TakeVerb(s, 0, u"")) return Finish::kHandled;
  }
  return Finish::kGoOn;
}

// A word inside the sentence: a two-word entry of any class, then the
// readings that the words before it ask for.
Finish InsideSentence(Word& w) {
  State& s = w.s;
  if (auto act201 = Rule(s, kProc, 201, [&] { return Separator(s) == u" "; })) {
    s.LookupKey = s.LookupKey + u" " + NextWord(s);
    if (Take(s, 0, u"")) {
      ConsumeNextWord(s);
      return Finish::kHandled;
    }
    s.LookupKey = w.SavedKey;
  }
  // After a form of "be" an -ing word is the verb of its stem: the stem
  // search takes only a verb ("using" is not the pronoun "us") and tries a
  // stem that lost its "e" with it first ("noting" is "note").
  if (auto act202 = Rule(s, kProc, 202, [&] { return CodesEnd(s, u"95") && EndsWith(s.LookupKey, u"ing"); })) {
    s.PossessiveBeforeFlag = 0;
    if (TryStemCandidate(s, u":3", 0, u"", [&] { return s.CurrentClass == kClassVerb; })) {
      s.VerbForm = 2;
      return Finish::kLeave;
    }
  }
  if (auto act203 = Rule(s, kProc, 203, [&] { return s.token(-2) == u"will"; })) {
    if (TakeWithPreference(s, 0, 0, u"")) return Finish::kHandled;
  }
  if (auto act204 = Rule(s, kProc, 204,
           [&] { return EndsWith(s.LookupKey, u"s") && NumericValue(s.slot(-1)) > 0; })) {
    if (TakeWithPreference(s, 1, 1, u"")) {
      s.PluralFlag = 1;
      return Finish::kLeave;
    }
  }
  if (auto act205 = Rule(s, kProc, 205,
           [&] { return InStarList(u"*on pakko*oli pakko*että*kaikki*", s.slot(-1)); })) {
    s.PossessiveBeforeFlag = 0;
    if (TakeVerb(s, 0, u"")) {
      if (InRange([&] { return s.slot(-2) == u"että"; })) s.setSlot(-2, u"joka");
      return Finish::kHandled;
    }
  }
  return Finish::kGoOn;
}

}  // namespace

Finish EnglishContextLookups(Word& w) {
  State& s = w.s;
  if (!s.EnglishSource()) return Finish::kGoOn;
  if (auto act1 = Rule(s, kProc, 1, [&] { return Separator(s) == u" " && s.FoundFlag == 0; })) {
    const Finish exit = TwoWordVerbAndContext(w);
    if (exit != Finish::kGoOn) return exit;
  }
  if (auto act101 = Rule(s, kProc, 101,
           [&] { return InWordList(s.CasePrepositions, s.LookupKey) && s.FoundFlag == 0; })) {
    Append(s, s.LookupKey, kClassPendingPreposition);
    const bool on_its = InRange([&] { return s.LookupKey == u"on" && NextWord(s) == u"its"; });
    return on_its ? Finish::kLeave : Finish::kHandled;
  }
  if (auto act200 = Rule(s, kProc, 200, [&] { return s.FoundFlag == 0 && s.TargetIndex > 1; })) {
    const Finish exit = InsideSentence(w);
    if (exit != Finish::kGoOn) return exit;
  }
  const std::u16string token = Token(s);
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return BeginsWithCapital(token) && s.SourceIndex > 2 && BeginsWithCapital(s.token(-2)) &&
               s.slot(-1) == s.token(-2);
      })) {
    Put(s, token, kClassName);
    return Finish::kLeave;
  }
  // A word that already has its slot gets no second one here.
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return s.FoundFlag == 0 && BeginsWithCapital(token) && !NextWord(s).empty() &&
               BeginsWithCapital(NextWord(s));
      })) {
    if (Take(s, 0, u"")) return Finish::kHandled;
    Append(s, token, kClassName);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
