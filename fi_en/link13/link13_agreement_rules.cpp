// Phrase merges and agreement in link 13: a prepositional phrase goes behind
// the adjective and noun after it, numbers and "ja" join into one slot,
// negated Finnish perfects become "has not"/"have not", "be", "is" and "do"
// agree with the number of their subject, "their" is tracked, and a few
// word senses the dictionary gets wrong in context are fixed.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

// A word sense fixed by its Finnish word: the output word, the source word,
// the new sense and the class and verb form it takes.
constexpr WordSenseRow kVerbSenses[] = {
    {419, u"rose", u"nousi", u"rise", kClassVerb, 1},
    {434, u"left", u"jättivät", u"leave", kClassVerb, 1},
};

// The row of the table with the given rule number, tried at its place in
// the list.
// A row run by its number: the table's rules stand at two places of the
// list, between other rules.
bool ApplyVerbSense(State& s, int number) {
  for (const WordSenseRow& v : kVerbSenses) {
    if (v.rule != number) continue;
    const RuleScope rule_acts(s);
    if (!Rule(s, kProc, v.rule, [&] { return Cur(s) == v.looks_for && s.token(0) == v.source; }))
      return false;
    SetCur(s, v.writes);
    s.CurrentClass = v.word_class;
    s.VerbForm = v.verb_form;
    return true;
  }
  return false;
}

// A verb coded as it stands; the word is finished.
bool CodeVerb(State& s) {
  AppendCode(s, u"03");
  return true;
}

}  // namespace

bool Link13PhraseMergeRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4, 4) == u"pr  " && s.slot(-3) == u" " &&
               s.slot(-1) == u" ";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, JoinedWithPrevious(s) + u" " + s.slot(-4));
    s.CodeString.resize(s.CodeString.size() - 4);
    AppendCode(s, kCodeAbsorbed);
    s.TargetIndex -= 4;
    return true;
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.genitive(-2) > 0 && s.slot(-1) != u" ";
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == s.TrackedPossessive &&
               BeginsWithCapital(s.token(0));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && s.PendingWord == u"to" &&
               IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               s.PreviousPendingWord.empty() && BeginsWithCapital(s.slot(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    MergeAndGoOn(s, JoinedWithPrevious(s));
  }
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"machines" && s.token(-2) == u"uudet";
      })) {
    ReadAsPluralNoun(s, u"plane");
  }
  if (InRange([&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               s.PendingWord.empty();
      })) {
    if (auto act406 = Rule(s, kProc, 406, [&] { return EndsWith(s.slot(-4), u"is no"); }))
      s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u"is no", u"has not"));
    if (auto act40602 = Rule(s, kProc, 40602, [&] { return EndsWith(s.slot(-4), u"are no"); }))
      s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u"are no", u"have not"));
    if (auto act40603 = Rule(s, kProc, 40603, [&] { return s.slot(-2) == u"no" && s.token(-2) == u"ei"; })) {
      s.setSlot(-2, u"has not");
      SetCodeRel(s, -2, kCodeAbsorbed);
    }
    if (auto act40604 = Rule(s, kProc, 40604, [&] { return s.slot(-2) == u"no" && s.token(-2) == u"eivät"; })) {
      s.setSlot(-2, u"have not");
      SetCodeRel(s, -2, kCodeAbsorbed);
    }
  }
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return s.SourceIndex > 4 && EndsInDigit(s.token(0)) && s.token(-2) == u"ja" &&
               EndsInDigit(s.token(-4));
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return s.TargetIndex > 2 && EndsInDigit(s.slot(-2)) && Cur(s) == u"and";
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" and");
    return true;
  }
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-4) == u"held";
      }))
    s.setSlot(-4, u"must");
  if (auto act410 = Rule(s, kProc, 410, [&] { return Cur(s) == u"their"; })) s.TrackedPossessive = u"their";
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return s.TargetIndex > 2 && s.TrackedPossessive == u"their" &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.PendingWord.empty() &&
               StartsWith(Cur(s), u"be ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"are "));
    return CodeVerb(s);
  }
  if (InRange([&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0;
      })) {
    if (auto act412 = Rule(s, kProc, 412, [&] { return StartsWith(s.slot(-2), u"a "); }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"a ", u"the "));
    if (auto act41202 = Rule(s, kProc, 41202, [&] { return StartsWith(s.slot(-2), u"an "); }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"an ", u"the "));
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PluralFlag > 0 && s.mark(-2) == kNoMark;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.PreviousPluralFlag == 0 && s.token(1) != u" ";
      })) {
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    return CodeVerb(s);
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && StartsWith(Cur(s), u"be ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", s.PreviousPluralFlag > 0 ? u"are " : u"is "));
    return CodeVerb(s);
  }
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return s.TargetIndex > 4 && CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty();
      })) {
    if (s.PreviousPluralFlag == 0 && s.slot(-4) == u"do") s.setSlot(-4, u"does");
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    s.HeldVerb.clear();
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.PendingWord == u"is" &&
               s.PreviousPluralFlag > 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticipleAfter(s, u"are ");
  }
  if (auto act418 = Rule(s, kProc, 418, [&] { return Cur(s) == u"be" && s.CurrentToken == u"olivat"; })) {
    SetCur(s, u"were");
    return FinishWith(s, u"95");
  }
  ApplyVerbSense(s, 419);
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"permit" && s.token(0) == u"lupaa" &&
               s.mark(-2) == kNoMark;
      })) {
    ReadAsThirdPersonVerb(s, u"promise");
  }
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == u"as" && s.genitive(-2) > 0;
      })) {
    s.setGenitive(-2, 0);
    SetMarkRel(s, -2, kNoMark);
  }
  return false;
}

