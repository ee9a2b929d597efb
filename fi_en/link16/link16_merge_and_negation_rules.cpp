// The third group of link 16: the current word merged into an earlier slot
// that already carries what it needs (its preposition, a possessive with a
// genitive, "per cent" after a number, coordinated genitives, an untranslated
// translative), perfects and "be" forms after auxiliaries, an earlier Finnish
// negative verb turned into "cannot", "has not" and the like, numbers after
// auxiliaries and a few word senses.
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink16Proc;

// The capitalised Finnish word for "male" is the name it spells, and the
// surname the dictionary reads as the verb "bite".
constexpr std::u16string_view kMaleAsName = u"Uros";
constexpr std::u16string_view kBiteAsSurname = u"Purra";

// A capitalised auxiliary at the head of the sentence made lower case.
constexpr TextPairRow kOpeningAuxiliaries[] = {
    {409, u"Is ", u"is "},
    {40902, u"Am ", u"am "},
    {40903, u"Are ", u"are "},
};

constexpr std::u16string_view kNegatableAuxiliaries = u" could would should must has have had ";

// The Finnish negative verb at CodeString position p gives its negation to
// the auxiliary: its code becomes "88" and its slot is emptied.
void AbsorbNegativeVerb(State& s, long p) {
  SetCodeAt(s, static_cast<int>(p), kCodeAbsorbed);
  s.setSlotAt(static_cast<int>(p), u"");
}

// The noun without its translative ending "ksi".
std::u16string WithoutTranslative(std::u16string_view word) { return Left(word, Len(word) - 3); }

}  // namespace

