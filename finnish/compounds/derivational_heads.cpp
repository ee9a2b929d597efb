// Derivational and compound endings that carry their own English head
// ("ajat" is " time", "oikeus" " court", "laiskone" " plane"), a second
// split after a -lais- first part, and words of a heading in capitals.
#include "core/ustr.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/compounds/unknown_word_phases.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::unknown {

namespace {

using analyser::Ending;
using analyser::EndsIn;
using analyser::kGenitive;
using analyser::kPlural;
using analyser::RunSuffixRules;
using analyser::SuffixRule;

constexpr Ending kTail = Ending::kTail;

constexpr SuffixRule kTimePersonCourt[] = {
    {.rule = 803,
     .list = u"ajat",
     .ending = kTail,
     .looks = {{4, u""}},
     .flags = kPlural,
     .word_class = kClassNoun,
     .after = u" time"},
    {.rule = 804,
     .list = u"henkisen",
     .ending = kTail,
     .looks = {{8, u""}},
     .flags = kGenitive,
     .word_class = kClassNoun,
     .after = u" person"},
    {.rule = 805,
     .list = u"oikeus",
     .ending = kTail,
     .looks = {{6, u"nen"}, {10, u""}},
     .word_class = kClassNoun,
     .after = u" court"},
};

constexpr SuffixRule kPlaceFlightPlane[] = {
    {.rule = 807,
     .list = u"kohtaa",
     .ending = kTail,
     .looks = {{6, u""}},
     .word_class = kClassNoun,
     .after = u" place"},
    {.rule = 808,
     .list = u"lennon",
     .ending = kTail,
     .looks = {{6, u""}},
     .flags = kGenitive,
     .word_class = kClassNoun,
     .after = u" flight"},
    {.rule = 809,
     .list = u"laiskoneen",
     .ending = kTail,
     .looks = {{7, u"nen"}},
     .flags = kGenitive,
     .word_class = kClassNoun,
     .after = u" plane"},
    {.rule = 810,
     .list = u"laiskone",
     .ending = kTail,
     .looks = {{5, u"nen"}},
     .word_class = kClassNoun,
     .after = u" plane"},
    {.rule = 811,
     .list = u"laiskonetta",
     .ending = kTail,
     .looks = {{8, u"nen"}},
     .after = u" plane"},
    {.rule = 813, .list = u"nen", .ending = kTail, .looks = {{3, u""}}},
    {.rule = 814, .list = u"selle", .ending = kTail, .looks = {{5, u""}}, .pending = u"to"},
    {.rule = 815, .list = u"lupaa", .ending = kTail, .looks = {{5, u""}}, .after = u" permit"},
    {.rule = 816, .list = u"kanta", .ending = kTail, .looks = {{5, u""}}, .after = u" population"},
};

constexpr SuffixRule kResidentAndChild[] = {
    {.rule = 819,
     .list = u"laisen",
     .ending = kTail,
     .looks = {{6, u""}, {7, u"i"}},
     .flags = kGenitive,
     .after = u" resident"},
    {.rule = 820,
     .list = u"laislasta",
     .ending = kTail,
     .looks = {{6, u"nen"}},
     .flags = kPlural,
     .word_class = kClassNoun,
     .after = u" child"},
};

constexpr SuffixRule kResidentTo[] = {
    {.rule = 822,
     .list = u"laiselle",
     .ending = kTail,
     .looks = {{8, u""}, {9, u"i"}},
     .pending = u"to",
     .after = u" resident"},
};

// A -lainen adjective as first part and the rest after "lais"/"läis"; a rest
// in -aa/-ää is tried without its last letter, a rest in -n also as a
// genitive.
bool LaisAdjectiveAndRest(State& s, UnknownWordWork& w) {
  w.work_position = Find(s.LookupKey, u"lais");
  if (w.work_position == 0) w.work_position = Find(s.LookupKey, u"läis");
  if (w.work_position == 0) {
    s.LookupKey = w.saved_word;
    return false;
  }
  w.work_position += 3;
  s.LookupKey = Left(s.LookupKey, w.work_position - 1) + u"nen";
  Trial first(s);
  if (!Look(s)) {
    s.LookupKey = w.saved_word;
    return false;
  }
  s.FoundFlag = 0;
  s.LookupKey = Mid(w.saved_word, w.work_position + 1);
  const std::u16string rest = s.LookupKey;
  const bool long_vowel =
      EndsWith(rest, u"aa") || EndsWith(rest, u"ää") || rest == u"a" || rest == u"ä";
  Look(s, long_vowel ? 1 : 0);
  if (!Found(s) && EndsWith(rest, u"n") && Look(s, 1)) s.setGenitive(0, 1);
  if (!Found(s)) {
    TakeBack(first);
    s.LookupKey = w.saved_word;
    return false;
  }
  const std::u16string slot = s.slot(0);
  const long blank = Find(slot, u" ");
  if (blank > 0 && InWordList(s.CasePrepositions, Left(slot, blank - 1))) {
    s.PendingWord = Left(slot, blank - 1);
    std::u16string after = Mid(slot, blank + 1);
    if (StartsWith(after, u"the ")) after = Mid(after, 5);
    s.setSlot(0, after);
  }
  Join(s);
  return true;
}

}  // namespace