bool Link13NegatedPerfectAndBeRules(State& s) {
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"group" && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.genitive(-2) > 0 && BeginsWithCapital(s.slot(-2));
      }))
    SetCur(s, u"troop");
  if (auto act423 = Rule(s, kProc, 423, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"action" && s.PreviousPendingWord.empty() &&
               s.token(0) == u"toimi" && s.genitive(-2) == 0;
      })) {
    ReadAsPastVerb(s, u"function");
  }
  if (auto act424 = Rule(s, kProc, 424, [&] {
        return s.TargetIndex > 4 && s.PendingWord == u"his" &&
               IsEntryOf(u" his her their its ", LowerCased(s.slot(-4)));
      }))
    s.PendingWord.clear();
  if (InRange([&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    if (auto act425 = Rule(s, kProc, 425, [&] { return s.slot(-4) == u"is not"; }))
      s.setSlot(-4, u"has not");
    if (auto act42502 = Rule(s, kProc, 42502, [&] { return s.slot(-4) == u"are not"; }))
      s.setSlot(-4, u"have not");
  }
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && !s.PreviousPendingWord.empty() &&
               s.slot(-1) != u" ";
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act427 = Rule(s, kProc, 427, [&] { return s.token(0) == u"eivät"; }))
    s.TrackedPossessive = u"their";
  if (auto act428 = Rule(s, kProc, 428, [&] { return s.PendingWord.empty() && EndsWith(Cur(s), u" is"); })) {
    // The final "is" stands in a slot of its own as the auxiliary; the
    // word keeps the rest.
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 3));
    AppendCode(s, u"8895");
    s.appendSlot(u" ");
    s.appendSlot(u"is");
    return true;
  }
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               IsEntryOf(s.NumberWords, Cur(s)) && s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act430 = Rule(s, kProc, 430, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.CurrentToken, u"misen") && s.token(1) == u" " &&
               s.genitive(-2) > 0 && IsEntryOf(s.FinnishPostpositions, s.token(2));
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  const auto va_participle = [&] { return LastLettersIn(u" van vän ", s.token(0), 3); };
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return s.TargetIndex == 1 && StartsWith(LowerCased(Cur(s)), u"to be ") && va_participle();
      })) {
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    SetCur(s, Mid(Cur(s), 7));
  }
  if (auto act432 = Rule(s, kProc, 432, [&] {
        return s.TargetIndex == 1 && s.PendingWord == u"to be " && va_participle();
      })) {
    s.PendingWord.clear();
    ReadAsGenitiveModifier(s);
  }
  if (auto act433 = Rule(s, kProc, 433, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"while starting" &&
               BeginsWithPositiveNumber(s.slot(-2));
      })) {
    return FinishWithWordsBeforePrevious(s, u"since the ");
  }
  ApplyVerbSense(s, 434);
  if (auto act435 = Rule(s, kProc, 435, [&] { return Cur(s) == u"has set"; })) return CodeVerb(s);
  if (auto act436 = Rule(s, kProc, 436, [&] { return Cur(s) == u"don't"; })) {
    return FinishWith(s, kCodeNegation);
  }
  if (auto act437 = Rule(s, kProc, 437, [&] { return Cur(s) == u"companies"; })) {
    ReadAsPluralNoun(s, u"company");
  }
  if (auto act438 = Rule(s, kProc, 438,
           [&] { return BeginsWithPositiveNumber(s.token(2)) && Cur(s) == u"fair"; }))
    SetCur(s, u"over");
  if (auto act439 = Rule(s, kProc, 439, [&] {
        return s.CurrentClass == kClassAuxiliary && Cur(s) == u"is" && s.token(1) != u" ";
      }))
    s.CurrentClass = kClassAbsorbed;
  if (auto act440 = Rule(s, kProc, 440, [&] {
        return IsNounClass(s.PreviousClass) && s.PreviousPluralFlag > 0 && s.TargetIndex > 2 &&
               StartsWith(Cur(s), u"is ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act441 = Rule(s, kProc, 441, [&] {
        return s.PreviousPendingWord == u"is" && IsNounClass(s.PreviousClass);
      }))
    s.PreviousPendingWord.clear();
  if (auto act442 = Rule(s, kProc, 442, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"is" && s.PreviousPluralFlag > 0;
      }))
    SetCur(s, u"are");
  if (auto act443 = Rule(s, kProc, 443, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") && s.token(1) != u" " &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (auto act444 = Rule(s, kProc, 444,
           [&] { return s.TargetIndex == 1 && LowerIs(Cur(s), u"in addition to"); })) {
    SetCur(s, u"in addition");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act445 = Rule(s, kProc, 445, [&] {
        return s.CurrentClass == kClassPhrase && Contains(s.token(0), u" ");
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

}  // namespace kelvor::fien
