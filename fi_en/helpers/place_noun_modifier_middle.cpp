// Placement of the noun in the current slot: the middle rules (leading "to
// be", "to have", "with", possessives and repeated prepositions, re-coded
// previous words, a plural after a numeral).
#include "core/ustr.h"
#include "fi_en/helpers/place_noun_modifier_steps.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr char16_t kDegreeWords[] =
    u" under below over almost different whole all last next still yet much many ";

// Whether the previous slot can take the current slot's preposition: its
// first word is one of the list, or it is one word, which takes the
// preposition in front of its whole text. An empty slot takes none.
bool FirstWordInOrSingleWord(std::u16string_view list, std::u16string_view slot) {
  if (HasBlank(slot)) return IsEntryOf(list, FirstWord(slot));
  return !slot.empty();
}

Finish AppendCodeAndFire(State& s, std::u16string_view code) {
  AppendCode(s, code);
  return Finish::kHandled;
}

// "with X" before the Finnish verb "on": "X has".
Finish PossessorHas(State& s) {
  std::u16string t = Cur(s);
  for (std::u16string_view article : {u" a ", u" an ", u" the "}) t = ReplaceAll(t, article, u" ");
  SetCur(s, Mid(t, 6) + u" has");
  MatchCapitalisationAndPlural(s);
  s.SourceIndex += 2;
  return AppendCodeAndFire(s, kCodeAbsorbed);
}

