// Link 14: capitalised genitive nouns and names (a comma before a
// capitalised genitive, names of several words merged into one slot, "here
// is the" for an opening "in this"), possessive and preposition words waiting
// in the pending word, verbs after negations, auxiliaries and plural
// subjects, do-support in questions, and a few single words.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/name_case.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

// A Finnish given name spelt like the relative word the dictionary renders
// "which".
constexpr std::u16string_view kRelativeGivenName = u"Joka";

// Slot 0 begins with a gender word: the tracked possessive it sets.
constexpr TextPairRow kGenderWords[] = {
    {526, u"male ", u"his"},
    {527, u"man ", u"his"},
    {528, u"female ", u"her"},
    {529, u"woman ", u"her"},
};

// A capitalised genitive after a capitalised word: a name in the genitive.
bool CapitalGenitive(const State& s) {
  return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsUpper(s.token(0)) &&
         s.genitive(0) == 1;
}

bool NameAndPendingWordRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return CodesEnd(s, u"01") && BeginsUpper(s.token(0)) && s.genitive(0) > 0 &&
               BeginsLower(s.token(-2));
      }))
    s.setSlot(-1, u", ");
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return s.PendingWord == s.PreviousPendingWord && !s.PendingWord.empty() &&
               BeginsLower(s.token(0)) && BeginsUpper(s.token(-2));
      })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return s.TargetIndex == 3 && s.genitive(0) > 0 && LowerIs(s.slot(-2), u"in this");
      }))
    s.setSlot(-2, u"here is the");
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return s.CodeString == u"01" && s.CurrentClass == kClassVerb &&
               s.PreviousClass == kClassNoun && !SameLower(s.slotAt(1), s.tokenAt(1)) &&
               !Contains(s.slotAt(1), u" ") && s.PreviousPluralFlag == 0;
      }))
    s.setSlotAt(1, u"a " + LowerKeepingNames(s, s.slotAt(1)));
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return s.HeldVerb.empty() && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.IngFormFlag == 0 &&
               EndsWith(s.slot(-2), u"not");
      })) {
    return FinishWith(s, u"03");
  }
  if (s.HeldVerb.empty() && s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
      s.PendingWord.empty()) {
    if (auto act506 = Rule(s, kProc, 506, [&] { return Contains(s.slot(-2), u" do "); }))
      s.setSlot(-2, ReplaceAll(s.slot(-2), u" do ", u" have "));
    if (auto act50602 = Rule(s, kProc, 50602, [&] { return Contains(s.slot(-2), u" does "); }))
      s.setSlot(-2, ReplaceAll(s.slot(-2), u" does ", u" has "));
  }
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(kPossessives, s.PendingWord) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, -2, kNoMark);
    return true;
  }
  if (auto act508 = Rule(s, kProc, 508,
           [&] { return s.PendingWord == u"as" && s.CurrentClass == kClassModifier; })) {
    return FinishPrefixedWith(s, u"as ", u"05");
  }
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && s.genitive(0) > 0;
      }))
    AbsorbPrevious(s);
  if (CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
      !Contains(Cur(s), u" ")) {
    if (auto act510 = Rule(s, kProc, 510, [&] { return s.slot(-2) == u"is"; })) s.setSlot(-2, u"has been");
    if (auto act51002 = Rule(s, kProc, 51002, [&] { return s.slot(-2) == u"are"; })) s.setSlot(-2, u"have been");
  }
  if (auto act511 = Rule(s, kProc, 511,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"is" && s.PreviousPluralFlag > 0; }))
    SetCur(s, u"are");
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && EndsWith(Cur(s), u" by") &&
               EndsWith(s.CurrentToken, u"n");
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-4) > 0 && EndsWith(s.slot(-2), u" by");
      })) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && EndsWith(Cur(s), u"ing") &&
               EndsWith(s.token(0), u"miseksi") && s.genitive(-2) > 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u"for "));
    s.CurrentClass = kClassAdposition;
  }
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"for" && EndsWith(Cur(s), u"ing") &&
               EndsWith(s.token(0), u"miseksi") && s.genitive(-2) > 0;
      })) {
    SetCur(s, u"for " + Cur(s));
    s.PendingWord.clear();
    s.CurrentClass = kClassAdposition;
  }
  if (auto act516 = Rule(s, kProc, 516, [&] { return CodesEnd(s, u"01") && Cur(s) == u"from the beginning"; })) {
    SetCur(s, Cur(s) + u" of");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return CapitalGenitive(s) && SameLower(FiEn(s).PreviousOutputWord, s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act518 = Rule(s, kProc, 518, [&] { return true; })) FiEn(s).PreviousOutputWord = Cur(s);
  if (auto act519 = Rule(s, kProc, 519,
           [&] { return CapitalGenitive(s) && BeginsUpper(s.token(-2)) && s.genitive(-2) > 0; })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsUpper(s.token(0)) &&
               !s.PendingWord.empty() && BeginsUpper(s.token(-2)) && s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedAfterPendingWord(s, u" ", s.slot(-1));
  }
  return false;
}