bool Link16MergeAndNegationRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               StartsWith(s.slot(-2), s.PendingWord + u" ");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.genitive(0) == 0 && s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    const long p = FindCode(s, kCodeNegation);
    if (s.slot(-2) == u"am") s.setSlot(-2, u"have");
    if (s.slot(-2) == u"is") s.setSlot(-2, u"has");
    if (s.slot(-2) == u"are") s.setSlot(-2, u"have");
    if (p > 0) {
      s.setSlot(-2, s.slot(-2) + u" not");
      AbsorbNegativeVerb(s, p);
    }
    return FinishAsPastParticiple(s);
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return IsNounClass(s.CurrentClass) && s.TargetIndex == 1 && s.token(1) != u" " &&
               s.PluralFlag > 0 && s.PendingWord.empty();
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return Cur(s) == u"male" && s.TargetIndex > 2 && StartsWith(s.token(0), u"U");
      })) {
    SetCur(s, kMaleAsName);
  }
  if (auto act405 = Rule(s, kProc, 405,
           [&] { return s.PendingWord == u"he has" && s.TrackedPossessive == u"their"; }))
    s.PendingWord = u"they have";
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return s.PreviousPluralFlag > 0 && s.CurrentClass == kClassVerb &&
               LastLettersIn(u" vat vät ", s.token(0), 3);
      })) {
    s.TrackedPossessive = u"their";
  }
  if (auto act407 = Rule(s, kProc, 407, [&] { return Contains(Cur(s), u"-") && s.token(1) == u"- "; }))
    s.setSeparator(u" ");
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return Cur(s) == u"per cent" && s.SourceIndex > 2 && !s.PendingWord.empty() &&
               NumericValue(s.slot(-2)) > 0;
      })) {
    SetCodeRel(s, -2, u"01");
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" per cent");
    return true;
  }
  if (s.TargetIndex == 3) {
    RunRuleRows(
        s, kProc, kOpeningAuxiliaries,
        [&](const TextPairRow& row) { return StartsWith(s.slotAt(1), row.looks_for); },
        [&](const TextPairRow& row) {
          s.setSlotAt(1, ReplaceWholeWords(s.slotAt(1), row.looks_for, row.writes));
        });
  }
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               BeginsWithCapital(s.token(0)) && s.token(1) == u" " && BeginsWithCapital(s.token(2));
      })) {
    CompleteNounPhrase(s);
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && EndsWith(Cur(s), u" by") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.PreviousPendingWord == u"for" && EndsWith(Cur(s), u"ksi") && Cur(s) == s.token(0);
      })) {
    FoldIntoPrevious(s, s.slot(-2) + s.slot(-1) + WithoutTranslative(Cur(s)));
    return true;
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.token(0), u"ksi") && Cur(s) == s.token(0) && s.slot(-2) == u"and" &&
               EndsWith(s.token(-4), u"ksi");
      })) {
    s.setSlot(-4, s.slot(-4) + u" and " + WithoutTranslative(Cur(s)));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return s.CodeString == u"0105" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    if (NumericValue(s.slot(-2)) > 0 || IsEntryOf(s.NumberWords, s.slot(-2))) {
      s.PluralFlag = 1;
      PluraliseEnglishNoun(s);
      s.PluralFlag = 0;
    }
    // The number and its noun move in front of an opening phrase that took a
    // preposition, when the sentence goes on after punctuation.
    if (GetMarkAt(s, 1) == kMarkPreposition && s.token(1) != u" ") {
      s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4));
      s.TargetIndex = 1;
      s.CodeString = std::u16string(kCodeAbsorbed);
      SetMarkAt(s, 1, u"    ");
      return true;
    }
  }
  if (auto act415 = Rule(s, kProc, 415, [&] { return Cur(s) == u"second" && s.token(0) == u"toisen"; })) {
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return CodesEnd(s, u"018805") && s.genitive(0) > 0 && s.mark(-6) == kMarkGenitive &&
               IsEntryOf(u" and or ", s.slot(-4));
      })) {
    MergeWithSeparator(s);
    s.setGenitive(0, 1);
    s.setGenitive(2, 0);
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"ring" && s.CurrentClass == kClassVerb &&
               !StartsWith(s.token(0), u"ren") && BeginsWithCapital(s.token(-2));
      })) {
    SetCur(s, u"play");
  }
  if (auto act418 = Rule(s, kProc, 418,
           [&] { return s.genitive(0) > 0 && IsEntryOf(u" ja tai ", s.token(2)); })) {
    s.setGenitive(0, 1);
    s.CurrentClass = kClassNoun;
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return s.PreviousClass == kClassVerb && IsNounClass(s.CurrentClass) &&
               !IsEntryOf(u" ja tai ", s.token(2)) && s.genitive(0) == 1;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  return false;
}