// A noun or modifier carrying "to be".
Finish PlaceToBe(State& s) {
  std::u16string t = Cur(s);
  for (std::u16string_view lead : {u"to be a ", u"to be an ", u"to be the "}) {
    if (StartsWith(t, lead)) t = ReplaceWholeWords(t, lead, u"");
  }
  if (StartsWith(t, u"to be more ")) t = ReplaceWholeWords(t, u"to be ", u"");
  if (StartsWith(t, u"to be ")) t = ReplaceWholeWords(t, u"to be ", u"");
  SetCur(s, t);
  if (InRange([&] { return s.TargetIndex > 2 && StartsWith(s.slot(-2), u"to be "); })) {
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  s.PendingWord = u"to be";
  if (InRange([&] { return CodesEnd(s, u"05") && EndsWith(s.slot(-2), u"ly"); })) {
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + u" " + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  return Finish::kLeave;
}

// The previous noun opens with the same preposition: the preposition (and a
// possessive after it) goes to PendingWord, an article is dropped.
Finish TakeRepeatedPreposition(State& s) {
  s.PendingWord = FirstWord(Cur(s));
  SetCur(s, CutFirstWord(Cur(s)));
  if (!HasBlank(Cur(s))) return Finish::kLeave;
  if (IsEntryOf(kPossessives, FirstWord(Cur(s)))) {
    s.PendingWord += u" " + FirstWord(Cur(s));
    SetCur(s, CutFirstWord(Cur(s)));
  }
  if (HasBlank(Cur(s)) && IsEntryOf(kArticles, FirstWord(Cur(s)))) {
    SetCur(s, CutFirstWord(Cur(s)));
  }
  return Finish::kLeave;
}

// Rules 101 to 108: leading "to be", "to have", "from" and "with".
Finish LeadingPhraseRules(State& s) {
  if (auto act101 = Rule(s, kPlaceProc, 101,
           [&] { return StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n"); })) {
    return Finish::kLeave;
  }
  if (auto act102 = Rule(s, kPlaceProc, 102, [&] { return StartsWith(Cur(s), u"to have "); })) {
    return AppendCodeAndFire(s, kCodeAbsorbed);
  }
  if (auto act103 = Rule(s, kPlaceProc, 103, [&] {
        return CodesEnd(s, u"05") && s.mark(-2) == kMarkNumeral &&
               StartsWith(Cur(s), u"from ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"from ", u"of "));
    return AppendCodeAndFire(s, kCodeAbsorbed);
  }
  if (auto act104 = Rule(s, kPlaceProc, 104,
           [&] { return StartsWith(Cur(s), u"with ") && s.token(2) == u"on"; })) {
    return PossessorHas(s);
  }
  if (auto act105 = Rule(s, kPlaceProc, 105, [&] { return s.TargetIndex > 2; })) {
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"'s ", u" "));
  }
  if (auto act106 = Rule(s, kPlaceProc, 106, [&] { return Cur(s) == u"from an unpaid bill"; })) {
    SetMarkRel(s, 0, kMarkPreposition);
    return AppendCodeAndFire(s, u"01");
  }
  if (auto act107 = Rule(s, kPlaceProc, 107, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.mark(-2) == kNoMark &&
               NotUpperStart(s.slot(-2)) && s.token(-2) != s.PreviousHeadword;
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act108 = Rule(s, kPlaceProc, 108, [&] {
        return !HasBlank(Cur(s)) || IsEntryOf(kPossessives, FirstWord(Cur(s)));
      })) {
    if (HasBlank(Cur(s))) {
      s.PendingWord = FirstWord(Cur(s));
      SetCur(s, CutFirstWord(Cur(s)));
    }
    s.CurrentClass = kClassNoun;
    return Finish::kLeave;
  }
  if (auto act109 = Rule(s, kPlaceProc, 109, [&] { return StartsWith(Cur(s), u"to be "); })) return PlaceToBe(s);
  if (auto act110 = Rule(s, kPlaceProc, 110, [&] {
        return CodesEnd(s, u"01") && HasBlank(Cur(s)) &&
               StartsWith(s.slot(-2), FirstWordWithBlank(Cur(s)));
      })) {
    return TakeRepeatedPreposition(s);
  }
  return Finish::kGoOn;
}

// Rules 111 to 119: the codes and marks of the previous words.
Finish PreviousWordRules(State& s) {
  if (auto act111 = Rule(s, kPlaceProc, 111, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               LastLettersIn(u" na nä ", s.TypedWord, 2) &&
               !LastLettersIn(u" na nä ", s.token(-2), 2);
      })) {
    SetMarkRel(s, 0, kMarkPreposition);
    return AppendCodeAndFire(s, u"01");
  }
  if (auto act112 = Rule(s, kPlaceProc, 112,
           [&] { return CodesEnd(s, u"01") && EndsWith(s.slot(-2), u" and"); })) {
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act113 = Rule(s, kPlaceProc, 113, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && !s.token(-2).empty() &&
               Contains(u" aa ää ta tä ", u" " + Right(s.token(-2), 2));
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act114 = Rule(s, kPlaceProc, 114, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == s.TrackedPossessive &&
               EndsWith(s.token(-2), u"n");
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act115 = Rule(s, kPlaceProc, 115, [&] {
        return CodesEnd(s, u"0301") && s.mark(-2) == kMarkGenitive &&
               LastLettersIn(u" ssa ssä lla llä ksi lle lta ltä ", s.TypedWord, 3);
      })) {
    SetCodeRel(s, -4, kCodeAbsorbed);
  }
  if (auto act116 = Rule(s, kPlaceProc, 116, [&] {
        return CodesEnd(s, u"05") && LastLettersIn(kAdessiveEndings, s.token(0), 3) &&
               IsEntryOf(u" at on with ", s.PreviousPendingWord) && s.token(2) == u"on";
      })) {
    s.setSlot(-2, CutFirstWord(s.slot(-2)));
  }
  if (auto act117 = Rule(s, kPlaceProc, 117, [&] {
        return LastLettersIn(kAdessiveEndings, s.token(0), 3) && HasBlank(Cur(s)) &&
               IsEntryOf(u" at on with in ", FirstWord(Cur(s))) && s.token(2) == u"ei ole" &&
               s.token(4) == u"ei ollut";
      })) {
    SetCur(s, CutFirstWord(Cur(s)) + u" has not been");
    s.SourceIndex += 4;
    return Finish::kLeave;
  }
  if (auto act118 = Rule(s, kPlaceProc, 118, [&] {
        return s.TargetIndex > 2 && !s.PreviousPendingWord.empty() &&
               LastLettersIn(kAdessiveEndings, s.token(0), 3) &&
               LastLettersIn(kAdessiveEndings, s.token(-2), 3) &&
               FirstWordInOrSingleWord(u" with on in ", s.slot(-2));
      })) {
    s.setSlot(-2, FirstWordWithBlank(Cur(s)) +
                      (HasBlank(s.slot(-2)) ? CutFirstWord(s.slot(-2)) : s.slot(-2)));
  }
  if (auto act119 = Rule(s, kPlaceProc, 119, [&] { return IsEntryOf(kDegreeWords, LowerCased(s.slot(-2))); })) {
    SetCodeRel(s, -2, u"05");
    SetMarkRel(s, -2, kMarkGenitive);
  }
  return Finish::kGoOn;
}

}  // namespace

Finish PlaceNounMiddleRules(State& s) {
  Finish outcome = LeadingPhraseRules(s);
  if (outcome != Finish::kGoOn) return outcome;
  outcome = PreviousWordRules(s);
  if (outcome != Finish::kGoOn) return outcome;
  if (auto act120 = Rule(s, kPlaceProc, 120, [&] {
        return StartsWith(Cur(s), u"a ") || StartsWith(Cur(s), u"an ") ||
               StartsWith(Cur(s), u"the ");
      })) {
    SetCur(s, CutFirstWord(Cur(s)));
    return Finish::kLeave;
  }
  if (auto act121 = Rule(s, kPlaceProc, 121, [&] {
        return HasBlank(Cur(s)) && !IsEntryOf(s.CasePrepositions, FirstWord(Cur(s)));
      })) {
    return Finish::kLeave;
  }
  if (auto act122 = Rule(s, kPlaceProc, 122,
           [&] { return CodesEnd(s, u"05") && s.mark(-2) == kMarkNumeral; })) {
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    s.PluralFlag = 0;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::fien