bool VerbAndWordRules(State& s) {
  if (auto act521 = Rule(s, kProc, 521, [&] {
        return !s.HeldVerb.empty() && s.TargetIndex > 2 && s.CurrentClass > kClassModifier;
      })) {
    if (s.slot(-2) == u"do" && IsEntryOf(u" he she it ", Cur(s))) s.setSlot(-2, u"does");
    SetCur(s, Cur(s) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act522 = Rule(s, kProc, 522, [&] {
        return s.LastLookupClass == kClassNoun && s.PreviousClass == kClassVerb &&
               s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && StartsWith(s.slot(-2), u"is ") &&
               EndsWith(s.slot(-2), u"ing") && BeginsLower(s.token(0));
      })) {
    return FinishWithChosenArticle(s);
  }
  if (auto act523 = Rule(s, kProc, 523, [&] { return s.PendingWord == u"in order to"; })) {
    return FinishPrefixedWith(s, u"in order to ", kCodeAbsorbed);
  }
  if (auto act524 = Rule(s, kProc, 524, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    if (IsEntryOf(s.NumberWords, LowerCased(Cur(s)))) SetMarkRel(s, 0, kMarkNumeral);
    return FinishWith(s, u"05");
  }
  if (auto act525 = Rule(s, kProc, 525, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 && !s.PendingWord.empty() &&
               s.sentenceIsQuestion();
      })) {
    const bool question_word = IsEntryOf(u" what where when why how ", LowerCased(s.slotAt(1)));
    if (!question_word && IsEntryOf(u" i you we they ", LowerCased(s.PendingWord)))
      s.PendingWord = u"do " + s.PendingWord;
    if (!question_word && IsEntryOf(u" he she it ", LowerCased(s.PendingWord)))
      s.PendingWord = u"does " + s.PendingWord;
    if (Contains(s.PendingWord, u" ")) {
      SetCur(s, s.PendingWord + u" " + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
  }
  RunRuleRows(
      s, kProc, kGenderWords, [&](const TextPairRow& g) { return StartsWith(Cur(s), g.looks_for); },
      [&](const TextPairRow& g) { s.TrackedPossessive = std::u16string(g.writes); });
  // "Joka" written with a capital is the given name, not "which".
  if (auto act530 = Rule(s, kProc, 530, [&] {
        return LowerIs(Cur(s), u"which") && s.token(0) == kRelativeGivenName;
      })) {
    SetCur(s, s.token(0));
    s.CurrentClass = kClassName;
  }
  if (auto act531 = Rule(s, kProc, 531, [&] { return Cur(s) == u"own" && s.token(0) == u"omien"; })) {
    s.CurrentClass = kClassModifier;
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act532 = Rule(s, kProc, 532, [&] { return CodesEnd(s, u"01") && Cur(s) == u"flow"; }))
    s.CurrentClass = kClassVerb;
  if (auto act533 = Rule(s, kProc, 533, [&] { return !s.PendingWord.empty() && LowerIs(s.token(0), Cur(s)); }))
    s.PendingWord.clear();
  if (auto act534 = Rule(s, kProc, 534,
           [&] { return s.TargetIndex == 1 && Cur(s) == u"would" && s.sentenceIsQuestion(); }))
    s.HeldVerb = u"be";
  if (auto act535 = Rule(s, kProc, 535, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier &&
               EndsWith(s.token(0), u"mpi") && s.slot(-2) == u"it";
      }))
    s.setSlot(-2, u"the");
  if (auto act536 = Rule(s, kProc, 536, [&] { return CodesEnd(s, u"95") && StartsWith(Cur(s), u"to have "); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have ", u""));
    s.CurrentClass = kClassModifier;
  }
  if (auto act537 = Rule(s, kProc, 537, [&] {
        return !s.HeldVerb.empty() && IsNounClass(s.CurrentClass) &&
               SameLower(Cur(s), s.token(0)) && BeginsUpper(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act538 = Rule(s, kProc, 538, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAuxiliary && s.sentenceIsQuestion();
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  return false;
}

bool GenitiveAndPendingRules(State& s) {
  if (auto act539 = Rule(s, kProc, 539, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0 && EndsWith(s.token(-2), u"sen");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act540 = Rule(s, kProc, 540,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"eli" && s.genitive(-2) > 0; })) {
    SetCur(s, u"in other words");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act541 = Rule(s, kProc, 541, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               FiEn(s).LastCaseEnding != u"xxx" && s.PendingWord == s.PreviousPendingWord &&
               Len(s.token(0)) >= 3 && Left(Right(s.token(0), 3), 2) != Left(FiEn(s).LastCaseEnding, 2);
      })) {
    AbsorbPrevious(s);
    s.PreviousPendingWord = u"xxx";
  }
  if (auto act542 = Rule(s, kProc, 542, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && StartsWith(s.PendingWord, s.PreviousPendingWord);
      })) {
    const std::u16string pending = s.PendingWord;
    MatchCapitalisationAndPlural(s);
    s.CurrentClass = kClassOther;
    PlacePreviousWithPending(s, pending);
    return true;
  }
  if (auto act543 = Rule(s, kProc, 543, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassPhrase &&
               StartsWith(Cur(s), u"has ") && s.PreviousPluralFlag == 0;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

}  // namespace

bool Link14GenitiveNameRules(State& s, Link14Locals&) {
  return NameAndPendingWordRules(s) || VerbAndWordRules(s) || GenitiveAndPendingRules(s);
}

}  // namespace kelvor::fien