bool Link16AuxiliaryAndNegativeVerbRules(State& s) {
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.HeldVerb.empty() && s.HeldPhraseVerb.empty() && s.slot(-1) == u" " &&
               s.VerbForm == 0 && s.PendingWord.empty();
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" my your our their his her its ", s.PendingWord) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, u"ns");
    if (s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
    return true;
  }
  if (auto act423 = Rule(s, kProc, 423, [&] {
        return IsNounClass(s.CurrentClass) && !s.HeldVerb.empty() &&
               LowerIs(s.token(0), s.Headword);
      })) {
    if (LowerIs(s.slot(-2), u"do")) s.setSlot(-2, u"does");
    MatchCapitalisationAndPlural(s);
    std::u16string article = IsEntryOf(u" do does did ", LowerCased(s.slot(-2))) ? u"the " : u"";
    if (BeginsWithCapital(Cur(s))) article.clear();
    SetCur(s, article + Cur(s) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
    AppendCode(s, kCodeAbsorbed);
    s.HeldPhraseVerb.clear();
    return true;
  }
  if (auto act424 = Rule(s, kProc, 424, [&] { return Cur(s) == u"bite" && StartsWith(s.token(0), u"P"); })) {
    SetCur(s, kBiteAsSurname);
    s.PendingWord.clear();
    s.CurrentClass = kClassName;
    if (EndsWith(s.token(0), u"n")) s.setGenitive(0, 1);
  }
  const auto number_after_auxiliary = [&](bool digits) {
    return CodesEnd(s, u"95") &&
           (digits ? NumericValue(Cur(s)) > 0 : IsEntryOf(s.NumberWords, Cur(s))) &&
           s.PendingWord.empty() && s.genitive(0) == 0;
  };
  if (const RuleScope acts425(s);
      acts425.When(Rule(s, kProc, 425, [&] { return number_after_auxiliary(true); }) ||
                   Rule(s, kProc, 426, [&] { return number_after_auxiliary(false); }))) {
    SetMarkRel(s, 0, kMarkNumeral);
    AppendCode(s, u"05");
    return true;
  }
  if (auto act427 = Rule(s, kProc, 427, [&] {
        return s.CodeString == u"01" && EndsWith(Cur(s), u" by") && s.VerbForm == 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act428 = Rule(s, kProc, 428, [&] { return Cur(s) == u"a person"; })) SetCur(s, u"person");
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    const bool coordinated = IsEntryOf(u" and or ", s.slot(-2));
    if (coordinated && s.mark(-4) == u"ns") {
      MatchCapitalisationAndPlural(s);
      s.PluralFlag = 0;
      SetMarkRel(s, -4, kMarkGenitive);
    }
    if (coordinated && s.mark(-4) == kMarkGenitive) {
      MatchCapitalisationAndPlural(s);
      s.PluralFlag = 0;
      s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
      s.TargetIndex -= 4;
      DropLastCode(s);
      DropLastCode(s);
    }
  }
  if (auto act430 = Rule(s, kProc, 430, [&] { return Cur(s) == u"no"; })) {
    return FinishWith(s, kCodeNegation);
  }
  const long p = FindCode(s, kCodeNegation);
  if (auto act431 = Rule(s, kProc, 431, [&] { return p > 0 && Cur(s) == u"can" && s.token(0) == u"voi"; })) {
    SetCur(s, u"cannot");
    s.CurrentClass = kClassAuxiliary;
    AbsorbNegativeVerb(s, p);
  }
  if (auto act432 = Rule(s, kProc, 432, [&] { return p > 0 && IsEntryOf(kNegatableAuxiliaries, Cur(s)); })) {
    SetCur(s, Cur(s) + u" not");
    s.CurrentClass = kClassAuxiliary;
    AbsorbNegativeVerb(s, p);
  }
  if (auto act433 = Rule(s, kProc, 433,
           [&] { return p > 0 && IsEntryOf(kNegatableAuxiliaries, s.PendingWord); })) {
    s.PendingWord += u" not";
    AbsorbNegativeVerb(s, p);
  }
  if (auto act434 = Rule(s, kProc, 434, [&] {
        return s.CurrentClass == kClassOther && !Contains(Cur(s), u" ") && s.HeldVerb.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act435 = Rule(s, kProc, 435, [&] { return Contains(s.token(0), u":") && !s.PendingWord.empty(); })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    return FinishWithMark(s, u"05", kMarkPreposition);
  }
  const auto be_after_noun = [&](bool singular) {
    return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
           s.VerbForm == 0 && s.PluralFlag == 0 && StartsWith(Cur(s), u"be ") &&
           (singular ? s.PreviousPluralFlag == 0 : s.PreviousPluralFlag > 0);
  };
  if (auto act436 = Rule(s, kProc, 436, [&] { return be_after_noun(true); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"is "));
    return FinishWith(s, u"03");
  }
  if (auto act43602 = Rule(s, kProc, 43602, [&] { return be_after_noun(false); })) {
    return FinishPrefixedWith(s, u"will ", u"03");
  }
  if (auto act437 = Rule(s, kProc, 437, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               StartsWith(s.slot(-2), u"to ");
      })) {
    return FinishMatchedPrefixedWithMark(s, u"to the ", u"01", kMarkPreposition);
  }
  return false;
}

}  // namespace kelvor::fien
