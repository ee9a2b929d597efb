// Rules of the third link for present-tense agreement after an absorbed word
// or a modifier, "has" before a past participle, absorbed earlier words,
// nouns merged after a possessive determiner, a genitive or a capitalised
// word, homographs settled by context, "has not had" and "does not have"
// from an adessive owner, " are not" split off, pending prepositions before
// modifiers and months, "about", quantity nouns with "of", the gender of
// "man" and "woman" and "would not really".
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// A present-tense verb that agrees with its subject.
void MakeThirdPersonVerb(State& s) {
  s.PluralFlag = 1;
  PluraliseEnglishNoun(s);
  AppendCode(s, u"03");
}

// Rules 1 to 14: true when one ended the word.
bool Link3AgreementMergeRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return StartsWith(Cur(s), u"by ") && !s.PreviousPendingWord.empty() && s.TargetIndex > 2;
      }))
    AbsorbPrevious(s);
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.Headword != s.token(0);
      })) {
    MakeThirdPersonVerb(s);
    return true;
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.Headword != s.token(0);
      })) {
    MakeThirdPersonVerb(s);
    return true;
  }
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.slot(-2) == u"is";
      })) {
    s.setSlot(-2, u"has");
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act705 = Rule(s, kProc, 705, [&] { return CodesEnd(s, u"01") && Cur(s) == u"alongside"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && IsEntryOf(kPossessiveDeterminers, s.PreviousPendingWord);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassGenitiveEntry &&
               s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassGenitiveEntry &&
               BeginsWithCapital(s.TypedWord) && s.PreviousPluralFlag > 0;
      }))
    AbsorbPrevious(s);
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return CodesEnd(s, u"01") && s.TypedWord == u"hyväksi" && s.mark(-2) != kMarkGenitive;
      })) {
    SetCur(s, u"accepted");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.token(0) == u"toimia" &&
               s.PreviousClass == kClassGenitiveEntry;
      })) {
    ReadAsPluralNoun(s, u"action");
  }
  if (auto act711 = Rule(s, kProc, 711, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               s.genitive(0) == 0 && !s.PendingWord.empty() && s.mark(-2) == kMarkGenitive &&
               s.PreviousPluralFlag == 0 && EndingInList(u" vat vät ", s.token(-4), 3);
      })) {
    MergeWithBlank(s);
    SetMarkRel(s, 0, kNoMark);
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return s.CodeString == u"01" && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.TypedWord) && GetMarkAt(s, 1) == kNoMark;
      }))
    SetCodeAt(s, 1, kCodeAbsorbed);
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return IsEntryOf(u" at on with in ", s.PendingWord) && s.token(2) == u"ei ole" &&
               s.token(4) == u"ollut" && IsAdessive(s.token(0));
      })) {
    SetCur(s, Cur(s) + u" has not had");
    s.SourceIndex += 4;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return StartsWith(Cur(s), u"in ") && s.token(2) == u"ei ole" && IsAdessive(s.token(-2));
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"in ", u"") + u" does not have");
    s.SourceIndex += 2;
    s.CurrentClass = kClassPhrase;
  }
  return false;
}

// Rules 15 to 27.
bool Link3PrepositionGenderRules(State& s) {
  if (auto act715 = Rule(s, kProc, 715, [&] { return EndsWith(Cur(s), u" are not"); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" are not", u""));
    // Added: the subject the reading carries ("et ole": "you are not") is
    // dropped after the same pronoun ("Sinä et ole"), where the sentence
    // gave "You you are not late".
    if (auto act90010 = Rule(s, kProc, 90010,
             [&] { return s.TargetIndex > 2 && !Cur(s).empty() && SameLower(Cur(s), s.slot(-2)); }))
      SetCur(s, u"");
    AppendCode(s, kCodeAbsorbed);
    s.appendSlot(u" ");
    s.appendSlot(u"are not");
    s.CurrentClass = kClassAuxiliary;
  }
  if (auto act716 = Rule(s, kProc, 716, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && BeginsWithCapital(s.token(-2));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act717 = Rule(s, kProc, 717, [&] {
        return !CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty();
      })) {
    return FinishAfterPendingWordAndThe(s, u"05");
  }
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(s.MonthWords, Cur(s)) && !s.PendingWord.empty();
      })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    s.CurrentClass = kClassPhrase;
    s.PendingWord.clear();
  }
  if (auto act719 = Rule(s, kProc, 719, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               IsEntryOf(kModals, s.slot(-2));
      }))
    s.PluralFlag = 0;
  if (auto act720 = Rule(s, kProc, 720, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.slot(-2) == u"about";
      }))
    MergeAndGoOn(s, u"about " + Cur(s));
  if (auto act721 = Rule(s, kProc, 721,
           [&] { return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0; })) {
    if (IsEntryOf(
            u" list both hundred thousand amount rest remainder part majority much piece group ",
            LowerSlot(s, -2)))
      s.setSlot(-2, s.slot(-2) + u" of");
    if (s.slot(-2) == u"in parts") s.PendingWord = u"of";
  }
  if (auto act722 = Rule(s, kProc, 722, [&] { return EndsWith(Cur(s), u" man"); })) s.TrackedPossessive = u"his";
  if (auto act723 = Rule(s, kProc, 723, [&] { return EndsWith(Cur(s), u" woman"); }))
    s.TrackedPossessive = u"her";
  if (auto act724 = Rule(s, kProc, 724,
           [&] { return EndsWith(Cur(s), u" her") && s.TrackedPossessive == u"his"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" her", u" him"));
  if (auto act725 = Rule(s, kProc, 725,
           [&] { return EndsWith(Cur(s), u" him") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" him", u" her"));
  if (auto act726 = Rule(s, kProc, 726, [&] { return Cur(s) == u"take" && s.token(4) == u"vastaan"; })) {
    s.setToken(4, u"");
    SetCur(s, u"accept");
  }
  if (auto act727 = Rule(s, kProc, 727, [&] {
        return CodesEnd(s, u"7805") && s.CurrentClass == kClassVerb && s.PendingWord == u"would" &&
               s.slot(-2) == u"correct";
      })) {
    s.setSlot(-4, u"would not really " + Cur(s));
    s.setSlot(-2, u"");
    s.PendingWord.clear();
    SetCodeRel(s, -4, u"8888");
    s.TargetIndex -= 2;
    return true;
  }
  return false;
}

}  // namespace

bool Link3AdessiveGenderRules(State& s) {
  if (Link3AgreementMergeRules(s)) return true;
  return Link3PrepositionGenderRules(s);
}

}  // namespace kelvor::fien