bool DerivationalHeads(State& s, UnknownWordWork& w) {
  const bool joined = LaisAdjectiveAndRest(s, w);
  if (auto act801 = Rule(s, kUnknownWordProc, 801, [&] { return joined; })) return true;
  // A people in the plural, capitalised: the stem as a name.
  if (auto act802 = Rule(s, kUnknownWordProc, 802, [&] {
        return EndsIn(s.LookupKey, u" laiset läiset ", Ending::kIn, 6) &&
               BeginsWithCapital(Typed(s));
      })) {
    s.FoundFlag = 1;
    s.appendSlot(Left(s.LookupKey, Len(s.LookupKey) - 6));
    s.PluralFlag = 1;
    s.CurrentClass = kClassName;
    return true;
  }
  if (RunSuffixRules(s, kTimePersonCourt, kUnknownWordProc)) return true;
  // A church named after a place: the stem, or a capitalised name as typed.
  if (auto act806 = Rule(s, kUnknownWordProc, 806, [&] { return EndsWith(s.LookupKey, u"kirkossa"); })) {
    const std::u16string typed = Typed(s);
    if (!Look(s, 8) && BeginsWithCapital(typed)) {
      s.FoundFlag = 1;
      s.appendSlot(Left(typed, Len(typed) - 8));
      s.CurrentClass = kClassNoun;
    }
    if (Found(s)) {
      Head(s, u" church");
      s.CurrentClass = kClassNoun;
      s.PendingWord = u"in";
      return true;
    }
  }
  if (RunSuffixRules(s, kPlaceFlightPlane, kUnknownWordProc)) return true;
  // A word of a heading in capitals after another such word: lower case,
  // so that the name rules after this do not take it for a name.
  if (auto act817 = Rule(s, kUnknownWordProc, 817, [&] {
        const std::u16string previous = s.token(-2);
        return s.SourceIndex > 2 && Typed(s) == Upper(s.LookupKey) && previous == Upper(previous) &&
               NumericValue(previous) == 0;
      })) {
    s.setToken(0, Lower(Typed(s)));
    s.LookupKey = Lower(s.LookupKey);
  }
  const RuleScope acts818(s);
  if (!Rule(s, kUnknownWordProc, 818,
            [&] { return NumericValue(s.LookupKey) == 0 && !Contains(s.LookupKey, u"-"); })) {
    return false;
  }
  if (RunSuffixRules(s, kResidentAndChild, kUnknownWordProc)) return true;
  // The genitive of a place name in -koski: the name, lower case.
  if (auto act821 = Rule(s, kUnknownWordProc, 821, [&] { return EndsWith(s.LookupKey, u"kosken"); })) {
    s.FoundFlag = 1;
    s.appendSlot(Left(s.LookupKey, Len(s.LookupKey) - 2) + u"i");
    s.CurrentClass = kClassName;
    s.setGenitive(0, 1);
    return true;
  }
  return RunSuffixRules(s, kResidentTo, kUnknownWordProc);
}

}  // namespace kelvor::unknown
