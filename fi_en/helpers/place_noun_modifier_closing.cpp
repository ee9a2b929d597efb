// Placement of the noun in the current slot: the closing rules, for a slot
// that opens with a case preposition.
#include "core/ustr.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/place_noun_modifier_steps.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

// The last word after the last blank; "" for a text of one word.
std::u16string LastOfSeveralWords(std::u16string_view t) {
  long p = FindLast(t, u" ");
  return p > 0 ? Mid(t, p + 1) : std::u16string();
}

// A case preposition left at the end of the previous slot becomes a comma;
// the whole word goes, never a part of it.
std::u16string TrailingPrepositionToComma(const State& s, const std::u16string& previous) {
  const std::u16string last = LastOfSeveralWords(previous);
  if (previous == u"about" || last.empty() || !IsEntryOf(s.CasePrepositions, last)) {
    return previous;
  }
  return Left(previous, Len(previous) - Len(last) - 1) + u",";
}

void MarkPreviousGenitive(State& s) {
  s.setGenitive(-2, 1);
  SetMarkRel(s, -2, kMarkGenitive);
}

// Rules 201 to 207: the previous word's mark, flag and code.
void PreviousWordRules(State& s) {
  if (auto act201 = Rule(s, kPlaceProc, 201, [&] {
        return s.PreviousPendingWord == u"with" && s.TargetIndex > 2 && StartsWith(Cur(s), u"on ");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"with ", u"on "));
  }
  if (auto act202 = Rule(s, kPlaceProc, 202, [&] {
        return CodesEnd(s, u"01") && LastLettersIn(u" nsa nsä ", s.token(0), 3) &&
               s.genitive(-2) > 0;
      })) {
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
  }
  if (auto act203 = Rule(s, kPlaceProc, 203,
           [&] { return s.TargetIndex > 2 && s.genitive(-2) > 0 && s.mark(-2) == kNoMark; })) {
    s.setGenitive(-2, 0);
  }
  if (auto act204 = Rule(s, kPlaceProc, 204,
           [&] { return CodesEnd(s, u"88") && s.mark(-2) == kMarkGenitive; })) {
    SetMarkRel(s, -2, kNoMark);
    s.setSlot(-1, u", ");
  }
  SetCur(s, LowerFirst(Cur(s)));
  if (auto act206 = Rule(s, kPlaceProc, 206,
           [&] { return s.CurrentClass < kClassVerb && s.PreviousClass == kClassAdposition; })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act207 = Rule(s, kPlaceProc, 207, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) && s.genitive(-2) > 0 &&
               NotUpperStart(s.slot(-2));
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
}

// Rules 208 to 211: the leading preposition. True when the word is finished.
bool LeadingPrepositionRules(State& s) {
  if (auto act208 = Rule(s, kPlaceProc, 208, [&] {
        return HasBlank(Cur(s)) &&
               (IsEntryOf(s.CasePrepositions, LowerCased(FirstWord(Cur(s)))) ||
                StartsWith(Cur(s), u"with "));
      })) {
    s.PendingWord = Lower(FirstWord(Cur(s)));
  }
  if (auto act209 = Rule(s, kPlaceProc, 209, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && NotUpperStart(s.token(-2)) &&
               BeginsWithCapital(s.token(0));
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act210 = Rule(s, kPlaceProc, 210, [&] {
        return s.TargetIndex > 2 && !EndsWith(s.slot(-2), u" by") &&
               !EndsWith(s.slot(-2), u" of") && !CodesEnd(s, u"03");
      })) {
    std::u16string previous = TrailingPrepositionToComma(s, s.slot(-2));
    if (EndsWith(previous, u"interest")) previous += u",";
    s.setSlot(-2, previous);
  }
  SetCur(s, CutFirstWord(Cur(s)));
  return false;
}

// A possessive after the preposition joins PendingWord.
void TakePossessive(State& s) {
  const std::u16string remembered = s.PendingWord;
  s.PendingWord += u" " + FirstWord(Cur(s));
  SetCur(s, CutFirstWord(Cur(s)));
  if (HasBlank(Cur(s)) && IsEntryOf(kArticles, FirstWord(Cur(s)))) {
    SetCur(s, CutFirstWord(Cur(s)));
  }
  if (InRange([&] {
        return s.TargetIndex > 2 && HasBlank(s.slot(-2)) && FirstWord(s.slot(-2)) == remembered;
      })) {
    s.setSlot(-2, CutFirstWord(s.slot(-2)));
    MarkPreviousGenitive(s);
  }
}

// Rules 212 to 217: numbers, possessives, articles and words of degree.
Finish ModifierRules(State& s) {
  if (auto act212 = Rule(s, kPlaceProc, 212, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == u"from" &&
               IsEntryOf(s.NumberWords, Cur(s)) && IsEntryOf(s.NumberWords, s.slot(-2));
      })) {
    SetCur(s, u"out of " + Cur(s));
    s.PendingWord.clear();
    s.CurrentClass = kClassModifier;
    return Finish::kLeave;
  }
  if (auto act213 = Rule(s, kPlaceProc, 213, [&] {
        return CodesEnd(s, u"05") &&
               IsEntryOf(u" badly much really extremely ", s.slot(-2));
      })) {
    MarkPreviousGenitive(s);
  }
  if (auto act214 = Rule(s, kPlaceProc, 214,
           [&] { return HasBlank(Cur(s)) && IsEntryOf(kPossessives, FirstWord(Cur(s))); })) {
    TakePossessive(s);
  }
  if (auto act215 = Rule(s, kPlaceProc, 215,
           [&] { return HasBlank(Cur(s)) && IsEntryOf(kArticles, FirstWord(Cur(s))); })) {
    SetCur(s, CutFirstWord(Cur(s)));
  }
  if (auto act216 = Rule(s, kPlaceProc, 216, [&] {
        return !s.PendingWord.empty() && s.TargetIndex > 2 &&
               IsEntryOf(u" extremely completely ", LowerCased(s.slot(-2)));
      })) {
    MarkPreviousGenitive(s);
  }
  if (auto act217 = Rule(s, kPlaceProc, 217, [&] {
        return CodesEnd(s, u"05") &&
               IsEntryOf(u" under over about almost nearly ", LowerCased(s.slot(-2)));
      })) {
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkNumeral);
    DropLastCode(s);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

// Rules 218 to 221: joining with the previous word.
Finish JoiningRules(State& s) {
  if (auto act218 = Rule(s, kPlaceProc, 218, [&] {
        return CodesEnd(s, u"0301") && IsEntryOf(s.CasePrepositions, s.PendingWord) &&
               !Contains(s.slot(-4), u" ") && s.mark(-2) == kMarkGenitive &&
               EndsWith(s.TypedWord, u"n");
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act219 = Rule(s, kPlaceProc, 219, [&] {
        return !s.PendingWord.empty() && s.TargetIndex > 2 && TrimView(s.slot(-2)).empty() &&
               !Contains(s.TypedWord, u"-");
      })) {
    // The word moves into the empty slot before it, whose code it takes over:
    // the caller appends the word's own code.
    FoldIntoPrevious(s, Cur(s));
    DropLastCode(s);
    return Finish::kLeave;
  }
  if (auto act220 = Rule(s, kPlaceProc, 220, [&] {
        return CodesEnd(s, u"0301") && !s.PendingWord.empty() &&
               IsEntryOf(s.CasePrepositions, s.PendingWord) &&
               !LastLettersIn(s.CaseEndings, s.token(0), 3) && s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithBlank(s);
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    DropLastCode(s);
  }
  if (auto act221 = Rule(s, kPlaceProc, 221, [&] {
        return s.PendingWord == u"from" && s.TargetIndex > 2 && Contains(s.slot(-2), u" of the ");
      })) {
    s.PendingWord.clear();
  }
  return Finish::kGoOn;
}

// Rule 222: the class, and the plural of the word after a number word.
void ClassAndPluralAfterNumber(State& s) {
  s.CurrentClass = kClassNoun;
  s.PluralFlag = 0;
  if (IsEntryOf(s.NumberWords, Cur(s))) s.CurrentClass = kClassModifier;
  if (FiEn(s).PluralAfterNumberPosition == s.SourceIndex) {
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
  }
  FiEn(s).PluralAfterNumberPosition = IsEntryOf(s.NumberWords, Cur(s)) ? s.SourceIndex + 2 : 0;
}

// Rules 223 to 225: two number words, a two-word name, and the genitive
// phrase that finishes the word.
Finish ClosingPhraseRules(State& s) {
  if (auto act223 = Rule(s, kPlaceProc, 223, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.NumberWords, Cur(s)) &&
               s.mark(-2) == kMarkNumeral;
      })) {
    FoldWithSeparator(s);
    DropLastCode(s);
    SetMarkRel(s, 0, kNoMark);
    return Finish::kLeave;
  }
  if (auto act224 = Rule(s, kPlaceProc, 224, [&] {
        return HasBlank(Cur(s)) && s.CurrentClass < kClassVerb && BeginsWithCapital(s.token(0));
      })) {
    std::u16string t = UpperFirst(Cur(s));
    const long p = FirstBlank(t);
    if (p < Len(t)) t[static_cast<size_t>(p)] = UpperChar(t[static_cast<size_t>(p)]);
    SetCur(s, t);
  }
  if (auto act225 = Rule(s, kPlaceProc, 225,
           [&] { return CodesEnd(s, u"01") && s.mark(-2) == kMarkGenitive; })) {
    const std::u16string joint = BeginsWithCapital(s.slot(-2)) ? u" " : u" the ";
    FoldIntoPrevious(s, s.PendingWord + joint + s.slot(-2) + u"'s " + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  return Finish::kLeave;
}

}  // namespace

Finish PlaceNounClosingRules(State& s) {
  PreviousWordRules(s);
  if (LeadingPrepositionRules(s)) return Finish::kHandled;
  Finish outcome = ModifierRules(s);
  if (outcome != Finish::kGoOn) return outcome;
  outcome = JoiningRules(s);
  if (outcome != Finish::kGoOn) return outcome;
  ClassAndPluralAfterNumber(s);
  return ClosingPhraseRules(s);
}

}  // namespace kelvor::fien
